// The lobby's command line: the own server's records, top list and seed, another server's top list, the
// recording and replay of a table, what it prints, and the lines it refuses.
#include "lobby/LobbyOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using TArguments = std::vector<std::string>;

// With no arguments, records are kept in ":memory:", the HTTP port is 0 and there is no top-list
// URL. --db and --http-port then set the own server's fields, parsed as text and as an integer.
TEST(LobbyOptionsTest, TheOwnServerKeepsItsRecordsInMemoryAndItsListOnAnyFreePort) {
    const TLobbyOptions Defaults = TLobbyOptions::Parse({});
    EXPECT_EQ(Defaults.Records, ":memory:");
    EXPECT_EQ(Defaults.HttpPort, 0);
    EXPECT_EQ(Defaults.TopListURL, std::nullopt);

    const TLobbyOptions Own = TLobbyOptions::Parse({"--db", "/tmp/records.db", "--http-port", "8080"});
    EXPECT_EQ(Own.Records, "/tmp/records.db");
    EXPECT_EQ(Own.HttpPort, 8080);

    // --toplist is kept only next to --server; given alone it is refused in
    // LinesThatCannotBeUsedAreRefused.
    const TLobbyOptions Other =
        TLobbyOptions::Parse({"--server", "game.example:7650", "--toplist", "https://game.example/day/top"});
    EXPECT_EQ(Other.TopListURL, "https://game.example/day/top");
}

// The defaults are no seed, not verbose, no recording or replay file, and speed 1.
TEST(LobbyOptionsTest, TheOwnServerDealsFromAGivenSeedAndTheReplayFromARecording) {
    const TLobbyOptions Defaults = TLobbyOptions::Parse({});
    EXPECT_EQ(Defaults.Seed, std::nullopt);
    EXPECT_FALSE(Defaults.Verbose);
    EXPECT_EQ(Defaults.RecordFile, std::nullopt);
    EXPECT_EQ(Defaults.ReplayFile, std::nullopt);
    EXPECT_EQ(Defaults.Speed, 1);

    // 4294967295, the largest 32-bit unsigned value, and 0 are both accepted, while -1 and
    // 4294967296 are refused below, so the seed range is exactly 0 to 2^32-1.
    const TLobbyOptions Own =
        TLobbyOptions::Parse({"--seed", "4294967295", "--verbose", "--record", "game.rec"});
    EXPECT_EQ(Own.Seed, 4294967295u);
    EXPECT_TRUE(Own.Verbose);
    EXPECT_EQ(Own.RecordFile, "game.rec");
    EXPECT_EQ(TLobbyOptions::Parse({"--seed", "0"}).Seed, 0u);
    // --record is allowed with --server as well; of the own-server options, this test only shows
    // --seed being refused there.
    EXPECT_EQ(TLobbyOptions::Parse({"--server", "h:1", "--record", "r"}).RecordFile, "r");

    // The speed takes fractions. In the next case --speed comes before --replay and is still
    // accepted, so the check that speed needs a replay is made only after every argument has been
    // read.
    const TLobbyOptions Replay =
        TLobbyOptions::Parse({"--replay", "game.rec", "--speed", "2.5", "--verbose"});
    EXPECT_EQ(Replay.ReplayFile, "game.rec");
    EXPECT_EQ(Replay.Speed, 2.5);
    EXPECT_EQ(TLobbyOptions::Parse({"--speed", "0.01", "--replay", "r"}).Speed, 0.01);
}

// --help throws ECommandLineHelp even after other valid options, not only as the first argument.
TEST(LobbyOptionsTest, HelpIsAskedForWhereverItStands) {
    EXPECT_THROW(TLobbyOptions::Parse({"--help"}), ECommandLineHelp);
    EXPECT_THROW(TLobbyOptions::Parse({"--seed", "7", "--help"}), ECommandLineHelp);
    // The usage tells every option and the exit codes.
    const std::string Usage = TLobbyOptions::Usage;
    // The test checks only that each option, the "Exit codes:" heading and the three indented
    // codes appear somewhere in Usage, not their order or wording around them.
    for (const char* Option : {"--server",    "--toplist",  "--user",   "--name",  "--table",   "--seat",
                               "--watch",     "--autoplay", "--games",  "--think", "--db",      "--http-port",
                               "--seed",      "--record",   "--replay", "--speed", "--verbose", "--help",
                               "Exit codes:", "  0  ",      "  1  ",    "  2  "})
        EXPECT_NE(Usage.find(Option), std::string::npos) << Option;
}

// Every line must throw ECommandLineError. Only the last argument is printed on failure, so cases
// ending alike (several end in "h:1" or "r") print the same label.
TEST(LobbyOptionsTest, LinesThatCannotBeUsedAreRefused) {
    for (const TArguments& Arguments : {
             // The groups are: --db and --http-port are own-server options and refused with
             // --server; the top-list URL needs an http-style scheme, a host, no query, fragment,
             // line break or space; the seed needs a whole in-range number; files must be
             // non-empty; speed needs a replay and a finite number above 0; a replay excludes
             // every option that would pick a server, player, table or seat.
             TArguments{"--server", "h:1", "--db", "records.db"},
             TArguments{"--http-port", "0", "--server", "h:1"},
             TArguments{"--toplist", "http://h/top"}, // the own server's list is its own
             TArguments{"--db", ""},
             TArguments{"--http-port", "65536"},
             TArguments{"--server", "h:1", "--toplist", "file:///etc/passwd"},
             TArguments{"--server", "h:1", "--toplist", "javascript:alert(1)"},
             TArguments{"--server", "h:1", "--toplist", "http://"},
             TArguments{"--server", "h:1", "--toplist", "http://h/top?day=1"}, // the table adds the query
             TArguments{"--server", "h:1", "--toplist", "http://h/top#x"},
             TArguments{"--server", "h:1", "--toplist", "http://h/top\r\nTopList=http://evil"},
             TArguments{"--server", "h:1", "--toplist", "http://h/a b"},
             TArguments{"--server", "h:1", "--seed", "7"}, // the other server deals
             TArguments{"--seed", "-1"},
             TArguments{"--seed", "4294967296"},
             TArguments{"--seed", "7x"},
             TArguments{"--seed"},
             TArguments{"--record", ""},
             TArguments{"--replay", ""},
             TArguments{"--speed", "2"}, // only for a replay
             TArguments{"--replay", "r", "--speed", "0"},
             TArguments{"--replay", "r", "--speed", "-1"},
             TArguments{"--replay", "r", "--speed", "inf"},
             TArguments{"--replay", "r", "--speed", "nan"},
             TArguments{"--replay", "r", "--speed", "1e999"},
             TArguments{"--replay", "r", "--speed", "fast"},
             TArguments{"--replay", "r", "--speed", ""},
             TArguments{"--replay", "r", "--server", "h:1"},
             TArguments{"--replay", "r", "--record", "again.rec"},
             TArguments{"--replay", "r", "--seed", "7"},
             TArguments{"--replay", "r", "--db", "records.db"},
             TArguments{"--replay", "r", "--autoplay"},
             TArguments{"--replay", "r", "--watch"},
             TArguments{"--user", "10007", "--replay", "r"}, // the recording names the player
             TArguments{"--replay", "r", "--name", "X"},
             TArguments{"--replay", "r", "--table", "3"},
             TArguments{"--replay", "r", "--seat", "1"},
             TArguments{"--verbose", "yes"}, // a flag takes no value
         })
        EXPECT_THROW(TLobbyOptions::Parse(Arguments), ECommandLineError) << Arguments.back();
}

// Messages are matched as prefixes, so text may follow. Each one starts with the option and a
// colon, and value errors end with the refused value, e.g. "--speed 0" gives "--speed: not a
// number greater than 0: 0".
TEST(LobbyOptionsTest, TheRefusalSaysWhichOptionAndWhy) {
    const struct {
        TArguments Arguments;
        const char* Message;
    } Cases[] = {
        {{"--server", "h:1", "--seed", "7"}, "--seed: only for the lobby's own server, not with --server"},
        {{"--speed", "2"}, "--speed: only with --replay"},
        {{"--replay", "r", "--speed", "0"}, "--speed: not a number greater than 0: 0"},
        {{"--replay", "r", "--server", "h:1"}, "--server: not with --replay"},
        {{"--replay", "r", "--record", "w"}, "--record: not with --replay"},
        {{"--seed", "x"}, "--seed: not a number from 0 to 4294967295: x"},
    };
    // ADD_FAILURE instead of FAIL lets the loop go on to the remaining cases after one is wrongly
    // accepted.
    for (const auto& Case : Cases) {
        try {
            TLobbyOptions::Parse(Case.Arguments);
            ADD_FAILURE() << "accepted: " << Case.Message;
        } catch (const ECommandLineError& Error) {
            EXPECT_THAT(Error.what(), ::testing::StartsWith(Case.Message));
        }
    }
}

} // namespace
