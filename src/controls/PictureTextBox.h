// What the speech bubble and the task box share: a background picture with a text wrapped by character
// over it, in the skin's font and colour, and a timer whose ticks the derived box handles. The box starts
// hidden.
#pragma once

#include "controls/TemplateWrappedText.h"
#include "resources/PngObject.h"

#include <QColor>
#include <QWidget>

#include <memory>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TPictureTextBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureTextBox(QWidget* Parent);
    ~TPictureTextBox() override;

    // Creates the timer once (stopped), with the interval configured so far (1000 ms before any).
    void Attach(TPluginThreadTimerMgr& Manager);
    // What one tick of the timer does.
    virtual void TimerTick() = 0;

    const TTemplateWrappedText& Text() const { return FText; }
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

protected:
    // The background must outlive the box (null: none); the box takes its size. Interval is the timer's,
    // whether the box is attached yet or not; 0 or below keeps the interval the box has.
    void ConfigureBox(const TPngObject* Background, int Interval, const TConfigFont& Font);
    // Wraps Text to Width, restarts the timer and shows the box.
    void ShowWrapped(const QString& Text, int Width);
    // Draws the background, then the text in Rect.
    void PaintBox(const TConfigRect& Rect, int LineInterval, const TBitmapImageList* Emoticons);

    TTemplateWrappedText FText;

private:
    std::unique_ptr<TPluginThreadTimer> FTimer;
    int FInterval = 1000; // the timer's, kept for a timer created later
    const TPngObject* FBackground = nullptr;
    QColor FFontColor;
};
