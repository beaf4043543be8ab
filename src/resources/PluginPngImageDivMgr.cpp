/*
 * Cuts a picture into tiles: PlanGrid must run first, since it sets the TileWidth, TileHeight,
 * TileCount and TileOrigin values read below. One blank RGBA tile is then copied per index, and
 * the source rectangle at TileOrigin(Index) is composited onto it.
 */
#include "resources/PluginPngImageDivMgr.h"

#include "resources/PngImageProcessor.h"

#include <algorithm>
#include <stdexcept>

void TPluginPngImageDivMgr::DivideImage(const TPngObject* Picture, TPngObjectAry& Tiles, int MaxTiles) {
    if (!Picture) throw std::logic_error("Assertion failed: DivideImage without a picture");
    if (!Tiles.empty()) throw std::logic_error("Assertion failed: DivideImage needs an empty tile list");
    PlanGrid(Picture->Width(), Picture->Height());
    // Every tile starts as the same blank picture; copies share it until they are drawn on.
    TPngObject Blank;
    CreateBlankPng(TileWidth, TileHeight, Blank);
    const QRect TileRect(0, 0, TileWidth, TileHeight);
    // A MaxTiles of zero or less makes no tile, but the grid is still planned.
    for (int Index = 0; Index < std::min(TileCount(), MaxTiles); ++Index) {
        auto Tile = std::make_unique<TPngObject>(Blank);
        DrawPngOnPng(*Tile, *Picture, TileRect, TileOrigin(Index));
        Tiles.push_back(std::move(Tile));
    }
}
