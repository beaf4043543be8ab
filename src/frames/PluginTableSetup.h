// The 129-byte block of the table setup message: the table's rules that the share hub reads (leaving,
// result lines, match mode, hidden users, currency names). Bytes without a name are kept for the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TPluginTableSetup {
    std::int32_t MinGames;   // games a player must finish before leaving without a warning
    std::int32_t ScoreLines; // > 0: result lines for the score go to the chat
    std::int32_t BeanLines;  // > 0: result lines for the beans go to the chat
    std::int32_t LeaveRule1; // not 0: leaving needs the quit checks
    std::int32_t LeaveRule2; // same as LeaveRule1
    std::uint8_t Reserved1[12];
    std::int32_t MinPlayerCount; // players needed for the minimum-games rule
    std::uint8_t Reserved2[4];
    std::uint8_t MatchMode;    // not 0: a match table
    std::uint8_t HideUserInfo; // other users are shown by their seat
    std::uint8_t ChatDisabled;
    std::uint8_t Reserved3;
    std::uint8_t FreeLeave;    // not 0: leaving a running game gives no deduction warning
    std::uint8_t CoinName[42]; // counted strings: length byte, then GBK characters
    std::uint8_t BeanName[21];
    std::uint8_t ScoreName[20];
    std::uint8_t Reserved4;
};
#pragma pack(pop)

static_assert(sizeof(TPluginTableSetup) == 129);
static_assert(offsetof(TPluginTableSetup, LeaveRule2) == 16);
static_assert(offsetof(TPluginTableSetup, MinPlayerCount) == 32);
static_assert(offsetof(TPluginTableSetup, MatchMode) == 40);
static_assert(offsetof(TPluginTableSetup, HideUserInfo) == 41);
static_assert(offsetof(TPluginTableSetup, ChatDisabled) == 42);
static_assert(offsetof(TPluginTableSetup, FreeLeave) == 44);
static_assert(offsetof(TPluginTableSetup, CoinName) == 45);
static_assert(offsetof(TPluginTableSetup, BeanName) == 87);
static_assert(offsetof(TPluginTableSetup, ScoreName) == 108);

// The text of a counted string field of Size bytes; a length byte larger than the field is cut to it.
std::string CountedString(const std::uint8_t* Field, std::size_t Size);
// Writes the text into a counted string field of Size bytes: the GBK length, then as many whole characters
// as fit in Size - 1 bytes, the rest zero.
void WriteCountedString(std::string_view Utf8, std::uint8_t* Field, std::size_t Size);
