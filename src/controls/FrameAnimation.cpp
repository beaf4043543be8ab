/*
 * Plays a frame list on a thread timer. Attach makes the timer, SetSteps loads the frames, and
 * Start resets the counters and enables the timer. Each TimerTick then counts ticks for the
 * current frame before moving on to the next.
 */
#include "controls/FrameAnimation.h"

#include "support/PluginThreadTimer.h"

TFrameAnimation::TFrameAnimation(QWidget* Parent) : QWidget(Parent) {}

TFrameAnimation::~TFrameAnimation() = default;

void TFrameAnimation::Attach(TPluginThreadTimerMgr& Manager) {
    if (FTimer) return;
    // Start replaces this interval with the one given to SetSteps.
    FTimer = TPluginThreadTimer::Create(Manager, 1000, [this](TPluginThreadTimer&) { TimerTick(); });
}

void TFrameAnimation::SetSteps(std::vector<TFrameStep> Steps, int Interval) {
    FSteps = std::move(Steps);
    FInterval = Interval;
}

bool TFrameAnimation::IsRunning() const {
    return FTimer && FTimer->Enabled();
}

bool TFrameAnimation::HasCurrentFrame() const {
    return IsRunning() && FFrameIndex >= 0 && FFrameIndex < FrameCount();
}

bool TFrameAnimation::Start(QPoint Anchor) {
    if (IsRunning()) return false;
    FAnchor = Anchor;
    FFrameIndex = 0;
    FTickCount = 0;
    // Without an attached timer, the first frame is still shown, but IsRunning stays false, so the
    // animation never advances.
    if (FTimer) {
        FTimer->SetInterval(FInterval);
        FTimer->SetEnabled(true);
    }
    ShowFirstFrame();
    return true;
}

void TFrameAnimation::Stop(bool FireEvent) {
    if (!IsRunning()) return;
    FTimer->SetEnabled(false);
    hide();
    FFrameIndex = 0;
    FTickCount = 0;
    if (FireEvent) FireEnd();
}

void TFrameAnimation::ShowFrame() {
    hide();
    move(FAnchor + FSteps[static_cast<std::size_t>(FFrameIndex)].Offset);
    BeforeShowFrame();
    show();
    update();
}

void TFrameAnimation::TimerTick() {
    // The count rises before the test, so a frame with Ticks 3 moves on at its third tick; an
    // empty frame list stops at the first tick and fires the end event.
    ++FTickCount;
    const int Count = FrameCount();
    if (FFrameIndex < 0 || FFrameIndex >= Count) {
        Stop(true);
        return;
    }
    if (FTickCount < FSteps[static_cast<std::size_t>(FFrameIndex)].Ticks) return;
    ++FFrameIndex;
    FTickCount = 0;
    if (FFrameIndex < Count) {
        ShowFrame();
    } else if (!FLoop) {
        Stop(true);
    } else {
        FFrameIndex = 0;
        ShowFrame();
    }
}
