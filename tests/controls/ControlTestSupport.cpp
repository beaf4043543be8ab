/*
 * Helpers that build pictures and settings for control tests and drive the Qt event loop. Test
 * pictures are plain QImages, either one colour or coordinate-coded, and PngPicture wraps one as a
 * TPngObject. Grab renders a widget onto a filled background and keeps that background outside the
 * widget's mask. ProcessEventsUntil pumps events until a condition holds or a deadline passes.
 */
#include "controls/ControlTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>

#include <thread>

QImage PlainPicture(int Width, int Height, const QColor& Colour) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    Picture.fill(Colour);
    return Picture;
}

// Each pixel encodes its own position, so a sampled colour shows which source pixel was drawn: (3,
// 7) with Blue 40 reads back as rgb(3, 7, 40).
QImage CoordinatePicture(int Width, int Height, int Blue) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            Picture.setPixel(x, y, qRgb(x, y, Blue));
    return Picture;
}

TPngObject PngPicture(const QImage& Picture) {
    TPngObject Png;
    // The picture is stored as RGBA8888 whatever format the caller passed.
    Png.Image() = Picture.convertToFormat(QImage::Format_RGBA8888);
    return Png;
}

QImage Grab(QWidget& Widget, const QColor& Background) {
    QImage Picture(Widget.size(), QImage::Format_ARGB32);
    Picture.fill(Background);
    // Rendering a masked widget would move the mask's corner to the origin: render it whole and keep the
    // background outside the mask.
    Widget.render(&Picture, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    // A widget without a mask needs no clipping, so the whole render is kept.
    if (Widget.mask().isEmpty()) return Picture;
    QImage Shaped(Widget.size(), QImage::Format_ARGB32);
    Shaped.fill(Background);
    QPainter Canvas(&Shaped);
    Canvas.setClipRegion(Widget.mask());
    Canvas.drawImage(0, 0, Picture);
    return Shaped;
}

void SaveShot(const QImage& Picture, const QString& Name) {
    QDir().mkpath("/tmp/controls-shots");
    Picture.save("/tmp/controls-shots/" + Name + ".png");
}

TConfigScrollBar ScrollBarColours() {
    TConfigScrollBar C;
    C.MainColor = Rgb(120, 160, 220);
    C.LightColor = Rgb(240, 240, 250);
    C.DarkColor = Rgb(40, 60, 100);
    C.ArrowColor = Rgb(200, 0, 0);
    C.BackBarColor = Rgb(230, 230, 200);
    C.CornerColor = Rgb(0, 128, 0);
    return C;
}

// Done is checked before each round, so a condition that already holds returns true without
// processing any events. Each round sleeps 1 ms so the wait does not spin.
bool ProcessEventsUntil(const std::function<bool()>& Done, std::chrono::milliseconds Limit) {
    const auto GiveUp = std::chrono::steady_clock::now() + Limit;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > GiveUp) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
