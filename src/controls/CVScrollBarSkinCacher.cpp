/*
 * Turns a skin's six scroll bar colours into ready QColor values once, at construction, and keeps
 * the style number unchanged.
 */
#include "controls/CVScrollBarSkinCacher.h"

#include "controls/PlatformColor.h"

namespace {

// A skin colour; the no-colour value paints black.
QColor SkinColor(std::int32_t Value) {
    const QColor Colour = PlatformColor(Value);
    return Colour.isValid() ? Colour : QColor(Qt::black);
}

} // namespace

// Every colour passes through SkinColor, so none of the six accessors returns an invalid colour.
TCVScrollBarSkinCacher::TCVScrollBarSkinCacher(int Style, const TConfigScrollBar& Colours)
    : FStyle(Style), FMain(SkinColor(Colours.MainColor)), FLight(SkinColor(Colours.LightColor)),
      FDark(SkinColor(Colours.DarkColor)), FArrow(SkinColor(Colours.ArrowColor)),
      FBackBar(SkinColor(Colours.BackBarColor)), FCorner(SkinColor(Colours.CornerColor)) {}
