// An ordered list of texts whose IndexOf and IndexOfName answer through hashes of 256 buckets. The hashes
// are rebuilt lazily on the first lookup after a change, so a batch of changes costs one rebuild. Without
// case sensitivity (the default) keys are compared with ASCII letters upper-cased; other characters, the
// Chinese ones included, compare as they are. Of several equal keys the one with the highest index is found.
#pragma once

#include "resources/StringHash.h"

#include <string>
#include <vector>

class TPluginHashedStringList {
public:
    explicit TPluginHashedStringList(bool CaseSensitive = false) : FCaseSensitive(CaseSensitive) {}

    int Count() const { return static_cast<int>(FStrings.size()); }
    const std::string& Strings(int Index) const { return FStrings.at(Index); }
    const std::vector<std::string>& Items() const { return FStrings; }
    // The text before the first "="; empty for an entry without "=".
    std::string Names(int Index) const;
    bool CaseSensitive() const { return FCaseSensitive; }

    int Add(std::string Text);
    void Put(int Index, std::string Text);
    void Delete(int Index);
    void Clear();

    // Index of the entry equal to Text, or -1.
    int IndexOf(const std::string& Text) const;
    // Index of the entry whose name (the text before its first "=") equals Name, or -1.
    int IndexOfName(const std::string& Name) const;

private:
    void Changed();
    std::string HashKey(std::string Text) const;

    bool FCaseSensitive;
    std::vector<std::string> FStrings;
    mutable TStringHash FValueHash;
    mutable TStringHash FNameHash;
    mutable bool FValueHashValid = false;
    mutable bool FNameHashValid = false;
};
