// An INI file held in memory, parsed from a stream (the picture layout inside the resource pack). Sections
// and keys match without regard to ASCII case; a later section or key of the same name hides an earlier
// one. Changes stay in memory. The stream's bytes are GBK; every text here is UTF-8.
#pragma once

#include "resources/MemoryStream.h"
#include "resources/PluginHashedStringList.h"

#include <memory>
#include <string>
#include <vector>

class TPluginMemIniFile {
public:
    // Loads the whole stream (from its start; its position is kept). A null stream leaves the store empty.
    explicit TPluginMemIniFile(TMemoryStream* Stream);

    // The text after "Key=" of the entry, or Default when the section or the key is absent.
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    // Replaces the entry or appends it, appending the section when it is new.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);

    // The name of every entry in order ("" for an entry without "="); empty for an absent section.
    std::vector<std::string> ReadSection(const std::string& Section) const;
    std::vector<std::string> ReadSections() const;
    // The entries of the section ("name=value" texts) in order.
    std::vector<std::string> ReadSectionValues(const std::string& Section) const;
    void EraseSection(const std::string& Section);
    void DeleteKey(const std::string& Section, const std::string& Key);

private:
    void LoadText(std::string_view Text);
    int AddSection(const std::string& Name);
    const TPluginHashedStringList* FindSection(const std::string& Section) const;

    TPluginHashedStringList FSections;
    std::vector<std::unique_ptr<TPluginHashedStringList>> FSectionEntries; // one per entry of FSections
};
