/*
 * Builds and reads the packed user records, converting their GBK name fields, and derives
 * percentages from their game counts.
 */
#include "frames/PluginUserInfo.h"

#include "base/GbkText.h"

#include <algorithm>

STRU_PLUGIN_USERINFO MakeUserInfo(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                                  std::string_view UserName, std::string_view NickName) {
    // Value-initialisation zeroes every field and reserved byte before the seat, id and names are
    // set.
    STRU_PLUGIN_USERINFO User{};
    User.Seat = Seat;
    User.Seated = Seated;
    User.UserID = UserID;
    WriteGbkField(UserName, User.UserName, sizeof User.UserName);
    WriteGbkField(NickName, User.NickName, sizeof User.NickName);
    return User;
}

std::string ShownNickName(const std::uint8_t (&NickName)[20]) {
    std::string Name = ReadGbkField(NickName, sizeof NickName);
    // The cast keeps bytes at or above 0x80 from counting as negative and being erased with the
    // control characters.
    std::erase_if(Name, [](char C) { return static_cast<unsigned char>(C) < 0x20; });
    return Name;
}

std::string UserNameOf(const STRU_PLUGIN_USERINFO& User) {
    return ReadGbkField(User.UserName, sizeof User.UserName);
}

namespace {

double RateOf(const STRU_PLUGIN_USERINFO& User, std::int32_t Games) {
    // The sum is taken in 64 bits, so three large 32-bit counts cannot overflow it.
    const std::int64_t Total = std::int64_t{User.Wins} + User.Losses + User.Draws;
    // 30 wins of 30 + 10 + 10 games give 60.0. Escapes and disconnects are not in the total, so
    // those rates can pass 100.
    return Total > 0 ? Games * 100.0 / static_cast<double>(Total) : 0.0;
}

} // namespace

double WinRate(const STRU_PLUGIN_USERINFO& User) {
    return RateOf(User, User.Wins);
}
double EscapeRate(const STRU_PLUGIN_USERINFO& User) {
    return RateOf(User, User.Escapes);
}
double DisconnectRate(const STRU_PLUGIN_USERINFO& User) {
    return RateOf(User, User.Disconnects);
}
