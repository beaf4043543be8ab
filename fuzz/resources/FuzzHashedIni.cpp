// Fuzz target: the hashed INI store. The input is an INI file (GBK) as the picture layout arrives from a
// pack. The target lists the sections and keys, reads every entry of the first sections, then edits them:
// a written value must read back at once; deleting keys and erasing sections must leave a usable store.
#include "common/FuzzCheck.h"
#include "resources/PluginMemIniFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Bounds the work per input: every edit rebuilds a hash of the section.
constexpr std::size_t CProbedSections = 8;
constexpr std::size_t CProbedKeys = 8;

void ReadSectionEntries(const TPluginMemIniFile& Ini, const std::string& Section) {
    for (const std::string& Key : Ini.ReadSection(Section))
        Ini.ReadString(Section, Key, "");
    Ini.ReadSectionValues(Section);
}

void EditSection(TPluginMemIniFile& Ini, const std::string& Section) {
    std::vector<std::string> Keys = Ini.ReadSection(Section);
    Keys.resize(std::min(Keys.size(), CProbedKeys));
    for (const std::string& Key : Keys) {
        Ini.WriteString(Section, Key, "written");
        FuzzCheck(Ini.ReadString(Section, Key, "") == "written", "a written value does not read back");
    }
    for (const std::string& Key : Keys)
        Ini.DeleteKey(Section, Key);
    ReadSectionEntries(Ini, Section);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TMemoryStream Stream(Data, Size);
    TPluginMemIniFile Ini(&Stream);
    std::vector<std::string> Sections = Ini.ReadSections();
    Sections.resize(std::min(Sections.size(), CProbedSections));
    for (const std::string& Section : Sections)
        ReadSectionEntries(Ini, Section);
    for (const std::string& Section : Sections)
        EditSection(Ini, Section);
    for (const std::string& Section : Sections)
        Ini.EraseSection(Section);
    Ini.WriteString("Fuzz", "Key", "value");
    FuzzCheck(Ini.ReadString("Fuzz", "Key", "") == "value", "a new section does not read back");
    return 0;
}
