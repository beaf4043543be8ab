// The chat action panel's contract with the share hub.
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"

#include <string>

class TCustomPluginAction : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginAction(QWidget* Parent = nullptr);

    // Shows the panel and gives it the focus.
    virtual void ShowPanel();
    virtual void SetChatInput(const std::string& Text, bool Append);
};
