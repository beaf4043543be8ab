#include "link/DdzTcpServer.h"

#include "link/DdzLinkClock.h"
#include "link/DdzLinkError.h"

#include <utility>

namespace {
// How long to wait before accepting again after a failed accept (out of descriptors, for one).
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

asio::ip::tcp::endpoint ListenEndpoint(asio::io_context& Io, const std::string& Address, std::uint16_t Port) {
    asio::ip::tcp::resolver Resolver(Io);
    const auto Results =
        Resolver.resolve(Address, std::to_string(Port),
                         asio::ip::resolver_base::passive | asio::ip::resolver_base::numeric_service);
    return Results.begin()->endpoint();
}
} // namespace

TDdzTcpServer::TDdzTcpServer(asio::io_context& Io, TDdzLinkService& Service, const std::string& Address,
                             std::uint16_t Port, std::chrono::milliseconds FrameTimeout)
    : FService(Service), FAcceptor(Io), FTicker(Io), FAcceptRetry(Io), FFrameTimeout(FrameTimeout) {
    try {
        const asio::ip::tcp::endpoint Endpoint = ListenEndpoint(Io, Address, Port);
        FAcceptor.open(Endpoint.protocol());
        FAcceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        FAcceptor.bind(Endpoint);
        FAcceptor.listen();
        FPort = FAcceptor.local_endpoint().port();
    } catch (const std::system_error& Error) {
        throw EDdzLinkError("无法在 " + Address + ":" + std::to_string(Port) + " 上监听：" + Error.what());
    }
    Accept();
    ScheduleTick();
}

TDdzTcpServer::~TDdzTcpServer() {
    FLifetime.reset();
    std::error_code Ignored;
    FAcceptor.close(Ignored);
    FTicker.cancel();
    FAcceptRetry.cancel();
    auto Connections = std::move(FConnections);
    for (auto& [Key, Connection] : Connections)
        Connection->Shutdown();
}

void TDdzTcpServer::Accept() {
    FAcceptor.async_accept([this, Alive = std::weak_ptr<int>(FLifetime)](const std::error_code& Error,
                                                                         asio::ip::tcp::socket Socket) {
        if (!Alive.expired()) OnAccepted(Error, std::move(Socket));
    });
}

void TDdzTcpServer::OnAccepted(const std::error_code& Error, asio::ip::tcp::socket Socket) {
    if (Error == asio::error::operation_aborted) return;
    if (Error) {
        FAcceptRetry.expires_after(AcceptRetryDelay);
        FAcceptRetry.async_wait([this, Alive = std::weak_ptr<int>(FLifetime)](const std::error_code& Error) {
            if (!Error && !Alive.expired()) Accept();
        });
        return;
    }
    auto Connection = std::make_unique<TDdzTcpConnection>(
        std::move(Socket), FService, [this](TDdzTcpConnection& Gone) { Remove(Gone); }, FFrameTimeout);
    TDdzTcpConnection& Started = *Connection;
    FConnections.emplace(Connection.get(), std::move(Connection));
    Started.Start();
    Accept();
}

void TDdzTcpServer::ScheduleTick() {
    FTicker.expires_after(TickInterval);
    FTicker.async_wait([this, Alive = std::weak_ptr<int>(FLifetime)](const std::error_code& Error) {
        if (Error || Alive.expired()) return;
        ScheduleTick();
        FService.Tick(TDdzLinkClock::NowMs());
    });
}

void TDdzTcpServer::Remove(TDdzTcpConnection& Connection) {
    FConnections.erase(&Connection);
}
