// One end of a link on a TCP socket: reads the stream into bodies, writes bodies through a queue, and
// closes in order. Lives in a shared_ptr that its pending operations hold, so it outlives its owner safely;
// everything runs on the thread of the socket's io_context.
#pragma once

#include "link/DdzLinkFrameDecoder.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TDdzLinkSocket : public std::enable_shared_from_this<TDdzLinkSocket> {
public:
    // Output waiting for a peer that does not read; past it the link is closed.
    static constexpr std::size_t MaxPendingOutput = 4 * 1024 * 1024;
    // How long an orderly close may take to send what is queued and see the peer close its side.
    static constexpr std::chrono::milliseconds CloseTimeout{5000};

    using TBodyHandler = std::function<void(std::span<const std::uint8_t> Body)>;
    using TEndHandler = std::function<void(const std::string& Reason)>;

    explicit TDdzLinkSocket(asio::ip::tcp::socket Socket);

    // Starts reading. The bodies go to OnBody while the link is open; an exception from OnBody ends the
    // link with its text. OnEnd is called once when the link ends for any reason, always from the
    // io_context and never from inside a call on this object.
    void Start(TBodyHandler OnBody, TEndHandler OnEnd);
    // Queues the body; nothing once the link is closing. Raises EDdzLinkError for a body that cannot
    // travel. A backlog past MaxPendingOutput ends the link.
    void Send(std::span<const std::uint8_t> Body);
    // Stops taking bodies in either direction, sends what is queued, then closes.
    void CloseAfterFlush();
    // Ends the link at once, dropping what is queued.
    void Abort(const std::string& Reason);
    // Ends the link at once without calling anyone: for owners that go away.
    void Detach();

    bool Open() const { return FState == TState::Open; }
    std::size_t PendingOutput() const { return FPendingOutput; }

private:
    enum class TState { Open, Closing, Ended };

    void ReadNext();
    void OnRead(const std::error_code& Error, std::size_t Count);
    void HandBodies();
    void WriteNext();
    void OnWritten(const std::error_code& Error);
    void ShutDownSending();
    void End(const std::string& Reason);

    asio::ip::tcp::socket FSocket;
    asio::steady_timer FCloseTimer;
    TDdzLinkFrameDecoder FDecoder;
    std::array<std::uint8_t, 65536> FReadBuffer{};
    std::deque<std::vector<std::uint8_t>> FOutput;
    std::size_t FPendingOutput = 0;
    bool FWriting = false;
    TState FState = TState::Open;
    TBodyHandler FOnBody;
    TEndHandler FOnEnd;
};
