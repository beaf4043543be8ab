/*
 * Parses GBK bytes, converted to UTF-8, into a list of section names and, in parallel, one hashed
 * list of "name=value" entries per section, both kept at the same index. Lookups go through the
 * section list's hash and then the entry list's name hash. Adding or erasing a section changes
 * both vectors together so their indexes stay aligned.
 */
#include "resources/PluginMemIniFile.h"

#include "base/GbkText.h"
#include "base/TextTrim.h"

namespace {

// Lines end at CR LF, at LF or at CR.
std::vector<std::string_view> SplitLines(std::string_view Text) {
    std::vector<std::string_view> Lines;
    while (!Text.empty()) {
        const auto End = Text.find_first_of("\r\n");
        Lines.push_back(Text.substr(0, End));
        if (End == std::string_view::npos) break;
        // CR LF counts as one break and a lone CR or LF as one, so "a\r\n\nb" gives "a", "", "b";
        // a final break adds no empty line because the loop stops on empty text.
        const std::size_t Next = Text.compare(End, 2, "\r\n") == 0 ? End + 2 : End + 1;
        Text.remove_prefix(Next);
    }
    return Lines;
}

} // namespace

TPluginMemIniFile::TPluginMemIniFile(TMemoryStream* Stream) {
    if (Stream) LoadText(GbkToUtf8(Stream->View()));
}

void TPluginMemIniFile::LoadText(std::string_view Text) {
    TPluginHashedStringList* Current = nullptr;
    for (const std::string_view Raw : SplitLines(Text)) {
        const std::string_view Line = Trim(Raw);
        // Lines that are blank or start with ";" after trimming are skipped.
        if (Line.empty() || Line.front() == ';') continue;
        // A line "[...]" starts a section named by its trimmed inside; a repeated name appends
        // another section of that name rather than reusing the earlier one.
        if (Line.size() >= 2 && Line.front() == '[' && Line.back() == ']') {
            Current = FSectionEntries[AddSection(std::string(Trim(Line.substr(1, Line.size() - 2))))].get();
        } else if (Current) {
            // Spaces around the first "=" are trimmed, so " key = value " is stored as
            // "key=value", which lets ReadString cut at Key.size() + 1.
            const auto Equal = Line.find('=');
            if (Equal == std::string_view::npos)
                Current->Add(std::string(Line));
            else
                Current->Add(std::string(Trim(Line.substr(0, Equal))) + "=" +
                             std::string(Trim(Line.substr(Equal + 1))));
        }
    }
}

int TPluginMemIniFile::AddSection(const std::string& Name) {
    // The entry list is pushed before the name so both vectors grow together, and it takes the
    // section list's case rule.
    FSectionEntries.push_back(std::make_unique<TPluginHashedStringList>(FSections.CaseSensitive()));
    return FSections.Add(Name);
}

const TPluginHashedStringList* TPluginMemIniFile::FindSection(const std::string& Section) const {
    const int Index = FSections.IndexOf(Section);
    return Index < 0 ? nullptr : FSectionEntries[Index].get();
}

std::string TPluginMemIniFile::ReadString(const std::string& Section, const std::string& Key,
                                          const std::string& Default) const {
    const TPluginHashedStringList* Entries = FindSection(Section);
    if (!Entries) return Default;
    const int Index = Entries->IndexOfName(Key);
    if (Index < 0) return Default;
    // The value starts after the key and its "="; the stored name has the length of Key because
    // matching only folds ASCII case.
    return Entries->Strings(Index).substr(Key.size() + 1);
}

void TPluginMemIniFile::WriteString(const std::string& Section, const std::string& Key,
                                    const std::string& Value) {
    int SectionIndex = FSections.IndexOf(Section);
    if (SectionIndex < 0) SectionIndex = AddSection(Section);
    TPluginHashedStringList& Entries = *FSectionEntries[SectionIndex];
    // Key and Value are stored as given, without the trimming LoadText applies.
    std::string Entry = Key + "=" + Value;
    const int Index = Entries.IndexOfName(Key);
    if (Index >= 0)
        Entries.Put(Index, std::move(Entry));
    else
        Entries.Add(std::move(Entry));
}

std::vector<std::string> TPluginMemIniFile::ReadSection(const std::string& Section) const {
    std::vector<std::string> Names;
    if (const TPluginHashedStringList* Entries = FindSection(Section))
        for (int I = 0; I < Entries->Count(); ++I)
            Names.push_back(Entries->Names(I));
    return Names;
}

std::vector<std::string> TPluginMemIniFile::ReadSections() const {
    return FSections.Items();
}

std::vector<std::string> TPluginMemIniFile::ReadSectionValues(const std::string& Section) const {
    const TPluginHashedStringList* Entries = FindSection(Section);
    return Entries ? Entries->Items() : std::vector<std::string>();
}

void TPluginMemIniFile::EraseSection(const std::string& Section) {
    const int Index = FSections.IndexOf(Section);
    if (Index < 0) return;
    // The entry list is erased at the same index before the name, keeping the two vectors aligned.
    FSectionEntries.erase(FSectionEntries.begin() + Index);
    FSections.Delete(Index);
}

void TPluginMemIniFile::DeleteKey(const std::string& Section, const std::string& Key) {
    const int SectionIndex = FSections.IndexOf(Section);
    if (SectionIndex < 0) return;
    TPluginHashedStringList& Entries = *FSectionEntries[SectionIndex];
    const int Index = Entries.IndexOfName(Key);
    // Only the entry the name hash returns is removed; other entries with the same name stay.
    if (Index >= 0) Entries.Delete(Index);
}
