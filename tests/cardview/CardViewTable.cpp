/*
 * Supplies the shared table fixture: timer ticks routed to a window on this thread, the generated
 * red skin, an event pump bounded by a time limit, an offscreen render of a widget tree, and a
 * check that a picture's opaque pixels appear unchanged at a place in such a render.
 */
#include "cardview/CardViewTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

TCardViewTable::TCardViewTable() {
    // Timers deliver their ticks through TickWindow, so they fire while this thread processes
    // events.
    Timers.SetTargetWindow(&TickWindow);
}

const TTemplatePicConfigMgr& TCardViewTable::Layout() {
    return RedSkin().Layout;
}

const TTemplateImageResMgr& TCardViewTable::Images() {
    return RedSkin().Images;
}

bool TCardViewTable::ProcessEventsUntil(const std::function<bool()>& Done, std::chrono::milliseconds Limit) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Done()) {
        // Done is asked once more on timeout, so a condition met by the last batch of events still
        // counts.
        if (Clock.elapsed() > Limit.count()) return Done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QImage TCardViewTable::Render(QWidget& Widget) {
    QImage Picture(Widget.size(), QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Qt::transparent);
    QPainter Canvas(&Picture);
    Widget.render(&Canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return Picture;
}

testing::AssertionResult TCardViewTable::Drawn(const QImage& Shot, const QImage& Picture, QPoint At) {
    const QImage Expected = Picture.convertToFormat(QImage::Format_ARGB32);
    int Opaque = 0;
    for (int y = 0; y < Expected.height(); ++y)
        for (int x = 0; x < Expected.width(); ++x) {
            const QRgb Pixel = Expected.pixel(x, y);
            // Partly transparent pixels are skipped, since their drawn colour depends on what lies
            // beneath.
            if (qAlpha(Pixel) != 255) continue;
            ++Opaque;
            const QPoint Place = At + QPoint(x, y);
            if (!Shot.rect().contains(Place) || Shot.pixel(Place) != Pixel)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") not drawn at ("
                                                   << Place.x() << ", " << Place.y() << ")";
        }
    if (Opaque == 0) return testing::AssertionFailure() << "the picture has no opaque pixel";
    return testing::AssertionSuccess();
}
