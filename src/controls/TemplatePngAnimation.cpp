/*
 * Maps picture frames onto the base animation's steps and draws the picture of the current frame.
 * The control moves to each frame's offset, so every picture is drawn at (0, 0).
 */
#include "controls/TemplatePngAnimation.h"

#include <QPainter>

TTemplatePngAnimation::TTemplatePngAnimation(QWidget* Parent) : TFrameAnimation(Parent) {}

TTemplatePngAnimation::~TTemplatePngAnimation() = default;

void TTemplatePngAnimation::SetFrames(const TPngAnimationPic& Frames) {
    FFrames = Frames;
    std::vector<TFrameStep> Steps;
    for (const TPngAnimationFrame& Frame : FFrames.Frames)
        Steps.push_back({QPoint(Frame.FrameLeft, Frame.FrameTop), Frame.PlayCount});
    SetSteps(std::move(Steps), FFrames.FrameInterval);
    // Without frames the control keeps its current size.
    if (FFrames.Frames.empty()) return;
    const TPngObject& First = FFrames.Frames.front().Picture;
    resize(First.Width(), First.Height());
}

void TTemplatePngAnimation::ShowFirstFrame() {
    if (!FFrames.Frames.empty()) {
        const TPngAnimationFrame& First = FFrames.Frames.front();
        // Places the control at the first frame's offset from the anchor before showing it.
        move(Anchor() + QPoint(First.FrameLeft, First.FrameTop));
    }
    show();
    update();
}

void TTemplatePngAnimation::FireEnd() {
    // Reporting the end is optional; with no handler nothing happens.
    if (OnEnd) OnEnd(*this);
}

void TTemplatePngAnimation::paintEvent(QPaintEvent*) {
    // Guards the frame lookup below, which does no bounds check of its own.
    if (!HasCurrentFrame()) return;
    const TPngObject& Picture = Frame(FrameIndex()).Picture;
    if (Picture.Empty()) return;
    QPainter Canvas(this);
    Canvas.drawImage(0, 0, Picture.Image());
}
