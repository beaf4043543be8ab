// The standard scroll bar style: flat buttons and thumb in the main colour with light top and left edges
// and dark bottom and right edges, a filled triangle for the arrows, a plain track.
#pragma once

#include "controls/CVScrollBarSkinner.h"

class TCVStdScrollBarSkinner : public TCVScrollBarSkinner {
public:
    using TCVScrollBarSkinner::TCVScrollBarSkinner;

    void DrawArrowButton(QImage& Canvas, const QRect& Rect, int State, int ArrowKind,
                         int BarKind) const override;
    void DrawTrack(QImage& Canvas, const QRect& Rect, int State, int BarKind) const override;
    void DrawThumb(QImage& Canvas, const QRect& Rect, int BarKind) const override;

private:
    void DrawFace(QImage& Canvas, const QRect& Rect) const;
};
