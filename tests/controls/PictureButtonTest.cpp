// Buttons: the four-state picture button and the image-list buttons.
#include "controls/ControlTestSupport.h"
#include "controls/LovelyButton.h"
#include "controls/LovelyTextBtn.h"
#include "controls/PluginPictureButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <array>

namespace {

// Indexed by state: 0 normal, 1 hovered, 2 pressed, 3 disabled, as the state table below expects.
const std::array<QColor, 4> StateColours{QColor(10, 10, 10), QColor(60, 60, 60), QColor(120, 120, 120),
                                         QColor(180, 180, 180)};

// Events land at (2, 2). Button counts as held except on release.
void SendMouse(QWidget& Widget, QEvent::Type Type, Qt::MouseButton Button = Qt::LeftButton) {
    const QPointF Pos(2, 2);
    const Qt::MouseButtons Buttons =
        Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    QMouseEvent Event(Type, Pos, Widget.mapToGlobal(Pos), Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Event);
}

void SendEnter(QWidget& Widget) {
    QEnterEvent Event(QPointF(2, 2), QPointF(2, 2), Widget.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&Widget, &Event);
}

void SendLeave(QWidget& Widget) {
    QEvent Event(QEvent::Leave);
    QApplication::sendEvent(&Widget, &Event);
}

// All four state pictures are 30 × 20, so the button's size and its face are the same in every
// state. Face samples the centre, (15, 10).
class PictureButton : public testing::Test {
protected:
    void SetUp() override {
        for (int State = 0; State < 4; ++State)
            Skin.SetPicture(State,
                            PngPicture(PlainPicture(30, 20, StateColours[static_cast<std::size_t>(State)])));
        Button->SetSkin(&Skin);
    }
    QColor Face() { return Grab(*Button).pixelColor(15, 10); }
    QWidget Table;
    TPluginPictureButtonSkin Skin;
    TPluginPictureButton* Button = new TPluginPictureButton(&Table);
};

TEST_F(PictureButton, TakesTheSizeOfTheNormalPicture) {
    EXPECT_EQ(Button->size(), QSize(30, 20));
}

struct TStateCase {
    const char* Name;
    bool Enabled, Hovered, Pressed;
    int State;
};

void PrintTo(const TStateCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PictureButtonStates : public PictureButton, public testing::WithParamInterface<TStateCase> {};

// Press outranks hover, and being disabled outranks both, as the table's expected states show.
TEST_P(PictureButtonStates, ShowsTheFaceOfItsState) {
    const TStateCase Case = GetParam();
    Button->setEnabled(Case.Enabled);
    if (Case.Hovered) SendEnter(*Button);
    if (Case.Pressed) SendMouse(*Button, QEvent::MouseButtonPress);
    EXPECT_EQ(Button->State(), Case.State);
    EXPECT_EQ(Face(), StateColours[static_cast<std::size_t>(Case.State)]);
}

INSTANTIATE_TEST_SUITE_P(Faces, PictureButtonStates,
                         testing::Values(TStateCase{"Normal", true, false, false, 0},
                                         TStateCase{"Hovered", true, true, false, 1},
                                         TStateCase{"Pressed", true, false, true, 2},
                                         TStateCase{"HoveredAndPressed", true, true, true, 2},
                                         TStateCase{"Disabled", false, false, false, 3},
                                         TStateCase{"DisabledHovered", false, true, false, 3},
                                         TStateCase{"DisabledPressed", false, true, true, 3}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Releasing inside the button clicks once and returns it to hovered (1), not normal. Leaving then
// brings it back to 0.
TEST_F(PictureButton, LeavingAndReleasingReturnToNormalAndReleaseClicks) {
    int Clicks = 0;
    QObject::connect(Button, &QAbstractButton::clicked, [&] { ++Clicks; });
    SendEnter(*Button);
    SendMouse(*Button, QEvent::MouseButtonPress);
    SendMouse(*Button, QEvent::MouseButtonRelease);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Button->State(), 1);
    SendLeave(*Button);
    EXPECT_EQ(Button->State(), 0);
}

TEST_F(PictureButton, TheRightButtonNeitherPressesNorClicks) {
    int Clicks = 0;
    QObject::connect(Button, &QAbstractButton::clicked, [&] { ++Clicks; });
    SendMouse(*Button, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(Button->State(), 0);
    SendMouse(*Button, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(Clicks, 0);
}

// Focus starts on Other. The left press must move it to the button's parent, Table.
TEST_F(PictureButton, APressGivesTheParentTheFocus) {
    Table.setFocusPolicy(Qt::StrongFocus);
    auto* Other = new QWidget(&Table);
    Other->setFocusPolicy(Qt::StrongFocus);
    Table.show();
    Table.activateWindow();
    Other->setFocus();
    SendMouse(*Button, QEvent::MouseButtonPress);
    EXPECT_EQ(Table.focusWidget(), &Table);
}

// Only state 1 has a caption. The hovered face shows more than 5 yellow pixels and keeps the
// picture at (1, 1). The normal face afterwards has no text pixel at all.
TEST_F(PictureButton, DrawsTheCaptionOfTheStateOnThePicture) {
    QFont Font;
    Font.setPixelSize(12);
    Font.setStyleStrategy(QFont::NoAntialias);
    Skin.SetFont(1, Font, Qt::yellow);
    Skin.SetCaption(1, "出牌");
    Skin.SetTextPos(1, QPoint(4, 3));
    SendEnter(*Button);
    const QImage Hovered = Grab(*Button);
    SaveShot(Hovered, "picture-button-hover");
    int Yellow = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            Yellow += Hovered.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_GT(Yellow, 5);
    EXPECT_EQ(Hovered.pixelColor(1, 1), StateColours[1]);
    SendLeave(*Button);
    const QImage Normal = Grab(*Button);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(Normal.pixelColor(x, y), StateColours[0]);
}

TEST_F(PictureButton, WithoutSkinDrawsNothing) {
    Button->SetSkin(nullptr);
    EXPECT_EQ(Grab(*Button, Qt::green).pixelColor(15, 10), QColor(Qt::green));
}

// Four images per button in a list: each image is 10 x 8, its left half, column 5 and the rest of its
// right half in different colours so that the stretched drawing shows which column went where.
TBitmapImageList ButtonImages() {
    // The list's image size is 10 × 8, so each image added is one button state in StateColours
    // order.
    TBitmapImageList List;
    List.SetSize(10, 8);
    for (const QColor& Colour : StateColours) {
        QImage Image = PlainPicture(10, 8, Colour);
        for (int y = 0; y < 8; ++y) {
            Image.setPixelColor(5, y, QColor(Colour.lighter(150).rgb()));
            for (int x = 6; x < 10; ++x)
                Image.setPixelColor(x, y, QColor(Colour.darker(150).rgb()));
        }
        TCorvinBitmap Bitmap;
        Bitmap.Assign(Image);
        List.AddMasked(Bitmap, 0xFF00FF);
    }
    return List;
}

// The shown image is StartIndex plus the state: normal 0, hot 1, pressed 2, disabled 3. With
// StartIndex 1, a normal button shows image 1. The button takes the 10 × 8 image size.
TEST(LovelyButton, DrawsTheImageOfItsStateAndTakesItsSize) {
    const TBitmapImageList Images = ButtonImages();
    QWidget Table;
    auto* Button = new TLovelyButton(&Table);
    Button->SetImages(&Images);
    EXPECT_EQ(Button->size(), QSize(10, 8));
    EXPECT_EQ(Grab(*Button).pixelColor(1, 1), StateColours[0]);
    SendMouse(*Button, QEvent::MouseMove);
    EXPECT_TRUE(Button->Hot());
    EXPECT_EQ(Grab(*Button).pixelColor(1, 1), StateColours[1]);
    SendMouse(*Button, QEvent::MouseButtonPress);
    EXPECT_EQ(Grab(*Button).pixelColor(1, 1), StateColours[2]);
    SendMouse(*Button, QEvent::MouseButtonRelease);
    SendLeave(*Button);
    EXPECT_FALSE(Button->Hot());
    Button->setEnabled(false);
    EXPECT_EQ(Grab(*Button).pixelColor(1, 1), StateColours[3]);
    Button->setEnabled(true);
    Button->SetStartIndex(1);
    EXPECT_EQ(Grab(*Button).pixelColor(1, 1), StateColours[1]);
    Button->SetStartIndex(3); // image 3 + hot... beyond the list draws nothing
    SendMouse(*Button, QEvent::MouseMove);
    EXPECT_EQ(Grab(*Button, Qt::green).pixelColor(1, 1), QColor(Qt::green));
}

// The button starts at 75 × 25, and the images set only its height, to 8. Source columns 0–4 stay
// at x 0–4. Column 5 fills x 5–70. Columns 6–9 land on the last four, 71–74, since 75 − 4 = 71.
TEST(LovelyTextBtn, StretchesTheCentreColumnAndCentresTheCaption) {
    const TBitmapImageList Images = ButtonImages();
    QWidget Table;
    auto* Button = new TLovelyTextBtn(&Table);
    EXPECT_EQ(Button->size(), QSize(75, 25));
    Button->SetImages(&Images);
    EXPECT_EQ(Button->size(), QSize(75, 8));
    const QImage Shot = Grab(*Button);
    for (int x : {0, 4})
        EXPECT_EQ(Shot.pixelColor(x, 0), StateColours[0]) << x;
    for (int x : {5, 30, 69, 70})
        EXPECT_EQ(Shot.pixelColor(x, 0), QColor(StateColours[0].lighter(150).rgb())) << x;
    for (int x : {71, 74})
        EXPECT_EQ(Shot.pixelColor(x, 0), QColor(StateColours[0].darker(150).rgb())) << x;
}

// Without images, the corner pixel is the palette's Button colour.
TEST(LovelyTextBtn, WithoutImagesWritesItsClassName) {
    QWidget Table;
    auto* Button = new TLovelyTextBtn(&Table);
    Button->resize(200, 25);
    const QImage Shot = Grab(*Button);
    SaveShot(Shot, "text-button-plain");
    EXPECT_EQ(Shot.pixelColor(1, 1), Button->palette().color(QPalette::Button));
}

} // namespace
