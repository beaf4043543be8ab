#include "CustomPluginOption.h"

#include "CustomPluginShare.h"

TCustomPluginOption::TCustomPluginOption(QWidget* Parent) : TLovelyPanel(Parent) {}

void TCustomPluginOption::ShowPanel() {
    ShowFocused(this);
}

void TCustomPluginOption::AcceptOptions() {
    if (Share()) Share()->OptionAccepted();
}
