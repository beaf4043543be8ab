// The game server as the links see it. A link (a TCP connection, or a host in the same process) is a
// peer: it hands the service the logins and table frames that arrive from its host, and the service
// answers through the peer. Every call runs on the one thread that runs the server.
#pragma once

#include "link/DdzDeliveryBatch.h"
#include "link/DdzLinkMessage.h"

#include <cstdint>
#include <span>
#include <vector>

class TDdzLinkPeer {
public:
    virtual ~TDdzLinkPeer() = default;
    virtual void AnswerLogin(const TDdzLoginAnswer& Answer) = 0;
    // A frame for the table at the other end.
    virtual void DeliverFrame(std::span<const std::uint8_t> Frame) = 0;
    // The frames of a batch, in order. A link that can send the batch's bytes as they are does so.
    virtual void DeliverBatch(const TDdzDeliveryBatch& Batch) {
        Batch.ForEach([this](std::span<const std::uint8_t> Frame) { DeliverFrame(Frame); });
    }
    // The service gives up on the peer: the link is closed after what was delivered has been sent, and
    // the service is told with Closed.
    virtual void Close() = 0;
};

class TDdzLinkService {
public:
    virtual ~TDdzLinkService() = default;
    virtual void Opened(TDdzLinkPeer& Peer) = 0;
    virtual void Login(TDdzLinkPeer& Peer, const TDdzLogin& Login) = 0;
    // A frame the table sent, with the target the table named (0: the table itself).
    virtual void Frame(TDdzLinkPeer& Peer, std::int64_t Target, std::span<const std::uint8_t> Frame) = 0;
    // The peer is gone; the service must not use it afterwards.
    virtual void Closed(TDdzLinkPeer& Peer) = 0;
    // The passing of time, in milliseconds of a steady clock, a few times a second or more.
    virtual void Tick(std::uint64_t NowMs) = 0;
};
