// Dressing the history list from the skin's "HistoryList" layout, as the user list is dressed: the panel's
// place ("List"; the size only when the layout gives one), the ten colours (the layout's "no colour" keeps
// a colour as it is), the header pictures "HISTORYLISTHeaderBgPic.png" and
// "HISTORYLISTHeaderSplitterPic.png", and the four column widths ("ColUserIDWidth", "ColNickNameWidth",
// "ColLastIncWidth", "ColTotalIncWidth"): a width above 0 sets the column's width, any other removes the
// column.
#pragma once

#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

class TPluginHistoryScore;

void DressHistoryList(TPluginHistoryScore& Panel, const TConfigHistoryList& Layout,
                      const TPngObject& HeaderBgPic, const TPngObject& HeaderSplitterPic);
