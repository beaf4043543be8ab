// Dressing the user list and the user pop-up menu from the skin: the list's place, its ten colours (the
// layout's "no colour" keeps a colour as it is), its header pictures, its column captions and its column
// widths (a width above 0 sets the column's width, any other removes the column); the menu's picture,
// split point, transparent colour, spaces and colours.
#pragma once

#include "resources/CorvinBitmap.h"
#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

#include <cstdint>
#include <span>
#include <utility>

class QWidget;
class TCardQenListView;
class TLovelyMenu;
class TPluginUser50;

// A list panel whose view covers it, as the user list and the history list are dressed: the panel's place
// (the size only when the layout gives one), the view's ten colours and header pictures, and the column
// widths by tag.
void DressListPanel(QWidget& Panel, TCardQenListView& View, const TConfigRect& Place,
                    const TConfigListColors& Colours, const TPngObject& HeaderBgPic,
                    const TPngObject& HeaderSplitterPic,
                    std::span<const std::pair<int, std::int32_t>> Widths);
void DressUserList(TPluginUser50& Panel, const TConfigUserList& Layout, const TPngObject& HeaderBgPic,
                   const TPngObject& HeaderSplitterPic);
// The menu's items keep a transparent background, so that the skin picture shows behind them.
void DressPluginMenu(TLovelyMenu& Menu, const TConfigPluginMenu& Layout, const TCorvinBitmap& Picture);
