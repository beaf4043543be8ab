/*
 * Turns a frame list into timed steps for the frame animation and paints each frame by blending
 * the bitmap over a snapshot of what lies beneath it. BeforeShowFrame refreshes that snapshot
 * (FUnder) on each move. paintEvent copies the snapshot, blends the current frame into the copy
 * and draws it. BlendFrame is static so it can be used without a control.
 */
#include "controls/TemplateTransAnimation.h"

#include "platform/ErrorReporter.h"

#include <QPainter>

#include <stdexcept>

TTemplateTransAnimation::TTemplateTransAnimation(QWidget* Parent) : TFrameAnimation(Parent) {}

TTemplateTransAnimation::~TTemplateTransAnimation() = default;

// Each frame becomes a step of its offset and tick count, and Interval gives the milliseconds per
// tick.
void TTemplateTransAnimation::SetFrames(const TTransAnimationPic& Frames) {
    FFrames = Frames;
    std::vector<TFrameStep> Steps;
    for (const TTransAnimationFrame& Frame : FFrames.Frames)
        Steps.push_back({QPoint(Frame.X, Frame.Y), Frame.Ticks});
    SetSteps(std::move(Steps), FFrames.Interval);
    if (FFrames.Bitmap) resize(FFrames.Bitmap->Width(), FFrames.Bitmap->Height());
}

void TTemplateTransAnimation::ShowFirstFrame() {
    // With no frames there is nothing to animate, so the control is only shown.
    if (FFrames.Frames.empty()) {
        show();
    } else {
        ShowFrame();
    }
}

void TTemplateTransAnimation::FireEnd() {
    if (OnEnd) OnEnd(*this);
}

void TTemplateTransAnimation::BeforeShowFrame() {
    FUnder = QImage();
    // With no valid bitmap the snapshot stays null, and paintEvent then blends over black.
    if (!FFrames.Bitmap || !FFrames.Bitmap->Valid()) return;
    FUnder = QImage(FFrames.Bitmap->Width(), FFrames.Bitmap->Height(), QImage::Format_RGB32);
    if (FUnder.isNull()) return;
    FUnder.fill(Qt::black);
    // The parent renders its background and children into the control's rectangle; parts it does
    // not paint stay black.
    if (QWidget* Parent = parentWidget())
        Parent->render(&FUnder, QPoint(), QRegion(QRect(pos(), FUnder.size())),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TTemplateTransAnimation::BlendFrame(QImage& Background, const TCorvinBitmap& Bitmap,
                                         const TTransAnimationFrame& Frame) {
    if (!Bitmap.Valid()) throw std::runtime_error("非法图片");
    if (Background.size() != QSize(Bitmap.Width(), Bitmap.Height()) || Background.depth() != 32)
        throw std::runtime_error("系统内存不足");
    // The top-left pixel is the key colour. Pixels equal to it in all three bytes use KeyAlpha,
    // and all other pixels use OtherAlpha.
    const std::uint8_t* KeyPixel = Bitmap.ScanLine(0); // blue, green, red
    for (int y = 0; y < Bitmap.Height(); ++y) {
        const std::uint8_t* From = Bitmap.ScanLine(y);
        auto* To = reinterpret_cast<QRgb*>(Background.scanLine(y));
        for (int x = 0; x < Bitmap.Width(); ++x, From += 3) {
            const bool Key = From[0] == KeyPixel[0] && From[1] == KeyPixel[1] && From[2] == KeyPixel[2];
            const std::uint8_t Alpha = Key ? Frame.KeyAlpha : Frame.OtherAlpha;
            const QRgb Under = To[x];
            // The bitmap bytes run blue, green, red, hence the reversed indices. Alpha 128 over a
            // background of 100 with a pixel of 200 gives (25600 + 12700 + 255) / 256 = 150.
            To[x] = qRgb(TransBlend(Alpha, From[2], static_cast<std::uint8_t>(qRed(Under))),
                         TransBlend(Alpha, From[1], static_cast<std::uint8_t>(qGreen(Under))),
                         TransBlend(Alpha, From[0], static_cast<std::uint8_t>(qBlue(Under))));
        }
    }
}

void TTemplateTransAnimation::paintEvent(QPaintEvent*) {
    if (!FFrames.Bitmap || !HasCurrentFrame()) return;
    ReportingCall([&] {
        const TCorvinBitmap& Bitmap = *FFrames.Bitmap;
        if (!Bitmap.Valid()) throw std::runtime_error("非法图片");
        // The picture under the control is taken when it moves; a bitmap changed since then blends over
        // black.
        QImage Under = FUnder.size() == QSize(Bitmap.Width(), Bitmap.Height())
                           ? FUnder
                           : QImage(Bitmap.Width(), Bitmap.Height(), QImage::Format_RGB32);
        if (Under.isNull()) throw std::runtime_error("系统内存不足");
        // Matching cache keys mean Under shares FUnder's data. A freshly made image has a
        // different key and gets a black background.
        if (Under.cacheKey() != FUnder.cacheKey()) Under.fill(Qt::black);
        BlendFrame(Under, Bitmap, Frame(FrameIndex()));
        QPainter Canvas(this);
        Canvas.drawImage(0, 0, Under);
    });
}
