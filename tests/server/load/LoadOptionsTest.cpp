// The ddz-load command line: the defaults, what each option sets, and the lines it refuses.
#include "ddz-load/LoadOptions.h"

#include <gtest/gtest.h>

namespace {

using TArguments = std::vector<std::string>;

TEST(LoadOptions, EachOptionSetsItsValue) {
    // No arguments give the defaults: 300 players at 100 tables, the server started by the load
    // itself, and no drops.
    const TLoadOptions Defaults = TLoadOptions::Parse({});
    EXPECT_EQ(Defaults.Players, 300);
    EXPECT_EQ(Defaults.Tables(), 100);
    EXPECT_TRUE(Defaults.OwnServer());
    EXPECT_EQ(Defaults.Drops, 0);

    // Every option is given once. Ranges are written least-most, and a single number such as
    // --shout-every 700 gives a range whose least and most are both 700.
    const TLoadOptions Options = TLoadOptions::Parse({"--players",
                                                      "10",
                                                      "--seconds",
                                                      "5",
                                                      "--think",
                                                      "0-20",
                                                      "--persons-per-table",
                                                      "1",
                                                      "--shouters",
                                                      "2",
                                                      "--shout-every",
                                                      "700",
                                                      "--drops",
                                                      "1.5",
                                                      "--garbage",
                                                      "2",
                                                      "--lies",
                                                      "0.25",
                                                      "--stalls",
                                                      "3",
                                                      "--stall",
                                                      "10-20",
                                                      "--frame-timeout-ms",
                                                      "2000",
                                                      "--arrivals",
                                                      "50",
                                                      "--first-user",
                                                      "20001",
                                                      "--seed",
                                                      "9",
                                                      "--server",
                                                      "127.0.0.1:7650",
                                                      "--server-pid",
                                                      "42",
                                                      "--db",
                                                      "/tmp/x.db"});
    EXPECT_EQ(Options.Players, 10);
    EXPECT_EQ(Options.Seconds, 5u);
    EXPECT_EQ(Options.ThinkMs.Least, 0u);
    EXPECT_EQ(Options.ThinkMs.Most, 20u);
    EXPECT_EQ(Options.Tables(), 10) << "one person at each table";
    EXPECT_EQ(Options.Shouters, 2);
    EXPECT_EQ(Options.ShoutEveryMs.Least, 700u);
    EXPECT_EQ(Options.ShoutEveryMs.Most, 700u);
    // --drops and --lies keep fractions such as 1.5 and 0.25.
    EXPECT_EQ(Options.Drops, 1.5);
    EXPECT_EQ(Options.Garbage, 2);
    EXPECT_EQ(Options.Lies, 0.25);
    EXPECT_EQ(Options.Stalls, 3);
    EXPECT_EQ(Options.StallMs.Most, 20u);
    EXPECT_EQ(Options.FrameTimeoutMs, 2000u);
    EXPECT_EQ(Options.ArrivalsPerSecond, 50u);
    EXPECT_EQ(Options.FirstUserID, 20001);
    EXPECT_EQ(Options.Seed, 9u);
    // Giving --server turns off the load's own server and splits the value at the colon into
    // address and port.
    EXPECT_FALSE(Options.OwnServer());
    EXPECT_EQ(Options.ServerAddress, "127.0.0.1");
    EXPECT_EQ(Options.ServerPort, 7650);
    EXPECT_EQ(Options.ServerPid, 42);
    EXPECT_EQ(Options.RecordsFile, "/tmp/x.db");
}

// Each line is refused with ECommandLineError, --help included, since Parse throws for it rather
// than return options. The lines are: a missing value, zero players, a range whose least is above
// its most, a range that is not numeric, negative or NaN drops, four persons per table, a server
// with no port, port 0, a server pid without --server, 301 shouters against the default 300
// players, a first user of 10000, and an unknown option.
TEST(LoadOptions, LinesThatCannotBeUsedAreRefused) {
    for (const TArguments& Arguments :
         {TArguments{"--help"}, TArguments{"--players"}, TArguments{"--players", "0"},
          TArguments{"--think", "20-10"}, TArguments{"--think", "a-b"}, TArguments{"--drops", "-1"},
          TArguments{"--drops", "nan"}, TArguments{"--persons-per-table", "4"},
          TArguments{"--server", "7650"}, TArguments{"--server", "host:0"}, TArguments{"--server-pid", "42"},
          TArguments{"--shouters", "301"}, TArguments{"--first-user", "10000"},
          TArguments{"--colour", "red"}})
        EXPECT_THROW(TLoadOptions::Parse(Arguments), ECommandLineError) << Arguments[0];
}

} // namespace
