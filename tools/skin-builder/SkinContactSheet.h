// A contact sheet of a skin pack for review: every root picture and every folder picture with its name,
// over a checkerboard so that transparency shows. Large pictures are scaled down to fit a cell row.
#pragma once

#include "skin-builder/SkinPictureSet.h"

#include <QImage>

class TSkinContactSheet {
public:
    static QImage Draw(const TSkinPictureSet& Set);
};
