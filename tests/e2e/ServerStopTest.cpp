// ddz-server as a service: SIGTERM or SIGINT during a game ends the program with exit code 0 after the game
// was played out and settled (the player's link gets the result before it closes, and the records file has
// it); a signal while no game runs ends it at once; every line of the log carries the time and the level.
#include "autoplay/HostAutoPlayer.h"
#include "frames/PluginFrameWriter.h"
#include "frames/PluginResultEntry.h"
#include "hostlink/TcpHostLink.h"
#include "platform/TempFolder.h"
#include "records/DdzRecordsStore.h"
#include "rules/DdzMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <csignal>
#include <cstring>
#include <numeric>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using ::testing::HasSubstr;
using W = TPluginFrameWriter;

// A ddz-server process that a test stops with a signal, as a service manager does.
class TSignalledServer {
public:
    // Unlike TServerProcess, no data folder is set. The loop stops as soon as a port is found, or
    // after 10 seconds without output. FPort staying 0 is the sign of failure.
    explicit TSignalledServer(const QStringList& Options) {
        FProcess.start(PELLIMOR_SERVER_FILE, QStringList{"--port", "0"} + Options);
        const QRegularExpression Listening("listening on 127\\.0\\.0\\.1:(\\d+)");
        QString Output;
        while (FPort == 0 && FProcess.waitForReadyRead(10000)) {
            Output += QString::fromUtf8(FProcess.readAllStandardOutput());
            if (const auto Match = Listening.match(Output); Match.hasMatch())
                FPort = static_cast<std::uint16_t>(Match.captured(1).toUInt());
        }
        if (FPort == 0)
            throw std::runtime_error("ddz-server did not say where it listens: " + Output.toStdString());
    }
    ~TSignalledServer() {
        // Killing and waiting here ends any server a failed assertion left running; a server
        // already ended by a signal is simply waited for.
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    std::uint16_t Port() const { return FPort; }
    // The signal goes straight to the child's process id with POSIX kill, the way a service
    // manager stops a service.
    void Signal(int Number) { ::kill(static_cast<pid_t>(FProcess.processId()), Number); }
    // Waits for the end; false when it did not end within the time.
    bool Finish(std::chrono::milliseconds Within) { return FProcess.waitForFinished(int(Within.count())); }
    bool ExitedNormally() const { return FProcess.exitStatus() == QProcess::NormalExit; }
    int ExitCode() const { return FProcess.exitCode(); }
    // The server writes its log to standard error; reading drains it, so a second call returns
    // only what came after the first.
    std::string Log() { return FProcess.readAllStandardError().toStdString(); }

private:
    QProcess FProcess;
    std::uint16_t FPort = 0;
};

// Every line of the log is "TIME LEVEL MESSAGE".
void ExpectLogLines(const std::string& Log) {
    // A UTC time with milliseconds ending in Z, one of three levels, then a message that starts
    // with a non-space character.
    const std::regex Line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (INFO|WARN|ERROR) \S.*)");
    std::istringstream Lines(Log);
    int Count = 0;
    for (std::string Text; std::getline(Lines, Text); ++Count)
        EXPECT_TRUE(std::regex_match(Text, Line)) << Text;
    // At least three lines are required, so an empty or nearly empty log fails even though no line
    // in it mismatched.
    EXPECT_GE(Count, 3) << Log;
}

// A person at a table of computer players, played by the host's auto player until his first turn to play
// a card, which he then leaves open: the game waits for him.
class TWaitingPlayer {
public:
    static constexpr std::int64_t UserID = 30001;

    // The handlers are set before Login so that the login answer and the first frames cannot
    // arrive unhandled; he asks for seat 0.
    explicit TWaitingPlayer(std::uint16_t Port) : FLink("127.0.0.1", Port), FPlayer(UserID, 5) {
        FLink.OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) {
            // He enters the table only after the server accepted the login; a refused login leaves
            // him outside, and the polling then times out.
            if (Answer.Code == TDdzLoginAnswer::Accepted)
                FLink.SendFrame(0, W::TableFrame(UserID, TPluginFrame::EnterTable));
        };
        FLink.OnFrame = [this](std::span<const std::uint8_t> Frame) { OnFrame(Frame); };
        FLink.OnClosed = [this](const std::string&) { FClosed = true; };
        TDdzLogin Login;
        Login.UserID = UserID;
        Login.NickName = "守夜人";
        Login.Seat = 0;
        FLink.Login(Login);
    }

    // Polls the link until the condition holds; false after a minute.
    template <typename TCondition> bool PollUntil(TCondition Done) {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // After the deadline Done() is asked once more, so a condition met by the last poll still
        // counts as success.
        while (!Done() && std::chrono::steady_clock::now() < Deadline) {
            FLink.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Done();
    }
    bool Waiting() const { return FWaiting; }
    bool Closed() const { return FClosed; }
    // The result frames that reached him, read.
    const std::vector<std::vector<TPluginResultEntry>>& Results() const { return FResults; }

private:
    void OnFrame(std::span<const std::uint8_t> Frame) {
        // Result frames are recorded even after he stopped playing, because the result of the game
        // settled at shutdown arrives while he waits. The count is read from offset 2 and the
        // entries from offset 6. A negative count gives no entries, and more than three is cut to
        // three. Entries the frame is too short to hold stay zeroed.
        if (!Frame.empty() && Frame[0] == TPluginFrame::GameResultMain && Frame.size() >= 6) {
            std::int32_t Count = 0;
            std::memcpy(&Count, &Frame[2], sizeof Count);
            std::vector<TPluginResultEntry> Entries(std::size_t(std::clamp(Count, 0, 3)));
            for (std::size_t I = 0;
                 I < Entries.size() && 6 + (I + 1) * sizeof(TPluginResultEntry) <= Frame.size(); ++I)
                std::memcpy(&Entries[I], &Frame[6 + I * sizeof(TPluginResultEntry)],
                            sizeof(TPluginResultEntry));
            FResults.push_back(Entries);
        }
        // Once waiting, he neither decodes nor answers anything, so the game stays stuck on his
        // turn until the server acts.
        if (FWaiting) return;
        // Only game data of the table is decoded. When it is the discard turn of his own seat, he
        // stops before the auto player can answer it.
        if (Frame.size() > TPluginFrame::TableHeader && Frame[0] == TPluginFrame::TableMain &&
            Frame[9] == TPluginFrame::GameDataIn)
            if (const auto Answer = ReadAnswer(Frame.subspan(TPluginFrame::TableHeader)))
                if (const auto* Turn = std::get_if<TPacketAnswerDiscardTurn>(&*Answer);
                    Turn && Turn->Seat == FPlayer.Seat()) {
                    FWaiting = true;
                    return;
                }
        // Any other frame goes to the auto player, and each reply it produces is sent on channel
        // 0.
        for (const auto& Answer : FPlayer.Follow(Frame))
            FLink.SendFrame(0, Answer);
    }

    TTcpHostLink FLink;
    THostAutoPlayer FPlayer;
    bool FWaiting = false, FClosed = false;
    std::vector<std::vector<TPluginResultEntry>> FResults;
};

struct TSignalCase {
    int Number;
    const char* Name;
};

// GoogleTest prints a parameter with PrintTo, so failure messages show "SIGTERM" or "SIGINT"
// instead of raw bytes.
void PrintTo(const TSignalCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ServerStopTest : public ::testing::TestWithParam<TSignalCase> {};

TEST_P(ServerStopTest, ASignalDuringAGameSettlesItAndEndsTheServerWithSuccess) {
    TTempFolder Folder;
    const std::string File = Folder.File("ddz-server.db");
    // BeanChange is kept outside the block, so it can be compared with the records file after the
    // server is gone.
    std::int64_t BeanChange = 0;
    {
        TSignalledServer Server(
            {"--tables", "1", "--bots", "--think", "0", "--db", QString::fromStdString(File)});
        TWaitingPlayer Player(Server.Port());
        // He must be waiting before the signal is sent, so the game is surely running and
        // unfinished when the server is told to stop.
        ASSERT_TRUE(Player.PollUntil([&] { return Player.Waiting(); })) << "his turn to play";

        Server.Signal(GetParam().Number);
        ASSERT_TRUE(Player.PollUntil([&] { return Player.Closed(); })) << "the server closes his link";
        // Exactly one result frame must have arrived before the link closed: the game played out
        // at shutdown, settled once.
        ASSERT_EQ(Player.Results().size(), 1u) << "the result reached him first";
        const std::vector<TPluginResultEntry>& Entries = Player.Results()[0];
        ASSERT_EQ(Entries.size(), 3u);
        std::int64_t ScoreSum = 0, BeanSum = 0;
        for (const TPluginResultEntry& Entry : Entries) {
            ScoreSum += Entry.ScoreChange;
            BeanSum += Entry.BeanChange;
            if (Entry.UserID == TWaitingPlayer::UserID) BeanChange = Entry.BeanChange;
        }
        // The three changes must cancel out, for score and beans alike. For example, +20, -10 and
        // -10 add up to 0.
        EXPECT_EQ(ScoreSum, 0);
        EXPECT_EQ(BeanSum, 0);

        // The server must end by itself within 10 seconds; the destructor's kill must not be what
        // ends it.
        ASSERT_TRUE(Server.Finish(std::chrono::seconds(10)));
        EXPECT_TRUE(Server.ExitedNormally());
        EXPECT_EQ(Server.ExitCode(), 0);
        const std::string Log = Server.Log();
        ExpectLogLines(Log);
        // The log must name the signal that stopped it, so SIGTERM and SIGINT are each checked in
        // their own run.
        EXPECT_THAT(Log, HasSubstr(std::string(" INFO ") + GetParam().Name + ": stopping"));
        EXPECT_THAT(Log, HasSubstr("played out and settled: 1"));
        EXPECT_THAT(Log, HasSubstr("INFO every connection closed"));
        EXPECT_THAT(Log, HasSubstr("INFO player records closed: " + File));
        EXPECT_THAT(Log, HasSubstr("INFO stopped"));
    }

    // The records file, closed by the server, has the game as the player was told.
    const auto Records = OpenDdzRecords(File);
    const std::optional<TDdzPlayerRecord> Record = Records->Find(TWaitingPlayer::UserID);
    ASSERT_TRUE(Record.has_value());
    EXPECT_EQ(Record->Games, 1);
    EXPECT_EQ(Record->Escapes, 0) << "the server left, not he";
    // A player starts with 10000 beans, so this is the starting amount plus the change the result
    // frame told him.
    EXPECT_EQ(Record->Beans, 10000 + BeanChange);
}

// The third argument names each instance after its signal, so the runs are listed as .../SIGTERM
// and .../SIGINT.
INSTANTIATE_TEST_SUITE_P(Signals, ServerStopTest,
                         ::testing::Values(TSignalCase{SIGTERM, "SIGTERM"}, TSignalCase{SIGINT, "SIGINT"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ServerStopIdleTest, SigtermWithNoGameRunningEndsTheServerAtOnce) {
    TTempFolder Folder;
    // No tables or bots are asked for and no one connects, so no game can be running when the
    // signal arrives.
    TSignalledServer Server({"--db", QString::fromStdString(Folder.File("ddz-server.db"))});
    const auto Sent = std::chrono::steady_clock::now();
    Server.Signal(SIGTERM);
    ASSERT_TRUE(Server.Finish(std::chrono::seconds(5)));
    // Under 2 seconds from the signal to the end shows the server does not wait for anything when
    // idle.
    EXPECT_LT(std::chrono::steady_clock::now() - Sent, std::chrono::seconds(2));
    EXPECT_TRUE(Server.ExitedNormally());
    EXPECT_EQ(Server.ExitCode(), 0);
    const std::string Log = Server.Log();
    ExpectLogLines(Log);
    EXPECT_THAT(Log, HasSubstr("played out and settled: 0; closing 0 connection(s)"));
    EXPECT_THAT(Log, HasSubstr("INFO stopped"));
}

// The help text must mention SIGTERM, the log line form and the exit codes; it is read from
// standard output with exit code 0.
TEST(ServerStopIdleTest, TheHelpTellsHowTheServerStopsAndItsExitCodes) {
    QProcess Help;
    Help.start(PELLIMOR_SERVER_FILE, {"--help"});
    ASSERT_TRUE(Help.waitForFinished(10000));
    EXPECT_EQ(Help.exitCode(), 0);
    const std::string Text = Help.readAllStandardOutput().toStdString();
    EXPECT_THAT(Text, HasSubstr("SIGTERM"));
    EXPECT_THAT(Text, HasSubstr("TIME LEVEL MESSAGE"));
    EXPECT_THAT(Text, HasSubstr("Exit codes: 0"));
}

} // namespace
