// The pop-up toggles of the user list and the chat on the generated skin: their places and pictures, a
// click that flips them, the frame under what it surrounds, and either side going first.
#include "cardview/RedSkin.h"
#include "panels/BulletinSurface.h"
#include "panels/PopPluginChat.h"
#include "panels/PopPluginUser.h"
#include "plugin/CustomPluginChat.h"
#include "plugin/CustomPluginUser.h"
#include "resources/ConfigPoint.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

namespace {

// The user list's toggle (false) or the chat's (true), made and dressed on a table of the skin's cloth.
class PopToggle : public testing::TestWithParam<bool> {
protected:
    // Both branches make the panel as a child of Table and the toggle on Table with that panel.
    // Panel is a raw pointer because Table owns it, while the toggle is owned by the unique_ptr so
    // that a test can destroy it before the table.
    void SetUp() override {
        const TTemplatePicConfig& Layout = RedSkin().Layout;
        const TTemplateImageResMgr& Images = RedSkin().Images;
        if (GetParam()) {
            auto* Chat = new TCustomPluginChat(&Table);
            auto Pop = std::make_unique<TPopPluginChat>(&Table, Chat);
            Pop->Dress(Images, Layout.PluginChat);
            const TConfigPluginChat& L = Layout.PluginChat;
            // Four points from the skin, in the order the places struct declares them; the panel's
            // point is the top-left corner of the skin's chat or list rectangle.
            Expected = {PointOf(L.BtnHide), PointOf(L.BtnUp), PointOf(L.PngBack),
                        QPoint(L.Chat.Left, L.Chat.Top)};
            // Entry 0 is the picture whose size the closed button must match.
            ButtonPicture = Images.PopChatBtn[0];
            FramePicture = Images.PopChatBack;
            Panel = Chat;
            Toggle = std::move(Pop);
        } else {
            auto* Users = new TCustomPluginUser(&Table);
            auto Pop = std::make_unique<TPopPluginUser>(&Table, Users);
            Pop->Dress(Images, Layout.UserList);
            const TConfigUserList& L = Layout.UserList;
            Expected = {PointOf(L.BtnHide), PointOf(L.BtnUp), PointOf(L.PngBack),
                        QPoint(L.List.Left, L.List.Top)};
            ButtonPicture = Images.PopUserListBtn[0];
            FramePicture = Images.PopUserListBack;
            Panel = Users;
            Toggle = std::move(Pop);
        }
        Panel->resize(200, 150);
    }
    // Fetches the button from the toggle at each call, so the click always goes to the toggle's
    // current button.
    void ClickButton() {
        TPluginPictureButton& Button = *Toggle->Button();
        const QPoint Middle = Button.rect().center();
        SendMouse(Button, QEvent::MouseButtonPress, Middle);
        SendMouse(Button, QEvent::MouseButtonRelease, Middle);
    }
    // Qt keeps children in stacking order and raise moves a child to the end, so a lower index
    // lies further down; indexOf gives -1 for a widget that is not a child of the table.
    int Level(QWidget* Child) const { return static_cast<int>(Table.children().indexOf(Child)); }

    // Declared before Toggle, so members are destroyed in reverse order: the toggle goes first,
    // then the table together with its children.
    TBulletinSurface Table{SkinCloth()};
    QWidget* Panel = nullptr;
    // Held through the base type so that the chat toggle and the user toggle run through the same
    // tests.
    std::unique_ptr<TPopPluginPanel> Toggle;
    TPopPluginPlaces Expected;
    TPngObject ButtonPicture, FramePicture;
};

TEST_P(PopToggle, TakesTheSkinsPicturesAndPlacesAndStartsClosed) {
    EXPECT_EQ(Toggle->Places(), Expected);
    EXPECT_FALSE(Toggle->Shown());
    EXPECT_EQ(Toggle->Button()->size(), QSize(ButtonPicture.Width(), ButtonPicture.Height()));
    EXPECT_EQ(Toggle->Frame()->size(), QSize(FramePicture.Width(), FramePicture.Height()));
    EXPECT_EQ(Toggle->Button()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Toggle->Button()->pos(), Expected.ButtonClosed);
    EXPECT_TRUE(Toggle->Button()->isVisibleTo(&Table));
    EXPECT_FALSE(Toggle->Frame()->isVisibleTo(&Table));
    EXPECT_FALSE(Panel->isVisibleTo(&Table));
}

TEST_P(PopToggle, EachClickFlipsItAndPlacesTheParts) {
    // Places that differ from the skin's, so that each part is seen to move.
    const TPopPluginPlaces Places{{5, 6}, {7, 8}, {300, 200}, {310, 220}};
    Toggle->SetPlaces(Places);
    // Starting closed, four clicks open, close, open and close, so each state is reached twice and
    // the parts are checked after every click.
    for (const bool Open : {true, false, true, false}) {
        ClickButton();
        EXPECT_EQ(Toggle->Shown(), Open);
        EXPECT_EQ(Toggle->Button()->pos(), Open ? Places.ButtonOpen : Places.ButtonClosed);
        EXPECT_TRUE(Toggle->Button()->isVisibleTo(&Table));
        EXPECT_EQ(Toggle->Frame()->isVisibleTo(&Table), Open);
        EXPECT_EQ(Panel->isVisibleTo(&Table), Open);
        // Only the open state has frame and panel places to check; when closed, the parts are only
        // required to be hidden.
        if (Open) {
            EXPECT_EQ(Toggle->Frame()->pos(), Places.FrameOpen);
            EXPECT_EQ(Panel->pos(), Places.PanelOpen);
        }
    }
}

TEST_P(PopToggle, TheFrameLiesUnderThePanelAndTheButton) {
    // Opening must leave the frame below both the panel and the button, whatever order they were
    // made in.
    Toggle->SetShown(true);
    EXPECT_LT(Level(Toggle->Frame()), Level(Panel));
    EXPECT_LT(Level(Toggle->Frame()), Level(Toggle->Button()));
    // The form moves the panel onto the table after making the toggle: the panel then lies on top.
    Panel->raise();
    // Closing and reopening must lower the frame again after raise has put the panel at the top of
    // the table's children.
    Toggle->SetShown(false);
    Toggle->SetShown(true);
    EXPECT_LT(Level(Toggle->Frame()), Level(Panel));
    EXPECT_LT(Level(Toggle->Frame()), Level(Toggle->Button()));
}

TEST_P(PopToggle, TheToggleTakesItsPartsAwayWhenItGoesFirst) {
    // QPointer turns null when its widget is deleted, so the checks can see whether the reset
    // destroyed the button and the frame without reading freed memory.
    const QPointer<QWidget> Button = Toggle->Button(), Frame = Toggle->Frame();
    Toggle.reset();
    EXPECT_TRUE(Button.isNull());
    EXPECT_TRUE(Frame.isNull());
}

// Showing must still work after the panel has been deleted from under the toggle.
TEST_P(PopToggle, OutlivesTheTableAndThePanel) {
    delete Panel;
    Toggle->SetShown(true);
    auto Parent = std::make_unique<QWidget>();
    // A second toggle, with no panel, is built on a parent that is then destroyed along with its
    // children; Toggle must still run, and Button then returns nullptr, so the toggle notices that
    // its button was deleted elsewhere.
    auto Pop = std::make_unique<TPopPluginPanel>(Parent.get(), nullptr);
    Parent.reset();
    Pop->Toggle();
    EXPECT_EQ(Pop->Button(), nullptr);
}

TEST_P(PopToggle, ShotsOpenAndClosed) {
    const QString Name = GetParam() ? "pop-chat" : "pop-userlist";
    Table.show();
    // Taken before any click, so this image shows the closed state with only the button.
    SaveBulletinShot(Table.grab().toImage(), Name + "-closed");
    ClickButton();
    SaveBulletinShot(Table.grab().toImage(), Name + "-open");
    EXPECT_TRUE(Toggle->Shown());
}

INSTANTIATE_TEST_SUITE_P(UserListAndChat, PopToggle, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& Info) {
                             // true is the chat branch of SetUp and false the user-list branch,
                             // matching these names.
                             return Info.param ? "Chat" : "UserList";
                         });

} // namespace
