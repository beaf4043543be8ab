/*
 * Sets up a dialog-like panel's title band, hides the panel and resizes it. The shadow colour is a
 * platform colour value passed through PlatformColor.
 */
#include "panels/DialogPanelStart.h"

#include "controls/LovelyPanel.h"
#include "controls/PlatformColor.h"

#include <cstdint>

namespace {

constexpr int TitleLeft = 50;
constexpr std::int32_t TitleShadowColor = 8591370;

} // namespace

void StartDialogPanel(TLovelyPanel& Panel, QSize Size, int TitleHeight) {
    Panel.SetTitleHeight(TitleHeight);
    Panel.SetTitleLeft(TitleLeft);
    Panel.SetTitleShadowColor(PlatformColor(TitleShadowColor));
    Panel.SetTitleColor(Qt::white);
    Panel.hide();
    Panel.resize(Size);
}
