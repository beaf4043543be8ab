/*
 * Reuses the image button's states but paints the state image as a horizontal three-part stretch
 * with the caption over it, and keeps the width it was given when a list is set.
 */
#include "controls/LovelyTextBtn.h"

#include <QPainter>

TLovelyTextBtn::TLovelyTextBtn(QWidget* Parent) : TLovelyButton(Parent) {
    resize(75, 25);
}

void TLovelyTextBtn::ImagesChanged() {
    // Only the height follows the list; the width stays as set.
    if (Images()) resize(width(), Images()->Height());
}

void TLovelyTextBtn::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (!Images()) {
        PaintPlain(Canvas);
        return;
    }
    if (const QImage* Image = StateImage()) {
        const int Half = Image->width() / 2;
        const int RightWidth = Image->width() - Half;
        const int Height = Image->height();
        Canvas.drawImage(QRect(0, 0, Half, Height), *Image, QRect(0, 0, Half, Height));
        Canvas.drawImage(QRect(width() - RightWidth, 0, RightWidth, Height), *Image,
                         QRect(Half, 0, RightWidth, Height));
        const int Between = width() - Half - RightWidth;
        // Example: a 40-wide image on a 75-wide button gives halves of 20, and column 20 fills the
        // 35 pixels between.
        if (Between > 0) Canvas.drawImage(QRect(Half, 0, Between, Height), *Image, QRect(Half, 0, 1, Height));
    }
    Canvas.setFont(font());
    Canvas.setPen(palette().color(QPalette::ButtonText));
    // State 2 is pressed.
    const QRect TextRect = State() == 2 ? rect().translated(1, 1) : rect();
    Canvas.drawText(TextRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}
