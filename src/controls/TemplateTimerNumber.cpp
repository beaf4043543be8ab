/*
 * Counts a shown number toward a target once a second and draws it over a background. ShowTimer
 * decides whether a new countdown starts, the 1000 ms timer drives TimerTick, and TimerTick calls
 * StopTimer when the target is reached, which fires OnEnd. The arrow is a separate picture placed
 * in the clock's parent. Attach must run after the clock has a parent.
 */
#include "controls/TemplateTimerNumber.h"

#include "controls/PicDigits.h"
#include "support/PluginThreadTimer.h"

#include <QPainter>

#include <cstdlib>

// The arrow starts with no parent so Attach can give it the clock's parent. The destructor deletes
// it; the QPointer is null if that parent deleted it first.
TTemplateTimerNumber::TTemplateTimerNumber(QWidget* Parent)
    : QWidget(Parent), FArrow(new TTemplateSinglePngImage(nullptr)) {
    FArrow->hide();
}

TTemplateTimerNumber::~TTemplateTimerNumber() {
    delete FArrow;
}

void TTemplateTimerNumber::SetSkin(const TSkin& Skin) {
    FSkin = Skin;
    FitBackground();
    update();
}

void TTemplateTimerNumber::SetLayout(const TConfigTimerNumber& Layout) {
    FLayout = Layout;
    FitBackground();
    update();
}

void TTemplateTimerNumber::FitBackground() {
    resize(FSkin.Back.Width(), FSkin.Back.Height());
}

void TTemplateTimerNumber::Attach(TPluginThreadTimerMgr& Manager) {
    if (!FTimer) {
        FTimer = TPluginThreadTimer::Create(Manager, 1000, [this](TPluginThreadTimer&) { TimerTick(); });
    }
    // The arrow is reparented only once, and only if the clock already has a parent, because the
    // arrow's seat points are in the parent's coordinates.
    if (parentWidget() && FArrow && !FArrow->parentWidget()) FArrow->setParent(parentWidget());
}

bool TTemplateTimerNumber::Running() const {
    return FTimer && FTimer->Enabled();
}

void TTemplateTimerNumber::ShowTimer(std::int32_t Current, std::int32_t Target, std::int32_t Mode,
                                     std::int32_t Key, int ArrowView) {
    FMode = Mode;
    if (Mode != CNumber && Mode != CNumberAndArrow) {
        StopTimer(false);
        return;
    }
    if (Current != Target) {
        // Example, same key while running with 10 shown: a server value of 11 keeps the count. A
        // value of 12 is more than one above the shown value, so mode 2 restarts, while mode 1
        // keeps counting because 10 < 12.
        const bool Restart = Key != FKey || !Running() || Current - FCurrent > 1;
        const bool KeepCounting = Mode == CNumber && Running() && FCurrent < Current;
        if (Restart && !KeepCounting) {
            FStart = Current;
            FTarget = Target;
            FCurrent = Current;
            FKey = Key;
            if (Mode == CNumberAndArrow && ArrowView >= 0 && ArrowView < 3) {
                const std::size_t View = static_cast<std::size_t>(ArrowView);
                FArrow->SetPicture(&FSkin.Arrow[View]);
                FArrow->move(FLayout.SeatPos[View].Left, FLayout.SeatPos[View].Top);
            }
            if (FTimer) FTimer->SetEnabled(true);
        }
    } else if (!Running()) {
        // Nothing to count: the clock just shows the value.
        FStart = FTarget = FCurrent = Current;
    }
    FitBackground();
    show();
    FArrow->setVisible(!isHidden() && FMode == CNumberAndArrow);
    update();
}

void TTemplateTimerNumber::StopTimer(bool FireEvent) {
    if (!Running()) return;
    FTimer->SetEnabled(false);
    hide();
    FArrow->hide();
    // The values are cleared before OnEnd runs, so a handler that calls ShowTimer starts from an
    // idle clock with key -1.
    FStart = FTarget = FCurrent = 0;
    FKey = -1;
    if (FireEvent && OnEnd) OnEnd(*this);
}

void TTemplateTimerNumber::TimerTick() {
    // The target stays on screen for a full tick: counting from 3 to 0 shows 2, 1 and 0, and the
    // fourth tick stops the clock.
    if (FCurrent != FTarget) {
        FCurrent += FCurrent < FTarget ? 1 : -1;
    } else {
        StopTimer(true);
    }
    FitBackground();
    update();
}

void TTemplateTimerNumber::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (!FSkin.Back.Empty()) Canvas.drawImage(0, 0, FSkin.Back.Image());
    if (FMode != CNumber && FMode != CNumberAndArrow) return;
    const TConfigPicNumber& Num = FLayout.Num;
    // The magnitude is drawn; digits go at a fixed step of SmallWidth + PicInterval from Num.Pos,
    // whatever each picture's width.
    const std::uint64_t Shown = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(FCurrent)));
    int x = Num.Pos.Left;
    for (const int Digit : PicDigits(Shown, Num.Decimal)) {
        const TPngObject& Picture = FSkin.Digits[static_cast<std::size_t>(Digit)];
        if (!Picture.Empty()) Canvas.drawImage(x, Num.Pos.Top, Picture.Image());
        x += Num.TileSize.SmallWidth + Num.PicInterval;
    }
}
