/*
 * Converts between UTF-8 and UTF-16 one code point at a time. DecodeUtf8 reads one UTF-8 sequence
 * or yields U+FFFD, and Utf8ToUtf16 splits code points above U+FFFF into surrogate pairs.
 * Utf16ToUtf8 joins valid pairs back and hands each code point to EncodeUtf8.
 */
#include "platform/Utf16Text.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one character at Pos and advances Pos past it.
char32_t DecodeUtf8(std::string_view Text, std::size_t& Pos) {
    const auto Lead = static_cast<unsigned char>(Text[Pos++]);
    if (Lead < 0x80) return Lead;
    int Extra;
    char32_t Code;
    char32_t Minimum;
    if ((Lead & 0xE0) == 0xC0) {
        Extra = 1, Code = Lead & 0x1F, Minimum = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        Extra = 2, Code = Lead & 0x0F, Minimum = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        Extra = 3, Code = Lead & 0x07, Minimum = 0x10000;
    } else {
        // A stray continuation byte or a lead byte of 0xF8 and above uses up one byte and yields
        // U+FFFD.
        return Replacement;
    }
    for (int I = 0; I < Extra; ++I) {
        // A cut-short sequence stops before the first byte that is not a continuation byte, which
        // the next call decodes afresh.
        if (Pos >= Text.size() || (static_cast<unsigned char>(Text[Pos]) & 0xC0) != 0x80) return Replacement;
        Code = Code << 6 | (static_cast<unsigned char>(Text[Pos++]) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and surrogate
    // values.
    if (Code < Minimum || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return Replacement;
    return Code;
}

void EncodeUtf8(char32_t Code, std::string& Out) {
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | Code >> 6);
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += static_cast<char>(0xE0 | Code >> 12);
        Out += static_cast<char>(0x80 | (Code >> 6 & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | Code >> 18);
        Out += static_cast<char>(0x80 | (Code >> 12 & 0x3F));
        Out += static_cast<char>(0x80 | (Code >> 6 & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view Utf8) {
    std::u16string Out;
    for (std::size_t Pos = 0; Pos < Utf8.size();) {
        const char32_t Code = DecodeUtf8(Utf8, Pos);
        if (Code < 0x10000) {
            Out += static_cast<char16_t>(Code);
        } else {
            // For U+1F600, 0x1F600 - 0x10000 = 0xF600 gives high unit 0xD800 + 0x3D = 0xD83D and
            // low unit 0xDC00 + 0x200 = 0xDE00.
            Out += static_cast<char16_t>(0xD800 + ((Code - 0x10000) >> 10));
            Out += static_cast<char16_t>(0xDC00 + ((Code - 0x10000) & 0x3FF));
        }
    }
    return Out;
}

std::string Utf16ToUtf8(std::u16string_view Utf16) {
    std::string Out;
    for (std::size_t Pos = 0; Pos < Utf16.size(); ++Pos) {
        char32_t Code = Utf16[Pos];
        if (Code >= 0xD800 && Code <= 0xDBFF && Pos + 1 < Utf16.size() && Utf16[Pos + 1] >= 0xDC00 &&
            Utf16[Pos + 1] <= 0xDFFF) {
            Code = 0x10000 + ((Code - 0xD800) << 10) + (Utf16[++Pos] - 0xDC00);
        } else if (Code >= 0xD800 && Code <= 0xDFFF) {
            // A lone high or low surrogate becomes U+FFFD.
            Code = Replacement;
        }
        EncodeUtf8(Code, Out);
    }
    return Out;
}
