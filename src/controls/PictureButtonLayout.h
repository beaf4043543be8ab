// Dresses a picture button from the skin: its four state pictures, the layout's position and tooltip. The
// layout's tile size only served to cut the pictures; the button takes the size of its normal picture.
#pragma once

#include "controls/PluginPictureButton.h"
#include "controls/PluginPictureButtonSkin.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

// Skin keeps the pictures (shared copies) and must outlive the button.
void ApplyPictureButtonLayout(TPluginPictureButton& Button, TPluginPictureButtonSkin& Skin,
                              const TPngButtonPictures& Pictures, const TConfigPngButton& Layout);
