// The stand-in for the room in the link tests: records every call the links make, and answers a login
// with a greeting and a frame by sending it back, unless a test gives it another answer. Peers are
// numbered in the order they opened (an address may come back for a later peer).
#pragma once

#include "link/DdzLinkService.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class TRecordingLinkService : public TDdzLinkService {
public:
    struct TFrame {
        std::size_t Peer = 0;
        std::int64_t Target = 0;
        std::vector<std::uint8_t> Bytes;
    };
    using TFrameAnswer =
        std::function<void(TDdzLinkPeer& Peer, std::int64_t Target, std::span<const std::uint8_t> Frame)>;

    // Every call but ticks in order: "Opened", "Login", "Frame", "Closed".
    std::vector<std::string> Calls;
    std::vector<TDdzLinkPeer*> Peers; // by number
    std::vector<int> ClosedCount;     // by number
    std::vector<TDdzLogin> Logins;
    std::vector<TFrame> Frames;
    std::vector<std::uint64_t> Ticks;
    TFrameAnswer AnswerFrame = [](TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t> Frame) {
        Peer.DeliverFrame(Frame);
    };

    void Opened(TDdzLinkPeer& Peer) override;
    void Login(TDdzLinkPeer& Peer, const TDdzLogin& Login) override;
    void Frame(TDdzLinkPeer& Peer, std::int64_t Target, std::span<const std::uint8_t> Frame) override;
    void Closed(TDdzLinkPeer& Peer) override;
    void Tick(std::uint64_t NowMs) override;

    std::size_t OpenCount() const;
    int TotalClosed() const;

private:
    std::size_t NumberOf(TDdzLinkPeer& Peer);
    std::map<TDdzLinkPeer*, std::size_t> FNumbers; // the latest peer at each address
};
