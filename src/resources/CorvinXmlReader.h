// The token reader under the XML document: reads a stream byte by byte through a 4096-byte buffer and
// returns one tag at a time with the text that follows it. Comments are skipped. Texts are the file's
// bytes (GBK); the document converts them.
#pragma once

#include "resources/MemoryStream.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

enum class TXmlTokenKind { Opening, SelfClosing, Closing, Empty };

struct TXmlToken {
    TXmlTokenKind Kind = TXmlTokenKind::Empty;
    std::string Name;       // for closing tokens the name after "/"
    std::string Attributes; // opening and self-closing tokens: the trimmed text after the name
    std::string Text;       // opening and self-closing tokens: the trimmed text up to the next tag
};

// Raises the reader's one error, "Invalid file format".
[[noreturn]] void RaiseXmlFormatError();

// Replaces "&gt;", "&lt;", "&quot;" and "&#N;" (N from 0 to 255: that byte) from left to right; every other
// entity, "&amp;" included, stays as it is. A numeric entity that is not a number from 0 to 255 raises
// "Invalid file format".
std::string DecodeXmlEntities(std::string_view Text);

class TCorvinXmlReader {
public:
    // Reads from the stream's position to its end.
    explicit TCorvinXmlReader(TMemoryStream& Stream);
    // Puts the stream back at the position where reading started.
    ~TCorvinXmlReader();
    TCorvinXmlReader(const TCorvinXmlReader&) = delete;
    TCorvinXmlReader& operator=(const TCorvinXmlReader&) = delete;

    // The next tag. Raises "Invalid file format" for a "<" inside a tag and for a stream that ends inside a
    // tag; the end of the stream elsewhere gives an empty token.
    TXmlToken ReadXmlToken();

private:
    int PeekByte(); // -1 at the end of the stream
    void SkipByte() { ++FBufferPos; }

    TMemoryStream& FStream;
    std::size_t FStartPosition;
    std::array<char, 4096> FBuffer{};
    std::size_t FBufferPos = 0;
    std::size_t FBufferLength = 0;
};
