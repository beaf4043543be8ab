#include "app/DdzServerOptions.h"

#include <limits>

TDdzServerOptions TDdzServerOptions::Parse(const std::vector<std::string>& Arguments) {
    TDdzServerOptions Options;
    Options.Room.Bots = false;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (Name == "--bots") {
            Options.Room.Bots = true;
            continue;
        }
        if (Name == "--help") throw ECommandLineError("");
        if (I + 1 == Arguments.size()) throw ECommandLineError(Name + ": a value is missing");
        const std::string& Value = Arguments[++I];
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
    if (Folder.empty() || Folder.front() != '/') {
        const std::string Home = Environment("HOME");
        if (Home.empty()) return {};
        Folder = Home + "/.local/share";
    }
    return Folder + "/pellimor/ddz-server.db";
}
