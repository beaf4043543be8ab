// One player of the table setup message: 63 packed bytes.
#pragma once

#include <cstddef>
#include <cstdint>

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
