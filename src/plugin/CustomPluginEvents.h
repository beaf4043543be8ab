// The events panel's contract with the share hub (no events panel is placed on this table).
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"

class TCustomPluginEvents : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginEvents(QWidget* Parent = nullptr);

    // Shows the panel without taking the focus.
    virtual void ShowPanel() { show(); }
};
