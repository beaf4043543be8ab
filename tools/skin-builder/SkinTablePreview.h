// Tables composed from a skin pack's pictures at the places of its layout, placed the way the table's
// controls place them, for review: a game being played (hands, played cards, bottom cards, clock, play
// buttons, boxes, a bubble), the bidding (bid buttons and marks, the task box, the hint bubble), and the
// end of a game (the result panel with its animation). The three tables are stacked in one picture.
#pragma once

#include "resources/TemplatePicConfigST.h"
#include "skin-builder/SkinPictureSet.h"

#include <QImage>

class TSkinTablePreview {
public:
    static QImage Draw(const TSkinPictureSet& Set, const TTemplatePicConfig& Layout);
};
