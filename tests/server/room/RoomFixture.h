// A room driven as its links drive it: peers that record what the room answers and delivers, logins,
// frames and the clock. Persons at the tables can be played by the host's auto player.
#pragma once

#include "autoplay/HostAutoPlayer.h"
#include "frames/PluginResultEntry.h"
#include "room/DdzRoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

using TFrameBytes = std::vector<std::uint8_t>;

class TRecordingPeer final : public TDdzLinkPeer {
public:
    std::vector<TDdzLoginAnswer> Answers;
    std::vector<TFrameBytes> Frames;
    // The shared bytes of each batch delivered; its frames are in Frames too.
    std::vector<const void*> Batches;
    bool CloseAsked = false;

    void AnswerLogin(const TDdzLoginAnswer& Answer) override { Answers.push_back(Answer); }
    void DeliverFrame(std::span<const std::uint8_t> Frame) override {
        Frames.emplace_back(Frame.begin(), Frame.end());
    }
    void DeliverBatch(const TDdzDeliveryBatch& Batch) override {
        Batches.push_back(Batch.Wire().get());
        TDdzLinkPeer::DeliverBatch(Batch);
    }
    void Close() override { CloseAsked = true; }

    // Frames of a main type, and of a table sub type for table frames.
    std::vector<TFrameBytes> Of(std::uint8_t Main, int Sub = -1) const;
    // The game messages delivered (table frames of sub type 17), decoded.
    std::vector<TDdzAnswer> GameMessages() const;
    template <typename T> std::vector<T> Messages() const {
        std::vector<T> Found;
        for (const TDdzAnswer& Answer : GameMessages())
            if (const auto* Packet = std::get_if<T>(&Answer)) Found.push_back(*Packet);
        return Found;
    }
};

class RoomFixture : public ::testing::Test {
protected:
    RoomFixture();

    // Builds the room from Options and Records; the constructor builds one with three tables, no computer
    // players and no records.
    void Rebuild();
    TRecordingPeer& Connect();
    // Connects and logs in; the answer is in the peer's Answers.
    TRecordingPeer& LogIn(std::int64_t UserID, std::int32_t Table = 0, std::int32_t Seat = TDdzLogin::AnySeat,
                          bool Watch = false);
    // Logs in, expects acceptance, and lets the table enter.
    TRecordingPeer& Enter(std::int64_t UserID, std::int32_t Table = 0, std::int32_t Seat = TDdzLogin::AnySeat,
                          bool Watch = false);
    void Send(TRecordingPeer& Peer, const TFrameBytes& Frame);
    void Tick(std::uint64_t Ms = 20);
    // Persons played by auto players: every frame delivered to them is followed and their answers sent,
    // with the clock running, until the condition holds or the steps run out. False when they ran out.
    bool PlayUntil(const std::function<bool()>& Done, int Steps = 20000);
    void AutoPlay(TRecordingPeer& Peer, std::int64_t UserID);

    const TDdzRoomTable& Table(std::int32_t Number = 0) const { return Room->Table(Number); }

    TDdzRoomOptions Options;
    TDdzPlayerRecords* Records = nullptr;
    std::unique_ptr<TDdzRoom> Room;
    std::deque<TRecordingPeer> Peers;
    std::uint64_t Now = 1000;

private:
    struct TAutoPlayed {
        THostAutoPlayer Player;
        std::size_t Followed = 0; // frames of the peer already followed
    };
    std::map<TRecordingPeer*, TAutoPlayed> FAutoPlayers;
};

// Frames the tests send, as a table writes them.
TFrameBytes EnterTableFrame(std::int64_t UserID);
TFrameBytes GameDataFrame(std::int64_t UserID, const TDdzQuest& Quest);
// The entries of a game's result frame.
std::vector<TPluginResultEntry> ResultEntriesOf(const TFrameBytes& Frame);
