// What a skinned scroll bar is painted with: the style number (its low seven bits pick the painter: 0 the
// standard style, 1 the XP-like style) and the skin's six scroll bar colours.
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <QColor>

class TCVScrollBarSkinCacher {
public:
    enum TStyle { CStandard = 0, CXPLike = 1 };

    TCVScrollBarSkinCacher(int Style, const TConfigScrollBar& Colours);

    int Style() const { return FStyle; }
    // The painter the style selects.
    int PainterStyle() const { return FStyle & 0x7F; }

    const QColor& MainColor() const { return FMain; }   // buttons and thumb
    const QColor& LightColor() const { return FLight; } // their top and left edges
    const QColor& DarkColor() const { return FDark; }   // their bottom and right edges
    const QColor& ArrowColor() const { return FArrow; }
    const QColor& BackBarColor() const { return FBackBar; } // the track
    const QColor& CornerColor() const { return FCorner; }   // the square between two bars

private:
    int FStyle;
    QColor FMain, FLight, FDark, FArrow, FBackBar, FCorner;
};
