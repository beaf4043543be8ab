// The turn clock: a background picture with a number that moves one step toward a target every second,
// optionally with an arrow (a sibling picture) pointing at the seat whose turn it is, and an end event
// when the count reaches its target. The clock only shows what it is told: the seconds come from the
// server through the table view.
#pragma once

#include "controls/TemplateSinglePngImage.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TTemplateTimerNumber : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TTemplateTimerNumber& Sender)>;

    enum TMode : std::int32_t { CHidden = 0, CNumber = 1, CNumberAndArrow = 2 };

    struct TSkin {
        TPngObject Back;                 // "TimerNumberBack.png"
        std::array<TPngObject, 3> Arrow; // by view position
        TPngDigitPictures Digits;
    };

    explicit TTemplateTimerNumber(QWidget* Parent = nullptr);
    ~TTemplateTimerNumber() override;

    void SetSkin(const TSkin& Skin);
    // The arrow points are in the clock's parent's coordinates; the owner places the clock itself.
    void SetLayout(const TConfigTimerNumber& Layout);
    // Creates the 1000 ms timer once and gives the arrow the clock's parent.
    void Attach(TPluginThreadTimerMgr& Manager);

    // Shows Current counting toward Target in Mode under Key. A new countdown starts when the values
    // differ and the key is new, the clock is idle, or Current is more than one above the shown value;
    // in number mode a running countdown is never restarted upward. ArrowView is the view position
    // (0 ... 2) of the seat whose turn it is, for the arrow in mode 2. Modes other than 1 and 2 stop the
    // clock without the end event.
    void ShowTimer(std::int32_t Current, std::int32_t Target, std::int32_t Mode, std::int32_t Key,
                   int ArrowView = 0);
    // Stops a running countdown: hides the clock and the arrow, resets the values and fires the end event
    // when asked.
    void StopTimer(bool FireEvent);
    // What one tick of the timer does.
    void TimerTick();

    bool Running() const;
    std::int32_t Key() const { return FKey; }
    std::int32_t StartValue() const { return FStart; }
    std::int32_t TargetValue() const { return FTarget; }
    std::int32_t CurrentValue() const { return FCurrent; }
    std::int32_t Mode() const { return FMode; }
    TTemplateSinglePngImage& ArrowImage() const { return *FArrow; }
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

    TNotifyEvent OnEnd;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void FitBackground();

    std::unique_ptr<TPluginThreadTimer> FTimer;
    QPointer<TTemplateSinglePngImage> FArrow;
    TSkin FSkin;
    TConfigTimerNumber FLayout;
    std::int32_t FKey = -1;
    std::int32_t FStart = 0, FTarget = 0, FCurrent = 0;
    std::int32_t FMode = CHidden;
};
