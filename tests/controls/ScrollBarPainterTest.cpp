// The scroll bar painters: the XP-like style's colour mixing, gradients, frame, chevrons and grip, the
// standard style's faces and triangles, and the disabled look.
#include "controls/CVStdScrollBarSkinner.h"
#include "controls/CVXPScrollBarSkinner.h"
#include "controls/ControlTestSupport.h"
#include "controls/PlatformColor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The background colour is not grey, so the grey checks on disabled buttons also prove that every
// pixel was painted over.
const QColor Background(1, 2, 3);

// A 32-bit RGB picture filled with Background, so any pixel a painter leaves alone still reads as
// Background.
QImage Canvas(int Width, int Height) {
    QImage Picture(Width, Height, QImage::Format_RGB32);
    Picture.fill(Background);
    return Picture;
}

// True when all three channels are equal; the disabled-look tests apply it to every pixel of a
// button.
bool IsGrey(const QColor& Colour) {
    return Colour.red() == Colour.green() && Colour.green() == Colour.blue();
}

// Inputs to Blend, the share of B in percent, and the exact colour Blend must return.
struct TBlendCase {
    QColor A, B;
    int Percent;
    QColor Expected;
};

// The expected channels equal A * (100 - Percent) + B * Percent over 100, rounded down; in the
// last case red is 255 * 67 / 100 = 170.85, so 170, and blue is 7 * 67 / 100 = 4.69, so 4. A
// percentage outside 0 to 100 is held at the nearer end.
TEST(XPBlend, MixesAndRoundsDown) {
    for (const TBlendCase& Case : std::vector<TBlendCase>{
             {QColor(0, 0, 0), QColor(255, 255, 255), 50, QColor(127, 127, 127)},
             {QColor(200, 100, 0), QColor(101, 0, 3), 50, QColor(150, 50, 1)},
             {QColor(10, 20, 30), QColor(110, 120, 130), 0, QColor(10, 20, 30)},
             {QColor(10, 20, 30), QColor(110, 120, 130), 100, QColor(110, 120, 130)},
             {QColor(10, 20, 30), QColor(110, 120, 130), 150, QColor(110, 120, 130)}, // kept to 100
             {QColor(10, 20, 30), QColor(110, 120, 130), -5, QColor(10, 20, 30)},     // kept to 0
             {QColor(255, 0, 7), QColor(0, 255, 0), 33, QColor(170, 84, 4)}})
        EXPECT_EQ(TCVXPScrollBarSkinner::Blend(Case.A, Case.B, Case.Percent), Case.Expected)
            << Case.Percent << " " << Case.A.name().toStdString() << " " << Case.B.name().toStdString();
}

// One gradient direction code, and the offsets inside the 5 x 4 rectangle where the first and the
// second colour must appear unmixed.
struct TGradientCase {
    const char* Name;
    int Direction;
    QPoint FirstAt, SecondAt;
};

// Makes gtest print a case by its name rather than as raw bytes.
void PrintTo(const TGradientCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class XPGradient : public testing::TestWithParam<TGradientCase> {};

// A 5 x 4 gradient from (0, 0, 0) to (200, 100, 40) at (2, 3).
TEST_P(XPGradient, PutsBothColoursWhereTheDirectionSays) {
    // The rectangle covers columns 2 to 6 and rows 3 to 7 exclusive, so the expected offsets are
    // shifted by (2, 3) before reading.
    const TGradientCase Case = GetParam();
    QImage Picture = Canvas(10, 10);
    const QColor First(0, 0, 0), Second(200, 100, 40);
    TCVXPScrollBarSkinner::Gradient(Picture, QRect(2, 3, 5, 4), First, Case.Direction, Second);
    EXPECT_EQ(Picture.pixelColor(Case.FirstAt + QPoint(2, 3)), First);
    EXPECT_EQ(Picture.pixelColor(Case.SecondAt + QPoint(2, 3)), Second);
    // These three pixels lie just left of, just right of and just below the rectangle; they prove
    // the gradient stays inside it.
    EXPECT_EQ(Picture.pixelColor(1, 3), Background);
    EXPECT_EQ(Picture.pixelColor(7, 6), Background);
    EXPECT_EQ(Picture.pixelColor(2, 7), Background);
}

// Direction codes 0 to 7, the four straight ones first, then the four diagonals from corner to
// corner; the lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Directions, XPGradient,
                         testing::Values(TGradientCase{"LeftToRight", 0, {0, 2}, {4, 1}},
                                         TGradientCase{"RightToLeft", 1, {4, 0}, {0, 3}},
                                         TGradientCase{"TopToBottom", 2, {3, 0}, {1, 3}},
                                         TGradientCase{"BottomToTop", 3, {0, 3}, {4, 0}},
                                         TGradientCase{"TopLeftToBottomRight", 4, {0, 0}, {4, 3}},
                                         TGradientCase{"TopRightToBottomLeft", 5, {4, 0}, {0, 3}},
                                         TGradientCase{"BottomLeftToTopRight", 6, {0, 3}, {4, 0}},
                                         TGradientCase{"BottomRightToTopLeft", 7, {4, 3}, {0, 0}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(XPGradientSteps, StepsTowardZeroAndHandlesEdgeCases) {
    QImage Picture = Canvas(10, 10);
    // Four columns give three steps, and each channel moves by its difference times the column
    // over three, cut toward zero.
    TCVXPScrollBarSkinner::Gradient(Picture, QRect(0, 0, 4, 1), QColor(0, 100, 10), 0, QColor(10, 0, 20));
    EXPECT_EQ(Picture.pixelColor(1, 0), QColor(3, 67, 13)); // 10/3, 100 - 100/3, 10 + 10/3
    // Column 2: 20 / 3 = 6 for red, 100 - 200 / 3 = 100 - 66 = 34 for green, and 10 + 20 / 3 = 16
    // for blue; rounding down instead of toward zero would give 33 for green.
    EXPECT_EQ(Picture.pixelColor(2, 0), QColor(6, 34, 16));
    // One column: the first colour; equal colours: a fill whatever the direction; others: nothing.
    TCVXPScrollBarSkinner::Gradient(Picture, QRect(0, 2, 1, 2), QColor(9, 9, 9), 0, QColor(99, 99, 99));
    EXPECT_EQ(Picture.pixelColor(0, 3), QColor(9, 9, 9));
    // Direction 42 is none of the eight codes, yet equal colours still fill the rectangle.
    TCVXPScrollBarSkinner::Gradient(Picture, QRect(5, 5, 2, 2), QColor(7, 7, 7), 42, QColor(7, 7, 7));
    EXPECT_EQ(Picture.pixelColor(6, 6), QColor(7, 7, 7));
    TCVXPScrollBarSkinner::Gradient(Picture, QRect(8, 8, 2, 2), QColor(7, 7, 7), 42, QColor(8, 8, 8));
    EXPECT_EQ(Picture.pixelColor(9, 9), Background);
    // A zero-width rectangle paints nothing, even with equal colours and a known direction.
    TCVXPScrollBarSkinner::Gradient(Picture, QRect(8, 8, 0, 2), QColor(7, 7, 7), 7, QColor(7, 7, 7));
    EXPECT_EQ(Picture.pixelColor(8, 8), Background);
}

// Style 1 with the test colours; the cacher is declared first because members are built in
// declaration order and the painter takes it by reference.
class XPPainter : public testing::Test {
protected:
    TCVScrollBarSkinCacher Cacher{1, ScrollBarColours()};
    TCVXPScrollBarSkinner Painter{Cacher};
};

// A pixel position and the colour it must hold after painting.
struct TPixelCase {
    QPoint At;
    QColor Expected;
};

// The expected shades come from the painter's own Tone and White, so this test checks where each
// shade lands rather than how it is mixed. It covers the outer frame, the light inner edge, the
// corner pixels, the gloss near the top-left and three points of the chevron.
TEST_F(XPPainter, ArrowButtonFrameGlossAndChevron) {
    QImage Picture = Canvas(16, 16);
    Painter.DrawArrowButton(Picture, QRect(0, 0, 16, 16), 0, TCVScrollBarSkinner::CArrowLeft, 0);
    // Saves an eight-times enlargement under that name.
    SaveShot(Picture.scaled(128, 128), "scrollbar-xp-arrow");
    const QColor Light = PlatformColor(ScrollBarColours().LightColor),
                 Dark = PlatformColor(ScrollBarColours().DarkColor);
    const QColor Arrow = PlatformColor(ScrollBarColours().ArrowColor);
    for (const TPixelCase& P : std::vector<TPixelCase>{{{0, 14}, Painter.Tone(30)},
                                                       {{15, 7}, Painter.Tone(80)},
                                                       {{15, 12}, Painter.Tone(80)},
                                                       {{15, 1}, Painter.Tone(30)},
                                                       {{1, 15}, Painter.Tone(50)},
                                                       {{5, 15}, Dark},
                                                       {{11, 15}, Dark},
                                                       {{12, 15}, Painter.Tone(90)},
                                                       {{13, 15}, Painter.Tone(70)},
                                                       {{14, 14}, Painter.Tone(70)},
                                                       {{15, 13}, Painter.Tone(70)},
                                                       {{0, 5}, Light},
                                                       {{8, 0}, Light},
                                                       {{14, 0}, Light},
                                                       {{14, 8}, Light},
                                                       {{6, 14}, Light},
                                                       {{1, 1}, Painter.Tone(10)},
                                                       {{1, 13}, Painter.Tone(20)},
                                                       {{13, 1}, Painter.Tone(20)},
                                                       {{13, 13}, Painter.Tone(20)},
                                                       {{2, 2}, Painter.White(30)},
                                                       {{3, 2}, Painter.White(40)},
                                                       {{2, 4}, Painter.White(50)},
                                                       {{4, 7}, Arrow},  // the tip
                                                       {{8, 11}, Arrow}, // (x0 + u, y0 + u)
                                                       {{8, 3}, Arrow}}) // (x0 + u, y0 - u)
        EXPECT_EQ(Picture.pixelColor(P.At), P.Expected) << P.At.x() << "," << P.At.y();
    // The pixel just left of the tip must not be arrow-coloured, so the chevron begins exactly at
    // x = 4.
    EXPECT_NE(Picture.pixelColor(3, 7), Arrow); // left of the tip
}

// One arrow kind and the pixel its chevron tip must cover.
struct TChevronCase {
    int Kind;
    QPoint Tip;
};

TEST_F(XPPainter, ChevronTipsPointTheirWay) {
    // 16 x 16: u = 4, h = 2.
    for (const TChevronCase& Case :
         std::vector<TChevronCase>{{0, {4, 7}}, {1, {10, 7}}, {2, {7, 4}}, {3, {7, 10}}}) {
        QImage Picture = Canvas(16, 16);
        // The last argument is 0 for kinds 0 and 1 and 1 for kinds 2 and 3, pairing left and right
        // with one orientation and up and down with the other.
        Painter.DrawArrowButton(Picture, QRect(0, 0, 16, 16), 0, Case.Kind, Case.Kind < 2 ? 0 : 1);
        EXPECT_EQ(Picture.pixelColor(Case.Tip), PlatformColor(ScrollBarColours().ArrowColor)) << Case.Kind;
    }
}

// With a thickness of 17, the first row of a horizontal button and the first column of a vertical
// track stay unpainted, and the drawing starts one pixel in.
TEST_F(XPPainter, AnOddThicknessLeavesTheFirstRowOrColumn) {
    QImage Horizontal = Canvas(16, 17);
    Painter.DrawArrowButton(Horizontal, QRect(0, 0, 16, 17), 0, TCVScrollBarSkinner::CArrowLeft, 0);
    EXPECT_EQ(Horizontal.pixelColor(8, 0), Background);
    EXPECT_EQ(Horizontal.pixelColor(8, 1), PlatformColor(ScrollBarColours().LightColor));
    QImage Vertical = Canvas(17, 16);
    Painter.DrawTrack(Vertical, QRect(0, 0, 17, 16), 0, 1);
    EXPECT_EQ(Vertical.pixelColor(0, 8), Background);
    EXPECT_EQ(Vertical.pixelColor(1, 8), PlatformColor(ScrollBarColours().BackBarColor));
}

TEST_F(XPPainter, ADisabledArrowButtonIsGrey) {
    QImage Picture = Canvas(16, 16);
    // Kind 3 with orientation 1 and the disabled state.
    Painter.DrawArrowButton(Picture, QRect(0, 0, 16, 16), TCVScrollBarSkinner::CDisabled, 3, 1);
    SaveShot(Picture.scaled(128, 128), "scrollbar-xp-arrow-disabled");
    // Background is not grey, so this loop fails on any pixel the disabled painting missed.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_TRUE(IsGrey(Picture.pixelColor(x, y))) << x << "," << y;
    // Lightened by 40 out of 100: black would become 102.
    EXPECT_GE(Picture.pixelColor(4, 7).red(), 102);
}

// On a 40 x 16 thumb, the grip marks at columns 16 and 22 are Tone(10), and each has a Tone(80)
// shadow one pixel right and one pixel down. The right edge is Main blended 5 percent toward Dark.
TEST_F(XPPainter, HorizontalThumbHasItsHighlightAndGrip) {
    QImage Picture = Canvas(40, 16);
    Painter.DrawThumb(Picture, QRect(0, 0, 40, 16), 0);
    SaveShot(Picture.scaled(160, 64), "scrollbar-xp-thumb");
    const QColor Main = PlatformColor(ScrollBarColours().MainColor);
    for (const TPixelCase& P : std::vector<TPixelCase>{
             {{1, 1}, Painter.Tone(20)},
             {{37, 13}, Painter.Tone(20)},
             {{2, 2}, Painter.White(50)},
             {{2, 12}, Main},
             {{16, 4}, Painter.Tone(10)},
             {{16, 9}, Painter.Tone(10)},
             {{17, 5}, Painter.Tone(80)},
             {{17, 10}, Painter.Tone(80)},
             {{22, 4}, Painter.Tone(10)},
             {{23, 10}, Painter.Tone(80)},
             {{30, 2}, Painter.White(70)},
             {{30, 12}, Painter.White(90)},
             {{37, 7}, TCVXPScrollBarSkinner::Blend(Main, PlatformColor(ScrollBarColours().DarkColor), 5)}})
        EXPECT_EQ(Picture.pixelColor(P.At), P.Expected) << P.At.x() << "," << P.At.y();
}

// A vertical thumb swaps x and y: the grip mark moves from (16, 4) to (4, 16), its shadow from
// (17, 5) to (5, 17), and the highlight points are mirrored the same way.
TEST_F(XPPainter, VerticalThumbTurnsHighlightAndGrip) {
    QImage Picture = Canvas(16, 40);
    Painter.DrawThumb(Picture, QRect(0, 0, 16, 40), 1);
    for (const TPixelCase& P : std::vector<TPixelCase>{{{2, 2}, Painter.White(50)},
                                                       {{12, 2}, PlatformColor(ScrollBarColours().MainColor)},
                                                       {{4, 16}, Painter.Tone(10)},
                                                       {{5, 17}, Painter.Tone(80)},
                                                       {{2, 30}, Painter.White(70)},
                                                       {{12, 30}, Painter.White(90)}})
        EXPECT_EQ(Picture.pixelColor(P.At), P.Expected) << P.At.x() << "," << P.At.y();
}

// No pixel of the grip's Tone(10) appears anywhere on a 15-pixel-long thumb, while the 40-pixel
// thumb above has them.
TEST_F(XPPainter, AShortThumbHasNoGrip) {
    QImage Picture = Canvas(15, 16);
    Painter.DrawThumb(Picture, QRect(0, 0, 15, 16), 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_NE(Picture.pixelColor(x, y), Painter.Tone(10)) << x << "," << y;
}

// Style 0 with the same colours.
class StdPainter : public testing::Test {
protected:
    TCVScrollBarSkinCacher Cacher{0, ScrollBarColours()};
    TCVStdScrollBarSkinner Painter{Cacher};
};

// Light runs along the top and left edges and Dark along the right and bottom ones; the top-right
// corner is Dark, so the dark edge is drawn over the light one there.
TEST_F(StdPainter, ButtonFaceEdgesAndTriangle) {
    QImage Picture = Canvas(17, 17);
    Painter.DrawArrowButton(Picture, QRect(0, 0, 17, 17), 0, TCVScrollBarSkinner::CArrowDown, 1);
    SaveShot(Picture.scaled(136, 136), "scrollbar-std-arrow");
    const QColor Light = PlatformColor(ScrollBarColours().LightColor),
                 Dark = PlatformColor(ScrollBarColours().DarkColor);
    // d = 3, tip at (8, (0 + 17 + 1) / 2 + 1) = (8, 10), base 3 above from 5 to 11.
    for (const TPixelCase& P :
         std::vector<TPixelCase>{{{0, 0}, Light},
                                 {{0, 8}, Light},
                                 {{8, 0}, Light},
                                 {{16, 8}, Dark},
                                 {{8, 16}, Dark},
                                 {{16, 0}, Dark},
                                 {{3, 3}, PlatformColor(ScrollBarColours().MainColor)},
                                 {{8, 10}, PlatformColor(ScrollBarColours().ArrowColor)},
                                 {{5, 7}, PlatformColor(ScrollBarColours().ArrowColor)},
                                 {{11, 7}, PlatformColor(ScrollBarColours().ArrowColor)}})
        EXPECT_EQ(Picture.pixelColor(P.At), P.Expected) << P.At.x() << "," << P.At.y();
    // The pixel below the tip is not arrow-coloured, so the triangle ends at y = 10.
    EXPECT_NE(Picture.pixelColor(8, 11), PlatformColor(ScrollBarColours().ArrowColor));
}

// The thumb is painted over the track, and the centre pixel (30, 8) changes from the track colour
// to Main. The disabled button is then painted over the left end, and every pixel of it must come
// out grey.
TEST_F(StdPainter, TrackThumbAndDisabledLook) {
    QImage Picture = Canvas(60, 17);
    Painter.DrawTrack(Picture, QRect(0, 0, 60, 17), 1, 0);
    EXPECT_EQ(Picture.pixelColor(30, 8), PlatformColor(ScrollBarColours().BackBarColor));
    Painter.DrawThumb(Picture, QRect(20, 0, 20, 17), 0);
    EXPECT_EQ(Picture.pixelColor(20, 0), PlatformColor(ScrollBarColours().LightColor));
    EXPECT_EQ(Picture.pixelColor(30, 8), PlatformColor(ScrollBarColours().MainColor));
    EXPECT_EQ(Picture.pixelColor(39, 16), PlatformColor(ScrollBarColours().DarkColor));
    Painter.DrawArrowButton(Picture, QRect(0, 0, 17, 17), TCVScrollBarSkinner::CDisabled, 0, 0);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_TRUE(IsGrey(Picture.pixelColor(x, y))) << x << "," << y;
}

TEST(ScrollBarSkinner, TheStyleNumbersLowBitsPickThePainter) {
    // 0x81 and 0x80 differ only in bit 0, and Create returns the XP painter for the odd one and
    // the standard painter for the even one, with bit 7 set in both.
    const TCVScrollBarSkinCacher Xp(0x81, ScrollBarColours()), Std(0x80, ScrollBarColours());
    EXPECT_NE(dynamic_cast<TCVXPScrollBarSkinner*>(TCVScrollBarSkinner::Create(Xp).get()), nullptr);
    EXPECT_NE(dynamic_cast<TCVStdScrollBarSkinner*>(TCVScrollBarSkinner::Create(Std).get()), nullptr);
}

} // namespace
