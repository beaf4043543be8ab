// Builds the animation records of the skin from a folder's pictures and the layout's frame lists.
#pragma once

#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

// One frame per picture, in order; FrameLeft, FrameTop (any value, default 0) and PlayCount (1 ... max,
// default 1) from the frame lists.
TPngAnimationPic BuildPngAnimation(const TPngObjectAry& Pictures, const TConfigPngFrame& Config);

// Config.TotalFrameCount frames; frame i shows the picture FramePicIndex names for i (0 ...
// number of pictures - 1, default 0), so a picture may serve several frames; offsets and PlayCount as
// above. Pictures must not be empty (std::logic_error).
TPngAnimationPic BuildAlterPngAnimation(const TPngObjectAry& Pictures,
                                        const TConfigAlterPngAnimation& Config);
