/*
 * Turns a byte stream into tags: ReadXmlToken runs a small state machine over bytes fetched
 * through PeekByte and SkipByte, gathering the inside of one tag and the text after it, and
 * ClassifyTag splits that into kind, name, attributes and trimmed text. The destructor puts the
 * stream back where reading began. DecodeXmlEntities stands apart and works on any text.
 */
#include "resources/CorvinXmlReader.h"

#include "base/TextTrim.h"
#include "resources/IntegerText.h"

#include <stdexcept>

namespace {

// The trailing slash is tested first, so "br/" is self-closing named "br"; a closing tag keeps
// only its name, and an empty tag returns the Empty default.
TXmlToken ClassifyTag(std::string_view Tag, std::string_view Text) {
    TXmlToken Token;
    Tag = Trim(Tag);
    if (Tag.ends_with('/')) {
        Token.Kind = TXmlTokenKind::SelfClosing;
        Tag.remove_suffix(1);
    } else if (Tag.starts_with('/')) {
        Token.Kind = TXmlTokenKind::Closing;
        Token.Name = Trim(Tag.substr(1));
        return Token;
    } else if (Tag.empty()) {
        return Token;
    } else {
        Token.Kind = TXmlTokenKind::Opening;
    }
    // The name ends at the first blank or tab: "img src=a.png/" gives name "img" and attributes
    // "src=a.png".
    const auto NameEnd = Tag.find_first_of(" \t");
    Token.Name = Tag.substr(0, NameEnd);
    if (NameEnd != std::string_view::npos) Token.Attributes = Trim(Tag.substr(NameEnd));
    Token.Text = Trim(Text);
    return Token;
}

} // namespace

void RaiseXmlFormatError() {
    throw std::runtime_error("Invalid file format");
}

std::string DecodeXmlEntities(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    std::size_t I = 0;
    while (I < Text.size()) {
        const std::string_view Rest = Text.substr(I + 1);
        if (Text[I] != '&') {
            Out.push_back(Text[I++]);
        } else if (Rest.starts_with("gt;")) {
            Out.push_back('>');
            I += 4;
        } else if (Rest.starts_with("lt;")) {
            Out.push_back('<');
            I += 4;
        } else if (Rest.starts_with("quot;")) {
            Out.push_back('"');
            I += 6;
        } else if (Rest.starts_with('#') && Rest.find(';') != std::string_view::npos) {
            const std::size_t End = Rest.find(';');
            const auto Code = TryStrToInt(Rest.substr(1, End - 1));
            if (!Code || *Code < 0 || *Code > 255) RaiseXmlFormatError();
            Out.push_back(static_cast<char>(*Code));
            I += End + 2;
        } else {
            Out.push_back(Text[I++]);
        }
    }
    return Out;
}

TCorvinXmlReader::TCorvinXmlReader(TMemoryStream& Stream)
    : FStream(Stream), FStartPosition(Stream.Position()) {}

TCorvinXmlReader::~TCorvinXmlReader() {
    FStream.SetPosition(FStartPosition);
}

// Refills only when every buffered byte is consumed; an empty refill reports the end, and the next
// call tries again.
int TCorvinXmlReader::PeekByte() {
    if (FBufferPos == FBufferLength) {
        FBufferLength = FStream.Read(FBuffer.data(), FBuffer.size());
        FBufferPos = 0;
        if (FBufferLength == 0) return -1;
    }
    return static_cast<unsigned char>(FBuffer[FBufferPos]);
}

TXmlToken TCorvinXmlReader::ReadXmlToken() {
    enum class TState { OutsideTag, InTag, InComment, InText } State = TState::OutsideTag;
    std::string Tag;
    std::string Text;
    int Dashes = 0;
    for (int C = PeekByte(); C >= 0; C = PeekByte()) {
        // The '<' stays unread, so the next call starts with it.
        if (State == TState::InText && C == '<') break; // the next token's tag
        SkipByte();
        switch (State) {
        case TState::OutsideTag:
            if (C == '<') State = TState::InTag;
            break;
        case TState::InTag:
            if (C == '>') {
                State = TState::InText;
            } else if (C == '<') {
                RaiseXmlFormatError();
            } else {
                Tag.push_back(static_cast<char>(C));
                if (Tag == "!--") {
                    Tag.clear();
                    Dashes = 0;
                    State = TState::InComment;
                }
            }
            break;
        case TState::InComment:
            // The dash count is checked before it is updated, so the '>' of "-->" sees two dashes.
            if (C == '>' && Dashes >= 2) State = TState::OutsideTag;
            Dashes = C == '-' ? Dashes + 1 : 0;
            break;
        case TState::InText:
            Text.push_back(static_cast<char>(C));
            break;
        }
    }
    // Ending outside a tag or inside a comment is not an error; with nothing collected,
    // ClassifyTag returns an Empty token.
    if (State == TState::InTag) RaiseXmlFormatError();
    return ClassifyTag(Tag, Text);
}
