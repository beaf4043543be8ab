// The lobby's command line: who sits down, at which table of which server, and how long the lobby stays.
#pragma once

#include "base/CommandLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TLobbyOptions {
    // A running ddz-server; without one the lobby starts a server of its own in the process, with
    // computer players in the empty seats.
    std::optional<std::string> ServerHost;
    std::uint16_t ServerPort = 0;
    std::int64_t UserID = 10001;
    std::string NickName = "玩家一";
    std::int32_t Table = 0;
    std::int32_t Seat = -1; // any free seat
    bool Watch = false;
    // The computer plays for the player.
    bool AutoPlay = false;
    // Leave the table after this many games; 0: stay until the table is closed.
    std::int32_t Games = 0;
    // The own server's computer players think this long, in milliseconds.
    std::uint64_t ThinkMs = 800;

    static constexpr const char* Usage =
        "usage: lobby [--server HOST:PORT] [--user ID] [--name NICKNAME] [--table N] [--seat N] [--watch]\n"
        "             [--autoplay] [--games N] [--think MS]";
    // Raises ECommandLineError for a line it cannot use.
    static TLobbyOptions Parse(const std::vector<std::string>& Arguments);
};
