/*
 * Keeps the texts in a vector. Every change clears both validity flags, so IndexOf and IndexOfName
 * rebuild their hash from the whole list on their next call. Each hash is keyed by the text or by
 * its name, upper-cased when not case sensitive.
 */
#include "resources/PluginHashedStringList.h"

#include <stdexcept>

namespace {

std::string::size_type NameEnd(const std::string& Entry) {
    return Entry.find('=');
}

} // namespace

// An entry with no "=" gives an empty name; Strings raises std::out_of_range for a bad index.
std::string TPluginHashedStringList::Names(int Index) const {
    const std::string& Entry = Strings(Index);
    const auto End = NameEnd(Entry);
    return End == std::string::npos ? std::string() : Entry.substr(0, End);
}

int TPluginHashedStringList::Add(std::string Text) {
    FStrings.push_back(std::move(Text));
    Changed();
    return Count() - 1;
}

void TPluginHashedStringList::Put(int Index, std::string Text) {
    FStrings.at(Index) = std::move(Text);
    Changed();
}

void TPluginHashedStringList::Delete(int Index) {
    // Checked here because erase with an iterator does no bounds check.
    if (Index < 0 || Index >= Count()) throw std::out_of_range("string list index out of bounds");
    FStrings.erase(FStrings.begin() + Index);
    Changed();
}

void TPluginHashedStringList::Clear() {
    FStrings.clear();
    Changed();
}

void TPluginHashedStringList::Changed() {
    FValueHashValid = false;
    FNameHashValid = false;
}

// Only a to z are raised; bytes of multi-byte characters lie outside that range and stay as they
// are, so "abc=1" and "ABC=1" share a key.
std::string TPluginHashedStringList::HashKey(std::string Text) const {
    if (!FCaseSensitive)
        for (char& C : Text)
            if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

int TPluginHashedStringList::IndexOf(const std::string& Text) const {
    if (!FValueHashValid) {
        FValueHash.Clear();
        for (int I = 0; I < Count(); ++I)
            FValueHash.Add(HashKey(FStrings[I]), I);
        FValueHashValid = true;
    }
    return FValueHash.ValueOf(HashKey(Text));
}

int TPluginHashedStringList::IndexOfName(const std::string& Name) const {
    if (!FNameHashValid) {
        FNameHash.Clear();
        for (int I = 0; I < Count(); ++I) {
            const auto End = NameEnd(FStrings[I]);
            // Entries without "=" are left out of the name hash, while "=x" has the empty name, so
            // IndexOfName("") finds only entries that begin with "=".
            if (End != std::string::npos) FNameHash.Add(HashKey(FStrings[I].substr(0, End)), I);
        }
        FNameHashValid = true;
    }
    return FNameHash.ValueOf(HashKey(Name));
}
