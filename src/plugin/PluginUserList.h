// The users of the room as the share hub keeps them: private copies of their records in the order they
// came, and the latest record of every user who left. Lookups are linear, first match from the front
// unless named otherwise. Pointers returned stay valid until the lists change.
#pragma once

#include "frames/PluginUserInfo.h"

#include <vector>

class TPluginUserList {
public:
    const std::vector<STRU_PLUGIN_USERINFO>& Users() const { return FUsers; }
    const std::vector<STRU_PLUGIN_USERINFO>& LeftUsers() const { return FLeftUsers; }

    const STRU_PLUGIN_USERINFO* Find(std::int64_t UserID) const;
    STRU_PLUGIN_USERINFO* Find(std::int64_t UserID);
    const STRU_PLUGIN_USERINFO* FindLeft(std::int64_t UserID) const;
    // The last record of the user.
    const STRU_PLUGIN_USERINFO* FindLast(std::int64_t UserID) const;
    // The first seated user at the seat.
    const STRU_PLUGIN_USERINFO* SeatHolder(std::uint8_t Seat) const;
    // The last seated user at the seat other than UserID: the one a newcomer there watches.
    const STRU_PLUGIN_USERINFO* WatchedAt(std::uint8_t Seat, std::int64_t UserID) const;

    void Add(const STRU_PLUGIN_USERINFO& User) { FUsers.push_back(User); }
    // Moves the last record of the user to the users who left, where it replaces an earlier one of his.
    void MoveToLeft(std::int64_t UserID);

private:
    std::vector<STRU_PLUGIN_USERINFO> FUsers;
    std::vector<STRU_PLUGIN_USERINFO> FLeftUsers;
};
