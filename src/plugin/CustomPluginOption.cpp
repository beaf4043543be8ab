/*
 * Shows the option panel focused and reports accepted options through the share hub, when linked.
 */
#include "plugin/CustomPluginOption.h"

#include "plugin/CustomPluginShare.h"

TCustomPluginOption::TCustomPluginOption(QWidget* Parent) : TLovelyPanel(Parent) {}

void TCustomPluginOption::ShowPanel() {
    ShowFocused(this);
}

void TCustomPluginOption::AcceptOptions() {
    if (Share()) Share()->OptionAccepted();
}
