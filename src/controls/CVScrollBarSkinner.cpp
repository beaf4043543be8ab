/*
 * Picks the concrete painter for a cacher's style and provides two helpers that both painters
 * share.
 */
#include "controls/CVScrollBarSkinner.h"

#include "controls/CVStdScrollBarSkinner.h"
#include "controls/CVXPScrollBarSkinner.h"
#include "resources/CorvinBitmap.h"

#include <QPainter>

std::unique_ptr<TCVScrollBarSkinner> TCVScrollBarSkinner::Create(const TCVScrollBarSkinCacher& Cacher) {
    // Only the XP-like value in the low seven bits selects that painter; the higher bits never
    // affect the choice.
    if (Cacher.PainterStyle() == TCVScrollBarSkinCacher::CXPLike)
        return std::make_unique<TCVXPScrollBarSkinner>(Cacher);
    return std::make_unique<TCVStdScrollBarSkinner>(Cacher);
}

void TCVScrollBarSkinner::GrayArea(QImage& Canvas, const QRect& Rect) {
    const QRect Area = Rect & Canvas.rect();
    if (Area.isEmpty()) return;
    TCorvinBitmap Grey;
    // Only the clipped area is copied, greyed, lightened and drawn back at the same place, so
    // pixels outside it stay as they were.
    Grey.Assign(Canvas.copy(Area));
    Grey.MakeGray(TCorvinBitmap::CAllChannels);
    Grey.AdjustBrightness(40, TCorvinBitmap::CAllChannels);
    QPainter Painter(&Canvas);
    Grey.Draw(Painter, Area);
}

void TCVScrollBarSkinner::Pixel(QImage& Canvas, int X, int Y, const QColor& Colour) {
    if (Canvas.rect().contains(X, Y)) Canvas.setPixelColor(X, Y, Colour);
}
