/*
 * Draws the button as one image from a shared image list, picked by start index plus State(), and
 * repaints whenever the press or hot flag or the list changes. Mouse press and release set the
 * pressed flag; moves set the hot flag and keep a repeating timer running, and that timer and the
 * leave event both call CheckHot to clear it. The list is held as a raw pointer plus a weak life
 * token, so Images() turns null once the list is gone.
 */
#include "controls/LovelyButton.h"

#include <QMouseEvent>
#include <QPainter>

TLovelyButton::TLovelyButton(QWidget* Parent) : QAbstractButton(Parent) {
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events arrive only while a button is held, and the hot flag would
    // never be set by hovering.
    setMouseTracking(true);
    FHotTimer.setInterval(200);
    connect(&FHotTimer, &QTimer::timeout, this, &TLovelyButton::CheckHot);
}

void TLovelyButton::SetImages(const TBitmapImageList* Images) {
    FImages = Images;
    // The weak token does not keep the list alive; once it expires, Images() returns null and
    // painting falls back to PaintPlain.
    FImagesAlive = Images ? Images->LifeToken() : std::weak_ptr<const void>();
    ImagesChanged();
    update();
}

void TLovelyButton::SetStartIndex(int Value) {
    FStartIndex = Value;
    update();
}

void TLovelyButton::ImagesChanged() {
    if (const TBitmapImageList* List = Images()) resize(List->Width(), List->Height());
}

int TLovelyButton::State() const {
    if (!isEnabled()) return 3;
    if (FPressed) return 2;
    return FHot ? 1 : 0;
}

const QImage* TLovelyButton::StateImage() const {
    const TBitmapImageList* List = Images();
    // Example: start index 4 while pressed gives image 6; an index outside the list gives null and
    // paintEvent draws nothing.
    const int Index = FStartIndex + State();
    if (!List || Index < 0 || Index >= List->Count()) return nullptr;
    return &List->Image(Index);
}

void TLovelyButton::PaintPlain(QPainter& Canvas) {
    Canvas.fillRect(rect(), palette().color(QPalette::Button));
    Canvas.setPen(palette().color(QPalette::ButtonText));
    Canvas.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(metaObject()->className()));
}

void TLovelyButton::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (!Images()) {
        PaintPlain(Canvas);
        return;
    }
    if (const QImage* Image = StateImage()) Canvas.drawImage(0, 0, *Image);
}

void TLovelyButton::mousePressEvent(QMouseEvent* Event) {
    FPressed = true;
    update();
    QAbstractButton::mousePressEvent(Event);
}

void TLovelyButton::mouseReleaseEvent(QMouseEvent* Event) {
    FPressed = false;
    update();
    QAbstractButton::mouseReleaseEvent(Event);
}

void TLovelyButton::mouseMoveEvent(QMouseEvent* Event) {
    if (!FHot) {
        FHot = true;
        update();
    }
    // The timer repeats every 200 ms until CheckHot stops it, so a missed leave event still clears
    // the hot look.
    FHotTimer.start();
    QAbstractButton::mouseMoveEvent(Event);
}

void TLovelyButton::leaveEvent(QEvent* Event) {
    QAbstractButton::leaveEvent(Event);
    CheckHot();
}

void TLovelyButton::CheckHot() {
    // Still over the enabled button: stay hot and keep the timer running.
    if (underMouse() && isEnabled()) return;
    FHot = false;
    FHotTimer.stop();
    update();
}
