// The settings frame on the red skin and the real share hub: opening fills the content, "确定" applies it
// and tells the game client, "取消" and the close button change nothing; the focus goes back each time.
#include "cardview/RedSkin.h"
#include "panels/DialogPanelsSkin.h"
#include "panels/PluginOption50.h"
#include "plugin/ShareFixture.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// Sends a press and then a release at the same point, the widget's centre in its own coordinates,
// since a button reports a click only after both.
void Click(QWidget& Button) {
    const QPoint Centre = Button.rect().center();
    SendMouse(Button, QEvent::MouseButtonPress, Centre);
    SendMouse(Button, QEvent::MouseButtonRelease, Centre);
}

class OptionPanel : public TShareFixture {
protected:
    // The panel goes to the share hub before its content and handlers are attached. The form is
    // shown and made active before Input takes the focus, so the focus checks later start from
    // Input. TakeLog at the end drops the calls the setup made, so each test sees only its own.
    void SetUp() override {
        Start();
        PaintAsTable(Form);
        DressFromSkin(*Panel);
        Share.SetPluginOption(Panel);
        // The content the form supplies, and its handlers.
        Sound = new QCheckBox("音效", Panel);
        Sound->setGeometry(32, 55, 49, 19);
        // Copies the stored flag into the box each time the panel opens, so a test that sets
        // HaveSound before opening sees that value in the box.
        Panel->OnConfigOption = [this](TLovelyPanel&) {
            Events.push_back("config");
            Sound->setChecked(HaveSound);
        };
        // Only this handler writes HaveSound back; the cancel and close cases reach OnNoChange
        // instead, which leaves HaveSound as it was.
        Panel->OnAcceptOption = [this](TLovelyPanel&) {
            Events.push_back("accept");
            HaveSound = Sound->isChecked();
        };
        Panel->OnNoChange = [this](TLovelyPanel&) { Events.push_back("no change"); };
        Input = new QLineEdit(&Form);
        Form.show();
        Form.activateWindow();
        // Window activation can arrive later than the call, so events are pumped until the form is
        // active, at most 100 rounds; the loop then gives up silently and the focus checks fail
        // instead of hanging.
        for (int I = 0; I < 100 && QApplication::activeWindow() != &Form; ++I)
            QApplication::processEvents();
        Input->setFocus();
        TakeLog();
    }

    // Made as a child of Form when the fixture is built, before SetUp runs, so Qt's parent
    // ownership deletes it with the form; Sound and Input rely on their parents in the same way.
    TPluginOption50* Panel = new TPluginOption50(&Form);
    QCheckBox* Sound = nullptr;
    QLineEdit* Input = nullptr;
    // Starts true, so a test that unticks the box can tell an applied change (false) from an
    // untouched one (true).
    bool HaveSound = true;
    std::vector<std::string> Events;
};

TEST_F(OptionPanel, OpeningThroughTheHubFillsTheContentFirst) {
    HaveSound = false;
    Share.ShowOptionPanel();
    // ElementsAre wants exactly one event, so opening must call the config handler once and must
    // call neither the accept nor the no-change handler.
    EXPECT_THAT(Events, testing::ElementsAre("config"));
    EXPECT_TRUE(Panel->isVisible());
    EXPECT_FALSE(Sound->isChecked());
    // The panel takes the focus from Input when it opens; the close tests check that it goes back.
    EXPECT_TRUE(Panel->hasFocus());
}

struct TCloseCase {
    const char* Name;
    // A function rather than a pointer, because the panel exists only inside each test's fixture.
    std::function<QWidget&(TPluginOption50&)> Button;
    bool Accepted;
};

// gtest prints a parameter through PrintTo; without it a failure would print the raw bytes of the
// std::function member.
void PrintTo(const TCloseCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class OptionClose : public OptionPanel, public testing::WithParamInterface<TCloseCase> {};

TEST_P(OptionClose, AcceptAppliesAndTellsTheClientOthersChangeNothing) {
    Share.ShowOptionPanel();
    // The config handler has just ticked the box from HaveSound (true), so one click leaves it
    // unticked.
    Click(*Sound); // the player unticks the box
    Click(GetParam().Button(*Panel));
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_TRUE(Input->hasFocus()) << "the focus goes back";
    if (GetParam().Accepted) {
        EXPECT_THAT(Events, testing::ElementsAre("config", "accept"));
        EXPECT_FALSE(HaveSound);
        // Only accepting reaches the game client; TakeLog returns the calls logged since the setup
        // emptied the log.
        EXPECT_THAT(TakeLog(), testing::ElementsAre("client.OnOptionAccepted"));
    } else {
        EXPECT_THAT(Events, testing::ElementsAre("config", "no change"));
        EXPECT_TRUE(HaveSound);
        // An empty log shows that cancel and close tell the client nothing.
        EXPECT_TRUE(TakeLog().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, OptionClose,
    testing::Values(
        TCloseCase{"Accept", [](TPluginOption50& P) -> QWidget& { return P.AcceptButton(); }, true},
        TCloseCase{"Cancel", [](TPluginOption50& P) -> QWidget& { return P.CancelButton(); }, false},
        TCloseCase{"Close", [](TPluginOption50& P) -> QWidget& { return P.Buttons().Close(); }, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(OptionPanel, ButtonsSitOnTheBottomRowAndCloseInTheCorner) {
    const TConfigPanel& Skin = RedSkin().Layout.PluginSetting;
    const int W = Panel->width(), H = Panel->height();
    const QRect Accept = Panel->AcceptButton().geometry(), Cancel = Panel->CancelButton().geometry();
    // With W = 300 and buttons 75 wide, Accept starts at (300 - 150) / 3 = 50 and Cancel at 2 * 50
    // + 75 = 175, leaving 50 pixels to the left, between and to the right. Integer division can
    // make the right gap up to two pixels wider.
    EXPECT_EQ(Accept.left(), (W - 2 * Accept.width()) / 3);
    EXPECT_EQ(Cancel.left(), 2 * Accept.left() + Accept.width());
    // QRect::bottom is one less than top plus height, hence the + 1 to reach the edge that
    // ButtonBottomSpace is measured from.
    EXPECT_EQ(Accept.bottom() + 1, H - Skin.ButtonBottomSpace);
    EXPECT_EQ(Cancel.bottom(), Accept.bottom());
    const QRect Close = Panel->Buttons().Close().geometry();
    // The close button's right edge sits CloseRight pixels in from the panel's right side, and its
    // top sits CloseTop pixels down.
    EXPECT_EQ(Close.topLeft(), QPoint(W - Close.width() - Skin.CloseRight, Skin.CloseTop));
}

TEST_F(OptionPanel, Shot) {
    Share.ShowOptionPanel();
    // Checks nothing; it only saves the opened panel's image under the name "option".
    SaveShot(GrabInParent(*Panel), "option");
}

} // namespace
