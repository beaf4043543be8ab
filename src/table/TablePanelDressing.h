// Dressing the form's panels from the skin's layout (section of the panel in "GameImage.ini").
#pragma once

#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

#include <cstdint>

class QCheckBox;
class QWidget;
class TLovelyPanel;

// A skinned panel: place (the size only when the layout gives one), split point and transparent colour,
// picture, font, caption (the panel keeps its own when the layout has none), title geometry and colours.
void DressLovelyPanel(TLovelyPanel& Panel, const TConfigPanel& Layout, const TPngObject& Picture);
// A check box of the settings: place, caption (kept when the layout has none), background and font colour.
void DressSettingCheckBox(QCheckBox& Box, const TConfigSettingCheckBox& Layout);
// Fills the widget's background with a platform colour; the layout's "no colour" leaves it unfilled.
void SetBackColour(QWidget& Widget, std::int32_t Colour);
