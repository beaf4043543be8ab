#include "resources/CorvinXmlDocument.h"

#include "base/GbkText.h"
#include "base/TextTrim.h"
#include "resources/CorvinXmlReader.h"

namespace {

// name="value" pairs; values are double-quoted and entity-decoded; a repeated name is ignored.
void ParseAttributes(std::string_view Text, TCorvinXmlNodeProps& Props) {
    for (auto Equal = Text.find('='); Equal != std::string_view::npos; Equal = Text.find('=')) {
        const std::string_view Name = Trim(Text.substr(0, Equal));
        Text = Trim(Text.substr(Equal + 1));
        if (!Text.starts_with('"')) RaiseXmlFormatError();
        const auto Close = Text.find('"', 1);
        if (Close == std::string_view::npos) RaiseXmlFormatError();
        Props.Add(GbkToUtf8(Name), GbkToUtf8(DecodeXmlEntities(Text.substr(1, Close - 1))));
        Text.remove_prefix(Close + 1);
    }
    if (!Trim(Text).empty()) RaiseXmlFormatError();
}

// Reads one token into Node and, for an opening tag, its children up to the matching closing tag.
// Returns the kind of the token, so that a closing token ends the caller's loop.
TXmlTokenKind ParseElement(TCorvinXmlReader& Reader, TCorvinXmlNode& Node, int Depth) {
    TXmlToken Token = Reader.ReadXmlToken();
    Node.SetName(GbkToUtf8(Token.Name));
    if (Token.Kind == TXmlTokenKind::Opening || Token.Kind == TXmlTokenKind::SelfClosing) {
        ParseAttributes(Token.Attributes, Node.Props());
        Node.SetNodeText(GbkToUtf8(DecodeXmlEntities(Token.Text)));
    }
    if (Token.Kind != TXmlTokenKind::Opening) return Token.Kind;
    if (Depth >= TCorvinXmlDocument::CMaxDepth) RaiseXmlFormatError();
    for (;;) {
        auto Child = std::make_unique<TCorvinXmlNode>();
        const TXmlTokenKind Kind = ParseElement(Reader, *Child, Depth + 1);
        if (Kind == TXmlTokenKind::Opening || Kind == TXmlTokenKind::SelfClosing) {
            Node.AddChild(std::move(Child));
        } else {
            if (!SameXmlName(Child->Name(), Node.Name())) RaiseXmlFormatError();
            return Token.Kind;
        }
    }
}

} // namespace

void TCorvinXmlDocument::LoadFromFile(const std::string& FileName) {
    TMemoryStream Stream;
    Stream.LoadFromFile(FileName);
    LoadFromStream(Stream);
}

void TCorvinXmlDocument::LoadFromStream(TMemoryStream& Stream) {
    FRoot.Clear();
    TCorvinXmlReader Reader(Stream);
    if (!Reader.ReadXmlToken().Name.starts_with("?xml")) RaiseXmlFormatError();
    ParseElement(Reader, FRoot, 0);
}
