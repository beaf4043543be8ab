#include "server/app/DdzServerOptions.h"

#include <charconv>

namespace {

template <typename T> T Number(const std::string& Name, const std::string& Text, T Least, T Most) {
    T Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < Least || Value > Most)
        throw EDdzUsageError(Name + ": not a number from " + std::to_string(Least) + " to " +
                             std::to_string(Most) + ": " + Text);
    return Value;
}

} // namespace

TDdzServerOptions TDdzServerOptions::Parse(const std::vector<std::string>& Arguments) {
    TDdzServerOptions Options;
    Options.Room.Bots = false;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (Name == "--bots") {
            Options.Room.Bots = true;
            continue;
        }
        if (Name == "--help") throw EDdzUsageError("");
        if (I + 1 == Arguments.size()) throw EDdzUsageError(Name + ": a value is missing");
        const std::string& Value = Arguments[++I];
        if (Name == "--port")
            Options.Port = Number<std::uint16_t>(Name, Value, 0, 65535);
        else if (Name == "--address")
            Options.Address = Value;
        else if (Name == "--tables")
            Options.Room.TableCount = Number<std::int32_t>(Name, Value, 1, 1000);
        else if (Name == "--seed")
            Options.Room.Seed = Number<std::uint32_t>(Name, Value, 0, 0xFFFFFFFFu);
        else if (Name == "--think")
            Options.Room.BotThinkMs = Number<std::uint64_t>(Name, Value, 0, 60000);
        else
            throw EDdzUsageError("unknown option: " + Name);
    }
    return Options;
}
