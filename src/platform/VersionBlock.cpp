/*
 * Builds and reads a binary version-information block of nested records, and extracts such a block
 * from a section of a 64-bit little-endian ELF file. Each record is a 6-byte header (total length,
 * value length, type), a zero-terminated UTF-16 key, padding to 4 bytes, the value, then its child
 * records, each 4-byte aligned. BuildVersionBlock assembles a TNode tree that WriteNode
 * serialises. TVersionBlock checks a block once when it is constructed; its queries then walk it
 * with ParseBlock, ForEachChild and FindBlock. ReadFileVersionInfomation chains the section
 * reader, TVersionBlock and the first translation.
 */
#include "platform/VersionBlock.h"

#include "platform/Utf16Text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Block types: 0 binary value (length in bytes), 1 text value (length in UTF-16 units).
constexpr std::uint16_t BinaryBlock = 0;
constexpr std::uint16_t TextBlock = 1;
constexpr std::size_t HeaderSize = 6;
constexpr int MaxDepth = 8; // the layout nests four deep; anything far deeper is not a version block
// Fixed() returns the fixed part only when its Signature field holds this value.
constexpr std::uint32_t FixedSignature = 0xFEEF04BD;

// Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
std::size_t Align4(std::size_t Offset) {
    return (Offset + 3) & ~std::size_t{3};
}

// ---- Writing ----

struct TNode {
    std::string Key;
    std::uint16_t Type = TextBlock;
    // Raw value bytes; for a text value they already include the terminating zero unit.
    std::vector<std::uint8_t> Value;
    std::uint16_t ValueLength = 0; // as the header states it: bytes or UTF-16 units
    std::vector<TNode> Children;
};

void Append16(std::vector<std::uint8_t>& Out, std::uint16_t Value) {
    Out.push_back(static_cast<std::uint8_t>(Value));
    Out.push_back(static_cast<std::uint8_t>(Value >> 8));
}

// UTF-16 units followed by a zero unit, so "ab" adds 6 bytes.
void AppendText(std::vector<std::uint8_t>& Out, std::string_view Utf8) {
    for (const char16_t Unit : Utf8ToUtf16(Utf8))
        Append16(Out, Unit);
    Append16(Out, 0);
}

void Pad4(std::vector<std::uint8_t>& Out) {
    Out.resize(Align4(Out.size()), 0);
}

// Appends the node at Out's end, which is 32-bit aligned.
void WriteNode(const TNode& Node, std::vector<std::uint8_t>& Out) {
    // The header is reserved now and filled last, when the lengths are known.
    const std::size_t Start = Out.size();
    Out.resize(Start + HeaderSize);
    AppendText(Out, Node.Key);
    Pad4(Out);
    Out.insert(Out.end(), Node.Value.begin(), Node.Value.end());
    for (const TNode& Child : Node.Children) {
        // Each child starts on a 4-byte boundary, where ForEachChild looks for it.
        Pad4(Out);
        WriteNode(Child, Out);
    }
    // Covers the key, the value and every child, but no padding after the last child: a header, an
    // 11-unit key and a 4-byte value give 6 + 24 + 2 + 4 = 36 bytes.
    const std::size_t Length = Out.size() - Start;
    // The length field has 16 bits; the exception also leaves BuildVersionBlock without a result.
    if (Length > 0xFFFF) throw std::length_error("版本信息过长");
    const std::uint16_t Header[3] = {static_cast<std::uint16_t>(Length), Node.ValueLength, Node.Type};
    std::memcpy(Out.data() + Start, Header, sizeof Header);
}

TNode StringNode(const std::string& Name, const std::string& Value) {
    TNode Node{Name, TextBlock, {}, 0, {}};
    AppendText(Node.Value, Value);
    // Counts UTF-16 units with the terminator: the value "1.0" takes 8 bytes and states 4.
    Node.ValueLength = static_cast<std::uint16_t>(Node.Value.size() / 2);
    return Node;
}

// ---- Reading ----

struct TBlockView {
    std::size_t End = 0;
    std::string Key; // UTF-8
    std::size_t ValueStart = 0;
    std::size_t ValueBytes = 0;
    std::size_t ChildrenStart = 0;
};

std::uint16_t Read16(const std::vector<std::uint8_t>& Data, std::size_t At) {
    return static_cast<std::uint16_t>(Data[At] | Data[At + 1] << 8);
}

// The block at Start, which must lie within Limit; nullopt when any length points outside.
std::optional<TBlockView> ParseBlock(const std::vector<std::uint8_t>& Data, std::size_t Start,
                                     std::size_t Limit) {
    // Testing Start first keeps Limit - Start from wrapping around.
    if (Start > Limit || Limit - Start < HeaderSize) return std::nullopt;
    const std::size_t Length = Read16(Data, Start);
    const std::size_t ValueLength = Read16(Data, Start + 2);
    const std::uint16_t Type = Read16(Data, Start + 4);
    if (Length < HeaderSize || Length > Limit - Start || Type > TextBlock) return std::nullopt;
    TBlockView View;
    View.End = Start + Length;
    std::u16string Key;
    std::size_t Pos = Start + HeaderSize;
    for (;; Pos += 2) {
        if (Pos + 2 > View.End) return std::nullopt; // the key runs out of the block
        const char16_t Unit = Read16(Data, Pos);
        if (Unit == 0) break;
        Key += Unit;
    }
    View.Key = Utf16ToUtf8(Key);
    // A key ending exactly at the block's end would align past it; the minimum keeps ValueStart
    // inside, so the check below sees zero bytes of room.
    View.ValueStart = std::min(Align4(Pos + 2), View.End);
    View.ValueBytes = Type == TextBlock ? ValueLength * 2 : ValueLength;
    if (View.ValueBytes > View.End - View.ValueStart) return std::nullopt;
    // With the 36-byte record above, ChildrenStart is 36, equal to End, so the record has no
    // children.
    View.ChildrenStart = Align4(View.ValueStart + View.ValueBytes);
    return View;
}

// Calls Visit for each child of Parent; false when a child does not fit its parent.
template <typename TVisit>
bool ForEachChild(const std::vector<std::uint8_t>& Data, const TBlockView& Parent, TVisit Visit) {
    // A leftover gap shorter than a header makes ParseBlock fail, and the walk reports false.
    for (std::size_t Pos = Parent.ChildrenStart; Pos < Parent.End;) {
        const std::optional<TBlockView> Child = ParseBlock(Data, Pos, Parent.End);
        if (!Child || !Visit(*Child)) return false;
        Pos = Align4(Child->End);
    }
    return true;
}

bool IsWellFormed(const std::vector<std::uint8_t>& Data, const TBlockView& Block, int Depth) {
    // The limit bounds the recursion on deeply nested input.
    if (Depth > MaxDepth) return false;
    return ForEachChild(Data, Block,
                        [&](const TBlockView& Child) { return IsWellFormed(Data, Child, Depth + 1); });
}

bool SameKey(std::string_view A, std::string_view B) {
    const auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
}

// Unlike the parts of a path, the root key must match exactly, case included.
std::optional<TBlockView> Root(const std::vector<std::uint8_t>& Data) {
    std::optional<TBlockView> Block = ParseBlock(Data, 0, Data.size());
    if (!Block || Block->Key != "VS_VERSION_INFO") return std::nullopt;
    return Block;
}

// The block named by a path of keys separated by backslashes ("\\" alone is the root).
std::optional<TBlockView> FindBlock(const std::vector<std::uint8_t>& Data, std::string_view Path) {
    std::optional<TBlockView> Block = Root(Data);
    while (Block && !Path.empty()) {
        const std::size_t Slash = Path.find('\\');
        const std::string_view Part = Path.substr(0, Slash);
        Path.remove_prefix(Slash == std::string_view::npos ? Path.size() : Slash + 1);
        // Empty parts from a leading or doubled backslash are skipped, so "\VarFileInfo" and
        // "VarFileInfo" find the same block and "\" stays at the root.
        if (Part.empty()) continue;
        std::optional<TBlockView> Found;
        ForEachChild(Data, *Block, [&](const TBlockView& Child) {
            // The first matching child wins; the walk's result is not needed because the
            // constructor already checked the whole tree.
            if (!Found && SameKey(Child.Key, Part)) Found = Child;
            return true;
        });
        Block = Found;
    }
    return Block;
}

// ---- ELF ----

class TFileReader {
public:
    // O_NONBLOCK keeps open from waiting on a FIFO; anything but a regular file leaves FSize at 0,
    // so every non-empty read fails.
    explicit TFileReader(const std::string& FileName)
        : FFd(open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat Info;
        if (FFd >= 0 && fstat(FFd, &Info) == 0 && S_ISREG(Info.st_mode))
            FSize = static_cast<std::uint64_t>(Info.st_size);
    }
    ~TFileReader() {
        if (FFd >= 0) close(FFd);
    }
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    std::uint64_t Size() const { return FSize; }
    // Reads exactly Count bytes at Offset; false when they are not all inside the file.
    bool ReadAt(std::uint64_t Offset, std::uint64_t Count, void* Out) const {
        if (Offset > FSize || Count > FSize - Offset) return false;
        auto* Bytes = static_cast<std::uint8_t*>(Out);
        while (Count > 0) {
            // pread may return fewer bytes than asked for, so the loop continues; a return of 0 or
            // an error gives false.
            const ssize_t Done = pread(FFd, Bytes, Count, static_cast<off_t>(Offset));
            if (Done <= 0) return false;
            Bytes += Done;
            Offset += static_cast<std::uint64_t>(Done);
            Count -= static_cast<std::uint64_t>(Done);
        }
        return true;
    }
    std::vector<std::uint8_t> ReadSection(const Elf64_Shdr& Section) const {
        // NOBITS sections have no bytes in the file, and a size larger than the file is refused
        // before any allocation.
        if (Section.sh_type == SHT_NOBITS || Section.sh_size > FSize) return {};
        std::vector<std::uint8_t> Bytes(Section.sh_size);
        if (!ReadAt(Section.sh_offset, Section.sh_size, Bytes.data())) return {};
        return Bytes;
    }

private:
    int FFd;
    std::uint64_t FSize = 0;
};

} // namespace

std::vector<std::uint8_t> BuildVersionBlock(const TVersionBlockContent& Content) {
    TNode Table{"", TextBlock, {}, 0, {}};
    char TableKey[9];
    // Eight hex digits, language first: language 0x1234 with code page 0xab gives "123400ab"; the
    // buffer holds exactly these eight and the terminator.
    std::snprintf(TableKey, sizeof TableKey, "%04x%04x", Content.Language, Content.CodePage);
    Table.Key = TableKey;
    for (const auto& [Name, Value] : Content.Strings)
        Table.Children.push_back(StringNode(Name, Value));

    TNode Translation{"Translation", BinaryBlock, {}, 4, {}};
    Append16(Translation.Value, Content.Language);
    Append16(Translation.Value, Content.CodePage);

    TNode Root{"VS_VERSION_INFO", BinaryBlock, {}, sizeof(TFixedFileInfo), {}};
    Root.Value.resize(sizeof(TFixedFileInfo));
    std::memcpy(Root.Value.data(), &Content.Fixed, sizeof(TFixedFileInfo));
    Root.Children.push_back(TNode{"StringFileInfo", TextBlock, {}, 0, {Table}});
    Root.Children.push_back(TNode{"VarFileInfo", TextBlock, {}, 0, {Translation}});

    std::vector<std::uint8_t> Block;
    WriteNode(Root, Block);
    return Block;
}

// Malformed data is dropped here, so every later query finds no root and returns empty.
TVersionBlock::TVersionBlock(std::vector<std::uint8_t> Data) : FData(std::move(Data)) {
    const std::optional<TBlockView> Block = Root(FData);
    if (!Block || !IsWellFormed(FData, *Block, 0)) FData.clear();
}

std::optional<TFixedFileInfo> TVersionBlock::Fixed() const {
    const std::optional<TBlockView> Block = Root(FData);
    if (!Block || Block->ValueBytes != sizeof(TFixedFileInfo)) return std::nullopt;
    TFixedFileInfo Info;
    std::memcpy(&Info, FData.data() + Block->ValueStart, sizeof Info);
    if (Info.Signature != FixedSignature) return std::nullopt;
    return Info;
}

std::vector<std::pair<std::uint16_t, std::uint16_t>> TVersionBlock::Translations() const {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> Pairs;
    const std::optional<TBlockView> Block = FindBlock(FData, "\\VarFileInfo\\Translation");
    if (!Block) return Pairs;
    // Each 4 bytes hold one language and code page pair; an 8-byte value gives two pairs, and a
    // trailing partial pair is ignored.
    for (std::size_t At = Block->ValueStart; At + 4 <= Block->ValueStart + Block->ValueBytes; At += 4)
        Pairs.emplace_back(Read16(FData, At), Read16(FData, At + 2));
    return Pairs;
}

std::optional<std::string> TVersionBlock::QueryString(std::string_view Path) const {
    const std::optional<TBlockView> Block = FindBlock(FData, Path);
    if (!Block) return std::nullopt;
    std::u16string Text;
    // Stops at the first zero unit or at the stated length; a block with no value gives an empty
    // string, not nullopt.
    for (std::size_t At = Block->ValueStart; At + 2 <= Block->ValueStart + Block->ValueBytes; At += 2) {
        const char16_t Unit = Read16(FData, At);
        if (Unit == 0) break;
        Text += Unit;
    }
    return Utf16ToUtf8(Text);
}

// Returns the bytes of the first section with the given name, or an empty vector on any failure.
std::vector<std::uint8_t> ReadElfSection(const std::string& FileName, std::string_view SectionName) {
    const TFileReader File(FileName);
    Elf64_Ehdr Header;
    // Reads only 64-bit little-endian files that have a section table whose entry size matches
    // Elf64_Shdr.
    if (!File.ReadAt(0, sizeof Header, &Header) || std::memcmp(Header.e_ident, ELFMAG, SELFMAG) != 0 ||
        Header.e_ident[EI_CLASS] != ELFCLASS64 || Header.e_ident[EI_DATA] != ELFDATA2LSB ||
        Header.e_shentsize != sizeof(Elf64_Shdr) || Header.e_shoff == 0)
        return {};

    // Section 0 carries the count and the name table's index when they do not fit the file header.
    Elf64_Shdr First;
    if (!File.ReadAt(Header.e_shoff, sizeof First, &First)) return {};
    const std::uint64_t Count = Header.e_shnum != 0 ? Header.e_shnum : First.sh_size;
    const std::uint64_t NamesIndex = Header.e_shstrndx != SHN_XINDEX ? Header.e_shstrndx : First.sh_link;
    // Limiting the count to the number of headers the file could hold keeps an oversized count
    // from sizing the vector past the file.
    if (Count > File.Size() / sizeof(Elf64_Shdr) || NamesIndex >= Count) return {};
    std::vector<Elf64_Shdr> Sections(Count);
    if (!File.ReadAt(Header.e_shoff, Count * sizeof(Elf64_Shdr), Sections.data())) return {};

    // An unreadable name table comes back empty, so every section is skipped.
    const std::vector<std::uint8_t> Names = File.ReadSection(Sections[NamesIndex]);
    for (const Elf64_Shdr& Section : Sections) {
        if (Section.sh_name >= Names.size()) continue;
        const auto* Name = reinterpret_cast<const char*>(Names.data() + Section.sh_name);
        // The search stays within the table, so a name without a terminator is skipped instead of
        // read past the end.
        const void* End = std::memchr(Name, 0, Names.size() - Section.sh_name);
        if (End && std::string_view(Name, static_cast<const char*>(End) - Name) == SectionName)
            return File.ReadSection(Section);
    }
    return {};
}

// Every field stays empty when the section is missing or malformed, or has no translation.
TFileVersionInfomation ReadFileVersionInfomation(const std::string& ModuleFile, const std::string& ExtraKey) {
    TFileVersionInfomation Info;
    const TVersionBlock Block(ReadElfSection(ModuleFile, ".veyl_version"));
    const auto Translations = Block.Translations();
    if (Translations.empty()) return Info;
    char Prefix[40];
    // Only the first translation is used: the pair 0x1234, 0xab gives the prefix
    // \StringFileInfo\123400ab\.
    std::snprintf(Prefix, sizeof Prefix, "\\StringFileInfo\\%04x%04x\\", Translations.front().first,
                  Translations.front().second);
    const auto Query = [&](const std::string& Name) { return Block.QueryString(Prefix + Name).value_or(""); };
    Info.CompanyName = Query("CompanyName");
    Info.FileDescription = Query("FileDescription");
    Info.FileVersion = Query("FileVersion");
    Info.InternalName = Query("InternalName");
    Info.LegalCopyright = Query("LegalCopyright");
    Info.LegalTrademarks = Query("LegalTrademarks");
    Info.OriginalFileName = Query("OriginalFileName");
    Info.ProductName = Query("ProductName");
    Info.ProductVersion = Query("ProductVersion");
    Info.Comments = Query("Comments");
    // Copied only when the size and signature check out; otherwise FixedFileInfo keeps the value
    // Info started with.
    if (const auto Fixed = Block.Fixed()) std::memcpy(Info.FixedFileInfo.data(), &*Fixed, sizeof *Fixed);
    // The extra key is looked up in the same string table as the standard names.
    if (!ExtraKey.empty()) Info.ExtraValue = Query(ExtraKey);
    return Info;
}
