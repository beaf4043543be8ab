#include "resources/CorvinXmlNodeProps.h"

#include <QString>

bool SameXmlName(std::string_view A, std::string_view B) {
    return QString::fromUtf8(A.data(), static_cast<qsizetype>(A.size()))
               .compare(QString::fromUtf8(B.data(), static_cast<qsizetype>(B.size())), Qt::CaseInsensitive) ==
           0;
}

const TXmlNodeProp* TCorvinXmlNodeProps::Find(std::string_view Name) const {
    for (const TXmlNodeProp& Prop : FItems)
        if (SameXmlName(Prop.Name, Name)) return &Prop;
    return nullptr;
}

bool TCorvinXmlNodeProps::Add(std::string Name, std::string Value) {
    if (Find(Name)) return false;
    FItems.push_back(TXmlNodeProp{std::move(Name), std::move(Value)});
    return true;
}

std::string TCorvinXmlNodeProps::GetProp(std::string_view Name) const {
    const TXmlNodeProp* Prop = Find(Name);
    return Prop ? Prop->Value : std::string();
}
