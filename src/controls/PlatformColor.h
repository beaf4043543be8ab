// Colours as the skin's layout gives them: a 32-bit platform colour value with red in the lowest byte, then
// green, then blue, and one reserved value meaning "no colour". No colour maps to an invalid QColor.
#pragma once

#include <QColor>

#include <cstdint>

constexpr std::int32_t CNoColor = 0x1FFFFFFF;

QColor PlatformColor(std::int32_t Value);
