// ddz-server: the reference game server on its own. It listens for lobby hosts on TCP, prints the port it
// listens on, and runs until it is interrupted.
#include "app/DdzServerOptions.h"
#include "link/DdzTcpServer.h"
#include "room/DdzRoom.h"

#include <asio.hpp>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    const std::optional<TDdzServerOptions> Line =
        ReadCommandLine<TDdzServerOptions>("ddz-server", argc, argv);
    if (!Line) return 2;
    const TDdzServerOptions& Options = *Line;
    try {
        asio::io_context Io;
        TDdzRoom Room(Options.Room);
        TDdzTcpServer Server(Io, Room, Options.Address, Options.Port);
        asio::signal_set Signals(Io, SIGINT, SIGTERM);
        Signals.async_wait([&Io](const std::error_code&, int) { Io.stop(); });
        std::printf("ddz-server: listening on %s:%u with %d tables%s\n", Options.Address.c_str(),
                    unsigned(Server.Port()), Options.Room.TableCount,
                    Options.Room.Bots ? ", computer players in empty seats" : "");
        std::fflush(stdout);
        Io.run();
        return 0;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "ddz-server: %s\n", Error.what());
        return 1;
    }
}
