// One host connected over TCP, as the service sees it: the logins and table frames it sends go to the
// service, the service's answers go back through it.
#pragma once

#include "link/DdzLinkService.h"
#include "link/DdzLinkSocket.h"

#include <asio.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class TDdzTcpConnection final : public TDdzLinkPeer {
public:
    using TGoneHandler = std::function<void(TDdzTcpConnection& Connection)>;

    // OnGone is called last when the link has ended and the service was told; it may destroy the object.
    // A body that stays incomplete past FrameTimeout ends the link.
    TDdzTcpConnection(asio::ip::tcp::socket Socket, TDdzLinkService& Service, TGoneHandler OnGone,
                      std::chrono::milliseconds FrameTimeout);
    ~TDdzTcpConnection() override;
    TDdzTcpConnection(const TDdzTcpConnection&) = delete;
    TDdzTcpConnection& operator=(const TDdzTcpConnection&) = delete;

    // Tells the service the peer is there and starts reading.
    void Start();
    // Ends the link at once and tells the service, without calling OnGone: for a server that goes away.
    void Shutdown();

    void AnswerLogin(const TDdzLoginAnswer& Answer) override;
    void DeliverFrame(std::span<const std::uint8_t> Frame) override;
    void DeliverBatch(const TDdzDeliveryBatch& Batch) override;
    void Close() override;

private:
    void OnBody(std::span<const std::uint8_t> Body);
    void OnEnd();

    TDdzLinkService& FService;
    std::shared_ptr<TDdzLinkSocket> FSocket;
    TGoneHandler FOnGone;
    std::chrono::milliseconds FFrameTimeout;
    bool FServiceTold = false; // the service heard Closed
};
