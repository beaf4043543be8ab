/*
 * A guarded pointer lets GiveBack skip a widget that has since been deleted or hidden.
 */
#include "panels/FocusReturn.h"

#include <QApplication>

void TFocusReturn::Remember() {
    FWidget = QApplication::focusWidget();
}

void TFocusReturn::GiveBack() {
    if (FWidget && FWidget->isVisible()) FWidget->setFocus();
}
