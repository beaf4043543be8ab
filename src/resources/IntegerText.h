// Integers written as text in configuration files: blanks in front, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x" or "0x". Hexadecimal runs up to FFFFFFFF, which wraps to
// the negative numbers (colours are written that way); decimal must fit in 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value, or none when the text does not convert completely (the empty text included).
std::optional<std::int32_t> TryStrToInt(std::string_view Text);
std::int32_t StrToIntDef(std::string_view Text, std::int32_t Default);
