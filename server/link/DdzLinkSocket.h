// One end of a link on a TCP socket: reads the stream into bodies, writes bodies through a queue, and
// closes in order. Lives in a shared_ptr that its pending operations hold, so it outlives its owner safely;
// everything runs on the thread of the socket's io_context.
//
// A socket holds no read buffer of its own: it waits until the socket is readable and reads into one
// buffer that every socket of the thread shares, so that an idle link costs little. What is sent in one
// go of the io_context leaves in one write: bodies are queued and written together by a handler posted
// after them.
#pragma once

#include "link/DdzLinkFrameDecoder.h"

#include <asio.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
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
    // No limit on the time a body may take to arrive.
    static constexpr std::chrono::milliseconds NoFrameTimeout{0};

    using TBodyHandler = std::function<void(std::span<const std::uint8_t> Body)>;
    using TEndHandler = std::function<void(const std::string& Reason)>;
    using TWire = std::shared_ptr<const std::vector<std::uint8_t>>;

    explicit TDdzLinkSocket(asio::ip::tcp::socket Socket);

    // Starts reading. The bodies go to OnBody while the link is open; an exception from OnBody ends the
    // link with its text. OnEnd is called once when the link ends for any reason, always from the
    // io_context and never from inside a call on this object. A body that has begun to arrive and is not
    // whole after FrameTimeout ends the link (NoFrameTimeout: it may take any time).
    void Start(TBodyHandler OnBody, TEndHandler OnEnd,
               std::chrono::milliseconds FrameTimeout = NoFrameTimeout);
    // Queues the body; nothing once the link is closing. Raises EDdzLinkError for a body that cannot
    // travel. A backlog past MaxPendingOutput ends the link.
    void Send(std::span<const std::uint8_t> Body);
    // Queues bytes that are already framed as they travel: its own, or shared with other links.
    void SendWire(std::vector<std::uint8_t> Wire);
    void SendWire(TWire Wire);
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

    // Queued output: bytes of this link alone, or bytes shared with others.
    struct TChunk {
        std::vector<std::uint8_t> Own;
        TWire Shared;
        std::span<const std::uint8_t> Bytes() const { return Shared ? std::span(*Shared) : std::span(Own); }
    };

    void ReadNext();
    void OnReadable(const std::error_code& Error);
    void HandBodies();
    // Watches the body that has begun to arrive: it must be whole within the frame time-out.
    void WatchPartialBody(bool BodyCompleted);
    void Queue(TChunk Chunk);
    void ScheduleWrite();
    void WriteNext();
    void OnWritten(const std::error_code& Error);
    void ShutDownSending();
    void End(const std::string& Reason);

    asio::ip::tcp::socket FSocket;
    // The frame time-out while open, the close time-out while closing.
    asio::steady_timer FTimer;
    TDdzLinkFrameDecoder FDecoder;
    std::chrono::milliseconds FFrameTimeout = NoFrameTimeout;
    // Counts the frame time-out's settings; a wait that fires for an older one does nothing.
    std::uint32_t FFrameWatch = 0;
    bool FWatchingBody = false;
    std::vector<TChunk> FQueued;   // waiting for the next write
    std::vector<TChunk> FInFlight; // being written
    std::size_t FPendingOutput = 0;
    bool FWriting = false;
    bool FWriteScheduled = false;
    TState FState = TState::Open;
    TBodyHandler FOnBody;
    TEndHandler FOnEnd;
};
