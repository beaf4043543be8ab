/*
 * Splits text into per-character and per-emoticon items, breaks them into lines by pixel width in
 * Wrap, and draws those lines in Paint. SetFont and SetEmoticonSize must come before Wrap, because
 * Wrap measures items with the font and emoticon size current at that moment.
 */
#include "controls/TemplateWrappedText.h"

#include "resources/BitmapImageList.h"

#include <QFontMetrics>
#include <QPainter>

int TTemplateWrappedText::EmoticonAt(const QString& Text, qsizetype Pos) {
    // Three digits must follow the mark inside the text: "/012" gives 12, while "/095" (95 is not
    // below 90) or a trailing "/01" gives -1, and the slash is then an ordinary character.
    if (Pos < 0 || Pos + CEmoticonDigits >= Text.size() || Text[Pos] != CEmoticonMark) return -1;
    int Value = 0;
    for (int i = 1; i <= CEmoticonDigits; ++i) {
        const QChar Digit = Text[Pos + i];
        if (Digit < u'0' || Digit > u'9') return -1;
        Value = Value * 10 + (Digit.unicode() - u'0');
    }
    return Value < CEmoticonCount ? Value : -1;
}

void TTemplateWrappedText::SetFont(const QFont& Font) {
    FFont = Font;
    // pixelSize is -1 for a font sized in points, so the metrics height is used instead.
    FFontHeight = Font.pixelSize() > 0 ? Font.pixelSize() : QFontMetrics(Font).height();
}

void TTemplateWrappedText::Wrap(const QString& Text, int Width) {
    FLines.clear();
    const QFontMetrics Metrics(FFont);
    TLine Line;
    const auto Add = [&](TItem Item) {
        // An item opens a new line only if the line already holds something, so an item wider than
        // Width still gets a line of its own.
        if (!Line.Items.empty() && Line.Width + Item.Width > Width) {
            FLines.push_back(std::move(Line));
            Line = TLine();
        }
        Line.Width += Item.Width;
        Line.Height = std::max(Line.Height, Item.Height);
        Line.Items.push_back(std::move(Item));
    };
    qsizetype Pos = 0;
    while (Pos < Text.size()) {
        const int Emoticon = FEmoticonSize.isValid() ? EmoticonAt(Text, Pos) : -1;
        if (Emoticon >= 0) {
            Add({Text.mid(Pos, CEmoticonDigits + 1), Emoticon, FEmoticonSize.width(),
                 FEmoticonSize.height()});
            Pos += CEmoticonDigits + 1;
            continue;
        }
        // A character outside the basic plane is one character of two code units.
        const qsizetype Length = Text[Pos].isHighSurrogate() && Pos + 1 < Text.size() ? 2 : 1;
        const QString Character = Text.mid(Pos, Length);
        Add({Character, -1, Metrics.horizontalAdvance(Character), FFontHeight});
        Pos += Length;
    }
    if (!Line.Items.empty()) FLines.push_back(std::move(Line));
}

void TTemplateWrappedText::Paint(QPainter& Canvas, const TConfigRect& Rect, int LineInterval,
                                 const TBitmapImageList* Emoticons) const {
    if (FLines.empty()) return;
    int Left = Rect.Left;
    // Only a single line is centred; several lines start at the left edge.
    if (FLines.size() == 1) Left += (Rect.Width - FLines.front().Width) / 2;
    int Total = LineInterval * (static_cast<int>(FLines.size()) - 1);
    for (const TLine& Line : FLines)
        Total += Line.Height;
    int Top = Rect.Top;
    if (Total < Rect.Height) Top += (Rect.Height - Total) / 2;
    Canvas.setFont(FFont);
    const int Ascent = QFontMetrics(FFont).ascent();
    for (const TLine& Line : FLines) {
        // Drawing stops at the first line whose bottom would pass the rectangle, so every later
        // line is dropped too.
        if (Top + Line.Height > Rect.Top + Rect.Height) break;
        int x = Left;
        for (const TItem& Item : Line.Items) {
            if (Item.Emoticon < 0) {
                // The text baseline is placed so that characters sit on the line's bottom, level
                // with taller emoticons on the same line.
                Canvas.drawText(x, Top + Line.Height - FFontHeight + Ascent, Item.Text);
            } else if (Emoticons && Item.Emoticon < Emoticons->Count()) {
                Canvas.drawImage(x, Top + Line.Height - Item.Height, Emoticons->Image(Item.Emoticon));
            }
            x += Item.Width;
        }
        Top += Line.Height + LineInterval;
    }
}
