/*
 * Tracks a manual window drag as an optional grab offset: Press either hands the move to the
 * platform or stores the offset, Move applies it, and Release or a lost button clears it.
 */
#include "table/TableWindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void TTableWindowDrag::Press(QWidget& Window, const QMouseEvent& Event) {
    FGrabOffset.reset();
    if (Event.button() != Qt::LeftButton) return;
    if (QWindow* Handle = Window.windowHandle(); Handle && Handle->startSystemMove()) return;
    // Example: grabbed at screen (500, 300) with the window at (400, 250), the offset is (100,
    // 50), and a move to (520, 310) places the window at (420, 260).
    FGrabOffset = Event.globalPosition().toPoint() - Window.pos();
}

void TTableWindowDrag::Move(QWidget& Window, const QMouseEvent& Event) {
    if (!FGrabOffset) return;
    if (!Event.buttons().testFlag(Qt::LeftButton)) {
        FGrabOffset.reset();
        return;
    }
    Window.move(Event.globalPosition().toPoint() - *FGrabOffset);
}

void TTableWindowDrag::Release() {
    FGrabOffset.reset();
}
