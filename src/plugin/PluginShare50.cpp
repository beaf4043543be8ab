/*
 * Builds the share hub, handing its owner to the base hub.
 */
#include "plugin/PluginShare50.h"

TPluginShare50::TPluginShare50(QObject* Owner) : TCustomPluginShare(Owner) {}
