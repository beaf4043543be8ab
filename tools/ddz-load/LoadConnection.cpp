/*
 * Drives one client TCP link on an asio io_context by waiting for the socket to be ready instead
 * of keeping buffered async reads and writes. After the connect, each readable wakeup reads once
 * into the shared buffer, feeds the decoder and hands every complete body to OnBody before waiting
 * again. Sends are appended to FOutput and written at once, and a write wait is armed only for
 * what the socket refused. Every wait holds a shared_ptr to the connection and each callback first
 * checks FEnded, so after Close or End nothing runs but End's one posted OnEnded.
 */
#include "ddz-load/LoadConnection.h"

#include "link/DdzLinkFrame.h"

#include <array>
#include <exception>

namespace {
// One static array serves every connection, so a single read takes at most 65536 bytes.
std::span<std::uint8_t> SharedReadBuffer() {
    static std::array<std::uint8_t, 65536> Buffer;
    return Buffer;
}
} // namespace

TLoadConnection::TLoadConnection(asio::io_context& Io, THandlers Handlers)
    : FSocket(Io), FHandlers(std::move(Handlers)) {}

void TLoadConnection::Connect(const asio::ip::tcp::endpoint& Server,
                              const std::optional<asio::ip::address>& Local) {
    if (Local) {
        std::error_code Error;
        FSocket.open(Server.protocol(), Error);
        if (!Error) FSocket.bind({*Local, 0}, Error);
        // A failed open or bind still goes through End, so OnEnded arrives later from the
        // io_context as for any other failure.
        if (Error) return End("无法连接：" + Error.message());
    }
    FSocket.async_connect(Server, [Self = shared_from_this()](const std::error_code& Error) {
        // Close may run before the connect completes; the handler then does nothing.
        if (Self->FEnded) return;
        if (Error) return Self->End("无法连接：" + Error.message());
        std::error_code Ignored;
        Self->FSocket.set_option(asio::ip::tcp::no_delay(true), Ignored);
        Self->FSocket.non_blocking(true, Ignored);
        // FOpen is set before OnConnected so that sends made inside that handler are queued
        // instead of being dropped by SendRaw.
        Self->FOpen = true;
        Self->ReadNext();
        Self->FHandlers.OnConnected();
    });
}

void TLoadConnection::SendBody(std::span<const std::uint8_t> Body) {
    SendRaw(TDdzLinkFrame::Encode(Body));
}

void TLoadConnection::SendRaw(std::span<const std::uint8_t> Bytes) {
    // Bytes sent before the connect completes or after the link ends are dropped.
    if (!FOpen) return;
    FOutput.insert(FOutput.end(), Bytes.begin(), Bytes.end());
    WriteNext();
}

void TLoadConnection::PauseReading() {
    FPaused = true;
}

void TLoadConnection::ResumeReading() {
    FPaused = false;
    // FReading prevents a second wait when one armed before the pause is still pending; that
    // wait's OnReadable then reads as usual.
    if (FOpen && !FReading) ReadNext();
}

void TLoadConnection::Close() {
    FEnded = true;
    FOpen = false;
    std::error_code Ignored;
    FSocket.close(Ignored);
}

void TLoadConnection::ReadNext() {
    FReading = true;
    FSocket.async_wait(
        asio::socket_base::wait_read,
        [Self = shared_from_this()](const std::error_code& Error) { Self->OnReadable(Error); });
}

void TLoadConnection::OnReadable(const std::error_code& Error) {
    FReading = false;
    if (FEnded) return;
    if (Error) return End(Error.message());
    // While paused the data stays in the socket and no new wait is armed; ResumeReading arms one.
    if (FPaused) return;
    const std::span<std::uint8_t> Buffer = SharedReadBuffer();
    std::error_code ReadError;
    const std::size_t Count = FSocket.read_some(asio::buffer(Buffer.data(), Buffer.size()), ReadError);
    // A wakeup with nothing to read just waits again.
    if (ReadError == asio::error::would_block || ReadError == asio::error::try_again) return ReadNext();
    if (ReadError) return End(ReadError == asio::error::eof ? "服务器关闭了连接" : ReadError.message());
    FHandlers.OnRead(Count);
    FDecoder.Feed(Buffer.first(Count));
    try {
        // Stops when a handler ends the link or no whole body is buffered; a throw from the
        // decoder or a handler ends the link with its message.
        while (!FEnded) {
            const auto Body = FDecoder.Next();
            if (!Body) break;
            FHandlers.OnBody(*Body);
        }
    } catch (const std::exception& Failure) {
        return End(Failure.what());
    }
    if (!FEnded && !FPaused) ReadNext();
}

void TLoadConnection::WriteNext() {
    if (FWaitingToWrite || FOutput.empty() || FEnded) return;
    std::error_code Error;
    // Takes only what the socket accepts now: with 10000 bytes queued and 6000 taken, 4000 stay in
    // FOutput and a write wait is armed for them.
    const std::size_t Count = FSocket.write_some(asio::buffer(FOutput), Error);
    if (Error && Error != asio::error::would_block && Error != asio::error::try_again)
        return End(Error.message());
    if (Count > 0) FHandlers.OnWritten(Count);
    FOutput.erase(FOutput.begin(), FOutput.begin() + std::ptrdiff_t(Count));
    if (FOutput.empty()) return;
    FWaitingToWrite = true;
    FSocket.async_wait(asio::socket_base::wait_write,
                       [Self = shared_from_this()](const std::error_code& Error) {
                           Self->FWaitingToWrite = false;
                           if (Self->FEnded) return;
                           if (Error) return Self->End(Error.message());
                           Self->WriteNext();
                       });
}

void TLoadConnection::End(const std::string& Reason) {
    // Close sets FEnded, so End reports at most once, and a Close before it silences it.
    if (FEnded) return;
    Close();
    // Told from the io_context, never from inside a call of the player.
    asio::post(FSocket.get_executor(),
               [Self = shared_from_this(), Reason] { Self->FHandlers.OnEnded(Reason); });
}
