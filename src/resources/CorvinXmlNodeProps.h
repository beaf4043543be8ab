// The attributes of an XML element, in file order, with names unique without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// XML names (elements, attributes, closing tags) compare without regard to case.
bool SameXmlName(std::string_view A, std::string_view B);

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
    void Clear() { FItems.clear(); }

private:
    const TXmlNodeProp* Find(std::string_view Name) const;

    std::vector<TXmlNodeProp> FItems;
};
