/*
 * Holds an element's attributes in a vector in the order added, plus a hash map from each name's
 * case-folded key to its index in that vector. Add, Find and GetProp all go through XmlNameKey, so
 * "Href" and "HREF" are one name and the first one added wins.
 */
#include "resources/CorvinXmlNodeProps.h"

#include <QList>
#include <QString>

bool SameXmlName(std::string_view A, std::string_view B) {
    return XmlNameKey(A) == XmlNameKey(B);
}

// Case-insensitive comparison in Qt folds each character on its own; the key does the same.
std::u32string XmlNameKey(std::string_view Name) {
    const QList<uint> Characters =
        QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())).toUcs4();
    std::u32string Key;
    Key.reserve(static_cast<std::size_t>(Characters.size()));
    for (const uint Character : Characters)
        Key.push_back(QChar::toCaseFolded(static_cast<char32_t>(Character)));
    return Key;
}

const TXmlNodeProp* TCorvinXmlNodeProps::Find(std::string_view Name) const {
    const auto Found = FIndex.find(XmlNameKey(Name));
    return Found == FIndex.end() ? nullptr : &FItems[Found->second];
}

bool TCorvinXmlNodeProps::Add(std::string Name, std::string Value) {
    // The map entry is claimed first: if the key already exists, try_emplace changes nothing and
    // no item is appended, which keeps the vector and the map in step.
    if (!FIndex.try_emplace(XmlNameKey(Name), FItems.size()).second) return false;
    FItems.push_back(TXmlNodeProp{std::move(Name), std::move(Value)});
    return true;
}

std::string TCorvinXmlNodeProps::GetProp(std::string_view Name) const {
    const TXmlNodeProp* Prop = Find(Name);
    return Prop ? Prop->Value : std::string();
}

void TCorvinXmlNodeProps::Clear() {
    FItems.clear();
    FIndex.clear();
}
