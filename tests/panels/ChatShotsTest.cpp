// The chat as the player sees it on the red skin: its parts placed by the skin's spaces, and pictures of
// the panel with lines of every kind, emoticons and a link, and with the emoticon picker open, kept under
// /tmp/panels-chat/ for looking at.
#include "cardview/RedSkin.h"
#include "controls/LovelyButton.h"
#include "panels/ChatTable.h"
#include "panels/ChatView.h"
#include "panels/PictureView.h"
#include "panels/PluginComboBox.h"
#include "panels/PopupBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QLineEdit>
#include <QPainter>

namespace {

// The pictures are written here for a person to look at; the tests compare only one pixel of them.
const QString ShotFolder = "/tmp/panels-chat/";

// Adds to the chat table one line of each kind and a capture of the panel together with its
// pop-ups.
class ChatShots : public TChatTable {
protected:
    // The folder is created before every save, and a failed save is reported with its file name.
    static void Save(const QImage& Image, const QString& Name) {
        QDir().mkpath(ShotFolder);
        EXPECT_TRUE(Image.save(ShotFolder + Name)) << Name.toStdString();
    }
    // Sender ids pick the kinds as in the line tests: 0, 8, the two seats, 10, 7 and 6. The input
    // is left holding typed text with an emoticon code, so it shows in the picture.
    void AddTypicalLines() {
        Chat->AddLine("欢迎来到斗地主", 0);
        Chat->AddLine("左家进入房间", 8);
        Chat->AddLine("你好/000，一起玩吧/013/013", LeftID);
        Chat->AddLine("\x07右家对大家微笑(右家)", RightID);
        Chat->AddLine("[右家]:看 http://example.com/", 10);
        Chat->AddLine("当前客户端版本为:1.0.0.1", 7);
        Chat->AddLine("本局得分:", 6);
        Chat->AddLine("左家    : +20/089", 6);
        Type("好的/076");
    }
    // The panel with the pop-ups over it at their places on the screen.
    QImage Shot(const std::vector<QWidget*>& PopUps) const {
        // The canvas is the union of the panel's screen rectangle and each pop-up's frame, so a
        // pop-up outside the panel is still captured. Uncovered parts stay the fill colour, and
        // the pop-ups are drawn after the panel so they appear on top.
        QRect Area(Chat->mapToGlobal(QPoint(0, 0)), Chat->size());
        for (const QWidget* PopUp : PopUps)
            Area |= PopUp->frameGeometry();
        QImage Image(Area.size(), QImage::Format_RGB32);
        Image.fill(QColor(40, 90, 60));
        QPainter Canvas(&Image);
        Canvas.drawPixmap(Chat->mapToGlobal(QPoint(0, 0)) - Area.topLeft(), Chat->grab());
        for (QWidget* PopUp : PopUps)
            Canvas.drawPixmap(PopUp->pos() - Area.topLeft(), PopUp->grab());
        return Image;
    }
};

// QRect's right and bottom are inclusive, hence the −1 after subtracting each space from the width
// or height. The history button holder is 18 by 20 at the input's top-right, so its right edge is
// Input.right(). Buttons are placed by their right and bottom spaces only.
TEST_F(ChatShots, PartsSitAtTheSkinsSpaces) {
    const TConfigPluginChat& C = RedSkin().Layout.PluginChat;
    const int W = C.Chat.Width, H = C.Chat.Height;
    ASSERT_EQ(Chat->size(), QSize(W, H));
    EXPECT_EQ(Chat->View()->geometry(),
              QRect(QPoint(C.Margins.ViewLeftSpace, C.Margins.ViewTopSpace),
                    QPoint(W - C.Margins.ViewRightSpace - 1, H - C.Margins.ViewBottomSpace - 1)));
    const QRect Input(QPoint(C.InputLeftSpace, H - C.InputBottomSpace - C.InputHeight),
                      QPoint(W - C.InputRightSpace - 1, H - C.InputBottomSpace - 1));
    EXPECT_EQ(Chat->Input()->geometry(), Input);
    EXPECT_EQ(Chat->ComboxHolder()->geometry(), QRect(Input.right() - 17, Input.top(), 18, 20));
    const std::pair<TButton, TConfigChatButtonSpace> Buttons[] = {{TButton::Say, C.Send},
                                                                  {TButton::Emotion, C.Emotion},
                                                                  {TButton::Shout, C.Shout},
                                                                  {TButton::Action, C.Action}};
    for (const auto& [Which, Space] : Buttons) {
        const QRect Button = Chat->Button(Which)->geometry();
        EXPECT_EQ(Button.right(), W - Space.RightSpace - 1);
        EXPECT_EQ(Button.bottom(), H - Space.BottomSpace - 1);
    }
    // Every later change of a space lays the panel out again.
    Chat->SetButtonSayRightSpace(40);
    Chat->SetInputHeight(24);
    Chat->resize(W + 20, H + 10);
    // After the change the say button's right edge is W + 20 − 40 − 1, and the input uses the new
    // 24-pixel height from the new bottom.
    EXPECT_EQ(Chat->Button(TButton::Say)->geometry().right(), W + 20 - 40 - 1);
    EXPECT_EQ(Chat->Input()->geometry(), QRect(C.InputLeftSpace, H + 10 - C.InputBottomSpace - 24,
                                               W + 20 - C.InputLeftSpace - C.InputRightSpace, 24));
}

TEST_F(ChatShots, InputPlacesItsEditPartInsideTheBox) {
    TPluginComboBox& Input = *Chat->Input();
    // The edit part is inset 2 pixels at the left, top and bottom, and ends 1 pixel before the
    // drop button.
    EXPECT_EQ(Input.lineEdit()->geometry(),
              QRect(2, 2, Input.width() - Input.ButtonWidth() - 3, Input.height() - 4));
    EXPECT_GE(Input.ButtonWidth(), 16);
    EXPECT_EQ(Input.maxVisibleItems(), 6);
    EXPECT_EQ(Input.completer(), nullptr);
}

// With no pop-ups the shot's origin is the panel's, so the say button's centre in the image must
// match the same point in the skin's first send picture.
TEST_F(ChatShots, PanelWithLinesAndEmoticons) {
    AddTypicalLines();
    const QImage Image = Shot({});
    Save(Image, "chat.png");
    // The say button shows its first picture where the skin's spaces put it.
    const TLovelyButton& Say = *Chat->Button(TButton::Say);
    const QImage& Face = RedSkin().Images.ImageListChatSend.Image(0);
    const QPoint Centre = Say.geometry().center();
    EXPECT_EQ(Image.pixelColor(Centre), Face.pixelColor(Centre - Say.geometry().topLeft()));
}

TEST_F(ChatShots, PickerOpenWithAHoveredEmoticon) {
    AddTypicalLines();
    Click(TButton::Emotion);
    TPictureView& Grid = *Chat->PictureView();
    // Index 13 shows the preview right of and below the cell, while 88 sits in the last row and
    // one of the last three columns, so its preview flips left and above.
    for (const auto& [Index, Name] : {std::pair{13, "picker.png"}, std::pair{88, "picker-corner.png"}}) {
        SendMouse(Grid, QEvent::MouseMove, Grid.CellRect(Index).center(), Qt::NoButton);
        Save(Shot({Chat->Picker()}), Name);
    }
}

TEST_F(ChatShots, HistoryListOpen) {
    for (const char* Line : {"第一句", "第二句/001", "第三句"}) {
        // Each line is sent 3001 ticks after the one before, moved forward through the shared
        // clock.
        Now += 3001;
        Type(Line);
        PressEnter();
    }
    // The point (9, 10) falls inside the 18 by 20 holder and opens the history list, whose pop-up
    // window is captured with the panel.
    Click(*Chat->ComboxHolder(), QPoint(9, 10));
    Save(Shot({Chat->Input()->view()->window()}), "history.png");
}

TEST_F(ChatShots, DisabledChat) {
    AddTypicalLines();
    // The picture shows the panel with the shared chat-disabled setting on and the typical lines
    // already in it.
    Share().SetChatDisabled(1);
    Save(Shot({}), "disabled.png");
}

} // namespace
