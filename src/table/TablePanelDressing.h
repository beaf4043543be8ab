// Dressing the form's panels from the skin's layout (section of the panel in "GameImage.ini").
#pragma once

#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

#include <cstdint>

class QCheckBox;
class QWidget;
class TLovelyPanel;
class TPanelButtons;
class TPluginAction50;
class TTemplateImageResMgr;

// A skinned panel: place (the size only when the layout gives one), split point and transparent colour,
// picture, font, caption (the panel keeps its own when the layout has none), title geometry and colours.
void DressLovelyPanel(TLovelyPanel& Panel, const TConfigPanel& Layout, const TPngObject& Picture);
// The text buttons and the close button of a dialog-like panel: the skin's dialog button and close
// pictures, and the layout's button and close spaces.
void DressPanelButtons(TPanelButtons& Buttons, const TConfigPanel& Layout,
                       const TTemplateImageResMgr& Images);
// The action panel: the panel, its buttons, the editor's spaces and colours.
void DressActionPanel(TPluginAction50& Panel, const TConfigPluginAction& Layout,
                      const TTemplateImageResMgr& Images);
// A check box of the settings: place, caption (kept when the layout has none), background and font colour.
void DressSettingCheckBox(QCheckBox& Box, const TConfigSettingCheckBox& Layout);
// Fills the widget's background with a platform colour; the layout's "no colour" leaves it unfilled.
void SetBackColour(QWidget& Widget, std::int32_t Colour);
