// The XP-like scroll bar style that the table uses: framed, gradient-shaded buttons with a chevron, a
// shaded thumb with a grip, a plain track. Colours are mixed from the skin: tone p is the mix of the light
// and the dark colour at p percent, white p the mix of white and the main colour.
#pragma once

#include "controls/CVScrollBarSkinner.h"

class TCVXPScrollBarSkinner : public TCVScrollBarSkinner {
public:
    using TCVScrollBarSkinner::TCVScrollBarSkinner;

    void DrawArrowButton(QImage& Canvas, const QRect& Rect, int State, int ArrowKind,
                         int BarKind) const override;
    void DrawTrack(QImage& Canvas, const QRect& Rect, int State, int BarKind) const override;
    void DrawThumb(QImage& Canvas, const QRect& Rect, int BarKind) const override;

    // Per channel A + Percent x (B - A) / 100, rounded down; Percent is kept to 0 ... 100.
    static QColor Blend(const QColor& A, const QColor& B, int Percent);
    // Shades Rect from First to Second: direction 0 left to right, 2 top to bottom, 4 top-left to
    // bottom-right, 5 top-right to bottom-left; 1, 3, 7 and 6 are 0, 2, 4 and 5 from Second to First; any
    // other direction draws nothing. Equal colours fill the rectangle.
    static void Gradient(QImage& Canvas, const QRect& Rect, const QColor& First, int Direction,
                         const QColor& Second);

    QColor Tone(int Percent) const;
    QColor White(int Percent) const;

private:
    // The element's rectangle made even across the bar: an odd height (horizontal bar) moves the top down
    // by one, an odd width (vertical bar) moves the left edge right by one.
    static QRect Adjusted(const QRect& Rect, int BarKind);
    void DrawFrame(QImage& Canvas, const QRect& Rect) const;
    void DrawChevron(QImage& Canvas, const QRect& Rect, int ArrowKind) const;
};
