/*
 * Keeps the room's user records in two vectors, the present users and those who left, and finds
 * records by linear search. MoveToLeft carries a user's last record over to the left list, where
 * it replaces an earlier record of his.
 */
#include "plugin/PluginUserList.h"

#include <algorithm>

namespace {

auto HasId(std::int64_t UserID) {
    return [UserID](const STRU_PLUGIN_USERINFO& User) { return User.UserID == UserID; };
}

// Returns a pointer with the constness of the range, so the const and non-const Find share this
// code; gives nullptr when nothing matches.
template <typename TRange, typename TTest>
auto FirstOf(TRange& Range, TTest Test) -> decltype(&*Range.begin()) {
    const auto Found = std::find_if(Range.begin(), Range.end(), Test);
    return Found == Range.end() ? nullptr : &*Found;
}

} // namespace

const STRU_PLUGIN_USERINFO* TPluginUserList::Find(std::int64_t UserID) const {
    return FirstOf(FUsers, HasId(UserID));
}

STRU_PLUGIN_USERINFO* TPluginUserList::Find(std::int64_t UserID) {
    return FirstOf(FUsers, HasId(UserID));
}

const STRU_PLUGIN_USERINFO* TPluginUserList::FindLeft(std::int64_t UserID) const {
    return FirstOf(FLeftUsers, HasId(UserID));
}

const STRU_PLUGIN_USERINFO* TPluginUserList::FindLast(std::int64_t UserID) const {
    const auto Found = std::find_if(FUsers.rbegin(), FUsers.rend(), HasId(UserID));
    return Found == FUsers.rend() ? nullptr : &*Found;
}

const STRU_PLUGIN_USERINFO* TPluginUserList::SeatHolder(std::uint8_t Seat) const {
    return FirstOf(
        FUsers, [Seat](const STRU_PLUGIN_USERINFO& User) { return User.Seated != 0 && User.Seat == Seat; });
}

// Searches from the back, so when two users are seated at seat 3, the later one is the one
// watched; UserID itself never counts.
const STRU_PLUGIN_USERINFO* TPluginUserList::WatchedAt(std::uint8_t Seat, std::int64_t UserID) const {
    const auto Found = std::find_if(FUsers.rbegin(), FUsers.rend(), [&](const STRU_PLUGIN_USERINFO& User) {
        return User.UserID != UserID && User.Seat == Seat && User.Seated != 0;
    });
    return Found == FUsers.rend() ? nullptr : &*Found;
}

void TPluginUserList::MoveToLeft(std::int64_t UserID) {
    const auto Last = std::find_if(FUsers.rbegin(), FUsers.rend(), HasId(UserID));
    if (Last == FUsers.rend()) return;
    // The record is copied before the erase, because the erase invalidates Last and any pointer
    // into FUsers.
    if (STRU_PLUGIN_USERINFO* Earlier = FirstOf(FLeftUsers, HasId(UserID)))
        *Earlier = *Last;
    else
        FLeftUsers.push_back(*Last);
    // std::next(Last).base() is the forward iterator of the same element that Last names.
    FUsers.erase(std::next(Last).base());
}
