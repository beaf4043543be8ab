/*
 * Splits a comma text in one forward scan. Each step skips blanks, then reads either a quoted item
 * through ExtractQuoted or a bare run up to a blank or comma, then takes at most one separating
 * comma.
 */
#include "resources/CommaText.h"

namespace {

bool IsSeparatorBlank(char C) {
    // Bytes above 127 are never blanks, whether char is signed or not.
    return C >= 1 && C <= 32;
}

// The quoted item at Pos (which holds the opening quote); Pos ends after the closing quote, or at the end.
std::string ExtractQuoted(std::string_view Text, std::size_t& Pos) {
    std::string Item;
    ++Pos;
    while (Pos < Text.size()) {
        if (Text[Pos] == '"') {
            // A doubled quote stands for one quote, so "a""b" gives a"b.
            if (Pos + 1 < Text.size() && Text[Pos + 1] == '"') {
                Item.push_back('"');
                Pos += 2;
                continue;
            }
            ++Pos;
            break;
        }
        Item.push_back(Text[Pos++]);
    }
    return Item;
}

} // namespace

std::vector<std::string> SplitCommaText(std::string_view Text) {
    // The text ends at its first zero character, if any.
    Text = Text.substr(0, Text.find('\0'));
    std::vector<std::string> Items;
    std::size_t Pos = 0;
    auto SkipBlanks = [&] {
        while (Pos < Text.size() && IsSeparatorBlank(Text[Pos]))
            ++Pos;
    };
    SkipBlanks();
    while (Pos < Text.size()) {
        if (Text[Pos] == '"') {
            Items.push_back(ExtractQuoted(Text, Pos));
        } else {
            const std::size_t Start = Pos;
            while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) > 32 && Text[Pos] != ',')
                ++Pos;
            Items.emplace_back(Text.substr(Start, Pos - Start));
        }
        SkipBlanks();
        if (Pos < Text.size() && Text[Pos] == ',') {
            // "a," gives a and an empty item; for "a,,b" the empty item comes from a bare run of
            // length 0 at the second comma.
            if (Pos + 1 == Text.size()) Items.emplace_back();
            ++Pos;
            SkipBlanks();
        }
    }
    return Items;
}
