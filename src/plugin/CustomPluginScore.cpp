/*
 * Constructs the score panel on its parent; results arrive through the handler its header
 * declares.
 */
#include "plugin/CustomPluginScore.h"

TCustomPluginScore::TCustomPluginScore(QWidget* Parent) : TLovelyPanel(Parent) {}
