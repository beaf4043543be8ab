// A frame animation of one 24-bit bitmap blended translucently over whatever lies under it: each frame
// has its offset from the anchor, its number of ticks and two opacities, one for the pixels of the key
// colour (the bitmap's top-left pixel) and one for the others. 0 keeps the background, 255 puts the
// pixel, anything between mixes (alpha x pixel + (255 - alpha) x background + 255) / 256 per channel.
// The background is a picture of the parent and the siblings under the control, taken while the control
// is hidden each time it moves to a frame.
#pragma once

#include "resources/CorvinBitmap.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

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

class TTemplateTransAnimation : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TTemplateTransAnimation& Sender)>;

    explicit TTemplateTransAnimation(QWidget* Parent = nullptr);
    ~TTemplateTransAnimation() override;

    void Attach(TPluginThreadTimerMgr& Manager);
    // The control takes the bitmap's size.
    void SetFrames(const TTransAnimationPic& Frames);
    const TTransAnimationPic& Frames() const { return FFrames; }
    bool Loop() const { return FLoop; }
    void SetLoop(bool Value) { FLoop = Value; }

    bool Start(QPoint Anchor);
    void Stop(bool FireEvent);
    bool IsRunning() const;
    void TimerTick();

    int FrameIndex() const { return FFrameIndex; }
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

    // Blends the frame's bitmap over Background (the area under the control, 32-bit), in place. Raises
    // "非法图片" for an empty bitmap and "系统内存不足" when the background has another size.
    static void BlendFrame(QImage& Background, const TCorvinBitmap& Bitmap,
                           const TTransAnimationFrame& Frame);

    TNotifyEvent OnEnd;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    // Moves to the current frame's place and takes a picture of what lies there.
    void ShowFrame();
    // What lies under the control: its parent and siblings drawn without it (it is hidden meanwhile).
    void CaptureUnder();

    std::unique_ptr<TPluginThreadTimer> FTimer;
    TTransAnimationPic FFrames;
    QPoint FAnchor;
    bool FLoop = false;
    int FFrameIndex = 0;
    int FTickCount = 0;
    QImage FUnder;
};
