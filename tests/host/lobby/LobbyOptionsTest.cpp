// The lobby's command line: the own server's records and top list, another server's top list, and the
// lines it refuses.
#include "lobby/LobbyOptions.h"

#include <gtest/gtest.h>

namespace {

using TArguments = std::vector<std::string>;

TEST(LobbyOptionsTest, TheOwnServerKeepsItsRecordsInMemoryAndItsListOnAnyFreePort) {
    const TLobbyOptions Defaults = TLobbyOptions::Parse({});
    EXPECT_EQ(Defaults.Records, ":memory:");
    EXPECT_EQ(Defaults.HttpPort, 0);
    EXPECT_EQ(Defaults.TopListURL, std::nullopt);

    const TLobbyOptions Own = TLobbyOptions::Parse({"--db", "/tmp/records.db", "--http-port", "8080"});
    EXPECT_EQ(Own.Records, "/tmp/records.db");
    EXPECT_EQ(Own.HttpPort, 8080);

    const TLobbyOptions Other =
        TLobbyOptions::Parse({"--server", "game.example:7650", "--toplist", "https://game.example/day/top"});
    EXPECT_EQ(Other.TopListURL, "https://game.example/day/top");
}

TEST(LobbyOptionsTest, LinesThatCannotBeUsedAreRefused) {
    for (const TArguments& Arguments : {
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
         })
        EXPECT_THROW(TLobbyOptions::Parse(Arguments), ECommandLineError) << Arguments.back();
}

} // namespace
