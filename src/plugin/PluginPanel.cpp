/*
 * Stores the panel's link to its share hub and returns it, and shows a panel, giving it the focus
 * when it accepts the focus.
 */
#include "plugin/PluginPanel.h"

#include "plugin/CustomPluginShare.h"

#include <QWidget>

TCustomPluginShare* TPluginPanel::Share() const {
    return FShare;
}

void TPluginPanel::SetShare(TCustomPluginShare* Share) {
    FShare = Share;
}

void TPluginPanel::ShowFocused(QWidget* Panel) {
    Panel->show();
    if (Panel->focusPolicy() != Qt::NoFocus) Panel->setFocus();
}
