// Picture numbers: the signed number and the label number, read back from their drawing.
#include "controls/ControlTestSupport.h"
#include "controls/PicNumberSkin.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplateSignedPicNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct TSignedCase {
    const char* Name;
    std::int64_t Value;
    int Decimal, PicInterval;
    std::string Drawn; // the sign then the digits
};

void PrintTo(const TSignedCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SignedPicNumber : public testing::TestWithParam<TSignedCase> {};

// The widget is as wide as Count tiles with PicInterval between them and none after the last.
// "+1234" with interval 3 gives 5 × 11 − 3 = 52.
TEST_P(SignedPicNumber, DrawsTheSignAndTheDigits) {
    const TSignedCase Case = GetParam();
    QWidget Table;
    auto* Number = new TTemplateSignedPicNumber(&Table);
    TConfigNumStyle Layout;
    Layout.TileSize = {CDigitWidth, CDigitHeight, 0};
    Layout.Decimal = Case.Decimal;
    Layout.PicInterval = Case.PicInterval;
    Number->SetSkinAndLayout(SignedSkin(), Layout);
    Number->SetValue(Case.Value);
    const int Count = static_cast<int>(Case.Drawn.size());
    EXPECT_EQ(Number->size(),
              QSize(Count * (CDigitWidth + Case.PicInterval) - Case.PicInterval, CDigitHeight));
    EXPECT_EQ(ReadDigits(Grab(*Number), 0, 0, Count, CDigitWidth + Case.PicInterval), Case.Drawn);
}

// Decimal sets a minimum digit count: 7 with 3 becomes "+007", while −4567 with 2 still shows all
// four digits. Zero is drawn with a plus sign. The int64 extremes check that the smallest value's
// magnitude, 9223372036854775808, is drawn whole.
INSTANTIATE_TEST_SUITE_P(Values, SignedPicNumber,
                         testing::Values(TSignedCase{"Negative", -25, 1, 0, "-25"},
                                         TSignedCase{"Zero", 0, 1, 0, "+0"},
                                         TSignedCase{"Padded", 7, 3, 0, "+007"},
                                         TSignedCase{"Spaced", 1234, 0, 3, "+1234"},
                                         TSignedCase{"LongerThanDecimal", -4567, 2, 1, "-4567"},
                                         TSignedCase{"Largest", std::numeric_limits<std::int64_t>::max(), 1,
                                                     0, "+9223372036854775807"},
                                         TSignedCase{"Smallest", std::numeric_limits<std::int64_t>::min(), 1,
                                                     0, "-9223372036854775808"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Digit 5 has no picture. 151 draws "+11" in three adjacent tiles, and the fourth tile position
// holds nothing readable.
TEST(SignedPicNumberSkin, AMissingDigitIsSkippedWithoutAdvancing) {
    QWidget Table;
    auto* Number = new TTemplateSignedPicNumber(&Table);
    TPngSignedNumberPictures Skin = SignedSkin();
    Skin[2 + 5] = TPngObject();
    Number->SetSkinAndLayout(Skin, {{CDigitWidth, CDigitHeight, 0}, 1, 0});
    Number->SetValue(151);
    EXPECT_EQ(ReadDigits(Grab(*Number), 0, 0, 4, CDigitWidth), "+11?");
}

// A tile width of 0, and separately an empty plus picture, each leave the digit list empty. The
// resized widget then shows nothing readable in its first tile.
TEST(SignedPicNumberSkin, NoPlusSignOrNoDigitWidthDrawsNothing) {
    QWidget Table;
    auto* Number = new TTemplateSignedPicNumber(&Table);
    TPngSignedNumberPictures Skin = SignedSkin();
    Number->SetSkinAndLayout(Skin, {{0, CDigitHeight, 0}, 1, 0});
    Number->SetValue(3);
    EXPECT_TRUE(Number->Digits().empty());
    Skin[0] = TPngObject();
    Number->SetSkinAndLayout(Skin, {{CDigitWidth, CDigitHeight, 0}, 1, 0});
    EXPECT_TRUE(Number->Digits().empty());
    Number->resize(40, 10);
    EXPECT_EQ(ReadDigits(Grab(*Number), 0, 0, 1, CDigitWidth), "?");
}

struct TLabelCase {
    const char* Name;
    std::int32_t Align;
    int FirstDigitX;
};

void PrintTo(const TLabelCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class LabelPicNumber : public testing::TestWithParam<TLabelCase> {};

// The number point is x 60. Left starts there, right ends there (60 − 28 = 32), and centre
// straddles it (60 − 14 = 46). Align codes 0, 1 and 2 select these three.
TEST_P(LabelPicNumber, AlignsTheDigitsOnTheNumberPoint) {
    const TLabelCase Case = GetParam();
    QWidget Table;
    auto* Label = new TTemplateLabelPicNumber(&Table);
    Label->resize(120, 30);
    TConfigLabelNumber Layout;
    Layout.Rect = {0, 0, 120, 30};
    Layout.Num.Pos = {60, 5};
    Layout.Num.TileSize = {CDigitWidth, CDigitHeight, 0};
    Layout.Num.PicInterval = 2;
    Layout.NumAlign = Case.Align;
    Label->SetSkin(LabelSkin());
    Label->SetLayout(Layout);
    Label->SetValue(123);
    const QImage Shot = Grab(*Label);
    SaveShot(Shot, QString("label-number-") + Case.Name);
    EXPECT_EQ(ReadDigits(Shot, Case.FirstDigitX, 5, 3, CDigitWidth + 2), "123");
    // (1, 1) lies outside the digits, so it shows the label picture.
    EXPECT_EQ(Shot.pixelColor(1, 1), LabelColour);
}

// Three digits of 8 with 2 between: 28 wide.
INSTANTIATE_TEST_SUITE_P(Alignments, LabelPicNumber,
                         testing::Values(TLabelCase{"Left", 0, 60}, TLabelCase{"Right", 1, 32},
                                         TLabelCase{"Centre", 2, 46}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Num.Pos is left at its default, and the test reads the digits from (0, 0). The negative value is
// dropped, so 42 stays and is padded to three digits.
TEST(LabelPicNumberValue, NegativeValuesAreIgnoredAndDecimalPads) {
    QWidget Table;
    auto* Label = new TTemplateLabelPicNumber(&Table);
    Label->resize(100, 20);
    TConfigLabelNumber Layout;
    Layout.Rect = {0, 0, 100, 20};
    Layout.Num.TileSize = {CDigitWidth, CDigitHeight, 0};
    Layout.Num.Decimal = 3;
    Label->SetSkin(LabelSkin());
    Label->SetLayout(Layout);
    Label->SetValue(42);
    Label->SetValue(-1);
    EXPECT_EQ(Label->Value(), 42);
    EXPECT_EQ(ReadDigits(Grab(*Label), 0, 0, 3, CDigitWidth), "042");
}

// With the layout width at 0 there are no digits. Width 100 gives {5}. An empty skin clears them
// again, and the grab shows only the green background.
TEST(LabelPicNumberValue, NoLabelPictureOrWidthDrawsNothing) {
    QWidget Table;
    auto* Label = new TTemplateLabelPicNumber(&Table);
    Label->resize(100, 20);
    Label->SetSkin(LabelSkin());
    Label->SetValue(5);
    EXPECT_TRUE(Label->Digits().empty()); // layout width 0
    TConfigLabelNumber Layout;
    Layout.Rect.Width = 100;
    Label->SetLayout(Layout);
    EXPECT_EQ(Label->Digits(), std::vector<int>{5});
    Label->SetSkin({});
    EXPECT_TRUE(Label->Digits().empty());
    EXPECT_EQ(Grab(*Label, Qt::green).pixelColor(1, 1), QColor(Qt::green));
}

} // namespace
