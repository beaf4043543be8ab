/*
 * Renders the skin picture into a cached background the panel's size and paints it with the title
 * on top. The cache is rebuilt on each resize and on each change of picture, split point or
 * transparency. The mouse handlers drag the panel by its title band, handing windows to the window
 * system's move where it accepts. ShowModal runs the modal loop, which reports the countdown
 * through SetRemainingLife and ends with the value SetModalResult passes to it.
 */
#include "controls/LovelyPanel.h"

#include "controls/NineSliceStretch.h"
#include "controls/ShapeRegion.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

TLovelyPanel::TLovelyPanel(QWidget* Parent) : QWidget(Parent) {
    // The loop's countdown reaches OnLifeChange through SetRemainingLife.
    FModalLoop.OnLifeChange = [this](int Remaining) { SetRemainingLife(Remaining); };
}

void TLovelyPanel::SetPicture(const QImage& Value) {
    FPicture = Value;
    PictureChanged();
}

void TLovelyPanel::SetCenterX(int Value) {
    // An unchanged value skips the re-render.
    if (Value == FCenterX) return;
    FCenterX = Value;
    PictureChanged();
}

void TLovelyPanel::SetCenterY(int Value) {
    if (Value == FCenterY) return;
    FCenterY = Value;
    PictureChanged();
}

void TLovelyPanel::SetTitleHeight(int Value) {
    FTitleHeight = Value;
    update();
}

void TLovelyPanel::SetTitleLeft(int Value) {
    FTitleLeft = Value;
    update();
}

void TLovelyPanel::SetTitleRight(int Value) {
    FTitleRight = Value;
    update();
}

void TLovelyPanel::SetTitleTop(int Value) {
    FTitleTop = Value;
    update();
}

void TLovelyPanel::SetTitleAlignment(Qt::Alignment Value) {
    // Vertical bits are dropped because paintEvent always centres the title vertically in its
    // band.
    FTitleAlignment = Value & Qt::AlignHorizontal_Mask;
    update();
}

void TLovelyPanel::SetTitleColor(const QColor& Value) {
    FTitleColor = Value;
    update();
}

void TLovelyPanel::SetTitleShadowColor(const QColor& Value) {
    FTitleShadowColor = Value;
    update();
}

void TLovelyPanel::SetTransparentColor(const QColor& Value) {
    FTransparentColor = Value;
    PictureChanged();
}

void TLovelyPanel::SetTransparentSpace(int Value) {
    FTransparentSpace = Value;
    PictureChanged();
}

void TLovelyPanel::PictureChanged() {
    Render();
    update();
}

void TLovelyPanel::Render() {
    // At zero size the background is emptied and the mask is left untouched.
    if (width() <= 0 || height() <= 0) {
        FBackground = QImage();
        return;
    }
    FBackground = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // Starting transparent keeps any part the picture does not cover see-through.
    FBackground.fill(Qt::transparent);
    if (!FPicture.isNull()) {
        QPainter Canvas(&FBackground);
        Canvas.drawImage(0, 0, NineSliceStretch(FPicture, width(), height(), FCenterX, FCenterY));
    }
    if (!FTransparentColor.isValid()) {
        clearMask();
        return;
    }
    // The key colour's pixels are cleared in the background as well as cut from the shape: wherever the
    // shape does not reach (a window of its own on a platform without window masks, a panel that draws
    // Background() itself), what lies beneath shows instead of the key colour.
    const QRegion Shape = ShapeRegion(FBackground, FTransparentColor, FTransparentSpace);
    QPainter Clear(&FBackground);
    Clear.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clipping to everything outside the shape makes the clear touch only the cut-away pixels.
    Clear.setClipRegion(QRegion(FBackground.rect()) - Shape);
    Clear.fillRect(FBackground.rect(), Qt::transparent);
    Clear.end();
    setMask(Shape);
}

void TLovelyPanel::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    Canvas.drawImage(0, 0, FBackground);
    const QString Title = Caption();
    if (FTitleHeight <= 0 || Title.isEmpty()) return;
    Canvas.setFont(font());
    // Example: width 300, TitleLeft 10, TitleRight 10, TitleTop 4, TitleHeight 20 give the band
    // (10, 4) to (289, 23).
    const QRect Band(QPoint(FTitleLeft, FTitleTop),
                     QPoint(width() - FTitleRight - 1, FTitleTop + FTitleHeight - 1));
    const int Flags = static_cast<int>(FTitleAlignment) | Qt::AlignVCenter | Qt::TextSingleLine;
    if (FTitleShadowColor.isValid()) {
        Canvas.setPen(FTitleShadowColor);
        // The shadow is drawn first, one pixel down and right, so the title covers it.
        Canvas.drawText(Band.translated(1, 1), Flags, Title);
    }
    Canvas.setPen(FTitleColor);
    Canvas.drawText(Band, Flags, Title);
}

void TLovelyPanel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PictureChanged();
}

void TLovelyPanel::changeEvent(QEvent* Event) {
    // The caption is the window title, so a title change needs a repaint.
    if (Event->type() == QEvent::WindowTitleChange) update();
    QWidget::changeEvent(Event);
}

void TLovelyPanel::mousePressEvent(QMouseEvent* Event) {
    QWidget::mousePressEvent(Event);
    // A drag starts only on a left press within the title height of an unlocked panel.
    if (FLockedPoint || Event->button() != Qt::LeftButton || Event->position().y() > FTitleHeight) return;
    // A window is moved by the window system; a panel inside the table follows the mouse itself.
    if (isWindow() && windowHandle() && windowHandle()->startSystemMove()) return;
    // Reached for child panels and when the system move is refused.
    FDragOrigin = Event->position().toPoint();
}

void TLovelyPanel::mouseMoveEvent(QMouseEvent* Event) {
    QWidget::mouseMoveEvent(Event);
    if (FDragOrigin && (Event->buttons() & Qt::LeftButton))
        move(pos() + Event->position().toPoint() - *FDragOrigin);
}

void TLovelyPanel::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton) FDragOrigin.reset();
}

void TLovelyPanel::SetRemainingLife(int Value) {
    if (Value == FRemainingLife) return;
    FRemainingLife = Value;
    // The handler is copied first, so one that reassigns OnLifeChange does not destroy itself
    // mid-call.
    if (const auto Notify = OnLifeChange) Notify(*this);
}

void TLovelyPanel::SetModalResult(int Value) {
    FModalResult = Value;
    if (Value != 0) FModalLoop.End(Value);
}

int TLovelyPanel::ShowModal() {
    // A nested show while one runs returns 0 and leaves the running loop alone.
    if (FModalLoop.Running()) return 0;
    SetRemainingLife(FLifeCount);
    FModalResult = 0;
    // The panel can be destroyed while the loop runs; the guard stops the result being written to
    // a freed panel.
    const QPointer<TLovelyPanel> Self(this);
    const int Result = FModalLoop.Run(this, FLifeCount);
    if (Self) FModalResult = Result;
    return Result;
}
