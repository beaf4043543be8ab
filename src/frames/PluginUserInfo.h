// One user as the host and the server describe him: the packed 198-byte record of the user list frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct STRU_PLUGIN_USERINFO {
    std::uint8_t Seat;   // table position 0-2 (the watched position of a spectator)
    std::uint8_t Seated; // 1 = sits and plays, 0 = watches
    std::int64_t UserID;
    std::uint8_t UserName[20]; // account name, GBK, NUL-padded
    std::uint8_t NickName[20]; // nickname, GBK, NUL-padded
    std::uint8_t Sex;
    std::uint8_t Reserved1[28];
    std::int32_t FaceIndex; // picture in the host's face list
    std::uint16_t Face;     // face picture number
    std::uint8_t Reserved2[14];
    std::int64_t Beans;
    std::int64_t Coins;
    std::uint8_t Reserved3[8];
    std::int64_t Score;
    std::int32_t Wins;
    std::int32_t Losses;
    std::int32_t Draws;
    std::int32_t Escapes;
    std::int32_t Disconnects;
    std::uint8_t VipLevel; // 0 = ordinary user
    std::uint8_t Reserved4[42];
    std::int32_t ExtraValue; // set by the user value frame
};
#pragma pack(pop)

static_assert(sizeof(STRU_PLUGIN_USERINFO) == 198);
static_assert(offsetof(STRU_PLUGIN_USERINFO, UserID) == 2);
static_assert(offsetof(STRU_PLUGIN_USERINFO, UserName) == 10);
static_assert(offsetof(STRU_PLUGIN_USERINFO, NickName) == 30);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Sex) == 50);
static_assert(offsetof(STRU_PLUGIN_USERINFO, FaceIndex) == 79);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Face) == 83);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Beans) == 99);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Coins) == 107);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Score) == 123);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Wins) == 131);
static_assert(offsetof(STRU_PLUGIN_USERINFO, Disconnects) == 147);
static_assert(offsetof(STRU_PLUGIN_USERINFO, VipLevel) == 151);
static_assert(offsetof(STRU_PLUGIN_USERINFO, ExtraValue) == 194);

// A record of a user at a seat, everything else zero; the names are written as GBK fields.
STRU_PLUGIN_USERINFO MakeUserInfo(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                                  std::string_view UserName, std::string_view NickName);

// The nickname as shown: the 20-byte field without the characters below the space.
std::string ShownNickName(const std::uint8_t (&NickName)[20]);
// The account name of the 20-byte field.
std::string UserNameOf(const STRU_PLUGIN_USERINFO& User);

// Percentages of all games (won, lost, drawn); 0 when no game was played.
double WinRate(const STRU_PLUGIN_USERINFO& User);
double EscapeRate(const STRU_PLUGIN_USERINFO& User);
double DisconnectRate(const STRU_PLUGIN_USERINFO& User);
