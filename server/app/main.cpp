// ddz-server: the reference game server on its own. It keeps the players' records in a SQLite file or a
// PostgreSQL database, listens for lobby hosts on TCP, answers the day's top list over HTTP when given a
// port for it, prints where it listens, and runs until it is interrupted. A store it cannot open stops it
// at the start. Every connection takes a file descriptor: the soft limit on them is raised to the hard one.
#include "app/DdzServerOptions.h"
#include "link/DdzFileLimit.h"
#include "link/DdzTcpServer.h"
#include "records/DdzPostgresAddress.h"
#include "records/DdzRecordsStore.h"
#include "room/DdzRoom.h"
#include "toplist/DdzTopListService.h"

#include <asio.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

// The records the options name, or the default file, whose folder is made.
std::string RecordsLocation(const TDdzServerOptions& Options) {
    if (!Options.Records.empty()) return Options.Records;
    const std::string File = TDdzServerOptions::DefaultRecordsFile([](const char* Name) {
        const char* Value = std::getenv(Name);
        return std::string(Value ? Value : "");
    });
    if (File.empty()) throw std::runtime_error("no home folder for the player records: give --db FILE");
    std::filesystem::create_directories(std::filesystem::path(File).parent_path());
    return File;
}

void Say(const std::string& Line) {
    std::printf("ddz-server: %s\n", Line.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TDdzServerOptions> Line =
        ReadCommandLine<TDdzServerOptions>("ddz-server", argc, argv);
    if (!Line) return 2;
    const TDdzServerOptions& Options = *Line;
    try {
        const std::string Where = RecordsLocation(Options);
        const std::unique_ptr<TDdzPlayerRecords> Records = OpenDdzRecords(Where);
        Say("player records in " + TDdzPostgresAddress::HidePassword(Where, Where));

        const std::uint64_t FileLimit = RaiseOpenFileLimit();
        asio::io_context Io(1);
        TDdzRoom Room(Options.Room, Records.get());
        TDdzTcpServer Server(Io, Room, Options.Address, Options.Port,
                             std::chrono::milliseconds(Options.FrameTimeoutMs));
        std::optional<TDdzTopListService> TopList;
        if (Options.HttpPort) {
            TDdzTopListOptions TopListOptions;
            TopListOptions.Address = Options.Address;
            TopListOptions.Port = *Options.HttpPort;
            TopListOptions.OnError = [](const std::string& Message) {
                std::fprintf(stderr, "ddz-server: top list: %s\n", Message.c_str());
            };
            TopList.emplace(*Records, std::move(TopListOptions));
            Say("top list on " + TopList->Url());
        }
        asio::signal_set Signals(Io, SIGINT, SIGTERM);
        Signals.async_wait([&Io](const std::error_code&, int) { Io.stop(); });
        Say("listening on " + Options.Address + ":" + std::to_string(Server.Port()) + " with " +
            std::to_string(Options.Room.TableCount) + " tables" +
            (Options.Room.Bots ? ", computer players in empty seats" : "") + ", up to " +
            std::to_string(FileLimit) + " open files");
        Io.run();
        return 0;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "ddz-server: %s\n", Error.what());
        return 1;
    }
}
