// UTF-8 <-> UTF-16 (little-endian code units), for the version block's strings. Broken UTF-8 and lone
// surrogates become U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view Utf8);
std::string Utf16ToUtf8(std::u16string_view Utf16);
