// Dragging the borderless table window by its surface. The form hands over the left-button presses that
// reach it, which are those no control took (a control that takes a press keeps it, so the cards, the
// buttons and the panels still get their clicks). Where the platform moves windows itself (X11, Wayland)
// its window manager takes over the drag; elsewhere the window follows the mouse until the button is
// released.
#pragma once

#include <QPoint>

#include <optional>

class QMouseEvent;
class QWidget;

class TTableWindowDrag {
public:
    void Press(QWidget& Window, const QMouseEvent& Event);
    void Move(QWidget& Window, const QMouseEvent& Event);
    void Release();
    // The window follows the mouse (the platform does not move it by itself).
    bool Following() const { return FGrabOffset.has_value(); }

private:
    // Where the window was grabbed, from its top-left corner.
    std::optional<QPoint> FGrabOffset;
};
