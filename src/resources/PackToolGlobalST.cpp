/*
 * Helpers shared by the pack reader and writer. Names are matched with GBK character pairs
 * compared exactly and ASCII letters folded, and a table is searched linearly for its first match.
 * Bytes are XORed in place with one key, and the current local time is given as a day count.
 */
#include "resources/PackToolGlobalST.h"

#include <cstring>
#include <ctime>

namespace {

bool IsGbkLeadByte(std::uint8_t Byte) {
    return Byte >= 0x81 && Byte <= 0xFE;
}

std::uint8_t FoldAscii(std::uint8_t Byte) {
    return Byte >= 'A' && Byte <= 'Z' ? Byte + ('a' - 'A') : Byte;
}

} // namespace

bool SamePackName(std::string_view GbkA, std::string_view GbkB) {
    if (GbkA.size() != GbkB.size()) return false;
    for (std::size_t I = 0; I < GbkA.size(); ++I) {
        const auto A = static_cast<std::uint8_t>(GbkA[I]);
        const auto B = static_cast<std::uint8_t>(GbkB[I]);
        // A lead byte followed by another byte starts a two-byte character, so both bytes must
        // match exactly and the trail byte is skipped unfolded; for example, 0x81 0x41 does not
        // match 0x81 0x61, while "A" matches "a".
        if (IsGbkLeadByte(A) && I + 1 < GbkA.size()) {
            if (A != B || GbkA[I + 1] != GbkB[I + 1]) return false;
            ++I;
        } else if (FoldAscii(A) != FoldAscii(B)) {
            return false;
        }
    }
    return true;
}

const TPackFileInfo* FindPackFile(const TPackFileInfoAry& Files, std::string_view GbkName) {
    for (const TPackFileInfo& File : Files)
        if (SamePackName(File.FileNameGbk, GbkName)) return &File;
    return nullptr;
}

void XorPackBytes(std::uint8_t* Data, std::size_t Size, std::uint8_t Key) {
    // Eight bytes at a time; the compiler widens this further where it can.
    const std::uint64_t Wide = 0x0101010101010101ULL * Key;
    std::size_t I = 0;
    for (; I + 8 <= Size; I += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, Data + I, 8);
        Word ^= Wide;
        std::memcpy(Data + I, &Word, 8);
    }
    // Handles the tail one byte at a time; for Size 13, eight bytes go through the wide loop and
    // five here.
    for (; I < Size; ++I)
        Data[I] ^= Key;
}

double PackDateTimeNow() {
    constexpr double UnixEpochDays = 25569.0; // 1 January 1970 counted from 30 December 1899
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    // tm_gmtoff moves the UTC seconds to local time before dividing by a day of 86400 seconds;
    // local noon on 1 January 1970 gives 25569.5.
    return UnixEpochDays + static_cast<double>(Now + Local.tm_gmtoff) / 86400.0;
}
