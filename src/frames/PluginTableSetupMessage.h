// The table setup game message (first byte 255) that the server sends to a table:
// [255][not read][setup values][table setup block][player count, 32-bit][player entries].
#pragma once

#include "frames/PluginPlayerEntry.h"
#include "frames/PluginTableSetup.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// The five values that open the message; stored for the game client.
struct TPluginSetupValues {
    std::int32_t SetupValue1, SetupValue2, SetupValue3, SetupValue4;
    std::uint8_t SetupValue5;
};
#pragma pack(pop)

static_assert(sizeof(TPluginSetupValues) == 17);

struct TPluginTableSetupMessage {
    static constexpr std::size_t MaxPlayers = 200; // a longer list is not taken

    // An ordinary table: the setup values the game client starts with, result lines for the score and
    // the beans, three players needed, the usual currency names, and no players yet.
    TPluginTableSetupMessage();

    TPluginSetupValues SetupValues;
    TPluginTableSetup TableSetup;
    std::vector<TPluginPlayerEntry> Players;
};
