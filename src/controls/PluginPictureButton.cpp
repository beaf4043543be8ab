/*
 * Paints a picture button from its skin, choosing the face from the enabled, pressed and hover
 * flags. Hover is tracked by the enter and leave events, each followed by a repaint.
 */
#include "controls/PluginPictureButton.h"

#include "controls/ButtonFocus.h"

#include <QMouseEvent>
#include <QPainter>

TPluginPictureButton::TPluginPictureButton(QWidget* Parent) : QAbstractButton(Parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TPluginPictureButton::SetSkin(const TPluginPictureButtonSkin* Skin) {
    FSkin = Skin;
    // An empty normal picture leaves the current size unchanged.
    if (Skin && !Skin->Picture(0).Empty()) resize(Skin->Picture(0).Width(), Skin->Picture(0).Height());
    update();
}

int TPluginPictureButton::State() const {
    // Disabled wins over pressed, and pressed wins over hovered.
    if (!isEnabled()) return 3;
    if (isDown()) return 2;
    return FHovered ? 1 : 0;
}

void TPluginPictureButton::paintEvent(QPaintEvent*) {
    if (!FSkin) return;
    QPainter Canvas(this);
    FSkin->Draw(Canvas, State());
}

void TPluginPictureButton::mousePressEvent(QMouseEvent* Event) {
    // Runs before the base handler, so it happens before the button goes down and emits its
    // signals.
    GiveParentFocus(*this);
    QAbstractButton::mousePressEvent(Event);
}

void TPluginPictureButton::enterEvent(QEnterEvent* Event) {
    // State() reads this flag, so the repaint shows the hover face at once.
    FHovered = true;
    update();
    QAbstractButton::enterEvent(Event);
}

void TPluginPictureButton::leaveEvent(QEvent* Event) {
    FHovered = false;
    update();
    QAbstractButton::leaveEvent(Event);
}
