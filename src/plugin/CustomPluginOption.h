// The option panel's contract with the share hub.
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"

class TCustomPluginOption : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginOption(QWidget* Parent = nullptr);

    // Shows the panel and gives it the focus.
    virtual void ShowPanel();
    // The player accepted the options: the game client is told through the hub.
    virtual void AcceptOptions();
};
