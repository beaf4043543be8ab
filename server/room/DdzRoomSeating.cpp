/*
 * Keeps a table's members in three places: a raw holder pointer for each seat, the watcher list,
 * and owning pointers for the users the table keeps itself, while a logged-in person is owned by
 * his room connection. Sit and Free write the seat's game record along with the holder, so the two
 * always agree.
 */
#include "room/DdzRoomSeating.h"

#include <algorithm>

// Freeing each seat writes the empty record, UserID -1, before any user sits.
TDdzRoomSeating::TDdzRoomSeating(TTemplateUserInfoAry& SeatRecords) : FSeatRecords(SeatRecords) {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Free(Seat);
}

TDdzRoomUser* TDdzRoomSeating::Holder(std::int32_t Seat) const {
    return IsValidSeat(Seat) ? FHolders[Seat] : nullptr;
}

std::vector<TDdzRoomUser*> TDdzRoomSeating::Members() const {
    std::vector<TDdzRoomUser*> All;
    // Holders in seat order, then watchers in the order they began watching.
    for (TDdzRoomUser* User : FHolders)
        if (User) All.push_back(User);
    All.insert(All.end(), FWatchers.begin(), FWatchers.end());
    return All;
}

bool TDdzRoomSeating::HasSeatedPerson() const {
    // A kept person whose link is gone has a null Peer and does not count.
    return std::any_of(FHolders.begin(), FHolders.end(),
                       [](const TDdzRoomUser* User) { return User && User->IsPerson() && User->Peer; });
}

void TDdzRoomSeating::Broadcast(std::span<const std::uint8_t> Frame, const TDdzRoomUser* Except) const {
    for (const TDdzRoomUser* Holder : FHolders)
        if (Holder && Holder != Except) Holder->Deliver(Frame);
    for (const TDdzRoomUser* Watcher : FWatchers)
        if (Watcher != Except) Watcher->Deliver(Frame);
}

void TDdzRoomSeating::Sit(TDdzRoomUser& User, std::int32_t Seat) {
    // The seat is not checked, and whatever it held is overwritten.
    User.Info.Seat = static_cast<std::uint8_t>(Seat);
    User.Info.Seated = 1;
    FHolders[Seat] = &User;
    TTemplateUserInfo& Record = FSeatRecords[Seat];
    Record.UserID = User.ID();
    Record.UserState = 1;
    Record.ReadyFlag = 0;
}

void TDdzRoomSeating::Free(std::int32_t Seat) {
    FHolders[Seat] = nullptr;
    TTemplateUserInfo& Record = FSeatRecords[Seat];
    Record.UserID = -1;
    Record.UserState = 0;
    Record.ReadyFlag = 0;
}

void TDdzRoomSeating::Watch(TDdzRoomUser& User) {
    User.Info.Seated = 0;
    FWatchers.push_back(&User);
}

void TDdzRoomSeating::Unwatch(const TDdzRoomUser& User) {
    // Erases every entry for him; does nothing when he does not watch.
    std::erase(FWatchers, &User);
}

TDdzRoomUser& TDdzRoomSeating::Keep(std::unique_ptr<TDdzRoomUser> User) {
    return *FKept.emplace_back(std::move(User));
}

void TDdzRoomSeating::Drop(const TDdzRoomUser& User) {
    // Destroys the kept user, so references to it are dead afterwards.
    std::erase_if(FKept, [&User](const auto& Kept) { return Kept.get() == &User; });
}

std::unique_ptr<TDdzRoomUser> TDdzRoomSeating::TakeBack(std::int64_t UserID) {
    const auto Found = std::find_if(FKept.begin(), FKept.end(), [UserID](const auto& Kept) {
        // Only persons are handed back, never the table's computer players; ownership passes to
        // the caller.
        return Kept->IsPerson() && Kept->ID() == UserID;
    });
    if (Found == FKept.end()) return nullptr;
    std::unique_ptr<TDdzRoomUser> User = std::move(*Found);
    FKept.erase(Found);
    return User;
}
