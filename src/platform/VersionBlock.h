// The version block of a module: the VS_VERSIONINFO layout (see include/Pellimor_C.h), built at build time
// into the ELF section ".veyl_version" (the version-block tool, through pellimor_embed_version_block of
// cmake/VersionBlock.cmake) and read back from the module's file at load.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The 52-byte fixed file information.
struct TFixedFileInfo {
    std::uint32_t Signature = 0xFEEF04BD;
    std::uint32_t StrucVersion = 0x00010000;
    std::uint32_t FileVersionMS = 0, FileVersionLS = 0;
    std::uint32_t ProductVersionMS = 0, ProductVersionLS = 0;
    std::uint32_t FileFlagsMask = 0x3F, FileFlags = 0;
    std::uint32_t FileOS = 0x40004, FileType = 2, FileSubtype = 0;
    std::uint32_t FileDateMS = 0, FileDateLS = 0;
};
static_assert(sizeof(TFixedFileInfo) == 52);

// What a build writes into the block.
struct TVersionBlockContent {
    TFixedFileInfo Fixed;
    std::uint16_t Language = 0x0804; // Chinese (PRC)
    std::uint16_t CodePage = 936;
    std::vector<std::pair<std::string, std::string>> Strings; // name, UTF-8 value
};

// The root "VS_VERSION_INFO" with the fixed information, "StringFileInfo" with one string table keyed
// "%04x%04x" (language, code page) and "VarFileInfo" with "Translation". Raises std::length_error when the
// block would pass the 64 KiB its 16-bit lengths can describe.
std::vector<std::uint8_t> BuildVersionBlock(const TVersionBlockContent& Content);

// Query of a block as the platform's version query does it: "\\" gives the fixed information,
// "\\VarFileInfo\\Translation" the language/code-page pairs, "\\StringFileInfo\\080403a8\\Comments" a string.
// Path keys match without regard to ASCII case. Every length is checked against the block and its parent;
// a damaged block (or one nested far deeper than the layout) answers nothing at all.
class TVersionBlock {
public:
    explicit TVersionBlock(std::vector<std::uint8_t> Data);
    std::optional<TFixedFileInfo> Fixed() const;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> Translations() const;
    std::optional<std::string> QueryString(std::string_view Path) const; // UTF-8

private:
    std::vector<std::uint8_t> FData;
};

// The bytes of the named section of an ELF file; empty when the file, the section or a bound is wrong.
std::vector<std::uint8_t> ReadElfSection(const std::string& FileName, std::string_view SectionName);

// TFileVersionInfomation: the strings of a module's version block (empty when absent).
struct TFileVersionInfomation {
    std::string CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, LegalTrademarks,
        OriginalFileName, ProductName, ProductVersion, Comments;
    std::array<std::uint8_t, 52> FixedFileInfo{};
    std::string ExtraValue;
};

// Reads the block of the module file: first translation, then the ten strings and the fixed block;
// ExtraKey, when not empty, fills ExtraValue. An absent or damaged block leaves the record empty.
TFileVersionInfomation ReadFileVersionInfomation(const std::string& ModuleFile,
                                                 const std::string& ExtraKey = "");
