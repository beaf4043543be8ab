// The share hub placed on the table form.
#pragma once

#include "plugin/CustomPluginShare.h"

class TPluginShare50 : public TCustomPluginShare {
    Q_OBJECT
public:
    explicit TPluginShare50(QObject* Owner);
};
