// The lobby's command line: who sits down, at which table of which server, how long the lobby stays, what
// it prints, and the recording of a table or its replay.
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
    // The own server deals from this seed; none: from a random one.
    std::optional<std::uint32_t> Seed;
    // Besides the game as a player reads it, the trace of the frames the table sends and the server's raw
    // results.
    bool Verbose = false;
    // Every message of the link, both ways, is written to this file.
    std::optional<std::string> RecordFile;
    // The table shows the game of this recording instead of playing at a server, Speed times as fast.
    std::optional<std::string> ReplayFile;
    double Speed = 1;
    // Not from the command line: the program sets it on a display, where the table stays open after the
    // end of a replay until the player closes it.
    bool StayAfterReplay = false;

    static constexpr const char* Usage =
        "usage: lobby [--server HOST:PORT [--toplist URL]] [--user ID] [--name NICKNAME] [--table N]\n"
        "             [--seat N] [--watch] [--autoplay] [--games N] [--think MS] [--db "
        "FILE|postgresql://...]\n"
        "             [--http-port N] [--seed N] [--record FILE] [--verbose]\n"
        "       lobby --replay FILE [--speed X] [--verbose]\n"
        "       lobby --help\n"
        "\n"
        "Seats the player at a table of the module libPellimor_C.so and relays the table's frames to a game\n"
        "server: its own in the process, with computer players in the empty seats, or a running ddz-server.\n"
        "Without a display the table runs offscreen, the computer plays one game for the player, and the\n"
        "lobby leaves. It prints the game as a player reads it: who sits where, bids, the landlord, each "
        "play\n"
        "(card letters 3-9 T J Q K A 2, x and X the small and big joker; \"333+4\" is a triple with a\n"
        "single), results and chat.\n"
        "\n"
        "  --server HOST:PORT  play at a running ddz-server instead of the lobby's own server\n"
        "  --toplist URL       with --server: the http(s) address of that server's top list\n"
        "  --user ID           the player's user id (10001 to 999999999999; default 10001)\n"
        "  --name NICKNAME     the player's nickname (default 玩家一)\n"
        "  --table N           the table to sit at (0 to 999; default 0)\n"
        "  --seat N            the seat to take (0 to 2; default any free seat)\n"
        "  --watch             watch the seat instead of sitting down\n"
        "  --autoplay          the computer plays for the player on a display too\n"
        "  --games N           leave after N games (0: stay until the table is closed; 1 without a display)\n"
        "  --think MS          the own server's computer players think MS milliseconds (default 800)\n"
        "  --db FILE|ADDRESS   the own server's player records: a SQLite file or a postgresql:// address\n"
        "                      (default: in memory)\n"
        "  --http-port N       the own server's top list on this loopback port (default: any free port)\n"
        "  --seed N            the own server deals from seed N (0 to 4294967295; default: a random seed,\n"
        "                      printed so that the games can be dealt again)\n"
        "  --record FILE       write every message between the table and the server to FILE\n"
        "  --replay FILE       show the games recorded in FILE, without a server, as the player who\n"
        "                      recorded them saw them; on a display the window stays open after the end\n"
        "  --speed X           with --replay: play the recording X times as fast (X > 0; default 1)\n"
        "  --verbose           print also the trace of the frames the table sends and the server's raw\n"
        "                      results\n"
        "  --help              print this text and exit\n"
        "\n"
        "Exit codes:\n"
        "  0  the lobby left the table as asked: the games were played, the window was closed, or the\n"
        "     recording ended\n"
        "  1  a failure: the module or a recording could not be opened, the login was refused, or the link\n"
        "     to the server ended\n"
        "  2  the command line cannot be used";
    // Raises ECommandLineHelp for --help, and ECommandLineError for a line it cannot use: --db, --http-port
    // and --seed set up the own server and --toplist names another server's list, so each goes only with
    // or only without --server; --replay plays no server at all and goes with none of them, nor with
    // --record, --watch, --autoplay or the player's --user, --name, --table and --seat (the recording names
    // them); --speed goes only with --replay.
    static TLobbyOptions Parse(const std::vector<std::string>& Arguments);
};
