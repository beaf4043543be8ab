#include "cardview/CardViewTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

TCardViewTable::TCardViewTable() {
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
