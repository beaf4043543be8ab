// The font of a skin text: "宋体" at a size in points (as the skin's layout gives it; the pixel height is
// taken at 96 dots per inch), optionally bold, drawn without smoothing as the table's texts are.
#pragma once

#include <QFont>

QFont SkinFont(int PointSize, bool Bold);
