/*
 * Connects on the link's own io_context when it is built, then lets Poll run that context in
 * bounded steps. The socket passes each message body to OnBody, which decodes it and fires the
 * matching handler, and it reports the end of the link through FireClosed.
 */
#include "hostlink/TcpHostLink.h"

#include "link/DdzLinkCodec.h"
#include "link/DdzLinkError.h"

#include <utility>
#include <variant>

namespace {

[[noreturn]] void CannotConnect(const std::string& Host, std::uint16_t Port, const std::string& Cause) {
    throw EDdzLinkError("无法连接游戏服务器 " + Host + ":" + std::to_string(Port) + "：" + Cause);
}

asio::ip::tcp::socket Connect(asio::io_context& Io, const std::string& Host, std::uint16_t Port,
                              std::chrono::milliseconds Timeout) {
    asio::ip::tcp::socket Socket(Io);
    // would_block marks that the connect handler has not run yet; any other value is that
    // handler's result.
    std::error_code Result = asio::error::would_block;
    try {
        asio::ip::tcp::resolver Resolver(Io);
        const auto Endpoints = Resolver.resolve(Host, std::to_string(Port));
        asio::async_connect(Socket, Endpoints,
                            [&Result](const std::error_code& Error, const auto&) { Result = Error; });
    } catch (const std::system_error& Error) {
        CannotConnect(Host, Port, Error.what());
    }
    // run_for returns once the handler has run and no work is left, or when the time is up.
    Io.run_for(Timeout);
    if (Result == asio::error::would_block) {
        // Out of time: abandon the attempt and let its handler run before Result goes away.
        Socket.close();
        Io.restart();
        Io.run();
        CannotConnect(Host, Port, "连接超时");
    }
    // A context that ran out of work is stopped, so it is restarted here for Poll.
    Io.restart();
    if (Result) CannotConnect(Host, Port, Result.message());
    return Socket;
}

} // namespace

TTcpHostLink::TTcpHostLink(const std::string& Host, std::uint16_t Port,
                           std::chrono::milliseconds ConnectTimeout)
    : FSocket(std::make_shared<TDdzLinkSocket>(Connect(FIo, Host, Port, ConnectTimeout))) {
    FSocket->Start([this](std::span<const std::uint8_t> Body) { OnBody(Body); },
                   [this](const std::string& Reason) { FireClosed(Reason); });
}

TTcpHostLink::~TTcpHostLink() {
    FSocket->Detach();
}

void TTcpHostLink::Login(const TDdzLogin& Login) {
    Send(TDdzLinkCodec::EncodeLogin(Login));
}

void TTcpHostLink::SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) {
    Send(TDdzLinkCodec::EncodeFrame(Target, Frame));
}

void TTcpHostLink::Poll() {
    // A context that ran out of work stays stopped, and poll_one would then run nothing.
    if (FIo.stopped()) FIo.restart();
    // poll_one runs at most one ready handler without waiting; the loop ends at MaxHandlersPerPoll
    // or when none is ready.
    for (int Count = 0; Count < MaxHandlersPerPoll && FIo.poll_one() != 0; ++Count) {
    }
}

bool TTcpHostLink::Connected() const {
    return FSocket->Open();
}

void TTcpHostLink::Close() {
    FSocket->CloseAfterFlush();
}

void TTcpHostLink::Send(std::span<const std::uint8_t> Body) {
    if (!Connected()) throw EDdzLinkError("与游戏服务器的连接已断开");
    FSocket->Send(Body);
}

// A message that cannot be read ends the link with the reading error.
void TTcpHostLink::OnBody(std::span<const std::uint8_t> Body) {
    const TDdzServerMessage Message = TDdzLinkCodec::DecodeServerMessage(Body);
    if (const auto* Answer = std::get_if<TDdzLoginAnswer>(&Message)) return FireLoginAnswer(*Answer);
    FireFrame(std::get<TDdzDelivery>(Message).Frame);
}
