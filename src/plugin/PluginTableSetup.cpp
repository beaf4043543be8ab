/*
 * Reads a counted GBK string from a fixed field as UTF-8: the first byte gives the length and the
 * text follows it.
 */
#include "PluginTableSetup.h"

#include "platform/GbkText.h"

#include <algorithm>
#include <string_view>

std::string CountedString(const std::uint8_t* Field, std::size_t Size) {
    if (Size == 0) return "";
    // A length byte of 30 in a 21-byte field reads only 20 bytes.
    const std::size_t Length = std::min<std::size_t>(Field[0], Size - 1);
    return GbkToUtf8(std::string_view(reinterpret_cast<const char*>(Field + 1), Length));
}
