// How ddz-server stops on SIGTERM or SIGINT. The room settles the running games and closes every link
// (TDdzRoom::Close); the io_context runs on until each connection has sent what it was given and is gone,
// or the grace time is over, and then stops. A second signal stops it at once. Each step is logged.
#pragma once

#include "app/DdzServerLog.h"
#include "link/DdzTcpServer.h"
#include "room/DdzRoom.h"

#include <asio.hpp>

#include <chrono>

class TDdzServerStop {
public:
    static constexpr std::chrono::seconds GraceTime{5};

    // Io, Room, Server and Log must outlive the object.
    TDdzServerStop(asio::io_context& Io, TDdzRoom& Room, const TDdzTcpServer& Server,
                   const TDdzServerLog& Log);
    TDdzServerStop(const TDdzServerStop&) = delete;
    TDdzServerStop& operator=(const TDdzServerStop&) = delete;

    // The signal that stopped the server; 0 before one came.
    int Signal() const { return FSignal; }

private:
    void AwaitSignal();
    void OnSignal(int Signal);
    void AwaitConnections();

    asio::io_context& FIo;
    TDdzRoom& FRoom;
    const TDdzTcpServer& FServer;
    const TDdzServerLog& FLog;
    asio::signal_set FSignals;
    asio::steady_timer FPoll;
    std::chrono::steady_clock::time_point FDeadline;
    int FSignal = 0;
};
