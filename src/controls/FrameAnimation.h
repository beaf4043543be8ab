// The playback shared by the frame animations: a thread timer steps through a list of frames, each frame
// staying its number of ticks at its offset from the anchor point; the animation plays once (then reports
// its end) or loops. The derived control says what its frames are, puts the first one on screen and
// draws them.
#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TFrameAnimation : public QWidget {
    Q_OBJECT
public:
    explicit TFrameAnimation(QWidget* Parent);
    ~TFrameAnimation() override;

    // Creates the timer once (stopped).
    void Attach(TPluginThreadTimerMgr& Manager);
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

protected:
    // One frame's place relative to the anchor and the ticks it stays.
    struct TFrameStep {
        QPoint Offset;
        int Ticks = 1;
    };

    // The frames to play, as the derived control's frame records give them, and the milliseconds per tick.
    void SetSteps(std::vector<TFrameStep> Steps, int Interval);
    int FrameCount() const { return static_cast<int>(FSteps.size()); }
    // Puts the first frame on screen as playing starts.
    virtual void ShowFirstFrame() = 0;
    // Fires the derived control's end event.
    virtual void FireEnd() = 0;
    // Called at the current frame's new place while the control is hidden, just before it shows again.
    virtual void BeforeShowFrame() {}

    // Moves to the current frame's place and shows it.
    void ShowFrame();
    // Running, with a current frame to draw.
    bool HasCurrentFrame() const;

private:
    std::unique_ptr<TPluginThreadTimer> FTimer;
    std::vector<TFrameStep> FSteps;
    int FInterval = 0;
    QPoint FAnchor;
    bool FLoop = false;
    int FFrameIndex = 0;
    int FTickCount = 0;
};
