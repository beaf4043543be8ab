// Telling a table frame's sub type: [3][sender id, 8 bytes][sub type][payload].
#pragma once

#include "frames/PluginFrame.h"

#include <cstdint>
#include <span>

// Whether Frame is a table frame of sub type Sub.
inline bool IsTableFrame(std::span<const std::uint8_t> Frame, std::uint8_t Sub) {
    return Frame.size() >= TPluginFrame::TableHeader && Frame[0] == TPluginFrame::TableMain &&
           Frame[9] == Sub;
}
