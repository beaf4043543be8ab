// The server's settlement of a game, the game result frame: [16][kind][count][entries, in a block with room
// for 200].
#pragma once

#include "frames/PluginResultEntry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The entries of a game result frame; none for another frame or one cut short.
std::optional<std::vector<TPluginResultEntry>> ReadGameResultFrame(std::span<const std::uint8_t> Frame);
