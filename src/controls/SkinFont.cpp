/*
 * Builds the skin font; 9 points become lround(9 × 96 / 72) = 12 pixels, and never less than 1.
 */
#include "controls/SkinFont.h"

#include <cmath>

QFont SkinFont(int PointSize, bool Bold) {
    QFont Font("宋体");
    Font.setPixelSize(std::max(1, static_cast<int>(std::lround(PointSize * 96.0 / 72.0))));
    Font.setBold(Bold);
    Font.setStyleStrategy(QFont::NoAntialias);
    return Font;
}
