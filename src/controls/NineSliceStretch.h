// Stretches a skin picture to any size in nine slices around a split point (CenterX, CenterY): the rows
// above CenterY stay at the top, the rows from CenterY to the bottom stay at the bottom (their last row on
// the target's last row) and the single row CenterY fills the band between them; then the columns are
// treated the same way around CenterX. Corners are never stretched. When the target is smaller than the
// picture the bottom and right parts cover the others.
#pragma once

#include <QImage>

// The result has Picture's format; an empty picture or target gives a null image. The split point is
// kept inside the picture.
QImage NineSliceStretch(const QImage& Picture, int Width, int Height, int CenterX, int CenterY);
