// The chat panel's contract with the share hub.
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"

#include <string>

class TCustomPluginChat : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginChat(QWidget* Parent = nullptr);

    std::uint8_t ChatDisabled() const { return FChatDisabled; }

    virtual void SetChatDisabled(std::uint8_t Value) { FChatDisabled = Value; }
    // A line for the chat: Sender is a user id, or a line category up to 10000.
    virtual void AddLine(const std::string& Text, std::int64_t Sender) {}
    virtual void SendChat(const std::string& Text);
    virtual void ShowActionPanel();
    // Puts Text into the chat input, replacing it, or at the caret when Append.
    virtual void SetInput(const std::string& Text, bool Append) {}

private:
    std::uint8_t FChatDisabled = 0;
};
