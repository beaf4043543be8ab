// Text laid out character by character in a rectangle, so that mixed Chinese text wraps at any
// character; emoticon codes ("/000" ... "/089") become emoticon pictures when the text has them. A single
// line is centred horizontally, a block lower than the rectangle vertically; lines that do not fit into
// the rectangle's height are not drawn. Used by the chat bubble and the task box.
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class TBitmapImageList;

class TTemplateWrappedText {
public:
    static constexpr QChar CEmoticonMark = u'/';
    static constexpr int CEmoticonDigits = 3;
    static constexpr int CEmoticonCount = 90;

    // One character, or one emoticon (Emoticon >= 0).
    struct TItem {
        QString Text;
        int Emoticon = -1;
        int Width = 0, Height = 0;
    };
    struct TLine {
        std::vector<TItem> Items;
        int Width = 0, Height = 0;
    };

    // The emoticon whose code starts at Pos, or -1 when the text there is plain.
    static int EmoticonAt(const QString& Text, qsizetype Pos);

    // The font (its pixel size is the font height) and, for texts with emoticons, their size.
    void SetFont(const QFont& Font);
    const QFont& Font() const { return FFont; }
    int FontHeight() const { return FFontHeight; }
    void SetEmoticonSize(QSize Size) { FEmoticonSize = Size; }

    // Wraps Text into lines no wider than Width; emoticon codes count only while an emoticon size is set.
    void Wrap(const QString& Text, int Width);
    const std::vector<TLine>& Lines() const { return FLines; }

    // Draws the lines into Rect, LineInterval pixels apart, with the emoticons from Emoticons (may be null).
    void Paint(QPainter& Canvas, const TConfigRect& Rect, int LineInterval,
               const TBitmapImageList* Emoticons) const;

private:
    QFont FFont;
    int FFontHeight = 0;
    QSize FEmoticonSize;
    std::vector<TLine> FLines;
};
