/*
 * Checks its inputs, lays the grid over the picture and copies each tile's rectangle out of the
 * picture's image into a new bitmap, in grid order.
 */
#include "resources/PluginBmpImageDivMgr.h"

#include <algorithm>
#include <stdexcept>

void TPluginBmpImageDivMgr::DivideImage(const TCorvinBitmap* Picture, TBitmapAry& Tiles, int MaxTiles) {
    if (!Picture) throw std::logic_error("Assertion failed: DivideImage without a picture");
    if (!Tiles.empty()) throw std::logic_error("Assertion failed: DivideImage needs an empty tile list");
    PlanGrid(Picture->Width(), Picture->Height());
    // With a 3 x 4 grid and MaxTiles 5, only tiles 0 to 4 are made.
    for (int Index = 0; Index < std::min(TileCount(), MaxTiles); ++Index) {
        auto Tile = std::make_unique<TCorvinBitmap>();
        Tile->Assign(Picture->Image().copy(QRect(TileOrigin(Index), QSize(TileWidth, TileHeight))));
        Tiles.push_back(std::move(Tile));
    }
}
