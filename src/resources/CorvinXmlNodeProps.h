// The attributes of an XML element, in file order, with names unique without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// XML names (elements, attributes, closing tags) compare without regard to case.
bool SameXmlName(std::string_view A, std::string_view B);
// The name with every character case-folded: two names are the same exactly when their keys are equal.
std::u32string XmlNameKey(std::string_view Name);

struct TXmlNodeProp {
    std::string Name;
    std::string Value;
};

class TCorvinXmlNodeProps {
public:
    // Appends the attribute; a name already present keeps its first value and false is returned.
    bool Add(std::string Name, std::string Value);
    // The value, or the empty text when there is no such attribute.
    std::string GetProp(std::string_view Name) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    const TXmlNodeProp& Items(int Index) const { return FItems.at(Index); }
    void Clear();

private:
    const TXmlNodeProp* Find(std::string_view Name) const;

    std::vector<TXmlNodeProp> FItems;
    // Index in FItems by XmlNameKey, so that an element with many attributes loads in linear time.
    std::unordered_map<std::u32string, std::size_t> FIndex;
};
