/*
 * Records each call from the link under test in order and numbers peers as they open. Opened must
 * come first for each peer, since NumberOf reports through gtest any call for a peer that never
 * opened or already closed. Login answers with an accepted greeting built from the nickname, and
 * Frame records the frame before handing it to AnswerFrame.
 */
#include "server/link/RecordingLinkService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

void TRecordingLinkService::Opened(TDdzLinkPeer& Peer) {
    Calls.push_back("Opened");
    // A later peer at a reused address replaces the old entry with its new number.
    FNumbers[&Peer] = Peers.size();
    Peers.push_back(&Peer);
    ClosedCount.push_back(0);
}

void TRecordingLinkService::Login(TDdzLinkPeer& Peer, const TDdzLogin& Login) {
    Calls.push_back("Login");
    NumberOf(Peer);
    Logins.push_back(Login);
    Peer.AnswerLogin({TDdzLoginAnswer::Accepted, "欢迎" + Login.NickName});
}

void TRecordingLinkService::Frame(TDdzLinkPeer& Peer, std::int64_t Target,
                                  std::span<const std::uint8_t> Frame) {
    Calls.push_back("Frame");
    Frames.push_back({NumberOf(Peer), Target, {Frame.begin(), Frame.end()}});
    // The frame is recorded before the answer runs, so the record stays even if the answer closes
    // the peer.
    AnswerFrame(Peer, Target, Frame);
}

void TRecordingLinkService::Closed(TDdzLinkPeer& Peer) {
    Calls.push_back("Closed");
    // A second Closed for the same peer fails inside NumberOf but still counts, so ClosedOnce then
    // sees 2.
    ++ClosedCount[NumberOf(Peer)];
}

void TRecordingLinkService::Tick(std::uint64_t NowMs) {
    Ticks.push_back(NowMs);
}

std::size_t TRecordingLinkService::OpenCount() const {
    // Peers with no close yet are the open ones.
    return static_cast<std::size_t>(std::count(ClosedCount.begin(), ClosedCount.end(), 0));
}

int TRecordingLinkService::TotalClosed() const {
    return std::accumulate(ClosedCount.begin(), ClosedCount.end(), 0);
}

// A peer that never opened, or that is used after it closed, is a fault of the link under test.
std::size_t TRecordingLinkService::NumberOf(TDdzLinkPeer& Peer) {
    const auto Found = FNumbers.find(&Peer);
    if (Found == FNumbers.end()) {
        ADD_FAILURE() << "a call for a peer that never opened";
        return 0;
    }
    EXPECT_EQ(ClosedCount[Found->second], 0) << "a call for a closed peer";
    return Found->second;
}
