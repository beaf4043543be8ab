/*
 * Constructs the events panel on its parent; no other behaviour is defined here.
 */
#include "plugin/CustomPluginEvents.h"

TCustomPluginEvents::TCustomPluginEvents(QWidget* Parent) : TLovelyPanel(Parent) {}
