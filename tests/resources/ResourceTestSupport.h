// Shared helpers of the resource tests: temporary folders, PNG files, raw file bytes and hand-made packs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::string File(const std::string& Name) const { return (FPath / Name).string(); }

private:
    std::filesystem::path FPath;
};

TBytes BytesOf(std::string_view Text);
TBytes FileBytes(const std::string& FileName);
void PutFileBytes(const std::string& FileName, const TBytes& Bytes);

// A PNG file of Width x Height pixels, all of one RGBA colour.
TBytes MakePng(int Width, int Height, std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A);

// A pack written byte by byte, for the malformed ones no writer makes. Offsets are absolute; the digest is
// computed over the result unless Seal is false.
struct TRawEntry {
    std::uint8_t Key = 0;
    std::string NameGbk;
    std::int64_t Offset = 0;
    std::int64_t Size = 0;
};
struct TRawFolder {
    std::string NameGbk;
    std::vector<TRawEntry> Files;
};
struct TRawPack {
    std::int32_t Version = 3;
    std::uint8_t PackKey = 0;
    std::uint16_t DigestLength = 16;
    std::vector<TRawEntry> Files;
    std::vector<TRawFolder> Folders;
    TBytes Data; // the data area as stored
    bool Seal = true;

    // Where the data area starts: the size of the header and the tables.
    std::size_t DataStart() const;
    TBytes Build() const;
};
