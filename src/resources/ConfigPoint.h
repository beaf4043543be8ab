// A place of the picture configuration as a widget point.
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <QPoint>

inline QPoint PointOf(const TConfigPos& Pos) {
    return {Pos.Left, Pos.Top};
}
