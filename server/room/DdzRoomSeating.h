// Who is at one table: the holders of the three seats (persons and computer players), the watchers, and
// the users the table keeps itself (its computer players, and the players who left during the running
// game). The game's seat records follow every change of holder.
#pragma once

#include "room/DdzRoomUser.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TDdzRoomSeating {
public:
    explicit TDdzRoomSeating(TTemplateUserInfoAry& SeatRecords);

    // The user at a seat; none for an empty seat or a seat number out of range.
    TDdzRoomUser* Holder(std::int32_t Seat) const;
    const std::vector<TDdzRoomUser*>& Watchers() const { return FWatchers; }
    // The holders, then the watchers.
    std::vector<TDdzRoomUser*> Members() const;
    // A person whose link is up sits at the table.
    bool HasSeatedPerson() const;
    // A frame to every member whose table has entered, but Except.
    void Broadcast(std::span<const std::uint8_t> Frame, const TDdzRoomUser* Except = nullptr) const;

    void Sit(TDdzRoomUser& User, std::int32_t Seat);
    void Free(std::int32_t Seat);
    // The user watches the seat in his record.
    void Watch(TDdzRoomUser& User);
    void Unwatch(const TDdzRoomUser& User);

    TDdzRoomUser& Keep(std::unique_ptr<TDdzRoomUser> User);
    void Drop(const TDdzRoomUser& User);
    // A kept person (who left during the game), handed back; none when there is no such person.
    std::unique_ptr<TDdzRoomUser> TakeBack(std::int64_t UserID);

private:
    TTemplateUserInfoAry& FSeatRecords;
    std::array<TDdzRoomUser*, 3> FHolders{};
    std::vector<TDdzRoomUser*> FWatchers;
    std::vector<std::unique_ptr<TDdzRoomUser>> FKept;
};
