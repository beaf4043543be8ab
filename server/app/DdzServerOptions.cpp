/*
 * Turns ddz-server's argument list into options, finds the default records file from environment
 * variables, and builds the --help text. Parse walks the arguments once: --bots is a flag, --help
 * stops parsing, and every other option takes the argument after it as its value. Numbers pass
 * through CommandLineNumber with explicit bounds. Help reads its defaults from a fresh options
 * object.
 */
#include "app/DdzServerOptions.h"

#include <limits>
#include <string>

TDdzServerOptions TDdzServerOptions::Parse(const std::vector<std::string>& Arguments) {
    TDdzServerOptions Options;
    // Bots is forced off here, so only --bots turns it on, whatever the room options default to.
    Options.Room.Bots = false;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (Name == "--bots") {
            Options.Room.Bots = true;
            continue;
        }
        // --help ends parsing at once with an error that carries no message, whatever follows it.
        if (Name == "--help") throw ECommandLineError("");
        // Every other name needs a value after it: for the line "--port" alone, I + 1 equals the
        // size, so the line is refused before reading past the end.
        if (I + 1 == Arguments.size()) throw ECommandLineError(Name + ": a value is missing");
        const std::string& Value = Arguments[++I];
        // Bounds: port 0 to 65535, tables at least 1, seed any 32-bit value, think 0 to 60000 ms,
        // and frame timeout 1 to 3600000 ms (one hour). A repeated option overwrites the earlier
        // value, so the last one counts.
        if (Name == "--port")
            Options.Port = CommandLineNumber<std::uint16_t>(Name, Value, 0, 65535);
        else if (Name == "--address")
            Options.Address = Value;
        else if (Name == "--tables")
            Options.Room.TableCount =
                CommandLineNumber<std::int32_t>(Name, Value, 1, std::numeric_limits<std::int32_t>::max());
        else if (Name == "--seed")
            Options.Room.Seed = CommandLineNumber<std::uint32_t>(Name, Value, 0, 0xFFFFFFFFu);
        else if (Name == "--think")
            Options.Room.BotThinkMs = CommandLineNumber<std::uint64_t>(Name, Value, 0, 60000);
        else if (Name == "--db")
            Options.Records =
                Value.empty() ? throw ECommandLineError("--db: a file or an address is needed") : Value;
        else if (Name == "--http-port")
            Options.HttpPort = CommandLineNumber<std::uint16_t>(Name, Value, 0, 65535);
        else if (Name == "--frame-timeout-ms")
            Options.FrameTimeoutMs = CommandLineNumber<std::uint32_t>(Name, Value, 1, 3600000);
        else
            throw ECommandLineError("unknown option: " + Name);
    }
    return Options;
}

std::string TDdzServerOptions::DefaultRecordsFile(const TEnvironment& Environment) {
    std::string Folder = Environment("XDG_DATA_HOME");
    // $XDG_DATA_HOME counts only when it is absolute. An empty or relative value falls back to
    // $HOME: HOME=/home/a gives /home/a/.local/share/pellimor/ddz-server.db.
    if (Folder.empty() || Folder.front() != '/') {
        const std::string Home = Environment("HOME");
        // With neither variable usable, the empty result tells the caller that there is no default
        // file.
        if (Home.empty()) return {};
        Folder = Home + "/.local/share";
    }
    return Folder + "/pellimor/ddz-server.db";
}

std::string TDdzServerOptions::Help() {
    // The numbers shown come from the field initializers of a default-constructed object, so the
    // help text follows any change to them.
    const TDdzServerOptions Defaults;
    return std::string(Usage) +
           "\n\n"
           "The reference Dou Di Zhu game server: lobby hosts sit down at its tables over TCP.\n"
           "\n"
           "  --port N                 the TCP port to listen on (" +
           std::to_string(Defaults.Port) +
           "; 0 takes any free port)\n"
           "  --address A              the address to listen on (" +
           Defaults.Address +
           "; 0.0.0.0 for every interface)\n"
           "  --bots                   computer players fill the empty seats of a table where a person sits\n"
           "  --tables N               the number of tables (" +
           std::to_string(Defaults.Room.TableCount) +
           ")\n"
           "  --seed N                 seeds the deals and the computer players (" +
           std::to_string(Defaults.Room.Seed) +
           ")\n"
           "  --think MS               a computer player's time for each decision (" +
           std::to_string(Defaults.Room.BotThinkMs) +
           " ms)\n"
           "  --db FILE|postgresql://  where the player records are kept: a SQLite file, or a PostgreSQL\n"
           "                           address (the file pellimor/ddz-server.db in $XDG_DATA_HOME, or in\n"
           "                           ~/.local/share)\n"
           "  --http-port N            answers the day's top list over HTTP on this port (0: any free one)\n"
           "  --frame-timeout-ms MS    the time a body that has begun to arrive has to be whole (" +
           std::to_string(Defaults.FrameTimeoutMs) +
           ")\n"
           "  --help                   this text\n"
           "\n"
           "SIGTERM or SIGINT stops the server: it takes no more logins and starts no game, plays every\n"
           "running game out at once under trustee and settles it (the players and the records get the\n"
           "result; a game in which nobody has bid yet has nothing at stake and ends unsettled), closes "
           "each\n"
           "connection once what it was sent has gone (within 5 seconds), closes the records and exits. A\n"
           "second signal stops it at once.\n"
           "\n"
           "Standard output tells programs that start the server where the records are, where the top list\n"
           "answers and where it listens (\"ddz-server: listening on ADDRESS:PORT ...\"). Standard error is\n"
           "the log, one line per event: TIME LEVEL MESSAGE, the time in UTC to the millisecond and the "
           "level\n"
           "INFO, WARN or ERROR, e.g. \"2026-12-13T15:40:02.123Z INFO listening on 127.0.0.1:7650 ...\".\n"
           "\n"
           "Exit codes: 0 stopped by SIGTERM or SIGINT; 1 could not start (the records, the address) or\n"
           "stopped on an error; 2 the command line cannot be used.\n";
}
