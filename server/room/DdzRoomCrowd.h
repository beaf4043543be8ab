// The persons logged in to the room, by user id: who is online, and the shouts that reach them all.
// A shout is encoded once, with the others of its moment, into one batch that every link shares; and
// the batch never reaches the whole room in one go: each tick hands it to the next share of the crowd,
// so that it reaches everyone within SpreadTicks ticks and no tick spends long on it. A batch starts once
// the last one has reached everyone.
#pragma once

#include "link/DdzDeliveryBatch.h"
#include "room/DdzRoomUser.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

class TDdzRoomCrowd {
public:
    explicit TDdzRoomCrowd(std::size_t SpreadTicks) : FSpreadTicks(SpreadTicks) {}

    // The user logs in (his id must not be online yet), or leaves the room.
    void Join(TDdzRoomUser& User) { FMembers[User.ID()] = &User; }
    void Leave(std::int64_t UserID) { FMembers.erase(UserID); }
    bool IsOnline(std::int64_t UserID) const { return FMembers.contains(UserID); }
    std::size_t Size() const { return FMembers.size(); }

    // A shout for everyone whose table has entered, its sender too.
    void Shout(std::vector<std::uint8_t> Frame) { FWaiting.push_back(std::move(Frame)); }
    // Hands the batch under way to the next share of the crowd.
    void Tick();

private:
    void StartBatch();

    std::size_t FSpreadTicks;
    std::map<std::int64_t, TDdzRoomUser*> FMembers;
    std::vector<std::vector<std::uint8_t>> FWaiting; // shouts for the next batch
    std::optional<TDdzDeliveryBatch> FBatch;         // the batch under way
    std::int64_t FReached = 0;                       // the batch has reached the ids up to this one
    std::size_t FShare = 0;                          // members to reach at each tick
};
