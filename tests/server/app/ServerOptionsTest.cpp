// The ddz-server command line: what each option sets, and the lines it refuses.
#include "app/DdzServerOptions.h"

#include <gtest/gtest.h>

namespace {

using TArguments = std::vector<std::string>;

TEST(ServerOptionsTest, EachOptionSetsItsValue) {
    const TDdzServerOptions Defaults = TDdzServerOptions::Parse({});
    EXPECT_EQ(Defaults.Address, "127.0.0.1");
    EXPECT_FALSE(Defaults.Room.Bots) << "empty seats stay empty without --bots";

    const TDdzServerOptions Options = TDdzServerOptions::Parse(
        {"--port", "0", "--address", "0.0.0.0", "--bots", "--tables", "3", "--seed", "42", "--think", "0"});
    EXPECT_EQ(Options.Port, 0);
    EXPECT_EQ(Options.Address, "0.0.0.0");
    EXPECT_TRUE(Options.Room.Bots);
    EXPECT_EQ(Options.Room.TableCount, 3);
    EXPECT_EQ(Options.Room.Seed, 42u);
    EXPECT_EQ(Options.Room.BotThinkMs, 0u);
}

TEST(ServerOptionsTest, LinesThatCannotBeUsedAreRefused) {
    for (const TArguments& Arguments :
         {TArguments{"--port"}, TArguments{"--port", "65536"}, TArguments{"--port", "-1"},
          TArguments{"--port", "80x"}, TArguments{"--tables", "0"}, TArguments{"--think", "60001"},
          TArguments{"--colour", "red"}, TArguments{"--help"}})
        EXPECT_THROW(TDdzServerOptions::Parse(Arguments), ECommandLineError) << Arguments[0];
}

} // namespace
