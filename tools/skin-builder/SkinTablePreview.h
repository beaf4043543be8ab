// A table composed from a skin pack's pictures at the places of its layout, for review: on the left a game
// being played (hands, played cards, bottom cards, clock, buttons, boxes, bubbles), on the right the end
// of a game (the result panel with its animation) over the bidding buttons' row.
#pragma once

#include "SkinPictureSet.h"

#include "resources/TemplatePicConfigST.h"

#include <QImage>

class TSkinTablePreview {
public:
    static QImage Draw(const TSkinPictureSet& Set, const TTemplatePicConfig& Layout);
};
