/*
 * Shows queued bulletin texts one at a time as a banner over the parent. AddBulletin trims and
 * queues a text and starts the timer. Each TimerTick does exactly one thing: it hides the banner
 * once FShowTime has passed since FShownSince, or else shows the next queued text, or else stops
 * the timer. ShowBulletin breaks the text into lines that fit the height below the banner
 * position, draws the banner bitmap and sizes the widget to it. paintEvent blends that bitmap over
 * the pixels already painted beneath it.
 */
#include "panels/PluginBulletin.h"

#include "base/TextTrim.h"
#include "base/TickDiff.h"
#include "controls/TemplateTransAnimation.h"
#include "platform/ErrorReporter.h"
#include "platform/TickCount.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// The tallest banner of a control without parent: the table window's height.
constexpr int CMaxHeightAlone = 734;

} // namespace

TPluginShowBlt::TPluginShowBlt(QWidget* Parent) : QWidget(Parent) {
    FTimer.setInterval(CTickInterval);
    connect(&FTimer, &QTimer::timeout, this, &TPluginShowBlt::TimerTick);
    hide();
}

void TPluginShowBlt::SetShowTime(int Milliseconds) {
    FShowTime = std::max(Milliseconds, 0);
}

void TPluginShowBlt::AddBulletin(const std::string& Text) {
    const std::string_view Trimmed = Trim(Text);
    // The timer starts only when Push accepts the text.
    if (Trimmed.empty() || !FQueue.Push(std::string(Trimmed))) return;
    if (!FTimer.isActive()) FTimer.start();
}

void TPluginShowBlt::TimerTick() {
    if (Showing()) {
        if (TickDiff(FShownSince, GetTickCount()) >= static_cast<std::uint32_t>(FShowTime)) HideBulletin();
    } else if (!FQueue.Empty()) {
        ShowBulletin(FQueue.Pop());
    } else {
        FTimer.stop();
    }
}

void TPluginShowBlt::ShowBulletin(const std::string& Text) {
    FLines = BreakShowBltText(QString::fromStdString(Text), FStyle, MaxHeight());
    // A text that yields no lines leaves the banner hidden, so the next tick moves on to the next
    // queued text.
    if (FLines.empty()) return;
    FBanner = DrawShowBlt(FLines, FStyle);
    setGeometry(FBannerPos.x(), FBannerPos.y(), FBanner.Width(), FBanner.Height());
    // FShownSince 0 means nothing is shown, so a tick count of 0 is stored as 1.
    FShownSince = std::max<std::uint32_t>(GetTickCount(), 1);
    show();
    update();
}

void TPluginShowBlt::HideBulletin() {
    FShownSince = 0;
    hide();
}

int TPluginShowBlt::MaxHeight() const {
    return parentWidget() ? parentWidget()->height() - FBannerPos.y() : CMaxHeightAlone;
}

void TPluginShowBlt::paintEvent(QPaintEvent*) {
    if (!FBanner.Valid()) return;
    ReportingCall([&] {
        QPainter Canvas(this);
        QImage Under = PaintedUnder(Canvas);
        TTemplateTransAnimation::BlendFrame(Under, FBanner, {0, 0, 1, FStyle.BackAlpha, FStyle.TextAlpha});
        Canvas.drawImage(rect(), Under);
    });
}

QImage TPluginShowBlt::PaintedUnder(QPainter& Canvas) const {
    const QSize Size(FBanner.Width(), FBanner.Height());
    // Where the banner lies on the device being painted, which already holds the parent and the controls
    // under the banner.
    const QRect Place = Canvas.deviceTransform().mapRect(QRectF(rect())).toAlignedRect();
    const QPaintDevice* Device = Canvas.paintEngine() ? Canvas.paintEngine()->paintDevice() : nullptr;
    QImage Under;
    if (Device && Device->devType() == QInternal::Image) {
        Under = static_cast<const QImage*>(Device)->copy(Place);
    } else if (Device && Device->devType() == QInternal::Pixmap) {
        Under = static_cast<const QPixmap*>(Device)->copy(Place).toImage();
    }
    // A copy of another size, such as one under a scaling transform or an empty one, is scaled to
    // the banner's size.
    if (Under.size() != Size) Under = Under.scaled(Size);
    Under = Under.convertToFormat(QImage::Format_RGB32);
    if (Under.isNull()) {
        // A device that cannot be read: the banner goes over black.
        Under = QImage(Size, QImage::Format_RGB32);
        if (!Under.isNull()) Under.fill(Qt::black);
    }
    return Under;
}

void TPluginShowBlt::mousePressEvent(QMouseEvent* Event) {
    // Other buttons are ignored, so their presses pass on to the parent.
    if (Event->button() != Qt::LeftButton) return Event->ignore();
    HideBulletin();
}
