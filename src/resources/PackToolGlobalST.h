// The resource pack format shared by its reader and its writer.
//
// Little-endian throughout; strings are a 16-bit length and that many GBK bytes.
//   0  int32   Version (3)
//   4  double  CreateTime (days since 30 December 1899, fraction = time of day)
//  12  uint8   PackKey, the key of the whole data area
//  13  uint16  digest length (16), then the 16-byte MD5 of the whole file taken with these bytes zeroed
//  31  root file table, uint16 folder count, per folder its name and file table, then the data area
// A file table is a uint16 count (at least 1) of entries: uint8 FileKey, name, int64 FileOffset (from the
// start of the file), int64 FileSize. Stored bytes are XORed with the file's key and then with the pack key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t CPackVersion = 3;
constexpr std::size_t CPackDigestPos = 13;    // the digest length word
constexpr std::size_t CPackDigestOffset = 15; // the digest bytes
constexpr std::size_t CPackDigestSize = 16;

using TPackDigest = std::array<std::uint8_t, CPackDigestSize>;

struct TPackFileInfo {
    std::uint8_t FileKey = 0;
    std::string FileName;    // UTF-8, for showing
    std::string FileNameGbk; // the bytes as stored, for lookups
    std::int64_t FileOffset = 0;
    std::int64_t FileSize = 0;
};
using TPackFileInfoAry = std::vector<TPackFileInfo>;

struct TPackFileFolder {
    std::string FolderName;    // UTF-8
    std::string FolderNameGbk; // as stored
    TPackFileInfoAry Files;
};
using TPackFileFolderAry = std::vector<TPackFileFolder>;

struct TPackFileHeader {
    std::int32_t Version = 0;
    double CreateTime = 0;
    std::uint8_t PackKey = 0;
    TPackDigest Digest{};
    TPackFileInfoAry Files;
    TPackFileFolderAry Folders;
};

// Pack names match with ASCII letters folded; the two bytes of a GBK character match exactly, even when
// its second byte happens to be an ASCII letter.
bool SamePackName(std::string_view GbkA, std::string_view GbkB);

// The first entry whose name matches, or null.
const TPackFileInfo* FindPackFile(const TPackFileInfoAry& Files, std::string_view GbkName);

// XORs every byte with Key, in place.
void XorPackBytes(std::uint8_t* Data, std::size_t Size, std::uint8_t Key);

// The current local date and time as days since 30 December 1899.
double PackDateTimeNow();
