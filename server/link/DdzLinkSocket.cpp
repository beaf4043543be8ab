/*
 * Drives one TCP link from Open, through Closing, where the queue drains and arrivals are dropped,
 * to Ended, which closes the socket and reports once. Reads wait for readiness and go through the
 * thread's shared buffer into the decoder. Sends gather into one posted async_write. Each pending
 * operation holds a shared_ptr to the socket.
 */
#include "link/DdzLinkSocket.h"

#include "link/DdzLinkFrame.h"

#include <array>
#include <exception>
#include <utility>

namespace {
const char* const ClosedText = "连接已关闭";
const char* const PeerClosedText = "对方关闭了连接";
const char* const BacklogText = "发送积压超过上限";
const char* const FrameTimeoutText = "链路帧接收超时";
std::string ErrorText(const std::error_code& Error) {
    return "连接出错：" + Error.message();
}

// The one read buffer of the thread: a read's bytes are handed on before the next read.
std::span<std::uint8_t> ReadBuffer() {
    // Shared by every socket of the thread: OnReadable has the decoder copy the bytes out before
    // another read can reuse them.
    thread_local std::array<std::uint8_t, 65536> Buffer;
    return Buffer;
}
} // namespace

TDdzLinkSocket::TDdzLinkSocket(asio::ip::tcp::socket Socket)
    : FSocket(std::move(Socket)), FTimer(FSocket.get_executor()) {
    std::error_code Ignored;
    FSocket.set_option(asio::ip::tcp::no_delay(true), Ignored);
    // Non-blocking so that read_some after a readiness wait returns would_block instead of
    // stalling; errors from either option are ignored.
    FSocket.non_blocking(true, Ignored);
}

void TDdzLinkSocket::Start(TBodyHandler OnBody, TEndHandler OnEnd, std::chrono::milliseconds FrameTimeout) {
    FOnBody = std::move(OnBody);
    FOnEnd = std::move(OnEnd);
    FFrameTimeout = FrameTimeout;
    ReadNext();
}

void TDdzLinkSocket::Send(std::span<const std::uint8_t> Body) {
    if (FState != TState::Open) return;
    Queue(TChunk{TDdzLinkFrame::Encode(Body), nullptr});
}

void TDdzLinkSocket::SendWire(std::vector<std::uint8_t> Wire) {
    if (FState != TState::Open || Wire.empty()) return;
    Queue(TChunk{std::move(Wire), nullptr});
}

void TDdzLinkSocket::SendWire(TWire Wire) {
    if (FState != TState::Open || Wire->empty()) return;
    Queue(TChunk{{}, std::move(Wire)});
}

void TDdzLinkSocket::CloseAfterFlush() {
    if (FState != TState::Open) return;
    FState = TState::Closing;
    ++FFrameWatch;
    FTimer.expires_after(CloseTimeout);
    FTimer.async_wait([Self = shared_from_this()](const std::error_code& Error) {
        if (!Error) Self->End(ClosedText);
    });
    // With nothing in flight or queued, the sending side is shut at once; otherwise OnWritten
    // shuts it after the last write.
    if (!FWriting && FQueued.empty()) ShutDownSending();
}

void TDdzLinkSocket::Abort(const std::string& Reason) {
    End(Reason);
}

void TDdzLinkSocket::Detach() {
    // Cleared before End, so the handler that End posts finds no OnEnd to call.
    FOnEnd = nullptr;
    End(ClosedText);
}

void TDdzLinkSocket::ReadNext() {
    FSocket.async_wait(
        asio::socket_base::wait_read,
        [Self = shared_from_this()](const std::error_code& Error) { Self->OnReadable(Error); });
}

void TDdzLinkSocket::OnReadable(const std::error_code& Error) {
    if (FState == TState::Ended) return;
    if (Error) return End(ErrorText(Error));
    const std::span<std::uint8_t> Buffer = ReadBuffer();
    std::error_code ReadError;
    const std::size_t Count = FSocket.read_some(asio::buffer(Buffer.data(), Buffer.size()), ReadError);
    if (ReadError == asio::error::would_block || ReadError == asio::error::try_again) return ReadNext();
    // End of stream while Closing is the peer answering the shutdown, so it is reported as an
    // ordinary close.
    if (ReadError)
        return End(ReadError == asio::error::eof ? (FState == TState::Closing ? ClosedText : PeerClosedText)
                                                 : ErrorText(ReadError));
    // While closing, what still arrives is read and dropped until the peer closes its side.
    if (FState == TState::Open) {
        FDecoder.Feed(Buffer.first(Count));
        HandBodies();
    }
    if (FState != TState::Ended) ReadNext();
}

void TDdzLinkSocket::HandBodies() {
    bool Completed = false;
    try {
        // Checked on each pass because OnBody may close or end the link; once it does, the
        // remaining bodies are not handed on.
        while (FState == TState::Open) {
            auto Body = FDecoder.Next();
            if (!Body) break;
            Completed = true;
            FOnBody(*Body);
        }
    } catch (const std::exception& Error) {
        // A bad length from the decoder and any exception thrown by OnBody both end the link with
        // their text.
        return End(Error.what());
    }
    WatchPartialBody(Completed);
}

void TDdzLinkSocket::WatchPartialBody(bool BodyCompleted) {
    if (FFrameTimeout == NoFrameTimeout || FState != TState::Open) return;
    if (FDecoder.Buffered() == 0) {
        if (FWatchingBody) {
            FWatchingBody = false;
            ++FFrameWatch;
            FTimer.cancel();
        }
        return;
    }
    // The time counts from the first byte of the body: trickling bytes do not extend it.
    if (FWatchingBody && !BodyCompleted) return;
    FWatchingBody = true;
    FTimer.expires_after(FFrameTimeout);
    // The count held by the wait outdates it. For example, a wait set with watch 5 finds
    // FFrameWatch at 6 after the next body began, and does nothing.
    FTimer.async_wait([Self = shared_from_this(), Watch = ++FFrameWatch](const std::error_code& Error) {
        if (!Error && Watch == Self->FFrameWatch && Self->FState == TState::Open) Self->End(FrameTimeoutText);
    });
}

void TDdzLinkSocket::Queue(TChunk Chunk) {
    // Counted before the check, so the chunk that crosses MaxPendingOutput ends the link instead
    // of being queued.
    FPendingOutput += Chunk.Bytes().size();
    if (FPendingOutput > MaxPendingOutput) return End(BacklogText);
    FQueued.push_back(std::move(Chunk));
    ScheduleWrite();
}

void TDdzLinkSocket::ScheduleWrite() {
    if (FWriting || FWriteScheduled) return;
    FWriteScheduled = true;
    // Posted rather than written now, so every body queued during the current handler joins one
    // write.
    asio::post(FSocket.get_executor(), [Self = shared_from_this()] {
        Self->FWriteScheduled = false;
        Self->WriteNext();
    });
}

void TDdzLinkSocket::WriteNext() {
    if (FWriting || FQueued.empty() || FState == TState::Ended) return;
    FWriting = true;
    // The buffers point into FInFlight, which stays untouched until OnWritten; sends made in the
    // meantime go to the fresh FQueued.
    FInFlight.swap(FQueued);
    std::vector<asio::const_buffer> Buffers;
    Buffers.reserve(FInFlight.size());
    for (const TChunk& Chunk : FInFlight)
        Buffers.push_back(asio::buffer(Chunk.Bytes().data(), Chunk.Bytes().size()));
    asio::async_write(
        FSocket, Buffers,
        [Self = shared_from_this()](const std::error_code& Error, std::size_t) { Self->OnWritten(Error); });
}

void TDdzLinkSocket::OnWritten(const std::error_code& Error) {
    FWriting = false;
    if (FState == TState::Ended) return;
    if (Error) return End(ErrorText(Error));
    for (const TChunk& Chunk : FInFlight)
        FPendingOutput -= Chunk.Bytes().size();
    FInFlight.clear();
    // Bodies queued during the write go out next; only when everything is written does a closing
    // link shut its sending side.
    if (!FQueued.empty()) return WriteNext();
    if (FState == TState::Closing) ShutDownSending();
}

void TDdzLinkSocket::ShutDownSending() {
    std::error_code Ignored;
    FSocket.shutdown(asio::ip::tcp::socket::shutdown_send, Ignored);
}

void TDdzLinkSocket::End(const std::string& Reason) {
    if (FState == TState::Ended) return;
    FState = TState::Ended;
    std::error_code Ignored;
    FTimer.cancel();
    FSocket.close(Ignored);
    // Closing the socket ends its pending waits. OnEnd is posted so it never runs inside a call on
    // this object, and the handlers are dropped to release what they captured.
    asio::post(FSocket.get_executor(), [Self = shared_from_this(), Reason] {
        TEndHandler OnEnd = std::move(Self->FOnEnd);
        Self->FOnEnd = nullptr;
        Self->FOnBody = nullptr;
        if (OnEnd) OnEnd(Reason);
    });
}
