// Cuts a PNG picture into equal tiles that keep their alpha: each tile is a blank RGBA picture with its
// rectangle of the source composited onto it.
#pragma once

#include "resources/PluginImageDivMergePubUtils.h"
#include "resources/PngObject.h"

#include <limits>

class TPluginPngImageDivMgr : public TImageDivGeometry {
public:
    // Tiles in grid order (see TImageDivGeometry). Picture must exist and Tiles be empty (std::logic_error);
    // the grid's errors are raised before any tile is made. Only the first MaxTiles tiles are made; the
    // grid and TileCount() still cover the whole picture.
    void DivideImage(const TPngObject* Picture, TPngObjectAry& Tiles,
                     int MaxTiles = std::numeric_limits<int>::max());
};
