// Fuzz target: the XML reader. The input is an XML file (GBK); a document that loads is walked completely:
// names, texts, attributes, and each element's lookup of its first child by name.
#include "resources/CorvinXmlDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

void Walk(const TCorvinXmlNode& Node) {
    const TCorvinXmlNodeProps& Props = Node.Props();
    for (int I = 0; I < Props.Count(); ++I)
        Props.GetProp(Props.Items(I).Name);
    for (int I = 0; I < Node.ChildCount(); ++I) {
        const TCorvinXmlNode& Child = Node.Child(I);
        if (Child.Parent() != &Node || (I == 0 && Node.FindChild(Child.Name()) != &Child)) {
            std::fprintf(stderr, "XML document: a child is not linked to its parent\n");
            std::abort();
        }
        Walk(Child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TMemoryStream Stream(Data, Size);
    TCorvinXmlDocument Document;
    try {
        Document.LoadFromStream(Stream);
    } catch (const std::runtime_error&) {
        return 0; // "Invalid file format"
    }
    Walk(Document.Root());
    return 0;
}
