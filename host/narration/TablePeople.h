// Who is at the table, as the server's frames tell the lobby: each user's nickname, seat and whether he
// sits or watches. Names the seats of the game messages and the users of the result and chat frames.
#pragma once

#include "frames/PluginTableSetupMessage.h"
#include "frames/PluginUserInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TTablePeople {
public:
    explicit TTablePeople(std::int64_t OwnUserID) : FOwnUserID(OwnUserID) {}

    // A user in the list or entering: "NAME sits at seat N" or "NAME watches seat N" when that is news.
    std::optional<std::string> Arrive(const STRU_PLUGIN_USERINFO& User);
    // A user sits down or stands up: the line that tells it; none for an unknown user.
    std::optional<std::string> Seat(std::int64_t UserID, std::uint8_t Seat, bool Seated);
    // A user leaves: "NAME leaves the table"; none for an unknown user.
    std::optional<std::string> Leave(std::int64_t UserID);
    // The players of the table setup: the seats and names of those who play, told by nothing else.
    void Take(const TPluginTableSetupMessage& Setup);

    // The nickname; "user ID" for a user the table has not seen.
    std::string Name(std::int64_t UserID) const;
    // The nickname of the player at the seat; "seat N" when nobody known sits there.
    std::string SeatName(std::int32_t Seat) const;
    // The own seat while the own user sits; none while he watches or is not seen yet.
    std::optional<std::int32_t> OwnSeat() const;
    std::int64_t OwnUserID() const { return FOwnUserID; }

private:
    struct TPerson {
        std::string Name;
        std::int32_t Seat = 0;
        bool Seated = false;
    };

    static std::string Where(const TPerson& Person);

    const std::int64_t FOwnUserID;
    std::map<std::int64_t, TPerson> FPeople;
};
