/*
 * A hidden box that shows wrapped text over an optional background picture. ConfigureBox sizes the
 * box to the picture and sets interval, colour and font; ShowWrapped wraps the text, resets the
 * timer and shows the box; PaintBox draws picture then text. The timer exists only after Attach
 * and calls TimerTick at the configured interval.
 */
#include "controls/PictureTextBox.h"

#include "controls/PlatformColor.h"
#include "controls/SkinFont.h"
#include "support/PluginThreadTimer.h"

#include <QPainter>

TPictureTextBox::TPictureTextBox(QWidget* Parent) : QWidget(Parent) {
    FText.SetFont(SkinFont(9, false));
    // The box stays hidden until ShowWrapped.
    hide();
}

TPictureTextBox::~TPictureTextBox() = default;

void TPictureTextBox::Attach(TPluginThreadTimerMgr& Manager) {
    // Only the first Attach creates a timer; later calls keep it.
    if (FTimer) return;
    FTimer = TPluginThreadTimer::Create(Manager, FInterval, [this](TPluginThreadTimer&) { TimerTick(); });
}

void TPictureTextBox::ConfigureBox(const TPngObject* Background, int Interval, const TConfigFont& Font) {
    FBackground = Background;
    // No background gives a zero-size box.
    resize(Background ? Background->Width() : 0, Background ? Background->Height() : 0);
    // A non-positive interval keeps the previous one.
    if (Interval > 0) FInterval = Interval;
    if (FTimer) FTimer->SetInterval(FInterval);
    FFontColor = PlatformColor(Font.FontColor);
    FText.SetFont(SkinFont(Font.FontSize, Font.IsBold));
}

void TPictureTextBox::ShowWrapped(const QString& Text, int Width) {
    FText.Wrap(Text, Width);
    if (FTimer) {
        // Toggling the timer off and on again around each new text.
        FTimer->SetEnabled(false);
        FTimer->SetEnabled(true);
    }
    show();
    update();
}

void TPictureTextBox::PaintBox(const TConfigRect& Rect, int LineInterval, const TBitmapImageList* Emoticons) {
    QPainter Canvas(this);
    if (FBackground && !FBackground->Empty()) Canvas.drawImage(0, 0, FBackground->Image());
    Canvas.setPen(FFontColor);
    FText.Paint(Canvas, Rect, LineInterval, Emoticons);
}
