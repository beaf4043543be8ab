/*
 * Tests the version information block: BuildVersionBlock lays out nested blocks, each with a
 * length word, a value-length word, a type word, a zero-ended UTF-16 key padded to four bytes,
 * then its value and its child blocks. TVersionBlock reads such bytes back and answers Fixed,
 * Translations and QueryString, and any damage makes it answer nothing at all. ReadElfSection
 * takes a named section out of an ELF file, and ReadFileVersionInfomation reads the block of a
 * file's ".veyl_version" section. The test program itself carries such a block.
 */
#include "platform/VersionBlock.h"

#include "platform/ModulePath.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>
#include <functional>

namespace {

TVersionBlockContent SmallContent() {
    TVersionBlockContent Content;
    // 2 << 16 | 121 is 0x00020079 (2 and 121), and with the low word 18 this reads as version
    // 2.121.0.18.
    Content.Fixed.FileVersionMS = 2u << 16 | 121u;
    Content.Fixed.FileVersionLS = 18;
    Content.Strings = {{"A", "b"}};
    return Content;
}

// Reads a little-endian 16-bit word.
std::uint16_t Word(const std::vector<std::uint8_t>& Data, std::size_t At) {
    return static_cast<std::uint16_t>(Data[At] | Data[At + 1] << 8);
}

void SetWord(std::vector<std::uint8_t>& Data, std::size_t At, std::uint16_t Value) {
    Data[At] = static_cast<std::uint8_t>(Value);
    Data[At + 1] = static_cast<std::uint8_t>(Value >> 8);
}

// The key starts six bytes into a block, after its three header words; each UTF-16 unit is cut to
// a char, which is enough only for the ASCII keys used here.
std::string KeyAt(const std::vector<std::uint8_t>& Data, std::size_t At) {
    std::string Key;
    for (std::size_t Pos = At + 6; Word(Data, Pos) != 0; Pos += 2)
        Key += static_cast<char>(Word(Data, Pos));
    return Key;
}

// Offsets of the blocks of the small content's block (worked out by hand from the layout rules).
constexpr std::size_t RootAt = 0, StringFileInfoAt = 92, TableAt = 128, StringAt = 152, VarFileInfoAt = 168,
                      TranslationAt = 200, BlockEnd = 236;

// The table key is the translation's two words in hex, 0804 and 03a8, where 0x03a8 is 936.
const std::string CommentsPath = "\\StringFileInfo\\080403a8\\A";

} // namespace

// The offsets follow from the layout: the root's 6 header bytes and 32 key bytes
// ("VS_VERSION_INFO" and its terminator) give 38, padded to 40, then 52 bytes of fixed information
// end at 92. StringFileInfo's 6 + 30 key bytes give 128. The table's 6 + 18 give 152. The string's
// 6 + 4 padded to 12, plus "b" and its terminator (4 bytes), give 16 and end at 168. VarFileInfo's
// 6 + 24 padded to 32 give 200, and Translation's 32 bytes plus a 4-byte value end at 236.
TEST(VersionBlock, BuildsTheVersionInfoLayout) {
    const std::vector<std::uint8_t> Data = BuildVersionBlock(SmallContent());
    ASSERT_EQ(Data.size(), BlockEnd);
    struct Case {
        std::size_t At;
        std::uint16_t Length, ValueLength, Type;
        const char* Key;
    };
    const Case Cases[] = {
        {RootAt, BlockEnd, 52, 0, "VS_VERSION_INFO"},
        {StringFileInfoAt, VarFileInfoAt - StringFileInfoAt, 0, 1, "StringFileInfo"},
        {TableAt, VarFileInfoAt - TableAt, 0, 1, "080403a8"},
        {StringAt, 16, 2, 1, "A"}, // value "b" and its terminator: two UTF-16 units
        {VarFileInfoAt, BlockEnd - VarFileInfoAt, 0, 1, "VarFileInfo"},
        {TranslationAt, BlockEnd - TranslationAt, 4, 0, "Translation"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Word(Data, C.At), C.Length) << C.Key;
        EXPECT_EQ(Word(Data, C.At + 2), C.ValueLength) << C.Key;
        EXPECT_EQ(Word(Data, C.At + 4), C.Type) << C.Key;
        EXPECT_EQ(KeyAt(Data, C.At), C.Key);
    }
    // The fixed information's signature is 0xFEEF04BD, so its low word comes first in
    // little-endian order at offset 40.
    EXPECT_EQ(Word(Data, 40), 0x04BD) << "the fixed information starts at the first DWORD after the key";
    EXPECT_EQ(Word(Data, 42), 0xFEEF);
    EXPECT_EQ(Word(Data, StringAt + 12), 'b');
    // The translation value starts 32 bytes into its block, after the padded key.
    EXPECT_EQ(Word(Data, TranslationAt + 32), 0x0804);
    EXPECT_EQ(Word(Data, TranslationAt + 34), 936);
}

TEST(VersionBlock, AnswersQueriesByPath) {
    TVersionBlockContent Content = SmallContent();
    // The product name holds a character outside the basic plane, so it must survive as a UTF-16
    // surrogate pair.
    Content.Strings = {{"Comments", "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}"},
                       {"ProductName", "斗地主😀"},
                       {"CompanyName", ""}};
    const TVersionBlock Block(BuildVersionBlock(Content));

    const std::optional<TFixedFileInfo> Fixed = Block.Fixed();
    ASSERT_TRUE(Fixed);
    EXPECT_EQ(Fixed->FileVersionMS, 0x00020079u);
    EXPECT_EQ(Fixed->FileVersionLS, 18u);
    EXPECT_EQ(Block.Translations(), (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0x0804, 936}}));
    EXPECT_EQ(Block.QueryString("\\StringFileInfo\\080403a8\\Comments"),
              "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}");
    // Paths match without regard to case, in names and in the hexadecimal table key alike.
    EXPECT_EQ(Block.QueryString("\\stringfileinfo\\080403A8\\COMMENTS"),
              "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}");
    EXPECT_EQ(Block.QueryString("\\StringFileInfo\\080403a8\\ProductName"), "斗地主😀");
    // A string present with an empty value gives "", unlike a missing one, which gives nullopt.
    EXPECT_EQ(Block.QueryString("\\StringFileInfo\\080403a8\\CompanyName"), "");
    EXPECT_EQ(Block.QueryString("\\StringFileInfo\\040904b0\\Comments"), std::nullopt);
    EXPECT_EQ(Block.QueryString("\\StringFileInfo\\080403a8\\Missing"), std::nullopt);
}

TEST(VersionBlock, ADamagedBlockAnswersNothing) {
    const std::vector<std::uint8_t> Good = BuildVersionBlock(SmallContent());
    // The intact block must answer first, so each failure below comes from its one damage.
    ASSERT_EQ(TVersionBlock(Good).QueryString(CommentsPath), "b");
    struct Case {
        const char* Damage;
        std::function<void(std::vector<std::uint8_t>&)> Apply;
    };
    // Each damage must make the whole block refused, not just the part it touches. For example, a
    // root length of 20 ends before the key's terminator at 36, and a table length 8 bytes too
    // long runs past StringFileInfo's end at 168.
    const Case Cases[] = {
        {"empty", [](auto& D) { D.clear(); }},
        {"cut in half", [](auto& D) { D.resize(D.size() / 2); }},
        {"last byte missing", [](auto& D) { D.pop_back(); }},
        {"root longer than the data", [](auto& D) { SetWord(D, RootAt, BlockEnd + 4); }},
        {"root shorter than its header", [](auto& D) { SetWord(D, RootAt, 4); }},
        {"root key without terminator", [](auto& D) { SetWord(D, RootAt, 20); }},
        {"fixed information past the root", [](auto& D) { SetWord(D, RootAt + 2, 400); }},
        {"child longer than its parent", [](auto& D) { SetWord(D, TableAt, VarFileInfoAt - TableAt + 8); }},
        {"grandchild past the data", [](auto& D) { SetWord(D, StringAt, 0xFFFF); }},
        {"string value past its block", [](auto& D) { SetWord(D, StringAt + 2, 100); }},
        {"child of zero length", [](auto& D) { SetWord(D, TranslationAt, 0); }},
        {"unknown block type", [](auto& D) { SetWord(D, StringFileInfoAt + 4, 7); }},
        {"not a version block", [](auto& D) { SetWord(D, RootAt + 6, 'X'); }},
    };
    for (const Case& C : Cases) {
        std::vector<std::uint8_t> Data = Good;
        C.Apply(Data);
        const TVersionBlock Block(Data);
        // All three kinds of query must come back empty for every damage.
        EXPECT_FALSE(Block.Fixed()) << C.Damage;
        EXPECT_TRUE(Block.Translations().empty()) << C.Damage;
        EXPECT_FALSE(Block.QueryString(CommentsPath)) << C.Damage;
    }
}

// The innermost "x" block is 12 bytes (6 header, 4 key, 2 padding), and each of the 40 wraps adds
// 12, so 41 levels take 492 bytes. The 40-byte root without a value brings the total to 532, which
// still fits in the length word. The expectation is that nothing is answered, not even the
// outermost x.
TEST(VersionBlock, NestingFarDeeperThanTheLayoutIsRefused) {
    // VS_VERSION_INFO > x > x > ... each block holding the next one.
    std::vector<std::uint8_t> Data = {12, 0, 0, 0, 1, 0, 'x', 0, 0, 0, 0, 0};
    for (int Level = 0; Level < 40; ++Level) {
        std::vector<std::uint8_t> Outer = {0, 0, 0, 0, 1, 0, 'x', 0, 0, 0, 0, 0};
        Outer.insert(Outer.end(), Data.begin(), Data.end());
        // The outer block's length is set only after the inner bytes are in, so each level covers
        // exactly what it holds.
        SetWord(Outer, 0, static_cast<std::uint16_t>(Outer.size()));
        Data = Outer;
    }
    std::vector<std::uint8_t> Root = {0, 0, 0, 0, 1, 0};
    for (const char C : std::string("VS_VERSION_INFO"))
        Root.insert(Root.end(), {static_cast<std::uint8_t>(C), 0});
    Root.insert(Root.end(), {0, 0, 0, 0}); // terminator and padding to 40
    Root.insert(Root.end(), Data.begin(), Data.end());
    SetWord(Root, 0, static_cast<std::uint16_t>(Root.size()));
    EXPECT_FALSE(TVersionBlock(Root).QueryString("\\x"));
}

// This test program carries a version block built by the build's generator, like the module does.
TEST(VersionBlock, ReadsTheBlockOfItsOwnFile) {
    // Asking for "InternalName" as the extra key makes ExtraValue repeat InternalName, and strings
    // the generator did not set come back as "".
    const TFileVersionInfomation Info = ReadFileVersionInfomation(ModuleFileName(), "InternalName");
    EXPECT_EQ(Info.Comments, PELLIMOR_CLASS_ID);
    EXPECT_EQ(Info.FileVersion, "2.121.0.18");
    EXPECT_EQ(Info.ProductVersion, "1.0.0.0");
    EXPECT_EQ(Info.InternalName, "Icon");
    EXPECT_EQ(Info.ExtraValue, "Icon");
    for (const std::string* Empty : {&Info.CompanyName, &Info.FileDescription, &Info.LegalCopyright,
                                     &Info.LegalTrademarks, &Info.OriginalFileName, &Info.ProductName})
        EXPECT_EQ(*Empty, "");
    TFixedFileInfo Fixed;
    // FixedFileInfo holds the raw fixed bytes, so they are copied into the struct to check its
    // fields.
    std::memcpy(&Fixed, Info.FixedFileInfo.data(), sizeof Fixed);
    EXPECT_EQ(Fixed.Signature, 0xFEEF04BDu);
    EXPECT_EQ(Fixed.FileVersionMS, 2u << 16 | 121u);
    EXPECT_EQ(Fixed.FileVersionLS, 18u);
    EXPECT_EQ(Fixed.ProductVersionMS, 2u << 16 | 121u);
    EXPECT_EQ(Fixed.ProductVersionLS, 18u);
    // An extra key the block lacks gives an empty ExtraValue.
    EXPECT_EQ(ReadFileVersionInfomation(ModuleFileName(), "NoSuchKey").ExtraValue, "");
}

// Copies of this program's file, each damaged in one place, give no section and no record.
TEST(VersionBlock, ADamagedElfFileGivesNothing) {
    TTempFolder Folder;
    const std::string Own = TTempFolder::Read(ModuleFileName());
    // The section as the reader finds it in the untouched file is the reference the intact copy
    // must match.
    const std::vector<std::uint8_t> Section = ReadElfSection(ModuleFileName(), ".veyl_version");
    ASSERT_FALSE(Section.empty());

    Elf64_Ehdr Header;
    std::memcpy(&Header, Own.data(), sizeof Header);
    // The section header of ".veyl_version", found the plain way for the damage below.
    const auto* Sections = reinterpret_cast<const Elf64_Shdr*>(Own.data() + Header.e_shoff);
    const char* Names = Own.data() + Sections[Header.e_shstrndx].sh_offset;
    std::size_t Target = 0;
    // The section table is walked by hand here so each damage below can patch one field of the
    // exact header.
    for (std::size_t I = 0; I < Header.e_shnum; ++I)
        if (std::strcmp(Names + Sections[I].sh_name, ".veyl_version") == 0) Target = I;
    // Index 0 is ELF's null section, so 0 means the section was not found.
    ASSERT_NE(Target, 0u);
    // The file offset of the target's section header, which the section damages patch.
    const std::size_t TargetHeader = Header.e_shoff + Target * sizeof(Elf64_Shdr);

    const auto Patch = [](std::string& File, std::size_t At, auto Value) {
        std::memcpy(File.data() + At, &Value, sizeof Value);
    };
    struct Case {
        const char* Damage;
        std::function<void(std::string&)> Apply;
    };
    const Case Cases[] = {
        {"intact copy", [](std::string&) {}},
        {"not ELF", [](std::string& F) { F[1] = 'X'; }},
        {"32-bit class", [](std::string& F) { F[EI_CLASS] = ELFCLASS32; }},
        {"big-endian", [](std::string& F) { F[EI_DATA] = ELFDATA2MSB; }},
        {"shorter than its header", [](std::string& F) { F.resize(40); }},
        {"section table past the end",
         [&](std::string& F) { Patch(F, offsetof(Elf64_Ehdr, e_shoff), std::uint64_t(F.size())); }},
        {"too many sections",
         [&](std::string& F) { Patch(F, offsetof(Elf64_Ehdr, e_shnum), std::uint16_t(0xFF00)); }},
        {"odd section header size",
         [&](std::string& F) { Patch(F, offsetof(Elf64_Ehdr, e_shentsize), std::uint16_t(40)); }},
        {"name table index out of range",
         [&](std::string& F) { Patch(F, offsetof(Elf64_Ehdr, e_shstrndx), std::uint16_t(Header.e_shnum)); }},
        {"cut before the section table", [&](std::string& F) { F.resize(Header.e_shoff + 10); }},
        {"name past the name table",
         [&](std::string& F) {
             // A name offset near 4 GiB lies far past the section-name table.
             Patch(F, TargetHeader + offsetof(Elf64_Shdr, sh_name), std::uint32_t(0xFFFFFFF0));
         }},
        {"section past the end",
         [&](std::string& F) {
             // The section starts inside the file but its bytes run off the end.
             Patch(F, TargetHeader + offsetof(Elf64_Shdr, sh_offset), std::uint64_t(F.size() - 8));
         }},
        {"section larger than the file",
         [&](std::string& F) { Patch(F, TargetHeader + offsetof(Elf64_Shdr, sh_size), ~std::uint64_t(0)); }},
        {"section without bytes in the file",
         [&](std::string& F) {
             // A section of type SHT_NOBITS has no bytes in the file, so the reader must give
             // nothing even though its offset and size look sound.
             Patch(F, TargetHeader + offsetof(Elf64_Shdr, sh_type), std::uint32_t(SHT_NOBITS));
         }},
    };
    for (const Case& C : Cases) {
        std::string Copy = Own;
        C.Apply(Copy);
        const std::string File = Folder.Write("copy", Copy);
        const bool Intact = std::string(C.Damage) == "intact copy";
        EXPECT_EQ(ReadElfSection(File, ".veyl_version"), Intact ? Section : std::vector<std::uint8_t>{})
            << C.Damage;
        EXPECT_EQ(ReadFileVersionInfomation(File).FileVersion, Intact ? "2.121.0.18" : "") << C.Damage;
    }
    // A missing file, a folder and a section name that is not present all give an empty result.
    EXPECT_TRUE(ReadElfSection(Folder.File("missing"), ".veyl_version").empty());
    EXPECT_TRUE(ReadElfSection(Folder.Path(), ".veyl_version").empty());
    EXPECT_TRUE(ReadElfSection(ModuleFileName(), ".no_such_section").empty());
}
