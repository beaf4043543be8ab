/*
 * Splits a text at CR, CRLF or LF and keeps bytes from space upward except DEL, so UTF-8 bytes
 * pass, turns tabs into spaces and drops other control characters.
 */
#include "narration/TextLines.h"

std::vector<std::string> TextLines(std::string_view Text) {
    std::vector<std::string> Lines;
    if (Text.empty()) return Lines;
    Lines.emplace_back();
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '\r' || C == '\n') {
            // CRLF is one break: its LF is skipped.
            if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
            Lines.emplace_back();
        } else if (static_cast<unsigned char>(C) >= ' ' && C != 0x7F) {
            Lines.back() += C;
        } else if (C == '\t') {
            Lines.back() += ' ';
        }
    }
    if (Lines.size() > 1 && Lines.back().empty()) Lines.pop_back(); // the text ended with its break
    return Lines;
}
