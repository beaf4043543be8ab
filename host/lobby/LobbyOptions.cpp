#include "lobby/LobbyOptions.h"

TLobbyOptions TLobbyOptions::Parse(const std::vector<std::string>& Arguments) {
    TLobbyOptions Options;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (Name == "--help") throw ECommandLineError("");
        if (Name == "--watch") {
            Options.Watch = true;
            continue;
        }
        if (Name == "--autoplay") {
            Options.AutoPlay = true;
            continue;
        }
        if (I + 1 == Arguments.size()) throw ECommandLineError(Name + ": a value is missing");
        const std::string& Value = Arguments[++I];
        if (Name == "--server") {
            const std::size_t Colon = Value.rfind(':');
            if (Colon == std::string::npos || Colon == 0)
                throw ECommandLineError("--server: HOST:PORT expected");
            Options.ServerHost = Value.substr(0, Colon);
            Options.ServerPort =
                CommandLineNumber<std::uint16_t>(Name, std::string_view(Value).substr(Colon + 1), 1, 65535);
        } else if (Name == "--user") {
            Options.UserID = CommandLineNumber<std::int64_t>(Name, Value, 10001, 999'999'999'999);
        } else if (Name == "--name") {
            Options.NickName = Value;
        } else if (Name == "--table") {
            Options.Table = CommandLineNumber<std::int32_t>(Name, Value, 0, 999);
        } else if (Name == "--seat") {
            Options.Seat = CommandLineNumber<std::int32_t>(Name, Value, 0, 2);
        } else if (Name == "--games") {
            Options.Games = CommandLineNumber<std::int32_t>(Name, Value, 0, 1'000'000);
        } else if (Name == "--think") {
            Options.ThinkMs = CommandLineNumber<std::uint64_t>(Name, Value, 0, 60000);
        } else {
            throw ECommandLineError("unknown option: " + Name);
        }
    }
    return Options;
}
