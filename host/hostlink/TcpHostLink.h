// A host's link to a game server over TCP, on an io_context of its own that only Poll runs.
#pragma once

#include "hostlink/HostLink.h"
#include "link/DdzLinkSocket.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class TTcpHostLink final : public THostLink {
public:
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{10000};
    // Handlers Poll runs at most at one call, so that a server sending without pause cannot hold the host.
    static constexpr int MaxHandlersPerPoll = 64;

    // Connects to the server; raises EDdzLinkError naming the server and the cause when it cannot.
    TTcpHostLink(const std::string& Host, std::uint16_t Port,
                 std::chrono::milliseconds ConnectTimeout = DefaultConnectTimeout);
    // Drops the connection at once; OnClosed is not called.
    ~TTcpHostLink() override;
    TTcpHostLink(const TTcpHostLink&) = delete;
    TTcpHostLink& operator=(const TTcpHostLink&) = delete;

    void Login(const TDdzLogin& Login) override;
    void SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) override;
    void Poll() override;
    bool Connected() const override;
    void Close() override;

private:
    void Send(std::span<const std::uint8_t> Body);
    void OnBody(std::span<const std::uint8_t> Body);

    asio::io_context FIo;
    std::shared_ptr<TDdzLinkSocket> FSocket;
};
