// The widget that had the focus before a panel took it, to be given the focus back when the panel goes.
#pragma once

#include <QPointer>
#include <QWidget>

class TFocusReturn {
public:
    // Keeps the widget that has the focus now.
    void Remember();
    // Gives that widget the focus again when it still exists and is visible.
    void GiveBack();

private:
    QPointer<QWidget> FWidget;
};
