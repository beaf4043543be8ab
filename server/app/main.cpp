// ddz-server: the reference game server on its own. It keeps the players' records in a SQLite file or a
// PostgreSQL database, listens for lobby hosts on TCP, answers the day's top list over HTTP when given a
// port for it, says where it listens, and runs until SIGTERM or SIGINT stops it cleanly (TDdzServerStop).
// A store it cannot open stops it at the start. Every connection takes a file descriptor: the soft limit on
// them is raised to the hard one. `ddz-server --help` tells the options, the log and the exit codes.
#include "app/DdzServerLog.h"
#include "app/DdzServerOptions.h"
#include "app/DdzServerStop.h"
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
#include <cstring>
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

// A line for the programs that start the server, on standard output, and in the log.
void Announce(const TDdzServerLog& Log, const std::string& Line) {
    std::printf("ddz-server: %s\n", Line.c_str());
    std::fflush(stdout);
    Log.Info(Line);
}

bool AsksForHelp(int argc, char** argv) {
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "--help") == 0) return true;
    return false;
}

// Runs the server until a signal stops it; Running tells whether it got as far as running.
void Serve(const TDdzServerOptions& Options, const TDdzServerLog& Log, bool& Running) {
    const std::string Where = RecordsLocation(Options);
    const std::string ShownWhere = TDdzPostgresAddress::HidePassword(Where, Where);
    std::unique_ptr<TDdzPlayerRecords> Records = OpenDdzRecords(Where);
    Announce(Log, "player records in " + ShownWhere);
    {
        const std::uint64_t FileLimit = RaiseOpenFileLimit();
        asio::io_context Io(1);
        TDdzRoomOptions RoomOptions = Options.Room;
        RoomOptions.OnRecordsFailure = [&Log](const std::string& Message) {
            Log.Error("player records: " + Message);
        };
        TDdzRoom Room(std::move(RoomOptions), Records.get());
        TDdzTcpServer Server(Io, Room, Options.Address, Options.Port,
                             std::chrono::milliseconds(Options.FrameTimeoutMs));
        std::optional<TDdzTopListService> TopList;
        if (Options.HttpPort) {
            TDdzTopListOptions TopListOptions;
            TopListOptions.Address = Options.Address;
            TopListOptions.Port = *Options.HttpPort;
            TopListOptions.OnError = [&Log](const std::string& Message) {
                Log.Error("top list: " + Message);
            };
            TopList.emplace(*Records, std::move(TopListOptions));
            Announce(Log, "top list on " + TopList->Url());
        }
        const TDdzServerStop Stop(Io, Room, Server, Log);
        Announce(Log, "listening on " + Options.Address + ":" + std::to_string(Server.Port()) + " with " +
                          std::to_string(Options.Room.TableCount) + " tables" +
                          (Options.Room.Bots ? ", computer players in empty seats" : "") + ", up to " +
                          std::to_string(FileLimit) + " open files");
        Running = true;
        Io.run();
    } // the top list, the connections left and the room end here, before the records they use
    Records.reset();
    Log.Info("player records closed: " + ShownWhere);
}

} // namespace

int main(int argc, char** argv) {
    if (AsksForHelp(argc, argv)) {
        std::fputs(TDdzServerOptions::Help().c_str(), stdout);
        return 0;
    }
    const std::optional<TDdzServerOptions> Line =
        ReadCommandLine<TDdzServerOptions>("ddz-server", argc, argv);
    if (!Line) return 2;
    const TDdzServerLog Log;
    bool Running = false;
    try {
        Serve(*Line, Log, Running);
        Log.Info("stopped");
        return 0;
    } catch (const std::exception& Error) {
        Log.Error((Running ? "ddz-server stopped on an error: " : "cannot start ddz-server: ") +
                  std::string(Error.what()));
        return 1;
    }
}
