/*
 * Turns the lobby's arguments into TLobbyOptions in one pass, then checks how the options combine.
 * Three flags stand alone; every other option takes the next argument as its value, and a repeated
 * option keeps its last value. Numbers go through CommandLineNumber with their ranges. The loop
 * remembers the last own-server option and the last player option only to name them when a later
 * check refuses the combination.
 */
#include "lobby/LobbyOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// An address of a top list the table may fetch: http or https, without blanks or control characters, and
// without a query or fragment of its own, since the table adds "?LoginID=<id>".
bool IsTopListAddress(const std::string& Text) {
    const auto Fits = [](char C) {
        return static_cast<unsigned char>(C) > ' ' && C != 0x7F && C != '?' && C != '#';
    };
    for (const std::string_view Scheme : {"http://", "https://"})
        if (Text.size() > Scheme.size() && Text.compare(0, Scheme.size(), Scheme) == 0)
            return std::all_of(Text.begin(), Text.end(), Fits);
    return false;
}

// The replay speed: a decimal number greater than 0.
double SpeedOf(const std::string& Text) {
    double Value = 0;
    // from_chars must consume the whole text: "1.5" gives 1.5, while " 2", "2x" and "+2" fail;
    // "inf" and "nan" parse, but isfinite refuses them.
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value) || Value <= 0)
        throw ECommandLineError("--speed: not a number greater than 0: " + Text);
    return Value;
}

const std::string& NotEmpty(const std::string& Name, const std::string& Value) {
    if (Value.empty()) throw ECommandLineError(Name + ": a file is needed");
    return Value;
}

} // namespace

TLobbyOptions TLobbyOptions::Parse(const std::vector<std::string>& Arguments) {
    TLobbyOptions Options;
    std::string OwnServerOption; // the last option that sets up the own server
    std::string PlayerOption;    // the last option that names the player or his place
    bool SpeedGiven = false;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        // --help ends parsing where it stands; the arguments before it are still checked.
        if (Name == "--help") throw ECommandLineHelp();
        if (Name == "--watch") {
            Options.Watch = true;
            continue;
        }
        if (Name == "--autoplay") {
            Options.AutoPlay = true;
            continue;
        }
        if (Name == "--verbose") {
            Options.Verbose = true;
            continue;
        }
        // A valued option given as the last argument has nothing to take.
        if (I + 1 == Arguments.size()) throw ECommandLineError(Name + ": a value is missing");
        // The value is taken as it stands, even when it looks like an option: "--name --watch"
        // names the player "--watch".
        const std::string& Value = Arguments[++I];
        if (Name == "--server") {
            // The last colon splits host from port, so "::1:5000" gives host "::1" and port 5000;
            // ":5000", which has no host, is refused.
            const std::size_t Colon = Value.rfind(':');
            if (Colon == std::string::npos || Colon == 0)
                throw ECommandLineError("--server: HOST:PORT expected");
            Options.ServerHost = Value.substr(0, Colon);
            Options.ServerPort =
                CommandLineNumber<std::uint16_t>(Name, std::string_view(Value).substr(Colon + 1), 1, 65535);
        } else if (Name == "--user") {
            Options.UserID = CommandLineNumber<std::int64_t>(Name, Value, 10001, 999'999'999'999);
            PlayerOption = Name;
        } else if (Name == "--name") {
            Options.NickName = Value;
            PlayerOption = Name;
        } else if (Name == "--table") {
            Options.Table = CommandLineNumber<std::int32_t>(Name, Value, 0, 999);
            PlayerOption = Name;
        } else if (Name == "--seat") {
            Options.Seat = CommandLineNumber<std::int32_t>(Name, Value, 0, 2);
            PlayerOption = Name;
        } else if (Name == "--games") {
            Options.Games = CommandLineNumber<std::int32_t>(Name, Value, 0, 1'000'000);
        } else if (Name == "--think") {
            Options.ThinkMs = CommandLineNumber<std::uint64_t>(Name, Value, 0, 60000);
        } else if (Name == "--db") {
            if (Value.empty()) throw ECommandLineError("--db: a file or an address is needed");
            Options.Records = Value;
            // Only --db, --http-port and --seed set OwnServerOption, so only these are refused
            // together with --server.
            OwnServerOption = Name;
        } else if (Name == "--http-port") {
            Options.HttpPort = CommandLineNumber<std::uint16_t>(Name, Value, 0, 65535);
            OwnServerOption = Name;
        } else if (Name == "--seed") {
            Options.Seed =
                CommandLineNumber<std::uint32_t>(Name, Value, 0, std::numeric_limits<std::uint32_t>::max());
            OwnServerOption = Name;
        } else if (Name == "--record") {
            Options.RecordFile = NotEmpty(Name, Value);
        } else if (Name == "--replay") {
            Options.ReplayFile = NotEmpty(Name, Value);
        } else if (Name == "--speed") {
            Options.Speed = SpeedOf(Value);
            SpeedGiven = true;
        } else if (Name == "--toplist") {
            if (!IsTopListAddress(Value))
                throw ECommandLineError("--toplist: an http:// or https:// address without a query expected");
            Options.TopListURL = Value;
        } else {
            throw ECommandLineError("unknown option: " + Name);
        }
    }
    // The combination checks run after the loop in this order, so when several conflicts are
    // present the first check decides the message.
    if (Options.ServerHost && !OwnServerOption.empty())
        throw ECommandLineError(OwnServerOption + ": only for the lobby's own server, not with --server");
    // Since --replay refuses --server, --toplist is never accepted with --replay.
    if (!Options.ServerHost && Options.TopListURL)
        throw ECommandLineError("--toplist: only with --server; the own server's list is found by itself");
    if (SpeedGiven && !Options.ReplayFile) throw ECommandLineError("--speed: only with --replay");
    if (Options.ReplayFile) {
        // Refuse always throws, so the order of its calls decides which conflicting option is
        // named.
        const auto Refuse = [](const std::string& Option) {
            throw ECommandLineError(Option +
                                    ": not with --replay, which plays no server and no game of its own");
        };
        if (Options.ServerHost) Refuse("--server");
        if (!OwnServerOption.empty()) Refuse(OwnServerOption);
        if (Options.RecordFile) Refuse("--record");
        if (Options.Watch) Refuse("--watch");
        if (!PlayerOption.empty())
            throw ECommandLineError(PlayerOption + ": not with --replay; the recording names the player");
        if (Options.AutoPlay) Refuse("--autoplay");
    }
    return Options;
}
