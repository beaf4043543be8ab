/*
 * Shows the action panel focused and forwards chat input to the share hub when one is linked.
 */
#include "plugin/CustomPluginAction.h"

#include "plugin/CustomPluginShare.h"

TCustomPluginAction::TCustomPluginAction(QWidget* Parent) : TLovelyPanel(Parent) {}

void TCustomPluginAction::ShowPanel() {
    ShowFocused(this);
}

void TCustomPluginAction::SetChatInput(const std::string& Text, bool Append) {
    if (Share()) Share()->SetChatInput(Text, Append);
}
