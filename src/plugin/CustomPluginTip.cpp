/*
 * Gives the tip panel its constructor; the panel adds nothing to its two bases.
 */
#include "plugin/CustomPluginTip.h"

TCustomPluginTip::TCustomPluginTip(QWidget* Parent) : TLovelyPanel(Parent) {}
