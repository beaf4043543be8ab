/*
 * Turns a frame picture and its transparent colour into the window's region, keeping only pixels
 * clearly apart from that colour.
 */
#include "table/TableWindowShape.h"

#include "controls/ShapeRegion.h"

#include <cstdlib>

namespace {

int ColourDistance(QRgb Pixel, const QColor& Colour) {
    return (std::abs(qRed(Pixel) - Colour.red()) + std::abs(qGreen(Pixel) - Colour.green()) +
            std::abs(qBlue(Pixel) - Colour.blue())) /
           3;
}

} // namespace

QRegion TableWindowShape(const QImage& Frame, const QColor& TransColor) {
    if (!TransColor.isValid()) return QRegion(Frame.rect());
    // Integer division makes the test true only from a total difference of 3: a pixel at (R+1,
    // G+1, B) sums to 2, divides to 0 and is cut away.
    return ShapeRegion(Frame, [&](QRgb Pixel) { return ColourDistance(Pixel, TransColor) > 0; });
}
