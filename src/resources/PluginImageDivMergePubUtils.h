// The tile grid shared by the bitmap and the PNG divider: how a picture is cut into equal tiles with a
// gap between neighbours.
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <QPoint>

#include <cstdint>

struct TImageTileGrid {
    std::int32_t Rows = 0, Cols = 0, Gap = 0;
};

// Divider state: the wanted tile size, the grid and the size of the last source. All zero at first.
struct TImageDivGeometry {
    std::int32_t TileWidth = 0, TileHeight = 0;
    TImageTileGrid TileGrid;
    std::int32_t SourceWidth = 0, SourceHeight = 0;

    // TileWidth, TileHeight and TileGrid.Gap from a configured tile size (SmallWidth, SmallHeight, Interval).
    void SetTileSize(const TConfigTileSize& Size);
    // Lays the grid over a source of that size: Rows = (H + Gap) div (TileHeight + Gap), Cols likewise; a
    // margin narrower than one more tile is ignored. Raises "小图片大小非法" for a tile width or height of 0
    // or below, "图片间隙像素不能小于0" for a negative gap and "大图片太小，不足以分割成小图片" when not one
    // tile fits.
    void PlanGrid(int Width, int Height);
    int TileCount() const { return TileGrid.Rows * TileGrid.Cols; }
    // Top-left corner in the source of tile Index; tiles run row by row (Index = row x Cols + column).
    QPoint TileOrigin(int Index) const;
};
