// Checks that a loaded skin holds every picture, each of the size its layout promises.
#pragma once

#include "resources/TemplateImageResMgr.h"

// Adds a test failure for every empty picture and every tile, card or image list whose size differs from
// the layout's.
void ExpectPicturesMatchLayout(const TTemplateImageResMgr& Images, const TTemplatePicConfig& Layout);
