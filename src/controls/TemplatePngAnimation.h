// A frame animation drawn from pictures: each frame stays a number of ticks at its offset from the anchor
// point; the animation plays once (then reports its end) or loops. The control keeps the size of the first
// frame and moves to each frame's offset.
#pragma once

#include "controls/FrameAnimation.h"
#include "resources/TemplateImageGlobalST.h"

#include <functional>

class TTemplatePngAnimation : public TFrameAnimation {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TTemplatePngAnimation& Sender)>;

    explicit TTemplatePngAnimation(QWidget* Parent = nullptr);
    ~TTemplatePngAnimation() override;

    // With frames, the control takes the first frame's picture size (0 x 0 without a picture).
    void SetFrames(const TPngAnimationPic& Frames);
    const TPngAnimationPic& Frames() const { return FFrames; }

    TNotifyEvent OnEnd;

protected:
    void ShowFirstFrame() override;
    void FireEnd() override;
    void paintEvent(QPaintEvent* Event) override;

private:
    const TPngAnimationFrame& Frame(int Index) const {
        return FFrames.Frames[static_cast<std::size_t>(Index)];
    }

    TPngAnimationPic FFrames;
};
