// A frame animation drawn from pictures: each frame stays a number of ticks at its offset from the anchor
// point; the animation plays once (then reports its end) or loops. The control keeps the size of the first
// frame and moves to each frame's offset.
#pragma once

#include "resources/TemplateImageGlobalST.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TTemplatePngAnimation : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TTemplatePngAnimation& Sender)>;

    explicit TTemplatePngAnimation(QWidget* Parent = nullptr);
    ~TTemplatePngAnimation() override;

    // Creates the timer once (stopped).
    void Attach(TPluginThreadTimerMgr& Manager);
    // With frames, the control takes the first frame's picture size (0 x 0 without a picture).
    void SetFrames(const TPngAnimationPic& Frames);
    const TPngAnimationPic& Frames() const { return FFrames; }
    bool Loop() const { return FLoop; }
    void SetLoop(bool Value) { FLoop = Value; }

    // Refused (false) while running; otherwise plays from frame 0 at Anchor and shows the control.
    bool Start(QPoint Anchor);
    // When running: stops, hides, goes back to frame 0 and fires the end event when asked.
    void Stop(bool FireEvent);
    bool IsRunning() const;
    // What one tick of the timer does.
    void TimerTick();

    int FrameIndex() const { return FFrameIndex; }
    QPoint Anchor() const { return FAnchor; }
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

    TNotifyEvent OnEnd;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void ShowFrame();

    std::unique_ptr<TPluginThreadTimer> FTimer;
    TPngAnimationPic FFrames;
    QPoint FAnchor;
    bool FLoop = false;
    int FFrameIndex = 0;
    int FTickCount = 0;
};
