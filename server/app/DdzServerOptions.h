// The command line of ddz-server.
#pragma once

#include "base/CommandLine.h"
#include "room/DdzRoomOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TDdzServerOptions {
    std::string Address = "127.0.0.1";
    std::uint16_t Port = 7650;
    TDdzRoomOptions Room;
    // Where the player records are kept: a SQLite file, or a PostgreSQL address ("postgresql://...");
    // empty: the default file.
    std::string Records;
    // The top list's HTTP port on Address (0: any free port); none: no top list.
    std::optional<std::uint16_t> HttpPort;
    // How long a body that has begun to arrive may take to be whole before its connection is closed.
    std::uint32_t FrameTimeoutMs = 10000;

    static constexpr const char* Usage =
        "usage: ddz-server [--port N] [--address A] [--bots] [--tables N] [--seed N] [--think MS]\n"
        "                  [--db FILE|postgresql://...] [--http-port N] [--frame-timeout-ms MS]";
    // The whole story for --help: the options with their defaults, how the server stops, what it writes
    // where, and its exit codes.
    static std::string Help();
    // Without --bots the empty seats stay empty. Raises ECommandLineError for a line it cannot use.
    static TDdzServerOptions Parse(const std::vector<std::string>& Arguments);

    // The value of an environment variable; "" when it is not set.
    using TEnvironment = std::function<std::string(const char* Name)>;
    // The default records file: "pellimor/ddz-server.db" in the user's data folder ($XDG_DATA_HOME when it
    // is an absolute path, else ~/.local/share); empty when there is no home folder either.
    static std::string DefaultRecordsFile(const TEnvironment& Environment);
};
