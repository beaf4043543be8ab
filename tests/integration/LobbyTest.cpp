// The lobby: as the run command starts it without a display (it starts a server of its own, sits the player
// at a table with two computer players, lets the computer play one game for him through the module beside
// it, and leaves); how it tells a display; and its table at its own server in this process, where it
// stays game after game until the player closes the window, which asks first.
#include "integration/LobbyTableFixture.h"
#include "integration/TableTest.h"
#include "lobby/LobbyDisplay.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>

#include <map>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using TLobbyTest = TTableTest;

TEST_F(TLobbyTest, PlaysAGameAtItsOwnServerAndLeavesCleanly) {
    QProcess Lobby;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    Environment.remove("WAYLAND_DISPLAY"); // it must find its way offscreen by itself
    Lobby.setProcessEnvironment(Environment);
    Lobby.start(PELLIMOR_LOBBY_FILE, {"--think", "0", "--verbose"});
    ASSERT_TRUE(Lobby.waitForFinished(120000));
    const std::string Output = Lobby.readAllStandardOutput().toStdString();
    EXPECT_EQ(Lobby.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Lobby.exitCode(), 0) << Lobby.readAllStandardError().toStdString();

    EXPECT_THAT(Output, HasSubstr("no display: the table runs offscreen and the computer plays for 玩家一"));
    EXPECT_THAT(Output, HasSubstr("login accepted: 玩家一 (10001) at table 0"));
    EXPECT_THAT(Output, HasSubstr("<- table frame from 10001: enter table"));
    EXPECT_THAT(Output, HasSubstr("filter: ****游戏开始****"));
    EXPECT_THAT(Output, HasSubstr("server result: 10001 "));
    EXPECT_THAT(Output, HasSubstr("filter: 本局积分:"));
    EXPECT_THAT(Output, HasSubstr("filter: ****游戏结束****"));
    EXPECT_THAT(Output, HasSubstr("<- leave room: 10001"));

    // The setup acknowledgement and the seat's leave come from the game client.
    EXPECT_THAT(Output, HasSubstr("<- table setup acknowledged by 10001"));
    EXPECT_THAT(Output, HasSubstr("<- table frame from 10001: leave seat"));
}

TEST(LobbyDisplay, IsASessionWhosePlatformDrawsOnIt) {
    using TVariables = std::map<std::string, std::string>;
    const struct {
        TVariables Variables;
        bool Display;
    } Cases[] = {
        {{}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}}, true},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "minimal"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
    };
    for (const auto& Case : Cases) {
        const auto Environment = [&](const char* Name) {
            const auto Found = Case.Variables.find(Name);
            return Found == Case.Variables.end() ? std::string() : Found->second;
        };
        std::string Shown;
        for (const auto& [Name, Value] : Case.Variables)
            Shown += Name + "=" + Value + " ";
        EXPECT_EQ(LobbyHasDisplay(Environment), Case.Display) << Shown;
    }
}

// The lobby's table at its own server, as on a display. The computer clicks for the player, so that the
// games run by themselves.
class TLobbyTableTest : public TLobbyTableFixture {
protected:
    static TDdzRoomOptions RoomOptions() {
        TDdzRoomOptions Options;
        Options.TableCount = 1;
        Options.BotThinkMs = 20;
        return Options;
    }
    TLobbyTableTest() : TLobbyTableFixture(RoomOptions(), true) {}
};

TEST_F(TLobbyTableTest, StaysGameAfterGameAndClosingTheWindowAsksAndLeavesTheSeatToTheTrustee) {
    const std::string GameStarts = "filter: ****游戏开始****";
    StartLobby();
    ASSERT_TRUE(RunUntil([&] { return LinesStarting(GameStarts) == 2; })) << "a second game after the first";
    EXPECT_EQ(LinesStarting("server result:"), 1);
    EXPECT_FALSE(ExitCode);
    QWidget* Window = TableWindow();
    ASSERT_NE(Window, nullptr) << "the lobby shows the table it got from the module";

    // The player does not answer the question: he stays.
    Window->close();
    EXPECT_TRUE(Modals.SawText("正在游戏中,如果您现在退出,\r\n将会扣除您的积分或游戏豆! "));
    QApplication::processEvents();
    EXPECT_FALSE(ExitCode);
    EXPECT_THAT(Lines, Not(Contains(HasSubstr("leave room"))));

    // He agrees: the table leaves its seat and the room, and the trustee plays the seat to the game's end.
    Modals.Consent();
    Window->close();
    ASSERT_TRUE(RunUntil([&] { return ExitCode.has_value(); }));
    EXPECT_EQ(*ExitCode, 0);
    EXPECT_THAT(Lines, Contains(HasSubstr("<- table frame from 10001: leave seat")));
    EXPECT_THAT(Lines, Contains(HasSubstr("<- leave room: 10001")));
    EXPECT_EQ(LinesStarting("server result:"), 1) << "the second game was still running";
    EXPECT_EQ(OwnSeatRecord().UserState, 3) << "left on purpose, played by the trustee";
    EXPECT_THAT(Link.Refused(), testing::IsEmpty());
}

} // namespace
