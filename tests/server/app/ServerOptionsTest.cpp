// The ddz-server command line: what each option sets, and the lines it refuses.
#include "app/DdzServerOptions.h"

#include <gtest/gtest.h>

namespace {

using TArguments = std::vector<std::string>;

TEST(ServerOptionsTest, EachOptionSetsItsValue) {
    // Parsing an empty line gives the defaults.
    const TDdzServerOptions Defaults = TDdzServerOptions::Parse({});
    EXPECT_EQ(Defaults.Address, "127.0.0.1");
    EXPECT_FALSE(Defaults.Room.Bots) << "empty seats stay empty without --bots";
    EXPECT_EQ(Defaults.Records, "") << "the default file";
    EXPECT_EQ(Defaults.HttpPort, std::nullopt) << "no top list unless asked for";
    EXPECT_EQ(Defaults.FrameTimeoutMs, 10000u);

    // One line sets every option; a port of 0 is accepted for both --port and --http-port.
    const TDdzServerOptions Options = TDdzServerOptions::Parse(
        {"--port", "0", "--address", "0.0.0.0", "--bots", "--tables", "3", "--seed", "42", "--think", "0",
         "--db", "postgresql://ddz@db.example/ddz", "--http-port", "0", "--frame-timeout-ms", "250"});
    EXPECT_EQ(Options.Port, 0);
    EXPECT_EQ(Options.Address, "0.0.0.0");
    EXPECT_TRUE(Options.Room.Bots);
    EXPECT_EQ(Options.Room.TableCount, 3);
    EXPECT_EQ(Options.Room.Seed, 42u);
    EXPECT_EQ(Options.Room.BotThinkMs, 0u);
    EXPECT_EQ(Options.Records, "postgresql://ddz@db.example/ddz");
    EXPECT_EQ(Options.HttpPort, 0);
    EXPECT_EQ(Options.FrameTimeoutMs, 250u);
    // The largest 32-bit int is accepted, and one more (2147483648) is refused by the last test.
    EXPECT_EQ(TDdzServerOptions::Parse({"--tables", "2147483647"}).Room.TableCount, 2147483647)
        << "a table costs nothing until it is used";
    EXPECT_EQ(TDdzServerOptions::Parse({"--http-port", "8080", "--db", "records.db"}).HttpPort, 8080);
}

TEST(ServerOptionsTest, TheDefaultRecordsFileIsInTheUsersDataFolder) {
    struct TCase {
        std::string DataHome, Home, File;
    };
    for (const TCase& Case :
         {TCase{"/data", "/home/ann", "/data/pellimor/ddz-server.db"},
          TCase{"", "/home/ann", "/home/ann/.local/share/pellimor/ddz-server.db"},
          TCase{"relative/data", "/home/ann", "/home/ann/.local/share/pellimor/ddz-server.db"},
          TCase{"/data", "", "/data/pellimor/ddz-server.db"}, TCase{"", "", ""}}) {
        // The environment is passed in as a function, so the test never touches the real one. Any
        // name other than the two it answers reads as empty.
        const auto Environment = [&Case](const char* Name) {
            return std::string(Name) == "XDG_DATA_HOME" ? Case.DataHome
                   : std::string(Name) == "HOME"        ? Case.Home
                                                        : std::string();
        };
        // A relative XDG_DATA_HOME is ignored in favour of HOME's .local/share, while an absolute
        // one is used even without HOME. With neither set, the path is empty.
        EXPECT_EQ(TDdzServerOptions::DefaultRecordsFile(Environment), Case.File)
            << Case.DataHome << Case.Home;
    }
}

TEST(ServerOptionsTest, LinesThatCannotBeUsedAreRefused) {
    // Refused lines: an option without its value, ports of 65536 or -1, trailing letters or no
    // digits, zero tables, --think 60001, an unknown option, --help, an empty --db, 2147483648
    // tables and a zero frame time-out.
    for (const TArguments& Arguments :
         {TArguments{"--port"}, TArguments{"--port", "65536"}, TArguments{"--port", "-1"},
          TArguments{"--port", "80x"}, TArguments{"--tables", "0"}, TArguments{"--think", "60001"},
          TArguments{"--colour", "red"}, TArguments{"--help"}, TArguments{"--db", ""}, TArguments{"--db"},
          TArguments{"--http-port", "65536"}, TArguments{"--http-port", "x"},
          TArguments{"--tables", "2147483648"}, TArguments{"--frame-timeout-ms", "0"}})
        EXPECT_THROW(TDdzServerOptions::Parse(Arguments), ECommandLineError) << Arguments[0];
}

} // namespace
