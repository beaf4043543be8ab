#include "LobbyOptions.h"

#include <charconv>

namespace {

template <typename T> T Number(const std::string& Name, std::string_view Text, T Least, T Most) {
    T Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < Least || Value > Most)
        throw ELobbyUsageError(Name + ": not a number from " + std::to_string(Least) + " to " +
                               std::to_string(Most) + ": " + std::string(Text));
    return Value;
}

} // namespace

TLobbyOptions TLobbyOptions::Parse(const std::vector<std::string>& Arguments) {
    TLobbyOptions Options;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (Name == "--help") throw ELobbyUsageError("");
        if (Name == "--watch") {
            Options.Watch = true;
            continue;
        }
        if (Name == "--autoplay") {
            Options.AutoPlay = true;
            continue;
        }
        if (I + 1 == Arguments.size()) throw ELobbyUsageError(Name + ": a value is missing");
        const std::string& Value = Arguments[++I];
        if (Name == "--server") {
            const std::size_t Colon = Value.rfind(':');
            if (Colon == std::string::npos || Colon == 0)
                throw ELobbyUsageError("--server: HOST:PORT expected");
            Options.ServerHost = Value.substr(0, Colon);
            Options.ServerPort =
                Number<std::uint16_t>(Name, std::string_view(Value).substr(Colon + 1), 1, 65535);
        } else if (Name == "--user") {
            Options.UserID = Number<std::int64_t>(Name, Value, 10001, 999'999'999'999);
        } else if (Name == "--name") {
            Options.NickName = Value;
        } else if (Name == "--table") {
            Options.Table = Number<std::int32_t>(Name, Value, 0, 999);
        } else if (Name == "--seat") {
            Options.Seat = Number<std::int32_t>(Name, Value, 0, 2);
        } else if (Name == "--games") {
            Options.Games = Number<std::int32_t>(Name, Value, 0, 1'000'000);
        } else if (Name == "--think") {
            Options.ThinkMs = Number<std::uint64_t>(Name, Value, 0, 60000);
        } else {
            throw ELobbyUsageError("unknown option: " + Name);
        }
    }
    return Options;
}
