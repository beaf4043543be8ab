// The advice panel's contract with the share hub (no advice panel is placed on this table).
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"

class TCustomPluginAdvice : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginAdvice(QWidget* Parent = nullptr);

    // Shows the panel and gives it the focus.
    virtual void ShowPanel();
};
