// The game server's TCP listener: one peer per accepted connection, handed to the service, and the
// service's clock ticking every TickInterval. Everything runs on the thread that runs the io_context; the
// io_context and the service must outlive the server.
#pragma once

#include "link/DdzLinkService.h"
#include "link/DdzTcpConnection.h"

#include <asio.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TDdzTcpServer {
public:
    static constexpr std::chrono::milliseconds TickInterval{20};
    // How long a body that has begun to arrive may take to be whole before its connection is closed.
    static constexpr std::chrono::milliseconds DefaultFrameTimeout{10000};

    // Listens on the address (a numeric address or a host name) and port; port 0 takes any free port.
    // Raises EDdzLinkError when it cannot listen.
    TDdzTcpServer(asio::io_context& Io, TDdzLinkService& Service, const std::string& Address,
                  std::uint16_t Port, std::chrono::milliseconds FrameTimeout = DefaultFrameTimeout);
    // Stops listening and ends every connection; the service hears Closed for each.
    ~TDdzTcpServer();
    TDdzTcpServer(const TDdzTcpServer&) = delete;
    TDdzTcpServer& operator=(const TDdzTcpServer&) = delete;

    // The port the server listens on.
    std::uint16_t Port() const { return FPort; }
    // The connections whose end the service has not yet heard.
    std::size_t ConnectionCount() const { return FConnections.size(); }

private:
    void Accept();
    void OnAccepted(const std::error_code& Error, asio::ip::tcp::socket Socket);
    void ScheduleTick();
    void Remove(TDdzTcpConnection& Connection);

    TDdzLinkService& FService;
    asio::ip::tcp::acceptor FAcceptor;
    asio::steady_timer FTicker;
    asio::steady_timer FAcceptRetry;
    std::chrono::milliseconds FFrameTimeout;
    std::uint16_t FPort = 0;
    std::map<TDdzTcpConnection*, std::unique_ptr<TDdzTcpConnection>> FConnections;
    // Handlers still queued when the server is gone find this expired and do nothing.
    std::shared_ptr<int> FLifetime = std::make_shared<int>(0);
};
