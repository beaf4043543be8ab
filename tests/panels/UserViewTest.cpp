// The list's own header: the caption shortened to its column, the background picture stretched over each
// column and the rest of the header, the splitter at each column's right edge; colours without pictures.
#include "panels/UserView.h"

#include "controls/ControlTestSupport.h"
#include "controls/SkinFont.h"

#include <gtest/gtest.h>

#include <QHeaderView>

namespace {

// Pure colours let the sampled pixels be compared exactly.
const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255);

// ShortCaption gives back the whole caption when it fits the width. Otherwise it keeps the longest
// start that still fits with "..." after it.
TEST(ShortCaption, WholeWhenItFitsElseTheLongestStartWithDots) {
    const QFontMetrics Metrics(SkinFont(9, false));
    const QString Caption = QStringLiteral("游戏豆数量");
    const int Whole = Metrics.horizontalAdvance(Caption);
    EXPECT_EQ(TCardQenListView::ShortCaption(Metrics, Caption, Whole), Caption);
    for (int Width = 0; Width < Whole; ++Width) {
        const QString Short = TCardQenListView::ShortCaption(Metrics, Caption, Width);
        ASSERT_TRUE(Short.endsWith("...")) << Width;
        const QString Start = Short.chopped(3);
        ASSERT_TRUE(Caption.startsWith(Start)) << Width;
        // When not even one character fits together with the dots, the result is "..." alone and
        // the width checks are skipped.
        if (Start.isEmpty()) continue;
        EXPECT_LE(Metrics.horizontalAdvance(Short), Width) << Width;
        // Adding one more character going over the width shows the kept start is the longest that
        // fits.
        EXPECT_GT(Metrics.horizontalAdvance(Caption.left(Start.size() + 1) + "..."), Width)
            << "one more character would not fit, at " << Width;
    }
    // A negative width still gives "..." and not an empty text.
    EXPECT_EQ(TCardQenListView::ShortCaption(Metrics, Caption, -5), "...");
}

TEST(ShortCaption, NeverSplitsACharacterOutsideTheBasicPlane) {
    const QFontMetrics Metrics(SkinFont(9, false));
    const QString Caption = QString::fromUtf8("\xF0\xA0\x80\x80\xF0\xA0\x80\x81\xF0\xA0\x80\x82");
    for (int Width = 0; Width < Metrics.horizontalAdvance(Caption); ++Width) {
        const QString Start = TCardQenListView::ShortCaption(Metrics, Caption, Width).chopped(3);
        // A start of odd length would end half way through a character made of two UTF-16 units.
        EXPECT_EQ(Start.size() % 2, 0) << Width;
    }
}

// Columns 60, 70 and 50 wide end at x 60, 130 and 180, and the rest of the header runs to 300. The
// first caption is far wider than its 60 pixels.
class HeaderPainting : public testing::Test {
protected:
    void SetUp() override {
        View.setFont(SkinFont(9, false));
        View.setColumnCount(3);
        View.setHeaderLabels({"很长很长很长很长的标题", "", ""});
        View.setColumnWidth(0, 60);
        View.setColumnWidth(1, 70);
        View.setColumnWidth(2, 50);
        View.SetHeaderFontColor(Qt::white);
        View.resize(300, 100);
        View.show();
    }
    QImage Header() {
        const QImage Shot = Grab(View);
        // Only the header strip is kept from the grab of the whole view.
        return Shot.copy(0, 0, Shot.width(), TCardQenListView::CHeaderHeight);
    }
    // Counts the white pixels in columns From to To - 1 over the full height; captions are drawn
    // in white.
    static int WhitePixels(const QImage& Picture, int From, int To) {
        int Count = 0;
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = From; x < To; ++x)
                Count += Picture.pixelColor(x, y) == QColor(Qt::white);
        return Count;
    }
    TCardQenListView View;
};

// The background is red on its left pixel and green on its right, so each stretched copy starts
// red and ends green. The blue splitter, 3 wide, starts one pixel left of each column's right
// edge: 59 to 61, 129 to 131 and 179 to 181.
TEST_F(HeaderPainting, PicturesStretchOverEveryColumnAndTheRest) {
    // Left half red, right half green: stretched, each area starts red and ends green.
    QImage Back = PlainPicture(2, 16, Red);
    for (int y = 0; y < 16; ++y)
        Back.setPixelColor(1, y, Green);
    View.SetHeaderBgPicture(Back);
    View.SetHeaderSplitPicture(PlainPicture(3, 16, Blue));
    const QImage Shot = Header();
    SaveShot(Shot, "header-pictures");
    // The header takes the height of the pictures, 16 pixels.
    EXPECT_EQ(View.header()->height(), 16);
    struct TSpot {
        int X;
        QColor Colour;
    } Spots[] = {
        {0, Red},   {57, Green},                            // first column 0 ... 59
        {59, Blue}, {60, Blue},   {61, Blue},               // its splitter from its right edge - 1
        {62, Red},  {127, Green}, {129, Blue}, {131, Blue}, // second column from 62
        {132, Red}, {177, Green}, {179, Blue}, {181, Blue}, // third
        {182, Red}, {299, Green},                           // the rest of the header
    };
    for (const TSpot& Spot : Spots)
        EXPECT_EQ(Shot.pixelColor(Spot.X, 8), Spot.Colour) << "x " << Spot.X;
    EXPECT_GT(WhitePixels(Shot, 0, 59), 20) << "the caption is drawn";
    // No white from x 59 onward shows the long caption was cut to fit inside the first column.
    EXPECT_EQ(WhitePixels(Shot, 59, 300), 0) << "and shortened to its column";
}

// Without pictures, red fills every area, and the splitter is a one pixel blue line just left of
// each right edge, running from the top row to the bottom row.
TEST_F(HeaderPainting, ColoursWithoutPictures) {
    View.SetHeaderBgColor(Red);
    View.SetHeaderSplitColor(Blue);
    // Empty labels keep caption pixels out of the samples.
    View.setHeaderLabels({"", "", ""});
    const QImage Shot = Header();
    for (const int X : {0, 58, 60, 128, 130, 178, 180, 299})
        EXPECT_EQ(Shot.pixelColor(X, 8), Red) << "x " << X;
    for (const int X : {59, 129, 179})
        for (const int Y : {0, 15})
            EXPECT_EQ(Shot.pixelColor(X, Y), Blue) << "x " << X << ", y " << Y;
}

TEST_F(HeaderPainting, DefaultsAreDarkGreyWhiteAndGrey) {
    TCardQenListView Plain;
    EXPECT_EQ(Plain.HeaderBgColor(), QColor(50, 50, 50));
    EXPECT_EQ(Plain.HeaderFontColor(), QColor(Qt::white));
    EXPECT_EQ(Plain.HeaderSplitColor(), QColor(128, 128, 128));
}

} // namespace
