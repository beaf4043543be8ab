// Dressing the user list and the user pop-up menu from the skin: the list's place, its ten colours (the
// layout's "no colour" keeps a colour as it is), its header pictures, its column captions and its column
// widths (a width above 0 sets the column's width, any other removes the column); the menu's picture,
// split point, transparent colour, spaces and colours.
#pragma once

#include "resources/CorvinBitmap.h"
#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

class TLovelyMenu;
class TPluginUser50;

void DressUserList(TPluginUser50& Panel, const TConfigUserList& Layout, const TPngObject& HeaderBgPic,
                   const TPngObject& HeaderSplitterPic);
// The menu's items keep a transparent background, so that the skin picture shows behind them.
void DressPluginMenu(TLovelyMenu& Menu, const TConfigPluginMenu& Layout, const TCorvinBitmap& Picture);
