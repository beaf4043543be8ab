// A host's link to a room in this process that watches one seat of one table: every game message the
// seat's player sends is tried, before the room takes it, on a copy of the room's game as that message
// will find it, and every decision of the seat the room announces is counted. A message the game would
// refuse is recorded (the room itself ignores such messages without a word).
#pragma once

#include "hostlink/InProcessHostLink.h"
#include "room/DdzRoom.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TRoomCheckingLink final : public THostLink {
public:
    TRoomCheckingLink(TDdzRoom& Room, std::int64_t UserID, std::int32_t Seat, std::int32_t Table = 0);

    void Login(const TDdzLogin& Login) override { FLink.Login(Login); }
    void SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) override;
    void Poll() override;
    bool Connected() const override { return FLink.Connected(); }
    void Close() override { FLink.Close(); }

    // Each game message of the seat's player, as it left, and the answers of the room's game to him.
    std::function<void(const TDdzQuest& Quest)> OnQuest;
    std::function<void(const TDdzAnswer& Answer)> OnAnswer;

    // Game messages the player sent; decisions of the seat (bids, rob answers, shown cards, plays and
    // passes) the room announced; messages the game would have refused, described.
    int Sent() const { return FSent; }
    int Decided() const { return FDecided; }
    const std::vector<std::string>& Refused() const { return FRefused; }

private:
    void Check(const TDdzQuest& Quest);
    void Follow(std::span<const std::uint8_t> Frame);

    TDdzRoom& FRoom;
    TInProcessHostLink FLink;
    const std::int64_t FUserID;
    const std::int32_t FSeat, FTable;
    // The room's game as the messages not yet handed over will find it: a copy taken at the first message
    // since the last hand-over, advanced by each message since (the link hands them over in order, before
    // the room's next tick).
    std::optional<TDdzTable> FProbe;
    int FSent = 0, FDecided = 0;
    std::vector<std::string> FRefused;
};
