/*
 * Reads and writes the counted string fields of the table setup block: one length byte, then GBK
 * bytes, converted to and from UTF-8.
 */
#include "frames/PluginTableSetup.h"

#include "base/GbkText.h"

#include <algorithm>
#include <cstring>
#include <string_view>

std::string CountedString(const std::uint8_t* Field, std::size_t Size) {
    if (Size == 0) return "";
    // The length byte is trusted only up to Size - 1: a 20-byte field whose length byte says 30
    // yields 19 bytes.
    const std::size_t Length = std::min<std::size_t>(Field[0], Size - 1);
    return GbkToUtf8(std::string_view(reinterpret_cast<const char*>(Field + 1), Length));
}

void WriteCountedString(std::string_view Utf8, std::uint8_t* Field, std::size_t Size) {
    if (Size == 0) return;
    // The cut takes whole characters and stops at 255 bytes, the most a length byte can count; a
    // 42-byte field takes up to 41 bytes.
    const std::string Gbk = Utf8ToGbk(CutToGbkBytes(Utf8, std::min<std::size_t>(Size - 1, 0xFF)));
    // Zeroing first leaves the bytes after the text zero.
    std::memset(Field, 0, Size);
    Field[0] = static_cast<std::uint8_t>(Gbk.size());
    std::memcpy(Field + 1, Gbk.data(), Gbk.size());
}
