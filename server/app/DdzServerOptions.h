// The command line of ddz-server.
#pragma once

#include "base/CommandLine.h"
#include "room/DdzRoomOptions.h"

#include <cstdint>
#include <string>
#include <vector>

struct TDdzServerOptions {
    std::string Address = "127.0.0.1";
    std::uint16_t Port = 7650;
    TDdzRoomOptions Room;

    static constexpr const char* Usage =
        "usage: ddz-server [--port N] [--address A] [--bots] [--tables N] [--seed N] [--think MS]";
    // Without --bots the empty seats stay empty. Raises ECommandLineError for a line it cannot use.
    static TDdzServerOptions Parse(const std::vector<std::string>& Arguments);
};
