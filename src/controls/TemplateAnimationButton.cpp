/*
 * A button whose timer steps through animation frames only while it is visible and idle. Every
 * event that can change visibility, hover, press or enabled state calls UpdateAnimation. That call
 * starts or stops the timer and resets to frame 0 whenever the running state flips. paintEvent
 * draws the current frame when idle, otherwise the skin face.
 */
#include "controls/TemplateAnimationButton.h"

#include "controls/ButtonFocus.h"
#include "support/PluginThreadTimer.h"

#include <QEvent>
#include <QPainter>

TTemplateAnimationButton::TTemplateAnimationButton(QWidget* Parent) : QAbstractButton(Parent) {
    setFocusPolicy(Qt::NoFocus);
}

TTemplateAnimationButton::~TTemplateAnimationButton() = default;

void TTemplateAnimationButton::Attach(TPluginThreadTimerMgr& Manager) {
    // Created only once; the 1000 ms interval lasts until the frame interval is applied by
    // SetFrames or by a start.
    if (FTimer) return;
    FTimer = TPluginThreadTimer::Create(Manager, 1000, [this](TPluginThreadTimer&) { TimerTick(); });
}

void TTemplateAnimationButton::SetSkin(const TPluginPictureButtonSkin* Skin) {
    FSkin = Skin;
    // Unlike the picture button, this resizes even when the normal picture is empty.
    if (Skin) resize(Skin->Picture(0).Width(), Skin->Picture(0).Height());
    update();
}

void TTemplateAnimationButton::SetFrames(const TPngAnimationPic& Frames) {
    FFrames = Frames;
    // New frames restart from frame 0, and the interval is updated even while the timer is
    // stopped.
    if (FTimer) FTimer->SetInterval(FFrames.FrameInterval);
    FFrameIndex = 0;
    FTickCount = 0;
    update();
}

int TTemplateAnimationButton::State() const {
    if (!isEnabled()) return 3;
    if (isDown()) return 2;
    return FHovered ? 1 : 0;
}

bool TTemplateAnimationButton::Animating() const {
    return FTimer && FTimer->Enabled();
}

void TTemplateAnimationButton::UpdateAnimation() {
    if (!FTimer) return;
    // The animation runs only while the button is visible and in state 0: not hovered, pressed or
    // disabled.
    const bool Run = !isHidden() && State() == 0;
    // Returning early on no change keeps the current frame, so repeated calls do not restart the
    // loop.
    if (Run == FTimer->Enabled()) return;
    FFrameIndex = 0;
    FTickCount = 0;
    if (Run) FTimer->SetInterval(FFrames.FrameInterval);
    FTimer->SetEnabled(Run);
    update();
}

void TTemplateAnimationButton::setVisible(bool Visible) {
    // Called after the base so isHidden() already reflects the new visibility.
    QAbstractButton::setVisible(Visible);
    UpdateAnimation();
}

void TTemplateAnimationButton::TimerTick() {
    const int Count = static_cast<int>(FFrames.Frames.size());
    if (Count == 0) return;
    // Guards an index left out of range after SetFrames brings fewer frames.
    if (FFrameIndex < 0 || FFrameIndex >= Count) FFrameIndex = 0;
    // A frame holds for PlayCount ticks. With PlayCount 3, ticks 1 and 2 stay and tick 3 advances,
    // wrapping after the last frame; a PlayCount of 1 or less advances every tick.
    if (++FTickCount >= FFrames.Frames[static_cast<std::size_t>(FFrameIndex)].PlayCount) {
        FTickCount = 0;
        FFrameIndex = FFrameIndex + 1 < Count ? FFrameIndex + 1 : 0;
    }
    update();
}

void TTemplateAnimationButton::paintEvent(QPaintEvent*) {
    // Before Attach no timer exists, so nothing is drawn, not even the skin faces.
    if (isHidden() || !FSkin || !FTimer) return;
    QPainter Canvas(this);
    const int Shown = State();
    if (Shown != 0) {
        FSkin->Draw(Canvas, Shown);
        return;
    }
    // Idle with no frames draws nothing, not the normal picture.
    if (FFrameIndex < 0 || FFrameIndex >= static_cast<int>(FFrames.Frames.size())) return;
    const TPngAnimationFrame& Frame = FFrames.Frames[static_cast<std::size_t>(FFrameIndex)];
    if (!Frame.Picture.Empty()) Canvas.drawImage(Frame.FrameLeft, Frame.FrameTop, Frame.Picture.Image());
}

void TTemplateAnimationButton::mousePressEvent(QMouseEvent* Event) {
    GiveParentFocus(*this);
    QAbstractButton::mousePressEvent(Event);
    // Called after the base handler so isDown() already reflects the press.
    UpdateAnimation();
}

void TTemplateAnimationButton::mouseReleaseEvent(QMouseEvent* Event) {
    QAbstractButton::mouseReleaseEvent(Event);
    UpdateAnimation();
}

void TTemplateAnimationButton::enterEvent(QEnterEvent* Event) {
    FHovered = true;
    UpdateAnimation();
    update();
    QAbstractButton::enterEvent(Event);
}

void TTemplateAnimationButton::leaveEvent(QEvent* Event) {
    FHovered = false;
    UpdateAnimation();
    update();
    QAbstractButton::leaveEvent(Event);
}

void TTemplateAnimationButton::changeEvent(QEvent* Event) {
    QAbstractButton::changeEvent(Event);
    // Disabling gives state 3, which stops the animation; enabling may start it again.
    if (Event->type() == QEvent::EnabledChange) UpdateAnimation();
}
