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
    // Where the own server keeps the player records: a SQLite file or a PostgreSQL address; in memory
    // when not given.
    std::string Records = ":memory:";
    // The own server's top list on loopback: this HTTP port, 0 for any free one.
    std::uint16_t HttpPort = 0;
    // The top list the table shows when it plays at another server (an http:// or https:// address);
    // none: the table's option file is left as it is.
    std::optional<std::string> TopListURL;

    static constexpr const char* Usage =
        "usage: lobby [--server HOST:PORT [--toplist URL]] [--user ID] [--name NICKNAME] [--table N] [--seat "
        "N]\n"
        "             [--watch] [--autoplay] [--games N] [--think MS] [--db FILE|postgresql://...]\n"
        "             [--http-port N]";
    // Raises ECommandLineError for a line it cannot use: --db and --http-port set up the own server and
    // --toplist names another server's list, so each goes only with or only without --server.
    static TLobbyOptions Parse(const std::vector<std::string>& Arguments);
};
