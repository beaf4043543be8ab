// Plays for the person at a table, as his table would: it reads the frames the server sends to the table,
// says ready whenever a game can start, and answers with a computer player's decision whenever his seat
// owes one. The lobby uses it while nobody is at the screen, and the tests use it as the person.
#pragma once

#include "bots/DdzBotPlayer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class THostAutoPlayer {
public:
    using TFrameBytes = std::vector<std::uint8_t>;

    THostAutoPlayer(std::int64_t UserID, std::uint32_t Seed);

    // A frame from the server to the table; the frames the table sends in answer.
    std::vector<TFrameBytes> Follow(std::span<const std::uint8_t> Frame);

    // The seat as the server last told it, and whether he sits there.
    std::int32_t Seat() const { return FSeat; }
    bool Seated() const { return FSeated; }

private:
    void FollowUser(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated);
    void FollowGameData(std::span<const std::uint8_t> Message, std::vector<TFrameBytes>& Out);
    TFrameBytes ReadyFrame() const;

    std::int64_t FUserID;
    std::uint32_t FSeed;
    std::int32_t FSeat = 0;
    bool FSeated = false;
    std::unique_ptr<TDdzBotPlayer> FPlayer;
};
