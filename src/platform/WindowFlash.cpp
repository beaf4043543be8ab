#include "platform/WindowFlash.h"

#include <QApplication>
#include <QWidget>

void FlashWindow(QWidget* Window) {
    // Until the window is activated: the desktop marks it (task bar entry, urgency hint).
    if (Window) QApplication::alert(Window->window(), 0);
}

bool HasFocusInside(QWidget* Window) {
    QWidget* Focused = QApplication::focusWidget();
    return Window && Focused && (Focused == Window || Window->isAncestorOf(Focused));
}
