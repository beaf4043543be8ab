/*
 * Constructs the advice panel and shows it with the focus.
 */
#include "plugin/CustomPluginAdvice.h"

TCustomPluginAdvice::TCustomPluginAdvice(QWidget* Parent) : TLovelyPanel(Parent) {}

void TCustomPluginAdvice::ShowPanel() {
    ShowFocused(this);
}
