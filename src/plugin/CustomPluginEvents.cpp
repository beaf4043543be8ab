#include "CustomPluginEvents.h"

TCustomPluginEvents::TCustomPluginEvents(QWidget* Parent) : TLovelyPanel(Parent) {}
