// The bulletin banner over the top of the table. Bulletin texts from the server are queued (the newest
// five by default) and shown one after another, each for a fixed time, as a banner blended into the table:
// its background pixels translucent, its text opaque. A left click on the banner hides it at once; the next
// text follows on the next tick of the queue's 100 ms timer, which runs only while there is something to
// show or to hide.
#pragma once

#include "panels/ShowBltLayout.h"
#include "panels/ShowBltQueue.h"
#include "resources/CorvinBitmap.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

class QPainter;

class TPluginShowBlt : public QWidget {
    Q_OBJECT
public:
    static constexpr int CTickInterval = 100;
    static constexpr int CDefaultShowTime = 3000;

    explicit TPluginShowBlt(QWidget* Parent = nullptr);

    // Queues the text trimmed of blanks and control characters and starts the timer. A blank text is
    // dropped; when the queue is full the oldest queued text goes.
    void AddBulletin(const std::string& Text);
    // What one tick of the timer does: hides the text shown once its time is up; otherwise shows the
    // oldest queued text; with nothing to show or hide, stops the timer.
    void TimerTick();

    // Where the banner's top-left corner goes on the parent; (1, 1) at creation.
    QPoint BannerPos() const { return FBannerPos; }
    void SetBannerPos(QPoint Pos) { FBannerPos = Pos; }
    // Width, colours, font, margins, line adjust and the two opacities, used from the next text on.
    const TShowBltStyle& Style() const { return FStyle; }
    void SetStyle(const TShowBltStyle& Style) { FStyle = Style; }
    void SetBannerWidth(int Width) { FStyle.Width = Width; }
    // Texts kept waiting (5 at creation; 0 keeps none).
    int Capacity() const { return FQueue.Capacity(); }
    void SetCapacity(int Value) { FQueue.SetCapacity(Value); }
    // Milliseconds a text stays (3000 at creation; below 0 counts as 0).
    int ShowTime() const { return FShowTime; }
    void SetShowTime(int Milliseconds);

    // True from showing a text until it is hidden.
    bool Showing() const { return FShownSince != 0; }
    // The lines of the text shown, or of the last one.
    const std::vector<QString>& Lines() const { return FLines; }
    const TCorvinBitmap& Banner() const { return FBanner; }
    const TShowBltQueue& Queue() const { return FQueue; }
    bool TimerActive() const { return FTimer.isActive(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void ShowBulletin(const std::string& Text);
    void HideBulletin();
    // The tallest banner that stays inside the parent.
    int MaxHeight() const;
    // The pixels Canvas has painted where the banner goes, at the banner's size (32-bit).
    QImage PaintedUnder(QPainter& Canvas) const;

    TShowBltStyle FStyle;
    TShowBltQueue FQueue;
    QTimer FTimer;
    QPoint FBannerPos{1, 1};
    int FShowTime = CDefaultShowTime;
    std::uint32_t FShownSince = 0; // tick count when the text was shown; 0 while none is
    std::vector<QString> FLines;
    TCorvinBitmap FBanner;
};
