#include "link/DdzTcpConnection.h"

#include "link/DdzLinkCodec.h"

#include <exception>
#include <utility>

TDdzTcpConnection::TDdzTcpConnection(asio::ip::tcp::socket Socket, TDdzLinkService& Service,
                                     TGoneHandler OnGone, std::chrono::milliseconds FrameTimeout)
    : FService(Service), FSocket(std::make_shared<TDdzLinkSocket>(std::move(Socket))),
      FOnGone(std::move(OnGone)), FFrameTimeout(FrameTimeout) {}

TDdzTcpConnection::~TDdzTcpConnection() {
    FSocket->Detach();
}

void TDdzTcpConnection::Start() {
    FSocket->Start([this](std::span<const std::uint8_t> Body) { OnBody(Body); },
                   [this](const std::string&) { OnEnd(); }, FFrameTimeout);
    try {
        FService.Opened(*this);
    } catch (const std::exception& Error) {
        FSocket->Abort(Error.what());
    }
}

void TDdzTcpConnection::Shutdown() {
    FSocket->Detach();
    if (!FServiceTold) {
        FServiceTold = true;
        FService.Closed(*this);
    }
}

void TDdzTcpConnection::AnswerLogin(const TDdzLoginAnswer& Answer) {
    FSocket->Send(TDdzLinkCodec::EncodeLoginAnswer(Answer));
}

void TDdzTcpConnection::DeliverFrame(std::span<const std::uint8_t> Frame) {
    std::vector<std::uint8_t> Wire;
    Wire.reserve(TDdzLinkFrame::HeaderSize + 1 + Frame.size());
    TDdzLinkCodec::AppendFramedDelivery(Wire, Frame);
    FSocket->SendWire(std::move(Wire));
}

void TDdzTcpConnection::DeliverBatch(const TDdzDeliveryBatch& Batch) {
    FSocket->SendWire(Batch.Wire());
}

void TDdzTcpConnection::Close() {
    FSocket->CloseAfterFlush();
}

// A message that cannot be read, or one the service refuses with an exception, ends the link: the
// socket closes it with the exception's text.
void TDdzTcpConnection::OnBody(std::span<const std::uint8_t> Body) {
    const TDdzHostMessage Message = TDdzLinkCodec::DecodeHostMessage(Body);
    if (const auto* Login = std::get_if<TDdzLogin>(&Message)) return FService.Login(*this, *Login);
    const auto& Frame = std::get<TDdzTargetedFrame>(Message);
    FService.Frame(*this, Frame.Target, Frame.Frame);
}

void TDdzTcpConnection::OnEnd() {
    if (!FServiceTold) {
        FServiceTold = true;
        FService.Closed(*this);
    }
    FOnGone(*this);
}
