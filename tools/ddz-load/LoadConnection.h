// One simulated player's TCP link to the server, without a thread or a buffer of its own: it waits until
// the socket is readable and reads into a buffer that all links share, cuts the stream into bodies with the
// link's own decoder, and writes at once, keeping only what the socket does not take. It can also stop
// reading for a while and send bytes as they are (the faults). It lives in a shared_ptr that its waits
// hold; once closed it calls nobody.
#pragma once

#include "link/DdzLinkFrameDecoder.h"

#include <asio.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TLoadConnection : public std::enable_shared_from_this<TLoadConnection> {
public:
    struct THandlers {
        std::function<void()> OnConnected;
        std::function<void(std::span<const std::uint8_t> Body)> OnBody;
        // Once, when the link ends for any reason but Close, from the io_context.
        std::function<void(const std::string& Reason)> OnEnded;
        // Every read and write, in bytes, for the figures.
        std::function<void(std::size_t Bytes)> OnRead, OnWritten;
    };

    TLoadConnection(asio::io_context& Io, THandlers Handlers);
    // Connects from Local (port 0: any) when given: loopback links from several addresses are not bound by
    // the ephemeral ports of one.
    void Connect(const asio::ip::tcp::endpoint& Server, const std::optional<asio::ip::address>& Local = {});

    // A body with its length in front, or bytes as they are.
    void SendBody(std::span<const std::uint8_t> Body);
    void SendRaw(std::span<const std::uint8_t> Bytes);
    // Stops reading the socket, and starts again.
    void PauseReading();
    void ResumeReading();
    // Ends the link at once, telling nobody.
    void Close();
    bool Open() const { return FOpen; }

private:
    void ReadNext();
    void OnReadable(const std::error_code& Error);
    void WriteNext();
    void End(const std::string& Reason);

    asio::ip::tcp::socket FSocket;
    THandlers FHandlers;
    TDdzLinkFrameDecoder FDecoder;
    std::vector<std::uint8_t> FOutput; // what the socket has not taken yet
    bool FOpen = false;
    bool FEnded = false;
    bool FReading = false;
    bool FPaused = false;
    bool FWaitingToWrite = false;
};
