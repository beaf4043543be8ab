// The window shape of a skinned panel or menu: every pixel of the rendered picture except those close to
// the transparent colour. A pixel is transparent when the mean of the absolute differences of its red,
// green and blue values from the colour is at most Tolerance. The region is the union of the runs of the
// other pixels, row by row, combined in batches of at most 2000 rectangles.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

QRegion ShapeRegion(const QImage& Picture, const QColor& TransparentColor, int Tolerance);
