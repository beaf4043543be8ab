// What a chat line shows, taken apart: plain text, emoticon codes that become pictures, and web addresses
// that become links. Any text is safe here: it is only ever shown as text, never read as markup.
//
// An address is "http://" or "https://" (the scheme in any case) with at least one character after it, and
// runs on over the printable ASCII characters that addresses are written with; it stops at a blank, a
// control or non-ASCII character, a double quote, "<", ">", "\", "^", "`", "{", "|" or "}", and trailing
// ".", ",", ";", ":", "!" and "?" are left out of it. Emoticon codes inside an address stay part of it.
#pragma once

#include <QString>

#include <vector>

struct TChatRun {
    enum class TKind { Text, Emoticon, Link };
    TKind Kind = TKind::Text;
    QString Text;      // the text shown (the code of an emoticon, the address of a link)
    int Emoticon = -1; // the emoticon's index
};

constexpr qsizetype MaxShownLength = 4000;

// A line's characters the view may safely hold: CR LF and a lone CR become line breaks, a tab becomes a
// blank, and the other control characters, the characters the text view gives a meaning of its own
// (object, paragraph and frame marks) and the direction overrides each become U+FFFD. A line longer than
// MaxShownLength is cut there and ends with "…".
QString ShownChatText(const QString& Line);

// The runs of a line (already made safe by ShownChatText); only the codes of emoticons below
// EmoticonCount become emoticons.
std::vector<TChatRun> ChatLineRuns(const QString& Line, int EmoticonCount);
