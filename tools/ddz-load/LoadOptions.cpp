/*
 * Turns the command-line arguments into TLoadOptions, each option followed by its value as the
 * next argument. Parse dispatches by name to readers that check the text and its bounds and throw
 * ECommandLineError with the option's name on anything they cannot use; --help throws
 * ECommandLineHelp instead. Rates are decimal numbers, ranges are one or two whole numbers of
 * milliseconds joined by a dash, and --server splits HOST:PORT at its last colon. Checks that join
 * two options run only after every argument has been read.
 */
#include "ddz-load/LoadOptions.h"

#include <charconv>
#include <limits>

// The defaults written here are text only: Parse sets a field only when its option appears, so a
// default changed elsewhere must be changed in this text too.
const char* const TLoadOptions::Usage =
    "usage: ddz-load [--players N] [--seconds S] [--think MS-MS] [--persons-per-table 1|2|3]\n"
    "                [--shouters N] [--shout-every MS-MS] [--drops R] [--garbage R] [--lies R] [--stalls R]\n"
    "                [--stall MS-MS] [--frame-timeout-ms MS] [--arrivals N] [--first-user ID] [--seed N]\n"
    "                [--server HOST:PORT [--server-pid PID]] [--server-program FILE] [--db FILE]\n"
    "                [--summary FILE]\n"
    "\n"
    "Plays Dou Di Zhu with N simulated players over loopback TCP against a ddz-server (one it starts from\n"
    "beside itself on a free port, unless --server names a running one), three to a table, for S seconds;\n"
    "then the games under way are played out quickly, and it reports and checks.\n"
    "\n"
    "  --players N            simulated players (default 300)\n"
    "  --seconds S            seconds of play before the games are played out (default 20)\n"
    "  --think MS-MS          a player's thinking time before each decision (default 500-2500)\n"
    "  --persons-per-table K  players at each table; the server's computer players take the rest (default "
    "3)\n"
    "  --shouters N           players who shout to the whole room (default 0)\n"
    "  --shout-every MS-MS    time between a shouter's shouts, sooner than the room allows (default "
    "1000-2000)\n"
    "  --drops R              links dropped at random and logged in again, per second over the load\n"
    "  --garbage R            links that send bytes the server cannot read, per second\n"
    "  --lies R               frames whose length claims more bytes than ever arrive, per second\n"
    "  --stalls R             players who stop reading their socket for a while, per second\n"
    "  --stall MS-MS          how long a stalled player does not read (default 1000-3000)\n"
    "  --frame-timeout-ms MS  the server's frame time-out; a lying link must be closed within it (default "
    "10000)\n"
    "  --arrivals N           connections opened per second while the players arrive (default 2000)\n"
    "  --first-user ID        the first player's user id (default 100001)\n"
    "  --seed N               seeds the players' choices and the faults (default 1)\n"
    "  --server HOST:PORT     a running server; --server-pid PID lets its memory and CPU be read\n"
    "  --server-program FILE  the ddz-server to start (default: beside ddz-load)\n"
    "  --db FILE              the started server's records file (default: a fresh one, in memory if "
    "possible)\n"
    "  --summary FILE         writes the report's figures to FILE too, one \"name value\" a line\n"
    "\n"
    "Reports frames per second both ways, the time from a decision to the server's announcement of it\n"
    "(median, p99, max), the server's memory (peak, and per player) and CPU (% of one core). Checks that "
    "every\n"
    "game ended, every result was zero-sum, no card of a deal was lost or doubled and every play came from\n"
    "its player's hand once.\n"
    "\n"
    "Exit codes: 0 every invariant held, 1 a violation or a failure, 2 the command line cannot be used\n"
    "(--help prints this text and exits with 0).";

namespace {

// from_chars must use the whole text: "2.5" and "1e3" pass, while "5x", " 5" and "-1" fail;
// !(Value >= 0) also rejects NaN, and infinity fails the upper bound.
double Rate(const std::string& Name, const std::string& Text) {
    double Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || !(Value >= 0) || Value > 100000)
        throw ECommandLineError(Name + ": not a rate from 0 to 100000: " + Text);
    return Value;
}

// Splits at the first dash: "500-2500" gives 500 and 2500, "700" gives 700 for both, and "1-2-3"
// leaves "2-3" for the upper bound to read.
TLoadRange Range(const std::string& Name, const std::string& Text) {
    const std::size_t Dash = Text.find('-');
    const std::string Least = Text.substr(0, Dash);
    const std::string Most = Dash == std::string::npos ? Least : Text.substr(Dash + 1);
    TLoadRange Result{CommandLineNumber<std::uint32_t>(Name, Least, 0, 600000),
                      CommandLineNumber<std::uint32_t>(Name, Most, 0, 600000)};
    // Equal bounds are allowed and make a fixed time; "3000-1000" is refused.
    if (Result.Most < Result.Least) throw ECommandLineError(Name + ": the range runs backwards: " + Text);
    return Result;
}

// The last colon splits, so a host that itself holds colons, such as ::1:9000, keeps them; a
// leading colon leaves no host and is refused. The host text is not checked here.
void ReadServer(TLoadOptions& Options, const std::string& Text) {
    const std::size_t Colon = Text.rfind(':');
    if (Colon == std::string::npos || Colon == 0)
        throw ECommandLineError("--server: HOST:PORT wanted: " + Text);
    Options.ServerAddress = Text.substr(0, Colon);
    Options.ServerPort = CommandLineNumber<std::uint16_t>("--server", Text.substr(Colon + 1), 1, 65535);
}

} // namespace

// Every option takes the next argument as its value, whatever it looks like: "--db --seconds"
// names a records file called --seconds. A repeated option keeps its last value, and the first bad
// argument stops the parse, so --help wins only when it comes before any error.
TLoadOptions TLoadOptions::Parse(const std::vector<std::string>& Arguments) {
    TLoadOptions Options;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (Name == "--help") throw ECommandLineHelp();
        // An option in last place has no value; this also catches an unknown name in last place
        // before it is looked up.
        if (I + 1 == Arguments.size()) throw ECommandLineError(Name + ": a value is missing");
        const std::string& Value = Arguments[++I];
        // Each bound is inclusive; --seed takes the whole unsigned 32-bit range and --first-user
        // runs from 10001 to 999000000000.
        if (Name == "--players")
            Options.Players = CommandLineNumber<std::int32_t>(Name, Value, 1, 1000000);
        else if (Name == "--seconds")
            Options.Seconds = CommandLineNumber<std::uint32_t>(Name, Value, 1, 86400);
        else if (Name == "--think")
            Options.ThinkMs = Range(Name, Value);
        else if (Name == "--persons-per-table")
            Options.PersonsPerTable = CommandLineNumber<std::int32_t>(Name, Value, 1, 3);
        else if (Name == "--shouters")
            Options.Shouters = CommandLineNumber<std::int32_t>(Name, Value, 0, 1000000);
        else if (Name == "--shout-every")
            Options.ShoutEveryMs = Range(Name, Value);
        else if (Name == "--drops")
            Options.Drops = Rate(Name, Value);
        else if (Name == "--garbage")
            Options.Garbage = Rate(Name, Value);
        else if (Name == "--lies")
            Options.Lies = Rate(Name, Value);
        else if (Name == "--stalls")
            Options.Stalls = Rate(Name, Value);
        else if (Name == "--stall")
            Options.StallMs = Range(Name, Value);
        else if (Name == "--frame-timeout-ms")
            Options.FrameTimeoutMs = CommandLineNumber<std::uint32_t>(Name, Value, 1, 3600000);
        else if (Name == "--arrivals")
            Options.ArrivalsPerSecond = CommandLineNumber<std::uint32_t>(Name, Value, 1, 1000000);
        else if (Name == "--first-user")
            Options.FirstUserID = CommandLineNumber<std::int64_t>(Name, Value, 10001, 999'000'000'000);
        else if (Name == "--seed")
            Options.Seed =
                CommandLineNumber<std::uint32_t>(Name, Value, 0, std::numeric_limits<std::uint32_t>::max());
        else if (Name == "--server")
            ReadServer(Options, Value);
        else if (Name == "--server-pid")
            Options.ServerPid =
                CommandLineNumber<std::int32_t>(Name, Value, 1, std::numeric_limits<std::int32_t>::max());
        else if (Name == "--server-program")
            Options.ServerProgram = Value;
        else if (Name == "--db")
            Options.RecordsFile = Value;
        else if (Name == "--summary")
            Options.SummaryFile = Value;
        else
            throw ECommandLineError("unknown option: " + Name);
    }
    // Checked after the loop so the options may come in any order; equal numbers are allowed and
    // make every player a shouter.
    if (Options.Shouters > Options.Players) throw ECommandLineError("--shouters: more than the players");
    // Also checked after the loop, so --server-pid may come before or after --server.
    if (Options.ServerPid && Options.OwnServer()) throw ECommandLineError("--server-pid: only with --server");
    return Options;
}
