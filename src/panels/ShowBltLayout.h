// The look of the bulletin banner and the layout of one text on it: the text is broken into lines that
// fit between the margins, where a line-end character (blank or punctuation) may overflow the right
// margin rather than start a line of its own; the lines are drawn centred, one line pitch apart, on a
// 24-bit banner of the background colour.
#pragma once

#include "resources/CorvinBitmap.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <vector>

struct TShowBltStyle {
    int Width = 789;              // banner width in pixels
    std::int32_t BackColor = 0;   // platform colour (red in the lowest byte): black
    std::int32_t FontColor = 255; // red
    int FontHeight = -25;         // the character height in pixels, written negative as the platform does
    bool Bold = true;
    int LeftMargin = 35, RightMargin = 35, TopMargin = 10, BottomMargin = 9;
    int LineAdjust = 8;           // line pitch = line adjust + character height
    std::uint8_t BackAlpha = 125; // opacity of the background pixels over the table
    std::uint8_t TextAlpha = 255; // opacity of every other pixel
};

// "宋体" at the style's character height, drawn without smoothing so that a pixel is either text or
// background.
QFont ShowBltFont(const TShowBltStyle& Style);
// Line adjust + character height, at least 1.
int ShowBltLinePitch(const TShowBltStyle& Style);
// The banner's height for a number of lines: lines x pitch + top margin + bottom margin - line adjust, at
// least 1.
int ShowBltHeight(const TShowBltStyle& Style, int LineCount);
// Space and "，。！？,.!?、".
bool IsShowBltLineEnd(char32_t Character);

// The lines of Text as the banner shows them: carriage returns and line feeds are skipped; a character
// joins the line while it fits before the right margin, a line-end character joins it anyway as long as it
// ends within the banner's width, any other character starts the next line. Lines are trimmed of blanks and
// control characters, empty ones are dropped. No more lines than a banner of MaxHeight pixels holds (at least
// one); none without width.
std::vector<QString> BreakShowBltText(const QString& Text, const TShowBltStyle& Style, int MaxHeight);
// The banner for Lines: the style's width, ShowBltHeight high, filled with the background colour, each line
// centred, the first at the top margin.
TCorvinBitmap DrawShowBlt(const std::vector<QString>& Lines, const TShowBltStyle& Style);
