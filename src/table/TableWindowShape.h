// The shape of the table window, cut from its frame picture: every pixel whose colour lies farther than
// nothing from the frame's transparent colour. The distance of two colours is (|ΔR| + |ΔG| + |ΔB|) div 3, so
// a pixel that differs from the transparent colour by two steps in all is transparent too. The picture is
// taken as a 24-bit bitmap (its alpha is not looked at); each run of shaped pixels in a row is one
// rectangle of the region. An invalid colour (the layout's "no colour") shapes nothing away: the region is
// the picture's rectangle.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

QRegion TableWindowShape(const QImage& Frame, const QColor& TransColor);
