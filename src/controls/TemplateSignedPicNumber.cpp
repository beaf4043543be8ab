/*
 * Draws a signed value as a sign picture followed by digit pictures. SetSkinAndLayout and SetValue
 * both feed Rebuild, which splits the magnitude into digits, resizes the control and schedules a
 * repaint; paintEvent then draws only from the stored digits.
 */
#include "controls/TemplateSignedPicNumber.h"

#include "controls/PicDigits.h"

#include <QPainter>

namespace {

constexpr std::size_t CPlus = 0, CMinus = 1, CFirstDigit = 2;

// Negating in unsigned arithmetic keeps the smallest int64 usable: -9223372036854775808 gives
// 9223372036854775808, which signed negation cannot hold.
std::uint64_t Magnitude(std::int64_t Value) {
    return Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
}

} // namespace

TTemplateSignedPicNumber::TTemplateSignedPicNumber(QWidget* Parent) : QWidget(Parent) {}

void TTemplateSignedPicNumber::SetSkinAndLayout(const TPngSignedNumberPictures& Skin,
                                                const TConfigNumStyle& Layout) {
    FSkin = Skin;
    FLayout = Layout;
    Rebuild();
}

void TTemplateSignedPicNumber::SetValue(std::int64_t Value) {
    if (Value == FValue) return;
    FValue = Value;
    Rebuild();
}

void TTemplateSignedPicNumber::Rebuild() {
    const int DigitWidth = FLayout.TileSize.SmallWidth;
    // Without the plus picture or a positive digit width the digit list is cleared, so paintEvent
    // draws nothing at all.
    if (FSkin[CPlus].Empty() || DigitWidth <= 0) {
        FDigits.clear();
        update();
        return;
    }
    FDigits = PicDigits(Magnitude(FValue), FLayout.Decimal);
    const int Count = static_cast<int>(FDigits.size());
    // One tile for the sign plus one per digit, with PicInterval between tiles: 3 digits of width
    // 10 with interval 2 give 4 x 12 - 2 = 46 pixels.
    resize((Count + 1) * (DigitWidth + FLayout.PicInterval) - FLayout.PicInterval,
           FLayout.TileSize.SmallHeight);
    update();
}

void TTemplateSignedPicNumber::paintEvent(QPaintEvent*) {
    if (FDigits.empty()) return;
    QPainter Canvas(this);
    const TPngObject& Sign = FSkin[FValue >= 0 ? CPlus : CMinus];
    if (!Sign.Empty()) Canvas.drawImage(0, 0, Sign.Image());
    int x = FLayout.TileSize.SmallWidth + FLayout.PicInterval;
    for (const int Digit : FDigits) {
        const TPngObject& Picture = FSkin[CFirstDigit + static_cast<std::size_t>(Digit)];
        if (Picture.Empty()) continue;
        Canvas.drawImage(x, 0, Picture.Image());
        x += Picture.Width() + FLayout.PicInterval;
    }
}
