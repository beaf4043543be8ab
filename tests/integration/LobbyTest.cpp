// The lobby program as the run command starts it, without a display: it starts a server of its own, sits
// the player at a table with two computer players, lets the computer play one game for him through the
// module beside it, and leaves.
#include "integration/TableTest.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

using ::testing::HasSubstr;
using TLobbyTest = TTableTest;

TEST_F(TLobbyTest, PlaysAGameAtItsOwnServerAndLeavesCleanly) {
    QProcess Lobby;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    Environment.remove("WAYLAND_DISPLAY"); // it must find its way offscreen by itself
    Lobby.setProcessEnvironment(Environment);
    Lobby.start(PELLIMOR_LOBBY_FILE, {"--think", "0"});
    ASSERT_TRUE(Lobby.waitForFinished(120000));
    const std::string Output = Lobby.readAllStandardOutput().toStdString();
    EXPECT_EQ(Lobby.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Lobby.exitCode(), 0) << Lobby.readAllStandardError().toStdString();

    EXPECT_THAT(Output, HasSubstr("login accepted: 玩家一 (10001) at table 0"));
    EXPECT_THAT(Output, HasSubstr("<- table frame from 10001: enter table"));
    EXPECT_THAT(Output, HasSubstr("filter: ****游戏开始****"));
    EXPECT_THAT(Output, HasSubstr("server result: 10001 "));
    EXPECT_THAT(Output, HasSubstr("filter: 本局积分:"));
    EXPECT_THAT(Output, HasSubstr("filter: ****游戏结束****"));
    EXPECT_THAT(Output, HasSubstr("<- leave room: 10001"));

    // The setup acknowledgement and the seat's leave come from the game client.
    StartTable();
    if (TableHas(GameClient)) {
        EXPECT_THAT(Output, HasSubstr("<- table setup acknowledged by 10001"));
        EXPECT_THAT(Output, HasSubstr("<- table frame from 10001: leave seat"));
    }
}

} // namespace
