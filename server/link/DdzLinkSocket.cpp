#include "link/DdzLinkSocket.h"

#include "link/DdzLinkFrame.h"

#include <exception>
#include <utility>

namespace {
const char* const ClosedText = "连接已关闭";
const char* const PeerClosedText = "对方关闭了连接";
const char* const BacklogText = "发送积压超过上限";
std::string ErrorText(const std::error_code& Error) {
    return "连接出错：" + Error.message();
}
} // namespace

TDdzLinkSocket::TDdzLinkSocket(asio::ip::tcp::socket Socket)
    : FSocket(std::move(Socket)), FCloseTimer(FSocket.get_executor()) {
    std::error_code Ignored;
    FSocket.set_option(asio::ip::tcp::no_delay(true), Ignored);
}

void TDdzLinkSocket::Start(TBodyHandler OnBody, TEndHandler OnEnd) {
    FOnBody = std::move(OnBody);
    FOnEnd = std::move(OnEnd);
    ReadNext();
}

void TDdzLinkSocket::Send(std::span<const std::uint8_t> Body) {
    if (FState != TState::Open) return;
    std::vector<std::uint8_t> Frame = TDdzLinkFrame::Encode(Body);
    FPendingOutput += Frame.size();
    if (FPendingOutput > MaxPendingOutput) return End(BacklogText);
    FOutput.push_back(std::move(Frame));
    WriteNext();
}

void TDdzLinkSocket::CloseAfterFlush() {
    if (FState != TState::Open) return;
    FState = TState::Closing;
    FCloseTimer.expires_after(CloseTimeout);
    FCloseTimer.async_wait([Self = shared_from_this()](const std::error_code& Error) {
        if (!Error) Self->End(ClosedText);
    });
    if (!FWriting) ShutDownSending();
}

void TDdzLinkSocket::Abort(const std::string& Reason) {
    End(Reason);
}

void TDdzLinkSocket::Detach() {
    FOnEnd = nullptr;
    End(ClosedText);
}

void TDdzLinkSocket::ReadNext() {
    FSocket.async_read_some(asio::buffer(FReadBuffer),
                            [Self = shared_from_this()](const std::error_code& Error, std::size_t Count) {
                                Self->OnRead(Error, Count);
                            });
}

void TDdzLinkSocket::OnRead(const std::error_code& Error, std::size_t Count) {
    if (FState == TState::Ended) return;
    if (Error)
        return End(Error == asio::error::eof ? (FState == TState::Closing ? ClosedText : PeerClosedText)
                                             : ErrorText(Error));
    // While closing, what still arrives is read and dropped until the peer closes its side.
    if (FState == TState::Open) {
        FDecoder.Feed({FReadBuffer.data(), Count});
        HandBodies();
    }
    if (FState != TState::Ended) ReadNext();
}

void TDdzLinkSocket::HandBodies() {
    try {
        while (FState == TState::Open) {
            auto Body = FDecoder.Next();
            if (!Body) return;
            FOnBody(*Body);
        }
    } catch (const std::exception& Error) {
        End(Error.what());
    }
}

void TDdzLinkSocket::WriteNext() {
    if (FWriting || FOutput.empty()) return;
    FWriting = true;
    asio::async_write(
        FSocket, asio::buffer(FOutput.front()),
        [Self = shared_from_this()](const std::error_code& Error, std::size_t) { Self->OnWritten(Error); });
}

void TDdzLinkSocket::OnWritten(const std::error_code& Error) {
    FWriting = false;
    if (FState == TState::Ended) return;
    if (Error) return End(ErrorText(Error));
    FPendingOutput -= FOutput.front().size();
    FOutput.pop_front();
    if (!FOutput.empty()) return WriteNext();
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
    FCloseTimer.cancel();
    FSocket.close(Ignored);
    asio::post(FSocket.get_executor(), [Self = shared_from_this(), Reason] {
        TEndHandler OnEnd = std::move(Self->FOnEnd);
        Self->FOnEnd = nullptr;
        Self->FOnBody = nullptr;
        if (OnEnd) OnEnd(Reason);
    });
}
