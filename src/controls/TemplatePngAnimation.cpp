#include "TemplatePngAnimation.h"

#include "support/PluginThreadTimer.h"

#include <QPainter>

TTemplatePngAnimation::TTemplatePngAnimation(QWidget* Parent) : QWidget(Parent) {}

TTemplatePngAnimation::~TTemplatePngAnimation() = default;

void TTemplatePngAnimation::Attach(TPluginThreadTimerMgr& Manager) {
    if (FTimer) return;
    FTimer = std::make_unique<TPluginThreadTimer>(Manager);
    FTimer->SetInterval(1000);
    FTimer->SetOnTimer([this](TPluginThreadTimer&) { TimerTick(); });
}

void TTemplatePngAnimation::SetFrames(const TPngAnimationPic& Frames) {
    FFrames = Frames;
    if (FFrames.Frames.empty()) return;
    const TPngObject& First = FFrames.Frames.front().Picture;
    resize(First.Width(), First.Height());
}

bool TTemplatePngAnimation::IsRunning() const {
    return FTimer && FTimer->Enabled();
}

bool TTemplatePngAnimation::Start(QPoint Anchor) {
    if (IsRunning()) return false;
    FAnchor = Anchor;
    FFrameIndex = 0;
    FTickCount = 0;
    if (!FFrames.Frames.empty()) {
        const TPngAnimationFrame& First = FFrames.Frames.front();
        move(Anchor + QPoint(First.FrameLeft, First.FrameTop));
    }
    if (FTimer) {
        FTimer->SetInterval(FFrames.FrameInterval);
        FTimer->SetEnabled(true);
    }
    show();
    update();
    return true;
}

void TTemplatePngAnimation::Stop(bool FireEvent) {
    if (!IsRunning()) return;
    FTimer->SetEnabled(false);
    hide();
    FFrameIndex = 0;
    FTickCount = 0;
    if (FireEvent && OnEnd) OnEnd(*this);
}

void TTemplatePngAnimation::ShowFrame() {
    const TPngAnimationFrame& Frame = FFrames.Frames[static_cast<std::size_t>(FFrameIndex)];
    hide();
    move(FAnchor + QPoint(Frame.FrameLeft, Frame.FrameTop));
    show();
    update();
}

void TTemplatePngAnimation::TimerTick() {
    ++FTickCount;
    const int Count = static_cast<int>(FFrames.Frames.size());
    if (FFrameIndex < 0 || FFrameIndex >= Count) {
        Stop(true);
        return;
    }
    if (FTickCount < FFrames.Frames[static_cast<std::size_t>(FFrameIndex)].PlayCount) return;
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

void TTemplatePngAnimation::paintEvent(QPaintEvent*) {
    if (!IsRunning() || FFrameIndex < 0 || FFrameIndex >= static_cast<int>(FFrames.Frames.size())) return;
    const TPngObject& Picture = FFrames.Frames[static_cast<std::size_t>(FFrameIndex)].Picture;
    if (Picture.Empty()) return;
    QPainter Canvas(this);
    Canvas.drawImage(0, 0, Picture.Image());
}
