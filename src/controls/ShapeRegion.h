// The window shape of a skinned panel or menu: every pixel of the rendered picture except those close to
// the transparent colour. A pixel is transparent when the mean of the absolute differences of its red,
// green and blue values from the colour is at most Tolerance. The region is the union of the runs of the
// other pixels, row by row, combined in batches of at most 2000 rectangles.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

#include <functional>

QRegion ShapeRegion(const QImage& Picture, const QColor& TransparentColor, int Tolerance);
// The same union of runs for any rule that tells which pixels (taken as 24-bit colours) belong to the shape.
QRegion ShapeRegion(const QImage& Picture, const std::function<bool(QRgb Pixel)>& Opaque);
