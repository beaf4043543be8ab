// The lobby program as a player starts it without a display: what it prints of a game at its own server
// (who sits where, the plays, the result, the deal seed), what --verbose adds, a game recorded and shown
// again, its help and exit codes, and what it says when the module is in neither of its places.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <regex>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct TRun {
    int ExitCode = -1;
    std::string Output, Errors;
};

// The environment without a display: the lobby must find its way offscreen by itself.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        Environment.remove(Name);
    return Environment;
}

TRun RunLobby(const QStringList& Arguments, const QString& Program = PELLIMOR_LOBBY_FILE) {
    QProcess Lobby;
    Lobby.setProcessEnvironment(WithoutDisplay());
    Lobby.start(Program, Arguments);
    EXPECT_TRUE(Lobby.waitForFinished(120000));
    EXPECT_EQ(Lobby.exitStatus(), QProcess::NormalExit);
    return {Lobby.exitCode(), Lobby.readAllStandardOutput().toStdString(),
            Lobby.readAllStandardError().toStdString()};
}

// The first line of the output that matches; "" when none does.
std::string LineMatching(const std::string& Output, const std::string& Pattern) {
    std::smatch Match;
    return std::regex_search(Output, Match, std::regex("(^|\n)(" + Pattern + ")\n")) ? Match[2].str() : "";
}

TEST(LobbyProgram, PrintsTheGameAsAPlayerReadsItAndTheSeedThatDealsItAgain) {
    const TRun Run = RunLobby({"--games", "1", "--think", "0", "--seed", "7"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Errors;
    const std::string& Out = Run.Output;
    SCOPED_TRACE(Out);
    EXPECT_THAT(Out, HasSubstr("\ndeal seed 7: lobby --seed 7 deals these games again\n"));
    EXPECT_THAT(Out, HasSubstr("\n玩家一 sits at seat "));
    EXPECT_NE(LineMatching(Out, "cards dealt: 玩家一 holds [3-9TJQKA2xX]{17}"), "");
    EXPECT_NE(LineMatching(Out, "\\S+ (bids [123]|does not bid)"), "");
    EXPECT_NE(LineMatching(Out, "\\S+ is the landlord, bottom cards [3-9TJQKA2xX]{3}, base score [123]"), "");
    EXPECT_NE(LineMatching(Out, "\\S+ plays [3-9TJQKA2xX+]+(, a bomb|, the rocket)? \\(\\d+ left\\)"), "");
    EXPECT_NE(LineMatching(Out, "game over: the (landlord \\S+ wins|farmers \\S+ and \\S+ win) .*"), "");
    EXPECT_NE(LineMatching(Out, "result: (\\S+ [-+]?\\d+ \\([-+]?\\d+ beans\\)(, )?){3}"), "");
    EXPECT_THAT(Out, HasSubstr("玩家一 ")) << "the result names the player";
    EXPECT_THAT(Out, Not(HasSubstr("\r"))) << "no part of a line overwrites another";
    // The trace is for --verbose.
    EXPECT_THAT(Out, Not(HasSubstr("<- ")));
    EXPECT_THAT(Out, Not(HasSubstr("server result:")));
    EXPECT_THAT(Out, Not(HasSubstr("filter: ")));

    // --verbose adds the trace; the same seed deals the same hand.
    const TRun Verbose = RunLobby({"--games", "1", "--think", "0", "--seed", "7", "--verbose"});
    ASSERT_EQ(Verbose.ExitCode, 0) << Verbose.Errors;
    EXPECT_THAT(Verbose.Output, HasSubstr("\n<- table frame from 10001: enter table\n"));
    EXPECT_THAT(Verbose.Output, HasSubstr("\nserver result: 10001 "));
    EXPECT_THAT(Verbose.Output, HasSubstr("\nfilter: "));
    EXPECT_THAT(Verbose.Output, Not(HasSubstr("\r")));
    EXPECT_EQ(LineMatching(Verbose.Output, "cards dealt: .*"), LineMatching(Out, "cards dealt: .*"));
    EXPECT_EQ(LineMatching(Verbose.Output, "result: .*"), LineMatching(Out, "result: .*"));
}

TEST(LobbyProgram, ARecordedGameIsShownAgainAndOnADisplayTheTableStaysAfterTheEnd) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Recording = Folder.filePath("game.rec");
    const TRun Live = RunLobby({"--games", "1", "--think", "0", "--seed", "3", "--user", "10042", "--name",
                                "录像者", "--record", Recording});
    ASSERT_EQ(Live.ExitCode, 0) << Live.Errors;
    EXPECT_THAT(Live.Output, HasSubstr("\nrecording the table in " + Recording.toStdString() + "\n"));

    // Offscreen the lobby leaves at the end of the recording, having shown the same game to the player who
    // recorded it.
    const TRun Replay = RunLobby({"--replay", Recording, "--speed", "50"});
    ASSERT_EQ(Replay.ExitCode, 0) << Replay.Errors;
    SCOPED_TRACE(Replay.Output);
    EXPECT_THAT(Replay.Output, HasSubstr("\nlogin accepted: 录像者 (10042) at table 0\n"));
    for (const char* Pattern : {"cards dealt: .*", "\\S+ is the landlord.*", "game over: .*", "result: .*"}) {
        EXPECT_NE(LineMatching(Replay.Output, Pattern), "") << Pattern;
        EXPECT_EQ(LineMatching(Replay.Output, Pattern), LineMatching(Live.Output, Pattern)) << Pattern;
    }
    EXPECT_THAT(Replay.Output, HasSubstr("\nthe replay is over: end of the recording\n"));

    // On a display (here a VNC screen nobody watches) the window stays until the player closes it.
    QProcess OnScreen;
    QProcessEnvironment Environment = WithoutDisplay();
    Environment.insert("DISPLAY", ":0");
    Environment.insert("QT_QPA_PLATFORM", "vnc:size=1024x768:port=0");
    OnScreen.setProcessEnvironment(Environment);
    OnScreen.start(PELLIMOR_LOBBY_FILE, {"--replay", Recording, "--speed", "50"});
    std::string Output;
    while (Output.find("the replay is over") == std::string::npos && OnScreen.waitForReadyRead(30000))
        Output += OnScreen.readAllStandardOutput().toStdString();
    EXPECT_THAT(Output, HasSubstr("the table shows the recording; closing its window leaves"));
    EXPECT_THAT(Output, HasSubstr("the replay is over"));
    EXPECT_FALSE(OnScreen.waitForFinished(2000)) << "the table closed by itself";
    OnScreen.kill();
    OnScreen.waitForFinished();

    const TRun Missing = RunLobby({"--replay", Folder.filePath("none.rec")});
    EXPECT_EQ(Missing.ExitCode, 1);
    EXPECT_THAT(Missing.Errors, HasSubstr("none.rec"));
}

TEST(LobbyProgram, HelpGoesToStandardOutputAndBadLinesEndWithTwo) {
    const TRun Help = RunLobby({"--help"});
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_THAT(Help.Output, HasSubstr("usage: lobby"));
    EXPECT_THAT(Help.Output, HasSubstr("Exit codes:"));
    EXPECT_EQ(Help.Errors, "");

    const TRun Bad = RunLobby({"--speed", "2"});
    EXPECT_EQ(Bad.ExitCode, 2);
    EXPECT_THAT(Bad.Errors, HasSubstr("lobby: --speed: only with --replay"));
    EXPECT_THAT(Bad.Errors, HasSubstr("usage: lobby"));
    EXPECT_EQ(Bad.Output, "");
}

TEST(LobbyProgram, AModuleInNeitherPlaceEndsWithOneNamingBoth) {
    QTemporaryDir Prefix;
    ASSERT_TRUE(Prefix.isValid());
    const std::filesystem::path Root = Prefix.path().toStdString();
    std::filesystem::create_directories(Root / "bin");
    std::filesystem::copy_file(PELLIMOR_LOBBY_FILE, Root / "bin" / "lobby");
    const TRun Run = RunLobby({"--games", "1"}, QString::fromStdString((Root / "bin" / "lobby").string()));
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_THAT(Run.Errors, HasSubstr((Root / "bin" / "libPellimor_C.so").string()));
    EXPECT_THAT(Run.Errors, HasSubstr((Root / "lib" / "pellimor" / "libPellimor_C.so").string()));
}

} // namespace
