// The history list's toggle on the skin's table cloth: its pictures and places from the "HistoryList"
// layout, and clicks that open the dressed list at its place and close it again.
#include "cardview/RedSkin.h"
#include "controls/SkinFont.h"
#include "panels/BulletinSurface.h"
#include "resources/ConfigPoint.h"
#include "scores/HistoryListDressing.h"
#include "scores/HistoryTable.h"
#include "scores/PopPluginHistory.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

namespace {

using THistory = TPluginHistoryScore;

// A table of the skin's cloth with a dressed history list on it, fed from the started table after one game,
// and its toggle.
class HistoryPop : public THistoryTable {
protected:
    // The scene comes first so the local user is known, then one game's result so the rows have
    // scores. The list is then dressed, fed from the share hub's users, and Right is selected, all
    // before the toggle is dressed from the same images and layout.
    void SetUp() override {
        SendScene();
        SendResult({{{LeftID, -24, -24}, {OwnID, 48, 48}, {RightID, -24, -24}}});
        Panel->setFont(SkinFont(9, false));
        DressHistoryList(*Panel, Layout, Images.HISTORYLISTHeaderBgPic, Images.HISTORYLISTHeaderSplitterPic);
        Panel->SetGameClient(&Client);
        Panel->SetLocalUser(OwnID);
        Panel->AddUsers(Share().Users());
        Panel->UpdateScores();
        Panel->SelectUser(RightID);
        Pop->Dress(Images, Layout);
    }
    // A press and a release at the button's centre make one click; each call toggles the list.
    void ClickButton() {
        TPluginPictureButton& Button = *Pop->Button();
        SendMouse(Button, QEvent::MouseButtonPress, Button.rect().center());
        SendMouse(Button, QEvent::MouseButtonRelease, Button.rect().center());
    }
    // Saves a picture for viewing by hand; no assertion reads it.
    static void SaveShot(const QImage& Picture, const QString& Name) {
        QDir().mkpath("/tmp/scores-history");
        Picture.save("/tmp/scores-history/" + Name + ".png");
    }

    // Members are built in declaration order, so the table exists before the list created on it
    // and before the toggle that takes both.
    const TConfigHistoryList& Layout = RedSkin().Layout.HistoryList;
    const TTemplateImageResMgr& Images = RedSkin().Images;
    TBulletinSurface Table{SkinCloth()};
    THistory* Panel = new THistory(&Table, Sort);
    std::unique_ptr<TPopPluginHistory> Pop = std::make_unique<TPopPluginHistory>(&Table, Panel);
};

TEST_F(HistoryPop, TakesTheHistoryListsPicturesAndPlacesAndStartsClosed) {
    // The toggle's places in order: closed button, open button, frame, and the list's top-left
    // corner.
    const TPopPluginPlaces Expected = {PointOf(Layout.BtnHide), PointOf(Layout.BtnUp),
                                       PointOf(Layout.PngBack), QPoint(Layout.List.Left, Layout.List.Top)};
    EXPECT_EQ(Pop->Places(), Expected);
    EXPECT_EQ(Pop->Button()->objectName(), "PopHistoryBtn");
    EXPECT_EQ(Pop->Button()->size(),
              QSize(Images.PopHistoryBtn[0].Width(), Images.PopHistoryBtn[0].Height()));
    EXPECT_EQ(Pop->Frame()->size(), QSize(Images.PopHistoryBack.Width(), Images.PopHistoryBack.Height()));
    EXPECT_EQ(Pop->Button()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(Pop->Shown());
    // isVisibleTo is used because the table is never shown in this test; it compares visibility
    // relative to the table.
    EXPECT_TRUE(Pop->Button()->isVisibleTo(&Table));
    EXPECT_FALSE(Pop->Frame()->isVisibleTo(&Table));
    EXPECT_FALSE(Panel->isVisibleTo(&Table));
}

TEST_F(HistoryPop, ClicksOpenTheListAtItsPlaceAndCloseIt) {
    // Shown before the first click so the grabs below render the table as on screen.
    Table.show();
    SaveShot(Table.grab().toImage(), "pop-closed");
    ClickButton();
    ASSERT_TRUE(Pop->Shown());
    EXPECT_TRUE(Panel->isVisibleTo(&Table));
    // Opening moves the list to its layout rectangle, shows the frame at PngBack and moves the
    // button to BtnUp.
    EXPECT_EQ(Panel->geometry(),
              QRect(Layout.List.Left, Layout.List.Top, Layout.List.Width, Layout.List.Height));
    EXPECT_TRUE(Pop->Frame()->isVisibleTo(&Table));
    EXPECT_EQ(Pop->Frame()->pos(), PointOf(Layout.PngBack));
    EXPECT_EQ(Pop->Button()->pos(), PointOf(Layout.BtnUp));
    const QImage Open = Table.grab().toImage();
    SaveShot(Open, "pop-open");
    // One pixel inside the list's corner must come from the header picture rather than the frame,
    // which proves the list is stacked above the frame.
    const QPoint Header = Panel->geometry().topLeft() + QPoint(1, 1);
    EXPECT_EQ(Open.pixelColor(Header), Images.HISTORYLISTHeaderBgPic.Image().pixelColor(0, 1))
        << "the list lies on top of its frame";
    // The second click hides list and frame and returns the button to BtnHide.
    ClickButton();
    EXPECT_FALSE(Pop->Shown());
    EXPECT_FALSE(Panel->isVisibleTo(&Table));
    EXPECT_FALSE(Pop->Frame()->isVisibleTo(&Table));
    EXPECT_EQ(Pop->Button()->pos(), PointOf(Layout.BtnHide));
}

} // namespace
