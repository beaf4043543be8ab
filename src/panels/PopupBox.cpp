/*
 * Shows a content widget in a top-level box at a screen point, clamped to that screen's free area.
 * Popup puts an event filter on the given control. The filter hides the box, and hideEvent removes
 * the filter, so each showing watches at most one control.
 */
#include "panels/PopupBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

TPopupBox::TPopupBox(QWidget* Parent)
    : QWidget(Parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    // The box follows its content's size hint.
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TPopupBox::SetContent(QWidget* Content) {
    // The box deletes its earlier content; SetContent(nullptr) leaves it empty.
    delete FContent;
    FContent = Content;
    if (Content) layout()->addWidget(Content);
    adjustSize();
}

void TPopupBox::Popup(QPoint TopLeft, QWidget* Focused) {
    // A second Popup while the box is shown first drops the filter on the earlier control.
    StopWatching();
    adjustSize();
    QPoint Place = TopLeft;
    const QScreen* Screen = QGuiApplication::screenAt(TopLeft);
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (Screen) {
        const QRect Area = Screen->availableGeometry();
        // With an area of 0..1919 and a box 200 wide, x 1800 becomes 1720 and x -5 becomes 0.
        Place.setX(std::max(Area.left(), std::min(Place.x(), Area.right() + 1 - width())));
        Place.setY(std::max(Area.top(), std::min(Place.y(), Area.bottom() + 1 - height())));
    }
    move(Place);
    show();
    raise();
    FWatched = Focused;
    if (Focused) Focused->installEventFilter(this);
}

void TPopupBox::Cancel() {
    hide();
}

bool TPopupBox::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FWatched) {
        const QEvent::Type Type = Event->type();
        const bool Escape =
            Type == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape;
        if (Type == QEvent::FocusOut || Type == QEvent::Hide || Escape) {
            hide();
            // Escape is consumed, so the control never sees it; focus-out and hide events still
            // reach the control.
            if (Escape) return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TPopupBox::hideEvent(QHideEvent* Event) {
    StopWatching();
    QWidget::hideEvent(Event);
}

void TPopupBox::StopWatching() {
    if (FWatched) FWatched->removeEventFilter(this);
    FWatched = nullptr;
}
