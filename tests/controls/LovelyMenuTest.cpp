// The skinned pop-up menu: item sizes, the drawn background and items, and the shaped window.
#include "controls/LovelyMenu.h"

#include "controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace {

// Each test gets a fresh menu with three actions and a separator, and a skin whose four spaces all
// differ (4, 6, 7, 9). A left/right or top/bottom mix-up therefore changes the expected numbers.
class LovelyMenu : public testing::Test {
protected:
    void SetUp() override {
        Skin.SpaceLeft = 4;
        Skin.SpaceRight = 6;
        Skin.SpaceTop = 7;
        Skin.SpaceBottom = 9;
        // First and Separator are kept so the tests can look up their geometry in the laid-out
        // menu.
        First = Menu.addAction("第一项");
        Menu.addAction("第二项 longer caption");
        Separator = Menu.addSeparator();
        Menu.addAction("第三项");
    }
    // Pops the menu up and closes it again; it keeps its size and shape.
    QSize PoppedSize() {
        // Tests that read actionGeometry, size or mask call this first, so the menu has been
        // through a popup before they measure it.
        Menu.popup(QPoint(10, 10));
        Menu.hide();
        return Menu.size();
    }
    TLovelyMenu Skin;
    QMenu Menu;
    QAction* First = nullptr;
    QAction* Separator = nullptr;
};

// The height adds three items of 20, the separator's own height, the top space of 7 and the bottom
// space of 9. With a separator 10 high that is 60 + 10 + 16 = 86. The first item starts at (left
// 4, top 7) and is the width less 4 + 6 wide.
TEST_F(LovelyMenu, ItemsAreTwentyHighBetweenTheSpaces) {
    Skin.SetPopupMenu(&Menu);
    const QSize Size = PoppedSize();
    const int SeparatorHeight = Menu.actionGeometry(Separator).height();
    EXPECT_GT(SeparatorHeight, 0);
    EXPECT_EQ(Size.height(), 3 * 20 + SeparatorHeight + 7 + 9);
    EXPECT_EQ(Menu.actionGeometry(First), QRect(4, 7, Size.width() - 10, 20));
}

TEST_F(LovelyMenu, WidthIsTheWidestCaptionWithTheSpaces) {
    Skin.SetPopupMenu(&Menu);
    // The caption is measured in the skin's CommonFont, the font the items are drawn in.
    const int Widest = QFontMetrics(Skin.CommonFont).horizontalAdvance("第二项 longer caption");
    const int Width = PoppedSize().width();
    // The lower bound is the caption plus left 4, right 6 and 12 more. The upper bound also allows
    // room for the check and arrow and 4 spare pixels.
    EXPECT_GE(Width, Widest + 4 + 6 + 12);
    EXPECT_LE(Width, Widest + 4 + 6 + 12 + TLovelyMenu::CCheckSpace + TLovelyMenu::CArrowSpace + 4);
}

// The sub-menu exists before SetPopupMenu is called. Its sizeHint gets the same 20-high items and
// spaces: 2 × 20 + 7 + 9 = 56.
TEST_F(LovelyMenu, SubMenusAreSkinnedToo) {
    QMenu* Sub = Menu.addMenu("子菜单");
    Sub->addAction("一");
    Sub->addAction("二");
    Skin.SetPopupMenu(&Menu);
    Sub->resize(Sub->sizeHint());
    EXPECT_EQ(Sub->height(), 2 * 20 + 7 + 9);
}

// The picture's two corner pixels are marked. With the split at (15, 15), the corners are not
// stretched, so the menu's corners show those exact colours. (2, mid-height) falls in the
// stretched left edge and shows the plain colour. The separator's middle pixel must be LineColor.
// A pixel just inside the active first item must be SelectColor.
TEST_F(LovelyMenu, DrawsTheStretchedPictureTheItemsAndTheSeparator) {
    QImage Picture = PlainPicture(30, 30, QColor(200, 220, 240));
    Picture.setPixelColor(0, 0, QColor(10, 20, 30));
    Picture.setPixelColor(29, 29, QColor(40, 50, 60));
    Skin.SetPicture(Picture);
    Skin.CenterX = 15;
    Skin.CenterY = 15;
    Skin.BackColor = QColor(); // transparent items show the picture
    Skin.LineColor = QColor(255, 0, 0);
    Skin.SelectColor = QColor(0, 0, 255);
    Skin.SetPopupMenu(&Menu);
    const QSize Size = PoppedSize();
    Menu.setActiveAction(First);
    const QImage Shot = Grab(Menu);
    SaveShot(Shot, "menu");
    EXPECT_EQ(Shot.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(Shot.pixelColor(Size.width() - 1, Size.height() - 1), QColor(40, 50, 60));
    EXPECT_EQ(Shot.pixelColor(2, Size.height() / 2), QColor(200, 220, 240));
    const QRect Line = Menu.actionGeometry(Separator);
    EXPECT_EQ(Shot.pixelColor(Line.center().x(), Line.top() + Line.height() / 2), QColor(255, 0, 0));
    EXPECT_EQ(Shot.pixelColor(Menu.actionGeometry(First).topLeft() + QPoint(1, 1)), QColor(0, 0, 255));
}

// Only pixel (0, 0) is magenta. The shape leaves out just that pixel and keeps its neighbour and
// the far corner.
TEST_F(LovelyMenu, TheWindowIsCutToTheTransparentColour) {
    QImage Picture = PlainPicture(30, 30, QColor(200, 220, 240));
    Picture.setPixelColor(0, 0, QColor(255, 0, 255));
    Skin.SetPicture(Picture);
    Skin.CenterX = 15;
    Skin.CenterY = 15;
    Skin.TransparentColor = QColor(255, 0, 255);
    Skin.SetPopupMenu(&Menu);
    PoppedSize();
    EXPECT_FALSE(Menu.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(Menu.mask().contains(QPoint(1, 0)));
    EXPECT_TRUE(Menu.mask().contains(QPoint(Menu.width() - 1, Menu.height() - 1)));
}

// The whole picture is the transparent colour, yet with ShowBorder set the mask stays empty, which
// means no shape.
TEST_F(LovelyMenu, ABorderOrNoTransparentColourKeepsTheRectangle) {
    QImage Picture = PlainPicture(30, 30, QColor(255, 0, 255));
    Skin.SetPicture(Picture);
    Skin.ShowBorder = true;
    Skin.TransparentColor = QColor(255, 0, 255);
    Skin.SetPopupMenu(&Menu);
    PoppedSize();
    EXPECT_TRUE(Menu.mask().isEmpty());
}

// Deleting the skinned menu must clear PopupMenu() to null. After the skin moves from Menu to
// Plain, the two menus must not share a style.
TEST_F(LovelyMenu, ReleasesTheMenuWhenItIsDestroyedOrReplaced) {
    auto* Other = new QMenu;
    Skin.SetPopupMenu(Other);
    delete Other;
    EXPECT_EQ(Skin.PopupMenu(), nullptr);
    Skin.SetPopupMenu(&Menu);
    QMenu Plain;
    Plain.addAction("x");
    Skin.SetPopupMenu(&Plain);
    EXPECT_NE(Menu.style(), Plain.style());
}

} // namespace
