// The emoticon picker: its table of codes and names, the grid of pictures with the hover preview, the
// pop-up that holds it, and picking an emoticon by mouse into the chat's input.
#include "cardview/RedSkin.h"
#include "panels/ChatTable.h"
#include "panels/ChatView.h"
#include "panels/EmotionTable.h"
#include "panels/PictureView.h"
#include "panels/PluginComboBox.h"
#include "panels/PopupBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Code(Index) writes a slash and three digits. CodeAt reads a code at a position and gives -1 when
// it is out of range or too short. Name gives the built-in name, and an empty string past index
// 89.
TEST(EmotionTable, CodesAndNamesFollowTheIndex) {
    TEmotionTable Table;
    const std::tuple<int, const char*, const char*> Entries[] = {{0, "/000", "微笑"},
                                                                 {33, "/033", "嘘..."},
                                                                 {43, "/043", "糗大了"},
                                                                 {88, "/088", "No"},
                                                                 {89, "/089", "OK"}};
    for (const auto& [Index, Code, Name] : Entries) {
        EXPECT_EQ(TEmotionTable::Code(Index), Code);
        EXPECT_EQ(TEmotionTable::CodeAt(QString("a") + Code, 1), Index);
        EXPECT_EQ(Table.Name(Index), QString::fromUtf8(Name));
    }
    EXPECT_EQ(Table.Name(90), "");
    EXPECT_EQ(TEmotionTable::CodeAt("/090", 0), -1);
    EXPECT_EQ(TEmotionTable::CodeAt("/08", 0), -1);

    // Hints replace the names they cover, as many as there are, at most 90.
    Table.SetHints({"甲", ""});
    EXPECT_EQ(Table.Name(0), "甲");
    EXPECT_EQ(Table.Name(1), "");
    EXPECT_EQ(Table.Name(2), "色");
    Table.SetHints(std::vector<std::string>(95, "多"));
    EXPECT_EQ(Table.Name(89), "多");
}

// ---- The grid

class PictureGrid : public testing::Test {
protected:
    // A 15 by 6 grid with no spacing over the skin's 90 pictures. NameOf returns no name for index
    // 7, so its preview has no name band.
    PictureGrid() {
        View.SetImages(&RedSkin().Images.ImageListEmotionPic, 90);
        View.SetGrid(15, 6, 0);
        View.NameOf = [](int Index) { return Index == 7 ? QString() : QString("名字%1").arg(Index); };
    }
    // Moves the mouse to the centre of a cell, which selects it and shows its preview.
    void Hover(int Index) { SendMouse(View, QEvent::MouseMove, View.CellRect(Index).center(), Qt::NoButton); }
    TPictureView View;
};

// Each cell is the picture's 24 pixels plus the spacing. With 10 columns, 9 rows and a spacing of
// 4 the cells are 28 pixels, so the point (85, 57) lies in column 3, row 2, which is index 2 × 10
// + 3 = 23. Without pictures, or with an empty grid, no point maps to a picture.
TEST_F(PictureGrid, IsColsByRowsCellsOfThePicturesSize) {
    EXPECT_EQ(View.size(), QSize(15 * 24, 6 * 24));
    View.SetGrid(10, 9, 4);
    EXPECT_EQ(View.size(), QSize(10 * 28, 9 * 28));
    EXPECT_EQ(View.PictureAt(QPoint(28 * 3 + 1, 28 * 2 + 1)), 23);
    View.SetImages(nullptr, 90);
    EXPECT_EQ(View.PictureAt(QPoint(1, 1)), -1);
    View.SetGrid(0, 0, 0); // nothing to divide by
    EXPECT_EQ(View.PictureAt(QPoint(0, 0)), -1);
}

// Where the preview of a hovered cell shows: two cells right of and below it, left of it within the last
// three columns, above it within the last three rows, and always inside the grid.
TEST_F(PictureGrid, PreviewShowsBesideTheHoveredCell) {
    // The indices cover the corners, the edges and the cells where the preview flips. Index 14
    // sits in the last three columns of row 0, so its preview ends 24 pixels left of the cell and
    // lies below it.
    for (const int Index : {0, 7, 11, 12, 14, 30, 44, 45, 60, 75, 87, 89}) {
        SCOPED_TRACE(Index);
        Hover(Index);
        ASSERT_EQ(View.Selected(), Index);
        const QRect Cell = View.CellRect(Index);
        const QRect Preview = View.PreviewRect();
        // Column Index % 15 and row Index / 15 decide the side.
        const bool Left = Index % 15 >= 12;
        const bool Above = Index / 15 >= 3;
        EXPECT_GE(Preview.width(), 32 + 6);
        // The name adds a 16-pixel band under the 38-pixel picture area.
        EXPECT_EQ(Preview.height(), Index == 7 ? 38 : 38 + 16) << "the name's band";
        // On the left the preview's right edge sits one cell left of the hovered cell, but never
        // so far left that the preview leaves the grid. The other sides follow the same rule.
        if (Left)
            EXPECT_EQ(Preview.right() + 1, std::max(Preview.width(), Cell.left() - Cell.width()));
        else
            EXPECT_EQ(Preview.left(),
                      std::min(Cell.left() + 2 * Cell.width(), View.width() - Preview.width()));
        if (Above)
            EXPECT_EQ(Preview.bottom() + 1, std::max(Preview.height(), Cell.top() - Cell.height()));
        else
            EXPECT_EQ(Preview.top(),
                      std::min(Cell.top() + 2 * Cell.height(), View.height() - Preview.height()));
        EXPECT_TRUE(View.rect().contains(Preview));
    }
}

// Leaving the grid clears both the selection and the preview. With only 50 pictures, cells 20 and
// 49 report picks, while cell 50 and a right-click report none.
TEST_F(PictureGrid, LeavingClearsTheSelectionAndAClickReportsThePicture) {
    std::vector<int> Picked;
    View.OnPick = [&](int Index) { Picked.push_back(Index); };
    Hover(20);
    QEvent Leave(QEvent::Leave);
    QCoreApplication::sendEvent(&View, &Leave);
    EXPECT_EQ(View.Selected(), -1);
    EXPECT_TRUE(View.PreviewRect().isEmpty());
    View.SetImages(&RedSkin().Images.ImageListEmotionPic, 50); // cells past the count are empty
    for (const int Index : {20, 49})
        QTest::mouseClick(&View, Qt::LeftButton, Qt::NoModifier, View.CellRect(Index).center());
    // Column 5, row 3 of a 15-column grid is cell 3 × 15 + 5 = 50.
    QTest::mouseClick(&View, Qt::LeftButton, Qt::NoModifier, QPoint(24 * 5 + 3, 24 * 3 + 3)); // cell 50
    QTest::mouseClick(&View, Qt::RightButton, Qt::NoModifier, View.CellRect(3).center());
    EXPECT_EQ(Picked, (std::vector<int>{20, 49}));
}

// ---- The pop-up

class PopupBox : public testing::Test {
protected:
    // The window holds two edits, so focus can move away from the watched one. The test waits for
    // activation so that focus checks mean something, and the box's content fixes its size at 120
    // by 80.
    PopupBox() {
        Window.resize(300, 100);
        Edit = new QLineEdit(&Window);
        Other = new QLineEdit(&Window);
        Other->move(0, 40);
        Box.SetContent(new QWidget);
        Box.Content()->setFixedSize(120, 80);
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit->setFocus();
    }
    QWidget Window;
    QLineEdit* Edit;
    QLineEdit* Other;
    TPopupBox Box;
};

// The box opens at the given point with its content's size as a frameless, topmost tool window.
// The main window stays active and the edit keeps its focus.
TEST_F(PopupBox, ShowsItsContentOnTopWithoutTakingTheFocus) {
    Box.Popup(QPoint(50, 60), Edit);
    EXPECT_TRUE(Box.isVisible());
    EXPECT_EQ(Box.size(), QSize(120, 80));
    EXPECT_EQ(Box.pos(), QPoint(50, 60));
    EXPECT_TRUE(Box.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                            Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(Box.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(QApplication::activeWindow(), &Window);
    EXPECT_TRUE(Edit->hasFocus());
}

// Focus moving to another control hides the box, typing leaves it open, and Escape hides it
// without changing the edit's text. Cancel hides it as well, and Popup shows it again even when
// the watched edit lacks focus.
TEST_F(PopupBox, HidesWhenTheWatchedControlLosesTheFocusOrItIsCancelled) {
    Box.Popup(QPoint(50, 60), Edit);
    Other->setFocus();
    EXPECT_FALSE(Box.isVisible()) << "focus moved on";

    Edit->setFocus();
    Box.Popup(QPoint(50, 60), Edit);
    QTest::keyClick(Edit, Qt::Key_A);
    EXPECT_TRUE(Box.isVisible()) << "typing goes on";
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_FALSE(Box.isVisible());
    EXPECT_EQ(Edit->text(), "a");

    Box.Popup(QPoint(50, 60), Edit);
    Box.Cancel();
    EXPECT_FALSE(Box.isVisible());
    Other->setFocus();
    Box.Popup(QPoint(50, 60), Edit);
    EXPECT_TRUE(Box.isVisible()) << "a hidden box stopped watching";
}

// Asked to open at the screen's bottom-right corner, the box moves so that all of it lies within
// the available area.
TEST_F(PopupBox, StaysOnTheScreen) {
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    Box.Popup(Screen.bottomRight(), Edit);
    EXPECT_TRUE(Screen.contains(Box.geometry()));
}

// ---- Picking at the table

class ChatPicker : public TChatTable {
protected:
    // Opens the picker with the emotion button and stops the helper if no picker became visible.
    void OpenPicker() {
        Click(TButton::Emotion);
        ASSERT_NE(Chat->Picker(), nullptr);
        ASSERT_TRUE(Chat->Picker()->isVisible());
    }
};

// The picker's right edge lines up with the view's width measured from the input's left edge, and
// its bottom meets the input's top. The input keeps the focus and Form stays the active window.
TEST_F(ChatPicker, OpensAboveTheInputAlignedToTheViewsWidth) {
    OpenPicker();
    const TPopupBox& Picker = *Chat->Picker();
    const QPoint Input = Chat->Input()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Picker.size(), QSize(15 * 24, 6 * 24));
    EXPECT_EQ(Picker.pos(),
              QPoint(Input.x() + Chat->View()->width() - Picker.width(), Input.y() - Picker.height()));
    EXPECT_TRUE(Chat->Input()->lineEdit()->hasFocus());
    EXPECT_EQ(QApplication::activeWindow(), &Form);
}

// With the caret at 2, between 好 and 啊, a pick inserts "/013" there and the caret moves past it,
// so the next pick follows it. Sending shows the player's own line with both pictures.
TEST_F(ChatPicker, ClickInsertsTheCodeAtTheCaret) {
    Type("你好啊");
    Chat->Input()->lineEdit()->setCursorPosition(2);
    OpenPicker();
    TPictureView& Grid = *Chat->PictureView();
    SendMouse(Grid, QEvent::MouseMove, Grid.CellRect(13).center(), Qt::NoButton);
    EXPECT_EQ(Grid.Selected(), 13);
    QTest::mouseClick(&Grid, Qt::LeftButton, Qt::NoModifier, Grid.CellRect(13).center());
    EXPECT_EQ(InputText(), "你好/013啊");
    QTest::mouseClick(&Grid, Qt::LeftButton, Qt::NoModifier, Grid.CellRect(89).center());
    EXPECT_EQ(InputText(), "你好/013/089啊");

    PressEnter();
    EXPECT_EQ(Lines().back(), "自己：你好{13}{89}啊");
}

// A single hint renames only index 0; index 1 keeps its built-in name.
TEST_F(ChatPicker, PreviewNamesTheEmoticonsByTheSkinsHints) {
    Chat->SetEmotionHints({"大笑"});
    OpenPicker();
    EXPECT_EQ(Chat->PictureView()->NameOf(0), "大笑");
    EXPECT_EQ(Chat->PictureView()->NameOf(1), "撇嘴");
}

// Moving focus to the view hides the picker, and so does Escape in the input.
TEST_F(ChatPicker, HidesWhenTheInputLosesTheFocus) {
    OpenPicker();
    Chat->View()->setFocus();
    EXPECT_FALSE(Chat->Picker()->isVisible());
    OpenPicker();
    QTest::keyClick(Chat->Input(), Qt::Key_Escape);
    EXPECT_FALSE(Chat->Picker()->isVisible());
}

// A spacing of 2 makes each cell 24 + 2 = 26 pixels, giving a 10 by 9 picker of 260 by 234.
TEST_F(ChatPicker, FollowsTheGridLayout) {
    Chat->SetPictureViewCol(10);
    Chat->SetPictureViewRow(9);
    Chat->SetPictureViewSpace(2);
    OpenPicker();
    EXPECT_EQ(Chat->Picker()->size(), QSize(10 * 26, 9 * 26));
}

} // namespace
