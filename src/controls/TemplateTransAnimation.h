// A frame animation of one 24-bit bitmap blended translucently over whatever lies under it: each frame
// has its offset from the anchor, its number of ticks and two opacities, one for the pixels of the key
// colour (the bitmap's top-left pixel) and one for the others. 0 keeps the background, 255 puts the
// pixel, anything between mixes (alpha x pixel + (255 - alpha) x background + 255) / 256 per channel.
// The background is a picture of the parent and the siblings under the control, taken while the control
// is hidden each time it moves to a frame.
#pragma once

#include "controls/FrameAnimation.h"
#include "resources/CorvinBitmap.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

struct TTransAnimationFrame {
    std::int32_t X = 0, Y = 0;   // offset from the anchor
    std::int32_t Ticks = 1;      // ticks the frame stays
    std::uint8_t KeyAlpha = 0;   // opacity of the key colour's pixels
    std::uint8_t OtherAlpha = 0; // opacity of the other pixels
};

struct TTransAnimationPic {
    const TCorvinBitmap* Bitmap = nullptr; // not owned
    std::int32_t Interval = 0;             // milliseconds per tick
    std::vector<TTransAnimationFrame> Frames;
};

// One channel of the translucent mix.
constexpr std::uint8_t TransBlend(std::uint8_t Alpha, std::uint8_t Pixel, std::uint8_t Background) {
    if (Alpha == 0) return Background;
    if (Alpha == 255) return Pixel;
    return static_cast<std::uint8_t>((Alpha * Pixel + (255 - Alpha) * Background + 255) / 256);
}

class TTemplateTransAnimation : public TFrameAnimation {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TTemplateTransAnimation& Sender)>;

    explicit TTemplateTransAnimation(QWidget* Parent = nullptr);
    ~TTemplateTransAnimation() override;

    // The control takes the bitmap's size.
    void SetFrames(const TTransAnimationPic& Frames);
    const TTransAnimationPic& Frames() const { return FFrames; }

    // Blends the frame's bitmap over Background (the area under the control, 32-bit), in place. Raises
    // "非法图片" for an empty bitmap and "系统内存不足" when the background has another size.
    static void BlendFrame(QImage& Background, const TCorvinBitmap& Bitmap,
                           const TTransAnimationFrame& Frame);

    TNotifyEvent OnEnd;

protected:
    void ShowFirstFrame() override;
    void FireEnd() override;
    // Takes a picture of what lies under the control: its parent and siblings drawn without it.
    void BeforeShowFrame() override;
    void paintEvent(QPaintEvent* Event) override;

private:
    const TTransAnimationFrame& Frame(int Index) const {
        return FFrames.Frames[static_cast<std::size_t>(Index)];
    }

    TTransAnimationPic FFrames;
    QImage FUnder;
};
