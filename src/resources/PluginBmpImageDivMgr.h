// Cuts a bitmap into equal tiles, copied pixel for pixel.
#pragma once

#include "resources/CorvinBitmap.h"
#include "resources/PluginImageDivMergePubUtils.h"

#include <limits>
#include <memory>
#include <vector>

using TBitmapAry = std::vector<std::unique_ptr<TCorvinBitmap>>;

class TPluginBmpImageDivMgr : public TImageDivGeometry {
public:
    // Tiles in grid order (see TImageDivGeometry). Picture must exist and Tiles be empty (std::logic_error);
    // the grid's errors are raised before any tile is made. Only the first MaxTiles tiles are made; the
    // grid and TileCount() still cover the whole picture.
    void DivideImage(const TCorvinBitmap* Picture, TBitmapAry& Tiles,
                     int MaxTiles = std::numeric_limits<int>::max());
};
