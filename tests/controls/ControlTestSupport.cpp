#include "ControlTestSupport.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

QImage PlainPicture(int Width, int Height, const QColor& Colour) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    Picture.fill(Colour);
    return Picture;
}

QImage CoordinatePicture(int Width, int Height, int Blue) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) Picture.setPixel(x, y, qRgb(x, y, Blue));
    return Picture;
}

TPngObject PngPicture(const QImage& Picture) {
    TPngObject Png;
    Png.Image() = Picture.convertToFormat(QImage::Format_RGBA8888);
    return Png;
}

QImage Grab(QWidget& Widget, const QColor& Background) {
    QImage Picture(Widget.size(), QImage::Format_ARGB32);
    Picture.fill(Background);
    Widget.render(&Picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return Picture;
}

void SaveShot(const QImage& Picture, const QString& Name) {
    QDir().mkpath("/tmp/controls-shots");
    Picture.save("/tmp/controls-shots/" + Name + ".png");
}
