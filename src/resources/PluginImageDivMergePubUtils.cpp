#include "resources/PluginImageDivMergePubUtils.h"

#include <stdexcept>

void TImageDivGeometry::SetTileSize(const TConfigTileSize& Size) {
    TileWidth = Size.SmallWidth;
    TileHeight = Size.SmallHeight;
    TileGrid.Gap = Size.Interval;
}

void TImageDivGeometry::PlanGrid(int Width, int Height) {
    if (TileWidth <= 0 || TileHeight <= 0) throw std::runtime_error("小图片大小非法");
    if (TileGrid.Gap < 0) throw std::runtime_error("图片间隙像素不能小于0");
    SourceWidth = Width;
    SourceHeight = Height;
    const std::int64_t Gap = TileGrid.Gap;
    // In 64 bits: a gap near the 32-bit limit must not overflow.
    TileGrid.Rows = static_cast<std::int32_t>((Height + Gap) / (TileHeight + Gap));
    TileGrid.Cols = static_cast<std::int32_t>((Width + Gap) / (TileWidth + Gap));
    if (TileGrid.Rows <= 0 || TileGrid.Cols <= 0) throw std::runtime_error("大图片太小，不足以分割成小图片");
}

QPoint TImageDivGeometry::TileOrigin(int Index) const {
    const int Row = Index / TileGrid.Cols;
    const int Column = Index % TileGrid.Cols;
    // In 64 bits: a gap near the 32-bit limit overflows the step, though not the origin of a tile that fits.
    const std::int64_t StepX = std::int64_t{TileWidth} + TileGrid.Gap;
    const std::int64_t StepY = std::int64_t{TileHeight} + TileGrid.Gap;
    return {static_cast<int>(Column * StepX), static_cast<int>(Row * StepY)};
}
