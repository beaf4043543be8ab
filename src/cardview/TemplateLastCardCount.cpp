/*
 * Keeps a seat's card count and game state, sizes the control to its background picture on every
 * change, and paints that background with the count's digits over it. SetCountAndState enables the
 * flash timer at CFlashMs when the count changes while robbing the landlord, and TimerTick
 * disables it again. Flashing reads only the timer's enabled state, and DigitPlaces uses it to
 * choose between the normal and the large digit pictures. Without Attach there is no timer, so no
 * flash ever starts.
 */
#include "cardview/TemplateLastCardCount.h"

#include "controls/PicDigits.h"
#include "gamemodel/TemplateGamePacketST.h"
#include "support/PluginThreadTimer.h"

#include <QPainter>

TTemplateCardCount::TTemplateCardCount(QWidget* Parent) : QWidget(Parent) {}

TTemplateCardCount::~TTemplateCardCount() = default;

void TTemplateCardCount::SetPictures(const TCardCountPictures& Pictures) {
    FPictures = Pictures;
    FitBackground();
    update();
}

void TTemplateCardCount::SetLayout(const TConfigCardCountSeat& Layout) {
    FLayout = Layout;
    FitBackground();
    update();
}

// A second call keeps the first timer; the 1000 ms given here is replaced by CFlashMs before each
// flash is enabled.
void TTemplateCardCount::Attach(TPluginThreadTimerMgr& Manager) {
    if (!FTimer)
        FTimer = TPluginThreadTimer::Create(Manager, 1000, [this](TPluginThreadTimer&) { TimerTick(); });
}

void TTemplateCardCount::SetCountAndState(std::int32_t Count, std::uint8_t State) {
    FState = State;
    // FCount still holds the old count here, which is how a change is detected; a repeated count
    // neither starts nor restarts a flash.
    if (State == TGameState::RobbingLord && Count != FCount && FTimer) {
        FTimer->SetInterval(CFlashMs);
        FTimer->SetEnabled(true);
    }
    FCount = Count;
    FitBackground();
    update();
}

bool TTemplateCardCount::Flashing() const {
    return FTimer && FTimer->Enabled();
}

void TTemplateCardCount::TimerTick() {
    // The timer disables itself on its first tick, so a flash lasts one interval.
    if (FTimer) FTimer->SetEnabled(false);
    FitBackground();
    update();
}

void TTemplateCardCount::FitBackground() {
    resize(FPictures.Back.Width(), FPictures.Back.Height());
}

std::vector<TTemplateCardCount::TDigitPlace> TTemplateCardCount::DigitPlaces() const {
    if (FCount < 0) return {};
    const bool Flash = Flashing();
    const TConfigPicNumber& Style = Flash ? FLayout.BgNum : FLayout.Num;
    const int Width = Style.TileSize.SmallWidth, Height = Style.TileSize.SmallHeight;
    const std::vector<int> Digits = PicDigits(std::uint64_t(FCount), 1);
    // The width of all tiles with one gap between neighbours: 2 digits of width 10 with interval 2
    // give 2 * 12 - 2 = 22, so the first digit starts 11 left of the point.
    const int Total = int(Digits.size()) * (Width + Style.PicInterval) - Style.PicInterval;
    // The normal layout's point is the centre of the digits in both sizes.
    QPoint At(FLayout.Num.Pos.Left - Total / 2, FLayout.Num.Pos.Top - Height / 2);
    std::vector<TDigitPlace> Places;
    for (const int Digit : Digits) {
        // A flashing count of exactly 1 draws the single BigOne picture; any other flashing count
        // takes each digit from BigDigits.
        const TPngObject* Picture = !Flash        ? &FPictures.Digits[std::size_t(Digit)]
                                    : FCount == 1 ? &FPictures.BigOne
                                                  : &FPictures.BigDigits[std::size_t(Digit)];
        Places.push_back({At, Picture});
        At.rx() += Width + Style.PicInterval;
    }
    return Places;
}

void TTemplateCardCount::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (!FPictures.Back.Empty()) Canvas.drawImage(0, 0, FPictures.Back.Image());
    for (const TDigitPlace& Place : DigitPlaces())
        if (!Place.Picture->Empty()) Canvas.drawImage(Place.At, Place.Picture->Image());
}
