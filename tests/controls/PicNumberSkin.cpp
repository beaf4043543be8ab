/*
 * Builds skins of plain tiles whose colour tells what each tile stands for, and reads a grabbed
 * number back by those colours. Digit d gets colour (20·d + 10, 0, 200), plus is yellow and minus
 * is cyan. ReadDigits samples the centre of each tile and maps its colour back to a character.
 */
#include "controls/PicNumberSkin.h"

#include "controls/ControlTestSupport.h"

const QColor LabelColour(30, 90, 30);

namespace {

const QColor PlusColour(255, 255, 0);
const QColor MinusColour(0, 255, 255);

} // namespace

QColor DigitColour(int Digit) {
    // Red runs from 10 for digit 0 to 190 for digit 9, so no two digits share a colour.
    return QColor(20 * Digit + 10, 0, 200);
}

TPngDigitPictures DigitSkin() {
    TPngDigitPictures Digits;
    for (int Digit = 0; Digit < 10; ++Digit)
        Digits[static_cast<std::size_t>(Digit)] =
            PngPicture(PlainPicture(CDigitWidth, CDigitHeight, DigitColour(Digit)));
    return Digits;
}

TPngSignedNumberPictures SignedSkin() {
    TPngSignedNumberPictures Skin;
    Skin[0] = PngPicture(PlainPicture(CDigitWidth, CDigitHeight, PlusColour));
    Skin[1] = PngPicture(PlainPicture(CDigitWidth, CDigitHeight, MinusColour));
    const TPngDigitPictures Digits = DigitSkin();
    for (std::size_t Digit = 0; Digit < 10; ++Digit)
        Skin[2 + Digit] = Digits[Digit];
    return Skin;
}

TPngLabelDigits LabelSkin() {
    return {PngPicture(PlainPicture(120, 30, LabelColour)), DigitSkin()};
}

std::string ReadDigits(const QImage& Shot, int x, int y, int Count, int Step) {
    std::string Text;
    for (int i = 0; i < Count; ++i) {
        // With Step 10 from x 0, the samples fall at x 4, 14 and 24, all at y 5.
        const QPoint At(x + i * Step + CDigitWidth / 2, y + CDigitHeight / 2);
        // A point outside the shot becomes an invalid colour, so it reads as '?'.
        const QColor Colour = Shot.rect().contains(At) ? Shot.pixelColor(At) : QColor();
        char Read = '?';
        if (Colour == PlusColour) Read = '+';
        if (Colour == MinusColour) Read = '-';
        for (int Digit = 0; Digit < 10; ++Digit)
            if (Colour == DigitColour(Digit)) Read = static_cast<char>('0' + Digit);
        Text += Read;
    }
    return Text;
}
