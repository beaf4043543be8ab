// One player of the table setup message: 63 packed bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#pragma pack(push, 1)
struct TPluginPlayerEntry {
    std::int64_t UserID;
    std::uint8_t NickName[20]; // GBK, NUL-padded
    std::int32_t Seat;
    std::uint8_t NoMinimum; // 0: the minimum-games rule counts and checks this player
    std::int32_t GamesPlayed;
    std::uint8_t Reserved[26]; // kept for the game client
};
#pragma pack(pop)

static_assert(sizeof(TPluginPlayerEntry) == 63);
static_assert(offsetof(TPluginPlayerEntry, NickName) == 8);
static_assert(offsetof(TPluginPlayerEntry, Seat) == 28);
static_assert(offsetof(TPluginPlayerEntry, NoMinimum) == 32);
static_assert(offsetof(TPluginPlayerEntry, GamesPlayed) == 33);

// An entry with the named fields; the nickname is written as a GBK field, the kept bytes are zero.
TPluginPlayerEntry MakePlayerEntry(std::int64_t UserID, std::string_view NickName, std::int32_t Seat,
                                   std::uint8_t NoMinimum = 0, std::int32_t GamesPlayed = 0);
