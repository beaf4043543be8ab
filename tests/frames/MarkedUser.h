// A user record with every named field set to a value of its own and each run of unnamed bytes marked, so
// that a record copied short, shifted or partly is seen.
#pragma once

#include "frames/PluginUserInfo.h"

#include <string_view>

// Seated at Seat; account name "user"; Sex 1, FaceIndex 5, Face 7, Beans 1000, Coins 0x0102030405060708,
// Score -1, Wins 3, Losses 4, Draws 5, Escapes 6, Disconnects 7, VipLevel 2, ExtraValue 0x01020304; the
// first byte of each unnamed run (offsets 51, 85, 115, 152) is 0x5A and the last unnamed byte (193) 0xA5.
STRU_PLUGIN_USERINFO MarkedUser(std::int64_t UserID, std::uint8_t Seat, std::string_view NickName);
