/*
 * Runs the server's two-stage stop on the io_context. The first SIGINT or SIGTERM closes the room
 * and logs how many games were settled. It then checks every 20 ms until no connection is left or
 * five seconds have passed, and stops the io_context. A later signal stops it at once.
 */
#include "app/DdzServerStop.h"

#include <csignal>
#include <string>

namespace {

// How often the stop looks whether the connections are gone.
constexpr std::chrono::milliseconds PollInterval{20};

std::string SignalName(int Signal) {
    return Signal == SIGINT ? "SIGINT" : Signal == SIGTERM ? "SIGTERM" : "signal " + std::to_string(Signal);
}

} // namespace

TDdzServerStop::TDdzServerStop(asio::io_context& Io, TDdzRoom& Room, const TDdzTcpServer& Server,
                               const TDdzServerLog& Log)
    : FIo(Io), FRoom(Room), FServer(Server), FLog(Log), FSignals(Io, SIGINT, SIGTERM), FPoll(Io) {
    // Waiting starts in the constructor, so a signal is handled from the moment the object exists.
    AwaitSignal();
}

void TDdzServerStop::AwaitSignal() {
    FSignals.async_wait([this](const std::error_code& Error, int Signal) {
        // On an error, such as cancellation, no handler runs and the wait is not renewed.
        if (!Error) OnSignal(Signal);
    });
}

void TDdzServerStop::OnSignal(int Signal) {
    if (FSignal != 0) {
        FLog.Warn(SignalName(Signal) + " again: stopping at once");
        FIo.stop();
        return;
    }
    FSignal = Signal;
    // Re-arming before the long Close lets a second signal reach the first branch above.
    AwaitSignal();
    FLog.Info(SignalName(Signal) + ": stopping; no more logins or games");
    const std::size_t Settled = FRoom.Close();
    FLog.Info("running games played out and settled: " + std::to_string(Settled) + "; closing " +
              std::to_string(FServer.ConnectionCount()) + " connection(s)");
    FDeadline = std::chrono::steady_clock::now() + GraceTime;
    AwaitConnections();
}

void TDdzServerStop::AwaitConnections() {
    const std::size_t Open = FServer.ConnectionCount();
    if (Open == 0) {
        FLog.Info("every connection closed");
        FIo.stop();
        return;
    }
    // With the signal at t, checks run at t, t+20 ms and so on. The first check at or after t+5 s
    // gives up on the connections still open.
    if (std::chrono::steady_clock::now() >= FDeadline) {
        FLog.Warn(std::to_string(Open) + " connection(s) still open after " +
                  std::to_string(GraceTime.count()) + " s: ended");
        FIo.stop();
        return;
    }
    FPoll.expires_after(PollInterval);
    FPoll.async_wait([this](const std::error_code& Error) {
        if (!Error) AwaitConnections();
    });
}
