/*
 * Holds INI text as a list of lines, each keeping its encoded raw bytes next to its parsed kind,
 * name and value. Bytes writes the lines back, so untouched lines come back byte for byte. Lines
 * are decoded by FDecode only for parsing, and new lines are built from text and encoded by
 * FEncode. Section and key names match without regard to ASCII case, and the first match wins.
 * Sections and Keys list each name once; Set edits or inserts one line, while EraseSection and
 * DeleteKey remove every duplicate.
 */
#include "platform/IniDocument.h"

#include "base/TextTrim.h"

#include <algorithm>

namespace {

char LowerAscii(char C) {
    // Only ASCII letters are folded; other bytes, including those of multi-byte characters, must
    // match exactly.
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool SameName(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                              [](char X, char Y) { return LowerAscii(X) == LowerAscii(Y); });
}

std::string_view Unquote(std::string_view Value) {
    // Quotes are stripped only when the same quote opens and closes: "\"a\"" gives a, while "'a\""
    // and a lone quote stay as they are.
    if (Value.size() >= 2 && (Value.front() == '"' || Value.front() == '\'') && Value.back() == Value.front())
        return Value.substr(1, Value.size() - 2);
    return Value;
}

// A line break inside a name or value would start a line of its own (a forged key or section).
std::string OneLine(std::string_view Text) {
    // Each CR or LF becomes a space, so "a\nb" is stored as "a b".
    std::string Line(Text);
    std::replace_if(
        Line.begin(), Line.end(), [](char C) { return C == '\r' || C == '\n'; }, ' ');
    return Line;
}

} // namespace

TIniDocument::TIniDocument(std::string_view Bytes, TDecode Decode, TEncode Encode)
    : FDecode(Decode), FEncode(Encode) {
    bool First = true;
    while (!Bytes.empty()) {
        const std::size_t Break = Bytes.find('\n');
        std::string_view Raw = Bytes.substr(0, Break);
        // A last line without a newline is taken whole, and a final newline adds no empty line:
        // "a\nb\n" gives two lines.
        Bytes.remove_prefix(Break == std::string_view::npos ? Bytes.size() : Break + 1);
        if (!Raw.empty() && Raw.back() == '\r') {
            Raw.remove_suffix(1);
            // Only the first line decides whether every line is written back with CRLF.
            if (First) FLineEnd = "\r\n";
        }
        First = false;
        TLine Line = ParseLine(FDecode(Raw));
        // Raw keeps the undecoded bytes without the CR, and Bytes writes it back as it was read.
        Line.Raw = Raw;
        FLines.push_back(std::move(Line));
    }
}

TIniDocument::TLine TIniDocument::ParseLine(std::string_view Text) {
    TLine Line;
    const std::string_view Body = TrimBlanks(Text);
    // Blank lines and ';' comments keep the default kind, so lookups skip them.
    if (Body.empty() || Body.front() == ';') return Line;
    if (Body.front() == '[') {
        const std::size_t Close = Body.find(']');
        Line.Kind = TLineKind::Section;
        // The name lies between '[' and the first ']', and text after ']' is ignored: "[ Net ] x"
        // gives "Net". With no ']', the rest of the line is the name.
        Line.Name =
            TrimBlanks(Body.substr(1, Close == std::string_view::npos ? std::string_view::npos : Close - 1));
        return Line;
    }
    const std::size_t Equals = Body.find('=');
    // A line with no '=', or with nothing but blanks before it, is not a key line.
    if (Equals == std::string_view::npos || TrimBlanks(Body.substr(0, Equals)).empty()) return Line;
    Line.Kind = TLineKind::Value;
    Line.Name = TrimBlanks(Body.substr(0, Equals));
    // Only the first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
    Line.Value = TrimBlanks(Body.substr(Equals + 1));
    return Line;
}

TIniDocument::TLine TIniDocument::MakeLine(std::string_view Text) const {
    TLine Line = ParseLine(Text);
    Line.Raw = FEncode(Text);
    return Line;
}

std::string TIniDocument::Bytes() const {
    std::string Bytes;
    for (const TLine& Line : FLines)
        Bytes += Line.Raw + FLineEnd;
    return Bytes;
}

std::size_t TIniDocument::FindSection(std::string_view Section) const {
    for (std::size_t I = 0; I < FLines.size(); ++I)
        if (FLines[I].Kind == TLineKind::Section && SameName(FLines[I].Name, Section)) return I;
    return npos;
}

// Returns the index of the next section header, or the line count. Keys above the first header
// belong to no section and are never found.
std::size_t TIniDocument::SectionEnd(std::size_t Header) const {
    std::size_t I = Header + 1;
    while (I < FLines.size() && FLines[I].Kind != TLineKind::Section)
        ++I;
    return I;
}

std::size_t TIniDocument::FindKey(std::size_t Header, std::string_view Key) const {
    if (Header == npos) return npos;
    const std::size_t End = SectionEnd(Header);
    for (std::size_t I = Header + 1; I < End; ++I)
        if (FLines[I].Kind == TLineKind::Value && SameName(FLines[I].Name, Key)) return I;
    return npos;
}

std::optional<std::string> TIniDocument::Find(std::string_view Section, std::string_view Key) const {
    const std::size_t At = FindKey(FindSection(Section), Key);
    if (At == npos) return std::nullopt;
    // Quotes are removed on reading, but Set writes a value exactly as given.
    return std::string(Unquote(FLines[At].Value));
}

std::vector<std::string> TIniDocument::Sections() const {
    std::vector<std::string> Names;
    for (std::size_t I = 0; I < FLines.size(); ++I)
        if (FLines[I].Kind == TLineKind::Section && FindSection(FLines[I].Name) == I)
            Names.push_back(FLines[I].Name);
    return Names;
}

std::vector<std::string> TIniDocument::Keys(std::string_view Section) const {
    std::vector<std::string> Names;
    const std::size_t Header = FindSection(Section);
    if (Header == npos) return Names;
    const std::size_t End = SectionEnd(Header);
    for (std::size_t I = Header + 1; I < End; ++I)
        if (FLines[I].Kind == TLineKind::Value && FindKey(Header, FLines[I].Name) == I)
            Names.push_back(FLines[I].Name);
    return Names;
}

void TIniDocument::Set(std::string_view Section, std::string_view Key, std::string_view Value) {
    const std::string SectionName = OneLine(Section);
    const std::string KeyName = OneLine(Key);
    const std::string Text = OneLine(Value);
    const std::size_t Header = FindSection(SectionName);
    if (Header == npos) {
        // A blank line separates the new section unless the document is empty or already ends in a
        // blank line.
        if (!FLines.empty() && !TrimBlanks(FLines.back().Raw).empty()) FLines.push_back(MakeLine(""));
        FLines.push_back(MakeLine("[" + SectionName + "]"));
        FLines.push_back(MakeLine(KeyName + "=" + Text));
        return;
    }
    const std::size_t At = FindKey(Header, KeyName);
    if (At != npos) {
        // The key keeps its existing spelling, but the line is rebuilt as "Name=Text", dropping
        // its old spacing.
        FLines[At] = MakeLine(FLines[At].Name + "=" + Text);
        return;
    }
    // After the section's last key, so that blank lines and comments before the next section stay there.
    std::size_t Insert = Header + 1;
    // Example: header at 3, keys at 4 and 5, a comment at 6, a blank line at 7 and the next header
    // at 8 give Insert 6; an empty section inserts right after its header.
    for (std::size_t I = Header + 1; I < SectionEnd(Header); ++I)
        if (FLines[I].Kind == TLineKind::Value) Insert = I + 1;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(Insert), MakeLine(KeyName + "=" + Text));
}

bool TIniDocument::EraseSection(std::string_view Section) {
    bool Erased = false;
    // The search repeats until no section of that name is left; each pass removes one header
    // together with the lines up to the next header.
    for (std::size_t Header; (Header = FindSection(Section)) != npos; Erased = true)
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(Header),
                     FLines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(Header)));
    return Erased;
}

bool TIniDocument::DeleteKey(std::string_view Section, std::string_view Key) {
    const std::size_t Header = FindSection(Section);
    bool Deleted = false;
    // Only keys in the first section of that name are deleted, and all duplicates of the key go;
    // with no such section, FindKey returns npos and nothing is deleted.
    for (std::size_t At; (At = FindKey(Header, Key)) != npos; Deleted = true)
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(At));
    return Deleted;
}
