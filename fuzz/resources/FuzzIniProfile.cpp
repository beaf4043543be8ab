// Fuzz target: the INI profile file. The first input byte picks the encoding (even: GBK, odd: UTF-8), the
// rest is the file, written to one scratch file and read through the profile API: every section and key
// of the first sections. The edits of a write are then made on the parsed document in memory, as TIniFile
// makes them before it replaces the file (the replacement, flushed to disk, would make each run a hundred
// times slower): a value set must read back from the document's new bytes, and an erased section must be
// gone from them.
#include "base/GbkText.h"
#include "common/FuzzCheck.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "resources/FuzzScratch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Bounds the work per input: every read of the profile API parses the whole file again.
constexpr std::size_t CProbedSections = 3;
constexpr std::size_t CProbedKeys = 3;

std::string SameBytes(std::string_view Text) {
    return std::string(Text);
}

// The document as TIniFile parses the file in that encoding.
TIniDocument Parse(std::string_view Bytes, TIniEncoding Encoding) {
    if (Encoding == TIniEncoding::Gbk) return TIniDocument(Bytes, GbkToUtf8, Utf8ToGbk);
    return TIniDocument(Bytes, SameBytes, SameBytes);
}

std::vector<std::string> FirstSections(const TIniFile& Ini) {
    std::vector<std::string> Sections = Ini.ReadSections();
    Sections.resize(std::min(Sections.size(), CProbedSections));
    for (const std::string& Section : Sections) {
        FuzzCheck(Ini.SectionExists(Section), "a listed section does not exist");
        std::vector<std::string> Keys = Ini.ReadSection(Section);
        Keys.resize(std::min(Keys.size(), CProbedKeys));
        for (const std::string& Key : Keys) {
            FuzzCheck(Ini.ValueExists(Section, Key), "a listed key has no value");
            Ini.ReadString(Section, Key, "");
            Ini.ReadInteger(Section, Key, -1);
        }
    }
    return Sections;
}

void Edit(std::string_view File, TIniEncoding Encoding, const std::vector<std::string>& Sections) {
    TIniDocument Document = Parse(File, Encoding);
    Document.Set("Fuzz", "Key", " value ");
    FuzzCheck(Parse(Document.Bytes(), Encoding).Find("Fuzz", "Key") == "value",
              "a written value does not read back");
    if (Sections.empty()) return;
    const std::string& First = Sections.front();
    const std::vector<std::string> Keys = Document.Keys(First);
    if (!Keys.empty()) Document.DeleteKey(First, Keys.front());
    Document.EraseSection(First);
    FuzzCheck(!Parse(Document.Bytes(), Encoding).HasSection(First), "an erased section is still there");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    static const std::string File = FuzzScratchPath("profile.ini");
    const TIniEncoding Encoding = Data[0] % 2 == 0 ? TIniEncoding::Gbk : TIniEncoding::Utf8;
    WriteFuzzScratchFile(File, Data + 1, Size - 1);
    const std::vector<std::string> Sections = FirstSections(TIniFile(File, Encoding));
    Edit(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1), Encoding, Sections);
    return 0;
}
