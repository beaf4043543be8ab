// The skinned panel: nine-slice background, window shape, title, dragging by the title and the modal show
// with its life count.
#include "controls/LovelyPanel.h"

#include "controls/ControlTestSupport.h"
#include "controls/NineSliceStretch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <vector>

namespace {

// The picture column or row that a target column or row shows, as the nine slices place it.
int SourceIndex(int Target, int TargetSize, int SourceSize, int Split) {
    // A target in the last SourceSize − Split pixels shows the same distance from the picture's
    // end. Before Split the target maps one to one, and anything between repeats column Split.
    // Example: 100 wide, split 50, shown 300 wide: 250..299 → 50..99, 49 → 49, 120 → 50. Shrunk to
    // 60, the tail starts at 10, so 10..59 → 50..99 and only 0..9 come from the head.
    if (Target >= TargetSize - (SourceSize - Split)) return Target - (TargetSize - SourceSize);
    return Target < Split ? Target : Split;
}

struct TStretchCase {
    int PictureWidth, PictureHeight, CenterX, CenterY, Width, Height;
};

// PrintTo gives each case a readable name in gtest's failure output.
void PrintTo(const TStretchCase& Case, std::ostream* Out) {
    *Out << Case.PictureWidth << "x" << Case.PictureHeight << " at " << Case.CenterX << "," << Case.CenterY
         << " to " << Case.Width << "x" << Case.Height;
}

class NineSlice : public testing::TestWithParam<TStretchCase> {};

// CoordinatePicture stores each source pixel's x in red and y in green. A result pixel's red and
// green are therefore the column and row it was copied from, and the test compares them with
// SourceIndex. The pictures here are at most 100 wide, so they fit in a colour byte.
TEST_P(NineSlice, EveryPixelComesFromItsSlice) {
    const TStretchCase Case = GetParam();
    const QImage Result = NineSliceStretch(CoordinatePicture(Case.PictureWidth, Case.PictureHeight),
                                           Case.Width, Case.Height, Case.CenterX, Case.CenterY);
    ASSERT_EQ(Result.size(), QSize(Case.Width, Case.Height));
    for (int y = 0; y < Case.Height; ++y)
        for (int x = 0; x < Case.Width; ++x) {
            const QRgb Pixel = Result.pixel(x, y);
            ASSERT_EQ(qRed(Pixel), SourceIndex(x, Case.Width, Case.PictureWidth, Case.CenterX))
                << x << "," << y;
            ASSERT_EQ(qGreen(Pixel), SourceIndex(y, Case.Height, Case.PictureHeight, Case.CenterY))
                << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NineSlice,
                         testing::Values(TStretchCase{100, 60, 50, 30, 300, 200}, // larger: corners kept
                                         TStretchCase{100, 60, 50, 30, 100, 60},  // same size: unchanged
                                         TStretchCase{100, 60, 0, 0, 150, 90},    // split at the origin
                                         TStretchCase{100, 60, 99, 59, 120, 80},  // split on the last pixel
                                         TStretchCase{100, 60, 50, 30, 60, 40})); // smaller: tail wins

// The panel runs the same stretch as NineSliceStretch. Blue 77 on every checked pixel shows each
// one came from the picture. (250, 29) is the first tail column, since 300 − 50 = 250. (120, 100)
// lies in the repeated centre (50, 30).
TEST(NineSliceStretch, CornersOfThePanelStayUnstretched) {
    QWidget Table;
    auto* Panel = new TLovelyPanel(&Table);
    // An invalid QColor leaves the panel uncut, so every pixel shows the picture.
    Panel->SetTransparentColor(QColor());
    Panel->SetPicture(CoordinatePicture(100, 60, 77));
    Panel->SetCenterX(50);
    Panel->SetCenterY(30);
    Panel->resize(300, 200);
    const QImage Shot = Grab(*Panel);
    SaveShot(Shot, "panel-nine-slice");
    struct TPoint {
        int X, Y, SourceX, SourceY;
    };
    for (const TPoint P : std::vector<TPoint>{{0, 0, 0, 0},
                                              {49, 29, 49, 29},
                                              {299, 0, 99, 0},
                                              {250, 29, 50, 29},
                                              {0, 199, 0, 59},
                                              {299, 199, 99, 59},
                                              {250, 170, 50, 30},
                                              {120, 100, 50, 30},
                                              {49, 100, 49, 30},
                                              {120, 15, 50, 15}}) {
        const QRgb Pixel = Shot.pixel(P.X, P.Y);
        EXPECT_EQ(qRed(Pixel), P.SourceX) << P.X << "," << P.Y;
        EXPECT_EQ(qGreen(Pixel), P.SourceY) << P.X << "," << P.Y;
        EXPECT_EQ(qBlue(Pixel), 77);
    }
}

// A grey picture with a magenta frame two pixels wide and a few pixels near magenta.
QImage FramedPicture() {
    QImage Picture = PlainPicture(40, 30, QColor(128, 128, 128));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 2 || y < 2 || x >= 38 || y >= 28) Picture.setPixelColor(x, y, QColor(255, 0, 255));
    Picture.setPixelColor(10, 10, QColor(240, 0, 255)); // mean difference 5
    Picture.setPixelColor(11, 10, QColor(225, 0, 255)); // 10
    Picture.setPixelColor(12, 10, QColor(222, 0, 255)); // 11
    return Picture;
}

// TransparentSpace is the tolerance. Each Keeps flag says whether the shape keeps that
// near-magenta pixel at (10..12, 10).
struct TShapeCase {
    const char* Name;
    int TransparentSpace;
    bool Keeps1010, Keeps1110, Keeps1210;
};

void PrintTo(const TShapeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PanelShape : public testing::TestWithParam<TShapeCase> {};

// The test sets no transparent colour, yet it expects the magenta frame cut. The panel is given
// the picture's own 40 × 30 size, so nothing is stretched.
TEST_P(PanelShape, CutsTheTransparentColourWithinTheTolerance) {
    const TShapeCase Case = GetParam();
    QWidget Table;
    Table.show();
    auto* Panel = new TLovelyPanel(&Table);
    Panel->SetTransparentSpace(Case.TransparentSpace);
    Panel->SetPicture(FramedPicture());
    Panel->resize(40, 30);
    Panel->show();
    const QRegion Shape = Panel->mask();
    EXPECT_FALSE(Shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(Shape.contains(QPoint(1, 15)));
    EXPECT_FALSE(Shape.contains(QPoint(39, 29)));
    EXPECT_TRUE(Shape.contains(QPoint(2, 2)));
    EXPECT_TRUE(Shape.contains(QPoint(37, 27)));
    EXPECT_EQ(Shape.contains(QPoint(10, 10)), Case.Keeps1010);
    EXPECT_EQ(Shape.contains(QPoint(11, 10)), Case.Keeps1110);
    EXPECT_EQ(Shape.contains(QPoint(12, 10)), Case.Keeps1210);
    // Over a green background, the cut corner shows green and the inside shows the picture's grey.
    const QImage Shot = Grab(*Panel, Qt::green);
    EXPECT_EQ(Shot.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(Shot.pixelColor(20, 20), QColor(128, 128, 128));
}

// A pixel is cut when its difference is within the space. With 5, only the pixel at 5 goes. With
// 10, the pixels at 5 and 10 go, and the one at 11 stays.
INSTANTIATE_TEST_SUITE_P(Tolerances, PanelShape,
                         testing::Values(TShapeCase{"Exact", 0, true, true, true},
                                         TShapeCase{"Five", 5, false, true, true},
                                         TShapeCase{"Ten", 10, false, false, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PanelShape, NoTransparentColourKeepsTheWholeRectangle) {
    QWidget Table;
    auto* Panel = new TLovelyPanel(&Table);
    Panel->SetTransparentColor(QColor());
    Panel->SetPicture(FramedPicture());
    Panel->resize(40, 30);
    EXPECT_TRUE(Panel->mask().isEmpty());
}

// The 2-pixel frame lies past the split, so it stays at the panel's far edges when the panel grows
// to 100 × 80. Columns 98–99 and rows 78–79 are cut, and (97, 77) is kept.
TEST(PanelShape, ResizingReshapesWithTheStretchedPicture) {
    QWidget Table;
    Table.show();
    auto* Panel = new TLovelyPanel(&Table);
    Panel->SetPicture(FramedPicture());
    Panel->SetCenterX(20);
    Panel->SetCenterY(15);
    Panel->resize(100, 80);
    Panel->show();
    EXPECT_FALSE(Panel->mask().contains(QPoint(99, 79)));
    EXPECT_FALSE(Panel->mask().contains(QPoint(98, 40)));
    EXPECT_TRUE(Panel->mask().contains(QPoint(97, 77)));
}

// The white picture has no cut-out and the 14-pixel font is drawn without antialiasing, so text
// pixels are exactly the title colour. The title band is y 10..29 and x 5..194.
class PanelTitle : public testing::Test {
protected:
    void SetUp() override {
        Panel->SetTransparentColor(QColor());
        Panel->SetPicture(PlainPicture(10, 10, Qt::white));
        Panel->resize(200, 100);
        QFont Font = Panel->font();
        Font.setPixelSize(14);
        Font.setStyleStrategy(QFont::NoAntialias);
        Panel->setFont(Font);
        Panel->SetCaption("标题 Title");
        Panel->SetTitleTop(10);
        Panel->SetTitleHeight(20);
        Panel->SetTitleLeft(5);
        Panel->SetTitleRight(5);
        Panel->SetTitleColor(Qt::blue);
    }
    // The bounding box of the pixels of one colour.
    static QRect Pixels(const QImage& Shot, const QColor& Colour) {
        // Box starts null, and uniting a null rect with a one-pixel rect gives that pixel, so the
        // first match starts the box. A colour that never appears leaves it empty.
        QRect Box;
        for (int y = 0; y < Shot.height(); ++y)
            for (int x = 0; x < Shot.width(); ++x)
                if (Shot.pixelColor(x, y) == Colour) Box |= QRect(x, y, 1, 1);
        return Box;
    }
    QWidget Table;
    TLovelyPanel* Panel = new TLovelyPanel(&Table);
};

TEST_F(PanelTitle, IsDrawnInTheTitleBandWithItsShadow) {
    Panel->SetTitleShadowColor(Qt::red);
    const QImage Shot = Grab(*Panel);
    SaveShot(Shot, "panel-title");
    const QRect Title = Pixels(Shot, Qt::blue);
    const QRect Shadow = Pixels(Shot, Qt::red);
    ASSERT_FALSE(Title.isEmpty());
    ASSERT_FALSE(Shadow.isEmpty());
    EXPECT_GE(Title.top(), 10);
    EXPECT_LT(Title.bottom(), 30);
    EXPECT_GE(Title.left(), 5);
    EXPECT_LT(Title.left(), 10); // aligned left
    // The shadow's box ends one pixel right of and below the text's.
    EXPECT_EQ(Shadow.bottomRight(), Title.bottomRight() + QPoint(1, 1));
}

TEST_F(PanelTitle, AlignsRightAndCentre) {
    Panel->SetTitleAlignment(Qt::AlignRight);
    const QRect Right = Pixels(Grab(*Panel), Qt::blue);
    // With TitleRight 5 on a 200-wide panel, the text must end at or before 194 and within 9
    // pixels of it.
    EXPECT_LE(Right.right(), 194);
    EXPECT_GT(Right.right(), 185);
    Panel->SetTitleAlignment(Qt::AlignHCenter);
    const QRect Centre = Pixels(Grab(*Panel), Qt::blue);
    // Centred text must sit within 3 pixels of the middle, x 100.
    EXPECT_NEAR(Centre.center().x(), 100, 3);
}

TEST_F(PanelTitle, NeedsAHeightAndACaption) {
    Panel->SetTitleHeight(0);
    EXPECT_TRUE(Pixels(Grab(*Panel), Qt::blue).isEmpty());
    Panel->SetTitleHeight(20);
    Panel->SetCaption("");
    EXPECT_TRUE(Pixels(Grab(*Panel), Qt::blue).isEmpty());
}

// The left button counts as held on press and move, and as released on release. Both local and
// global positions are given.
void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint Pos) {
    const Qt::MouseButtons Buttons = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent Event(Type, QPointF(Pos), Widget.mapToGlobal(QPointF(Pos)), Qt::LeftButton, Buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Event);
}

struct TDragCase {
    const char* Name;
    bool Locked;
    QPoint Press;
    QPoint Expected; // where the panel ends, having started at (50, 50)
};

void PrintTo(const TDragCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PanelDrag : public testing::TestWithParam<TDragCase> {};

// The mouse presses at Press, moves 20 right and 10 down, and releases at that same point of the
// parent, mapped into wherever the panel now sits. Any press with y up to 20 counts as in the
// title and moves the panel to (70, 60). A press at y 21, or on a locked panel, leaves it at (50,
// 50).
TEST_P(PanelDrag, FollowsTheMouseOnlyFromAnUnlockedTitle) {
    const TDragCase Case = GetParam();
    QWidget Table;
    Table.resize(400, 300);
    auto* Panel = new TLovelyPanel(&Table);
    Panel->setGeometry(50, 50, 100, 80);
    Panel->SetTitleHeight(20);
    Panel->SetLockedPoint(Case.Locked);
    SendMouse(*Panel, QEvent::MouseButtonPress, Case.Press);
    SendMouse(*Panel, QEvent::MouseMove, Case.Press + QPoint(20, 10));
    SendMouse(*Panel, QEvent::MouseButtonRelease,
              Panel->mapFromParent(QPoint(50, 50) + Case.Press + QPoint(20, 10)));
    EXPECT_EQ(Panel->pos(), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Presses, PanelDrag,
                         testing::Values(TDragCase{"Title", false, {10, 5}, {70, 60}},
                                         TDragCase{"TitleEdge", false, {10, 20}, {70, 60}},
                                         TDragCase{"BelowTitle", false, {10, 21}, {50, 50}},
                                         TDragCase{"Locked", true, {10, 5}, {50, 50}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Table is shown so the panel can be shown modally inside it.
class PanelModal : public testing::Test {
protected:
    void SetUp() override { Table.show(); }
    QWidget Table;
    TLovelyPanel* Panel = new TLovelyPanel(&Table);
};

TEST_F(PanelModal, CountsTheLifeDownAndEndsWithZero) {
    std::vector<int> Seen;
    // With a life of 2, the callback sees the starting count and then each step down to 0. The
    // show then returns 0 and hides the panel.
    Panel->OnLifeChange = [&](TLovelyPanel& Sender) { Seen.push_back(Sender.RemainingLife()); };
    Panel->SetLifeCount(2);
    EXPECT_EQ(Panel->ShowModal(), 0);
    EXPECT_EQ(Seen, (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(Panel->isVisible());
}

TEST_F(PanelModal, ASecondShowWhileRunningReturnsZeroAtOnce) {
    int Inner = -1;
    // A nested ShowModal during the running show returns 0 at once. Setting result 7 afterwards
    // ends the outer show with 7.
    QTimer::singleShot(0, Panel, [&] {
        Inner = Panel->ShowModal();
        Panel->SetModalResult(7);
    });
    EXPECT_EQ(Panel->ShowModal(), 7);
    EXPECT_EQ(Inner, 0);
}

TEST_F(PanelModal, AResultEndsTheShowBeforeTheLifeRunsOut) {
    Panel->SetLifeCount(5);
    // A result set before any tick ends the show and leaves the life count untouched at 5.
    QTimer::singleShot(0, Panel, [this] { Panel->SetModalResult(2); });
    EXPECT_EQ(Panel->ShowModal(), 2);
    EXPECT_EQ(Panel->RemainingLife(), 5);
}

} // namespace
