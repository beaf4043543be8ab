// The score panel's contract with the share hub (no score panel is placed on this table).
#pragma once

#include "controls/LovelyPanel.h"
#include "frames/PluginResultEntry.h"
#include "plugin/PluginPanel.h"

#include <span>

class TCustomPluginScore : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginScore(QWidget* Parent = nullptr);

    virtual void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {}
};
