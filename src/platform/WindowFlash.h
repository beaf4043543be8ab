// Draws the player's attention to a window that does not have the focus (the task bar entry flashes).
#pragma once

class QWidget;

void FlashWindow(QWidget* Window);
// True when the window that has the keyboard focus is Window or one of its children.
bool HasFocusInside(QWidget* Window);
