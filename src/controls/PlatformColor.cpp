/*
 * Unpacks a platform colour value into a QColor, lowest byte as red.
 */
#include "controls/PlatformColor.h"

QColor PlatformColor(std::int32_t Value) {
    if (Value == CNoColor) return {};
    return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
}
