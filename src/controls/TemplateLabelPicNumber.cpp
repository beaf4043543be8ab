/*
 * Turns a stored value into a list of digit indexes whenever the skin, layout or value changes.
 * When painting, it lays those digit pictures out from the layout's number point. An empty digit
 * list draws nothing, not even the label picture.
 */
#include "controls/TemplateLabelPicNumber.h"

#include "controls/PicDigits.h"

#include <QPainter>

namespace {

enum TNumAlign { CAlignLeft = 0, CAlignRight = 1, CAlignCentre = 2 };

} // namespace

TTemplateLabelPicNumber::TTemplateLabelPicNumber(QWidget* Parent) : QWidget(Parent) {}

void TTemplateLabelPicNumber::SetSkin(const TPngLabelDigits& Skin) {
    FSkin = Skin;
    Rebuild();
}

void TTemplateLabelPicNumber::SetLayout(const TConfigLabelNumber& Layout) {
    FLayout = Layout;
    Rebuild();
}

void TTemplateLabelPicNumber::SetValue(std::int64_t Value) {
    // An unchanged value skips the rebuild and repaint.
    if (Value < 0 || Value == FValue) return;
    FValue = Value;
    Rebuild();
}

void TTemplateLabelPicNumber::Rebuild() {
    if (FValue < 0) FValue = 0;
    // Clearing the digits here is what makes paintEvent draw nothing at all.
    if (FSkin.Label.Empty() || FLayout.Rect.Width <= 0) {
        FDigits.clear();
    } else {
        FDigits = PicDigits(static_cast<std::uint64_t>(FValue), FLayout.Num.Decimal);
    }
    update();
}

void TTemplateLabelPicNumber::paintEvent(QPaintEvent*) {
    if (FDigits.empty()) return;
    QPainter Canvas(this);
    Canvas.drawImage(0, 0, FSkin.Label.Image());
    const TConfigPicNumber& Num = FLayout.Num;
    // The total assumes each digit is SmallWidth wide, while the loop advances by each picture's
    // own width. With 3 digits of width 10 and interval 2, Total = 3 × 12 − 2 = 34.
    const int Total =
        static_cast<int>(FDigits.size()) * (Num.TileSize.SmallWidth + Num.PicInterval) - Num.PicInterval;
    int x = Num.Pos.Left;
    // With Pos.Left 100 and Total 34, right alignment starts at 66 and centred alignment at 83.
    if (FLayout.NumAlign == CAlignRight) x -= Total;
    if (FLayout.NumAlign == CAlignCentre) x -= Total / 2;
    for (const int Digit : FDigits) {
        const TPngObject& Picture = FSkin.Digits[static_cast<std::size_t>(Digit)];
        if (!Picture.Empty()) Canvas.drawImage(x, Num.Pos.Top, Picture.Image());
        x += Picture.Width() + Num.PicInterval;
    }
}
