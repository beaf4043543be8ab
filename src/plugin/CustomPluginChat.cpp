/*
 * Forwards the chat panel's sends and action-panel requests to the share hub; with no hub linked
 * they do nothing.
 */
#include "plugin/CustomPluginChat.h"

#include "plugin/CustomPluginShare.h"

TCustomPluginChat::TCustomPluginChat(QWidget* Parent) : TLovelyPanel(Parent) {}

void TCustomPluginChat::SendChat(const std::string& Text) {
    if (Share()) Share()->SendChat(Text);
}

void TCustomPluginChat::ShowActionPanel() {
    if (Share()) Share()->ShowActionPanel();
}
