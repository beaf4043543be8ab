// The tip panel's contract with the share hub: only the link (no tip panel is placed on this table).
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"

class TCustomPluginTip : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginTip(QWidget* Parent = nullptr);
};
