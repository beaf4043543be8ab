/*
 * Moves focus to the button's parent only when it is enabled, visible and accepts focus.
 */
#include "controls/ButtonFocus.h"

#include <QWidget>

void GiveParentFocus(QWidget& Button) {
    QWidget* Parent = Button.parentWidget();
    if (Parent && Parent->isEnabled() && Parent->isVisible() && Parent->focusPolicy() != Qt::NoFocus)
        Parent->setFocus(Qt::MouseFocusReason);
}
