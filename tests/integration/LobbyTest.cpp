// The lobby program as the run command starts it: it plays its scripted room against the module beside
// it and reports what the table sent back.
#include "TableTest.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

using ::testing::HasSubstr;
using TLobbyTest = TTableTest;

TEST_F(TLobbyTest, PlaysTheScriptedRoomAndExitsCleanly) {
    QProcess Lobby;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    Environment.remove("WAYLAND_DISPLAY"); // it must find its way offscreen by itself
    Lobby.setProcessEnvironment(Environment);
    Lobby.start(PELLIMOR_LOBBY_FILE, {});
    ASSERT_TRUE(Lobby.waitForFinished(120000));
    const std::string Output = Lobby.readAllStandardOutput().toStdString();
    EXPECT_EQ(Lobby.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Lobby.exitCode(), 0) << Lobby.readAllStandardError().toStdString();

    EXPECT_THAT(Output, HasSubstr("<- table frame from 10001: enter table"));
    EXPECT_THAT(Output, HasSubstr("filter: 大家好"));
    EXPECT_THAT(Output, HasSubstr("filter: ****游戏开始****"));
    EXPECT_THAT(Output, HasSubstr("filter: ****游戏结束****"));
    EXPECT_THAT(Output, HasSubstr("<- leave room: 10001"));
    EXPECT_THAT(Output, HasSubstr("table closed by the module"));

    // The setup acknowledgement and the seat's leave come from the game client.
    StartTable();
    if (TableHas(GameClient)) {
        EXPECT_THAT(Output, HasSubstr("<- table setup acknowledged by 10001"));
        EXPECT_THAT(Output, HasSubstr("<- table frame from 10001: leave seat"));
    }
}

} // namespace
