// The command line of ddz-server.
#pragma once

#include "server/room/DdzRoomOptions.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be used; the message says why.
class EDdzUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TDdzServerOptions {
    std::string Address = "127.0.0.1";
    std::uint16_t Port = 7650;
    TDdzRoomOptions Room;

    static constexpr const char* Usage =
        "usage: ddz-server [--port N] [--address A] [--bots] [--tables N] [--seed N] [--think MS]";
    // Without --bots the empty seats stay empty.
    static TDdzServerOptions Parse(const std::vector<std::string>& Arguments);
};
