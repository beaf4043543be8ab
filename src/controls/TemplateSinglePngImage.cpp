/*
 * Shows a borrowed picture at the picture's own size: SetPicture resizes the control (0 x 0 for
 * null), and paintEvent draws nothing for a null or empty picture.
 */
#include "controls/TemplateSinglePngImage.h"

#include <QPainter>

TTemplateSinglePngImage::TTemplateSinglePngImage(QWidget* Parent) : QWidget(Parent) {}

void TTemplateSinglePngImage::SetPicture(const TPngObject* Picture) {
    FPicture = Picture;
    resize(Picture ? Picture->Width() : 0, Picture ? Picture->Height() : 0);
    update();
}

void TTemplateSinglePngImage::paintEvent(QPaintEvent*) {
    if (!FPicture || FPicture->Empty()) return;
    QPainter Canvas(this);
    Canvas.drawImage(0, 0, FPicture->Image());
}
