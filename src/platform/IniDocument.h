// The lines of an INI profile file, parsed for lookups and edited in place. Lines keep their bytes as
// read; only lines an edit touches are encoded anew. Names match without regard to ASCII case; the first
// section of a name, and the first key of a name within it, are the ones that count.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniDocument {
public:
    enum class TLineKind { Other, Section, Value };
    struct TLine {
        std::string Raw; // the bytes on disk, without the line break
        TLineKind Kind = TLineKind::Other;
        std::string Name;  // section name or key, blanks trimmed (UTF-8)
        std::string Value; // value, blanks trimmed, quotes kept (UTF-8)
    };

    // Decode turns one line's bytes into UTF-8, Encode turns UTF-8 into bytes.
    using TDecode = std::string (*)(std::string_view);
    using TEncode = std::string (*)(std::string_view);

    TIniDocument(std::string_view Bytes, TDecode Decode, TEncode Encode);
    std::string Bytes() const;

    // The value with one pair of surrounding quotes removed.
    std::optional<std::string> Find(std::string_view Section, std::string_view Key) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view Section) const;
    bool HasSection(std::string_view Section) const { return FindSection(Section) != npos; }

    void Set(std::string_view Section, std::string_view Key, std::string_view Value);
    // False when there was nothing to remove.
    bool EraseSection(std::string_view Section);
    bool DeleteKey(std::string_view Section, std::string_view Key);

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t FindSection(std::string_view Section) const;
    std::size_t SectionEnd(std::size_t Header) const;
    std::size_t FindKey(std::size_t Header, std::string_view Key) const;
    static TLine ParseLine(std::string_view Text); // everything but Raw
    TLine MakeLine(std::string_view Text) const;

    std::vector<TLine> FLines;
    TDecode FDecode;
    TEncode FEncode;
    std::string FLineEnd = "\n";
};
