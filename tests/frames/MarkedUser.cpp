/*
 * Builds a user record whose named fields each hold a distinct value, with its reserved runs
 * marked, for byte-level checks of record copies.
 */
#include "frames/MarkedUser.h"

STRU_PLUGIN_USERINFO MarkedUser(std::int64_t UserID, std::uint8_t Seat, std::string_view NickName) {
    STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, Seat, 1, "user", NickName);
    User.Sex = 1;
    User.FaceIndex = 5;
    User.Face = 7;
    User.Beans = 1000;
    // Every byte of Coins differs, so a swapped byte order or a shifted copy changes what is seen.
    User.Coins = 0x0102030405060708;
    User.Score = -1;
    User.Wins = 3;
    User.Losses = 4;
    User.Draws = 5;
    User.Escapes = 6;
    User.Disconnects = 7;
    User.VipLevel = 2;
    User.ExtraValue = 0x01020304;
    for (std::uint8_t* Unnamed : {User.Reserved1, User.Reserved2, User.Reserved3, User.Reserved4})
        Unnamed[0] = 0x5A;
    User.Reserved4[sizeof User.Reserved4 - 1] = 0xA5;
    return User;
}
