/*
 * Measures, breaks and draws bulletin banner text with one font made from the style.
 * BreakShowBltText inverts ShowBltHeight's formula. Lines broken for a height therefore give a
 * banner no higher than that height, as long as the height holds at least one line.
 */
#include "panels/ShowBltLayout.h"

#include "controls/PlatformColor.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

int CharacterHeight(const TShowBltStyle& Style) {
    // A style height of -25 gives 25 pixels; 0 gives 1.
    return std::max(1, std::abs(Style.FontHeight));
}

// Blanks and control characters off both ends.
QString TrimLine(const QString& Line) {
    qsizetype First = 0, Last = Line.size();
    while (First < Last && Line[First].unicode() <= u' ')
        ++First;
    while (Last > First && Line[Last - 1].unicode() <= u' ')
        --Last;
    return Line.mid(First, Last - First);
}

} // namespace

QFont ShowBltFont(const TShowBltStyle& Style) {
    QFont Font("宋体");
    Font.setPixelSize(CharacterHeight(Style));
    Font.setBold(Style.Bold);
    Font.setStyleStrategy(QFont::NoAntialias);
    return Font;
}

int ShowBltLinePitch(const TShowBltStyle& Style) {
    // With the defaults: 8 + 25 = 33.
    return std::max(1, Style.LineAdjust + CharacterHeight(Style));
}

int ShowBltHeight(const TShowBltStyle& Style, int LineCount) {
    // Two lines at the defaults: 2 x 33 + 10 + 9 - 8 = 77; the last line has no line adjust below
    // it.
    return std::max(1, LineCount * ShowBltLinePitch(Style) + Style.TopMargin + Style.BottomMargin -
                           Style.LineAdjust);
}

bool IsShowBltLineEnd(char32_t Character) {
    switch (Character) {
    case U' ':
    case U'，':
    case U'。':
    case U'！':
    case U'？':
    case U',':
    case U'.':
    case U'!':
    case U'?':
    case U'、':
        return true;
    default:
        return false;
    }
}

std::vector<QString> BreakShowBltText(const QString& Text, const TShowBltStyle& Style, int MaxHeight) {
    std::vector<QString> Lines;
    if (Style.Width <= 0) return Lines;
    const int Pitch = ShowBltLinePitch(Style);
    // 77 pixels gives (77 - 10 - 9 + 8) / 33 = 2 lines; a height too small for one line still
    // gives 1.
    const int MaxLines =
        std::max(1, (MaxHeight - Style.TopMargin - Style.BottomMargin + Style.LineAdjust) / Pitch);
    const QFontMetrics Metrics(ShowBltFont(Style));
    // 754 with the defaults; a line-end character is bounded by Width itself (789).
    const int Limit = Style.Width - Style.RightMargin;
    const auto Close = [&Lines](const QString& Line) {
        const QString Trimmed = TrimLine(Line);
        if (!Trimmed.isEmpty()) Lines.push_back(Trimmed);
    };
    QString Line;
    int X = Style.LeftMargin;
    for (qsizetype Pos = 0; Pos < Text.size();) {
        // One character, a surrogate pair kept whole.
        const qsizetype Length = Text[Pos].isHighSurrogate() && Pos + 1 < Text.size() ? 2 : 1;
        const QChar First = Text[Pos];
        Pos += Length;
        // Line breaks in the text never force a new line; lines are broken by width only.
        if (First == u'\r' || First == u'\n') continue;
        const QString Character = Text.mid(Pos - Length, Length);
        const int Width = Metrics.horizontalAdvance(Character);
        // A line-end character may run into the right margin, but never past the banner's edge.
        const bool Overflows = IsShowBltLineEnd(Character.toUcs4().value(0)) && X + Width <= Style.Width;
        // The closed line keeps everything before this character, which starts the next line. Once
        // the lines reach MaxLines, the rest of the text is dropped. A line that trims to empty is
        // not counted.
        if (X + Width > Limit && !Overflows) {
            Close(Line);
            if (static_cast<int>(Lines.size()) >= MaxLines) return Lines;
            Line.clear();
            X = Style.LeftMargin;
        }
        Line += Character;
        X += Width;
    }
    // The last, unfinished line is added only while there is room for a line.
    if (static_cast<int>(Lines.size()) < MaxLines) Close(Line);
    return Lines;
}

TCorvinBitmap DrawShowBlt(const std::vector<QString>& Lines, const TShowBltStyle& Style) {
    TCorvinBitmap Banner;
    const int Height = ShowBltHeight(Style, static_cast<int>(Lines.size()));
    QImage Canvas(std::max(Style.Width, 1), Height, QImage::Format_RGB32);
    // If the image cannot be made, the banner is left empty.
    if (Canvas.isNull()) return Banner;
    Canvas.fill(PlatformColor(Style.BackColor));
    {
        QPainter Painter(&Canvas);
        const QFont Font = ShowBltFont(Style);
        const QFontMetrics Metrics(Font);
        Painter.setFont(Font);
        Painter.setPen(PlatformColor(Style.FontColor));
        int Top = Style.TopMargin;
        for (const QString& Line : Lines) {
            Painter.drawText((Style.Width - Metrics.horizontalAdvance(Line)) / 2, Top + Metrics.ascent(),
                             Line);
            Top += ShowBltLinePitch(Style);
        }
    }
    Banner.Assign(Canvas);
    return Banner;
}
