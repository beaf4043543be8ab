/*
 * Keeps the corner square in step with the bars. Events from the bars, their containers and the
 * view schedule one queued UpdateCorner, which runs after the view has laid the bars out.
 * UpdateCorner then hides the square or places it from where the bars are.
 */
#include "controls/CVScrollBarCorner.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

TCVScrollBarCorner::TCVScrollBarCorner(QAbstractScrollArea& Control, const QColor& Colour)
    : QWidget(&Control), FControl(Control), FColour(Colour) {
    // The square only paints; clicks reach whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    for (QScrollBar* Bar : {Control.horizontalScrollBar(), Control.verticalScrollBar()}) {
        Watch(Bar);
        Watch(Bar->parentWidget()); // the view keeps each bar in a container that it moves and hides
    }
    Control.installEventFilter(this);
    UpdateCorner();
}

void TCVScrollBarCorner::Watch(QWidget* Widget) {
    if (Widget && Widget != &FControl) Widget->installEventFilter(this);
}

void TCVScrollBarCorner::UpdateCorner() {
    FUpdatePending = false;
    const QScrollBar* Horizontal = FControl.horizontalScrollBar();
    const QScrollBar* Vertical = FControl.verticalScrollBar();
    // Visibility is judged relative to the view, so a hidden window does not hide the corner.
    if (!Horizontal->isVisibleTo(&FControl) || !Vertical->isVisibleTo(&FControl)) {
        hide();
        return;
    }
    // The corner's left edge is the horizontal bar's right end and its top is the vertical bar's
    // bottom end, both in the view's coordinates.
    const QPoint Right = Horizontal->mapTo(&FControl, QPoint(Horizontal->width(), 0));
    const QPoint Bottom = Vertical->mapTo(&FControl, QPoint(0, Vertical->height()));
    setGeometry(Right.x(), Bottom.y(), Vertical->width(), Horizontal->height());
    raise();
    show();
}

bool TCVScrollBarCorner::eventFilter(QObject*, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        // The view lays its bars out after these: place the corner once it has.
        if (!FUpdatePending) {
            FUpdatePending = true;
            QMetaObject::invokeMethod(this, &TCVScrollBarCorner::UpdateCorner, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    // The events are only watched, never consumed.
    return false;
}

void TCVScrollBarCorner::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), FColour);
}
