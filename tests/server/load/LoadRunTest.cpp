// The short form of the load: the real ddz-load against the real ddz-server it starts, 300 players with
// every fault and shouters, then its report read back: every invariant held, and the faults and shouts did
// what they should (the lying links closed, early shouts refused).
#include "ddz-load/LoadSummary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct TRun {
    int ExitCode = -1;
    std::string Output;
};

// Runs the program at the path the macro gives, through the shell, with standard error folded into
// standard output. It reads all of the output and keeps the exit status; ExitCode stays -1 if
// popen fails or the program does not exit normally.
TRun RunLoad(const std::string& Arguments) {
    TRun Run;
    FILE* Pipe = popen((std::string(PELLIMOR_LOAD_FILE) + " " + Arguments + " 2>&1").c_str(), "r");
    if (!Pipe) return Run;
    char Buffer[4096];
    for (std::size_t Count; (Count = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;)
        Run.Output.append(Buffer, Count);
    const int Status = pclose(Pipe);
    Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    return Run;
}

// The run lasts 12 seconds and writes its summary to a temporary file, which is removed as soon as
// it has been read.
TEST(LoadRun, ThreeHundredPlayersWithFaultsAndShoutersKeepEveryInvariant) {
    const std::string SummaryFile = ::testing::TempDir() + "load-summary.txt";
    const TRun Run =
        RunLoad("--players 300 --seconds 12 --think 50-300 --shouters 30 --shout-every 1000-2000 "
                "--drops 3 --garbage 1 --lies 0.5 --stalls 1 --stall 500-1500 --frame-timeout-ms 1500 "
                "--summary " +
                SummaryFile);
    ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
    // Matched against the report's exact text, spaces included.
    EXPECT_NE(Run.Output.find("invariants               all held"), std::string::npos) << Run.Output;
    TLoadSummary Sum = ReadLoadSummary(SummaryFile);
    std::remove(SummaryFile.c_str());
    ASSERT_FALSE(Sum.empty());

    EXPECT_EQ(Sum["violations"], 0);
    EXPECT_GE(Sum["results"], 100) << "every table ended a game at least";
    EXPECT_GE(Sum["deals_checked"], 50);
    EXPECT_GT(Sum["plays_checked"], 1000);
    EXPECT_GT(Sum["decisions"], 1000) << "decisions measured";
    EXPECT_GT(Sum["frames_in_per_s"], Sum["frames_out_per_s"]);
    EXPECT_GT(Sum["server_kb_per_player"], 0);
    EXPECT_GT(Sum["drops"], 0);
    EXPECT_GT(Sum["lies"], 0);
    EXPECT_EQ(Sum["lies_closed"], Sum["lies"]) << "every lying link closed by the server";
    // The longest lie must stay under the 1500 ms frame time-out given above, plus one second of
    // slack.
    EXPECT_LT(Sum["longest_lie_ms"], 1500 + 1000) << "within the frame time-out";
    EXPECT_GT(Sum["shouts_out"], 0);
    EXPECT_GT(Sum["shouts_refused"], 0) << "shouts too soon refused";
    // A sent shout may end up neither passed on nor refused, so the sum may fall short of what was
    // sent.
    EXPECT_LE(Sum["shouts_out"] + Sum["shouts_refused"], Sum["shouts_sent"]);
}

TEST(LoadRun, HelpAndLinesThatCannotBeUsedSayHowToCallIt) {
    const TRun Help = RunLoad("--help");
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_NE(Help.Output.find("usage: ddz-load"), std::string::npos);
    EXPECT_NE(Help.Output.find("--lies R"), std::string::npos);
    const TRun Bad = RunLoad("--players 0");
    // A refused line exits with 2, and its message names the option.
    EXPECT_EQ(Bad.ExitCode, 2);
    EXPECT_NE(Bad.Output.find("--players: not a number"), std::string::npos) << Bad.Output;
}

} // namespace
