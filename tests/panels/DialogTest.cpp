// The table's message box on the red skin: its buttons and their answers, the layout of each mode, the
// countdown on the right button with real timers, the choice list answered by keys and a double click, the
// message in its band, and the dialog standing in for the hub's questions.
#include "cardview/RedSkin.h"
#include "panels/DialogPanelsSkin.h"
#include "panels/PluginDialog50.h"
#include "plugin/ShareFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include <functional>

namespace {

// ChoiceList comes from TPluginDialog50, while the two button modes come from TCustomPluginDialog.
// All three are passed to SetMode.
constexpr std::uint8_t OneButton = TCustomPluginDialog::OneButton;
constexpr std::uint8_t TwoButtons = TCustomPluginDialog::TwoButtons;
constexpr std::uint8_t ChoiceList = TPluginDialog50::ChoiceList;

// A press and then a release at the centre, the pair a button needs to report one click.
void Click(QWidget& Button) {
    const QPoint Centre = Button.rect().center();
    SendMouse(Button, QEvent::MouseButtonPress, Centre);
    SendMouse(Button, QEvent::MouseButtonRelease, Centre);
}

// Sends only a key press, with no release, to the widget that has the focus. With nothing focused,
// the ASSERT fails the test and returns from this helper.
void PressKey(Qt::Key Key) {
    QWidget* Target = QApplication::focusWidget();
    ASSERT_NE(Target, nullptr);
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &Press);
}

class Dialog : public testing::Test {
protected:
    // The table must be the active window for the focus checks and key presses to reach the
    // dialog. Activation comes later through events, so events are pumped until it takes, giving
    // up after 100 rounds.
    void SetUp() override {
        PaintAsTable(Table);
        DressFromSkin(*Panel);
        Table.show();
        Table.activateWindow();
        for (int I = 0; I < 100 && QApplication::activeWindow() != &Table; ++I)
            QApplication::processEvents();
    }

    // Shows the dialog modally and runs Body as soon as it is on screen; a show that Body did not end is
    // ended with -1. Returns what the show returned.
    int ShowAnd(const std::function<void()>& Body) {
        // A zero-time single shot fires only once ShowModal's event loop runs, so Body sees the
        // dialog on screen. Ending a show that Body left open with -1 keeps ShowModal from waiting
        // for an answer that never comes.
        QTimer::singleShot(0, Panel, [&] {
            Body();
            if (Panel->ModalShowing()) Panel->SetModalResult(-1);
        });
        return Panel->ShowModal();
    }

    // Table is declared before Panel, so it already exists when Panel's initializer passes it as
    // parent. As parent, Table also deletes Panel.
    QWidget Table;
    TPluginDialog50* Panel = new TPluginDialog50(&Table);
};

enum class TButton { Button1, Button2, Close };

// Result is what ShowModal returns: 1 for Button1, 2 for Button2 and 3 for the close button in the
// cases below.
struct TAnswerCase {
    const char* Name;
    std::uint8_t Mode;
    TButton Clicked;
    int Result;
};

// Prints only the name, so gtest reports a case by its name rather than by the struct's bytes.
void PrintTo(const TAnswerCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DialogAnswers : public Dialog, public testing::WithParamInterface<TAnswerCase> {};

TEST_P(DialogAnswers, EachButtonEndsTheShowWithItsResult) {
    const TAnswerCase Case = GetParam();
    Panel->SetMode(Case.Mode);
    // With life count 0, only the click ends the show, not a countdown ending it with 0 as in
    // DialogCountdown.
    Panel->SetLifeCount(0);
    Panel->SetMessage("您确定吗？");
    const int Result = ShowAnd([&] {
        // Casting the first branch to QWidget& gives the conditional one common type across the
        // differently typed button getters.
        QWidget& Button = Case.Clicked == TButton::Button1   ? static_cast<QWidget&>(Panel->Button1())
                          : Case.Clicked == TButton::Button2 ? Panel->Button2()
                                                             : Panel->Buttons().Close();
        // A failed ASSERT returns only from the lambda. ShowAnd then ends the show with -1, and
        // the result check fails too.
        ASSERT_TRUE(Button.isVisible());
        Click(Button);
    });
    EXPECT_EQ(Result, Case.Result);
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_EQ(Panel->Message(), "") << "the message is cleared after a show";
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogAnswers,
                         testing::Values(TAnswerCase{"OneButton", OneButton, TButton::Button1, 1},
                                         TAnswerCase{"OneButtonClose", OneButton, TButton::Close, 3},
                                         TAnswerCase{"TwoButtonsFirst", TwoButtons, TButton::Button1, 1},
                                         TAnswerCase{"TwoButtonsSecond", TwoButtons, TButton::Button2, 2},
                                         TAnswerCase{"TwoButtonsClose", TwoButtons, TButton::Close, 3},
                                         TAnswerCase{"ChoiceListSecond", ChoiceList, TButton::Button2, 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class DialogLayout : public Dialog, public testing::WithParamInterface<std::uint8_t> {};

TEST_P(DialogLayout, PlacesButtonsCloseAndChoicesByMode) {
    const std::uint8_t Mode = GetParam();
    Panel->SetMode(Mode);
    const TConfigPanel& Skin = RedSkin().Layout.PluginDialog;
    const int W = Panel->width(), H = Panel->height();
    const QRect B1 = Panel->Button1().geometry(), B2 = Panel->Button2().geometry();
    const int Bw = B1.width();
    // QRect::bottom is top + height - 1, hence the + 1 before comparing with the panel's height
    // less the skin's bottom space.
    EXPECT_EQ(B1.bottom() + 1, H - Skin.ButtonBottomSpace);
    EXPECT_EQ(B1.height(), RedSkin().Images.ImageListDialogButton.Height());
    if (Mode == OneButton) {
        EXPECT_EQ(B1.left(), (W - Bw) / 2);
        EXPECT_FALSE(Panel->Button2().isVisibleTo(Panel));
    } else {
        // Two buttons split the leftover width into three equal gaps. For example, W 300 and Bw 80
        // give gaps of 46, with B1 at 46 and B2 at 172.
        EXPECT_EQ(B1.left(), (W - 2 * Bw) / 3);
        EXPECT_EQ(B2.left(), 2 * B1.left() + Bw);
        EXPECT_EQ(B2.bottom(), B1.bottom());
        EXPECT_TRUE(Panel->Button2().isVisibleTo(Panel));
    }
    const QRect Close = Panel->Buttons().Close().geometry();
    EXPECT_EQ(Close.topLeft(), QPoint(W - Close.width() - Skin.CloseRight, Skin.CloseTop));
    EXPECT_EQ(Close.size(), QSize(RedSkin().Images.ImageListDialogClose.Width(),
                                  RedSkin().Images.ImageListDialogClose.Height()));
    EXPECT_EQ(Panel->Choices().isVisibleTo(Panel), Mode == ChoiceList);
    if (Mode == ChoiceList) {
        // These numbers are the select spaces 9, 3, 4 and 5 that DressFromSkin sets.
        const int Top = Panel->TitleHeight() + 3;
        EXPECT_EQ(Panel->Choices().geometry(), QRect(9, Top, W - 9 - 4 - 5, B1.top() - 5 - Top));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DialogLayout, testing::Values(OneButton, TwoButtons, ChoiceList),
                         [](const auto& Info) {
                             return std::string(Info.param == OneButton    ? "OneButton"
                                                : Info.param == TwoButtons ? "TwoButtons"
                                                                           : "ChoiceList");
                         });

TEST_F(Dialog, OddSizesAndInputNeverBreakTheLayout) {
    // 300 options, each with a tab, control bytes and 400 more characters, plus a 3000-character
    // message with mixed line breaks, must lay out in every mode and size.
    std::vector<std::string> Many(300, std::string("选项\t\x01\x7f") + std::string(400, 'x'));
    Panel->SetOptions(Many);
    // The length-taking constructor keeps the NUL, which the plain literal constructor would stop
    // at.
    Panel->SetMessage(std::string(3000, 'm') + "\r\n\n\r" + std::string("\0\x1b", 2));
    // Mode 7 is none of the three modes, and 0 by 0 and 12 by 8 leave less room than the margins.
    // The choice list must still get no negative size while show and grab run.
    for (const std::uint8_t Mode : {OneButton, TwoButtons, ChoiceList, std::uint8_t(7)})
        for (const QSize Size : {QSize(0, 0), QSize(12, 8), QSize(300, 150)}) {
            Panel->SetMode(Mode);
            Panel->resize(Size);
            EXPECT_GE(Panel->Choices().width(), 0);
            EXPECT_GE(Panel->Choices().height(), 0);
            Panel->show();
            GrabInParent(*Panel);
        }
    // Indices below 0 and past the last option (299) must leave the selection within -1 to 299.
    for (const int Index : {-5, 299, 300, 100000}) {
        Panel->SetSelection(Index);
        EXPECT_GE(Panel->GetSelection(), -1);
        EXPECT_LT(Panel->GetSelection(), 300);
    }
    Panel->SetOptions({});
    EXPECT_EQ(Panel->GetSelection(), -1);
}

// Captions holds the two button texts recorded at each life change, the last one after the count
// reaches zero.
struct TCountdownCase {
    const char* Name;
    std::uint8_t Mode;
    int LifeCount;
    std::vector<std::pair<QString, QString>> Captions; // Button1's and Button2's at each change
};

void PrintTo(const TCountdownCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DialogCountdown : public Dialog, public testing::WithParamInterface<TCountdownCase> {};

TEST_P(DialogCountdown, CountsOnTheRightButtonAndEndsWithZero) {
    const TCountdownCase Case = GetParam();
    std::vector<std::pair<QString, QString>> Seen;
    // Captures Seen by reference. ShowModal below blocks until the count ends, so Seen outlives
    // every call.
    Panel->OnLifeChange = [&](TLovelyPanel&) {
        Seen.emplace_back(Panel->Button1().text(), Panel->Button2().text());
    };
    Panel->SetMode(Case.Mode);
    Panel->SetButton1Caption("退出");
    Panel->SetButton2Caption("不退出");
    Panel->SetOptions({"一", "二"});
    Panel->SetLifeCount(Case.LifeCount);
    // No click here: the countdown alone ends the show, with 0.
    EXPECT_EQ(Panel->ShowModal(), 0);
    EXPECT_EQ(Seen, Case.Captions);
    EXPECT_FALSE(Panel->isVisible());
}

// The count sits on the right-hand visible button: Button2 with two buttons or a list, Button1
// when it is alone. For example, life 3 gives four changes: (3), (2), (1) and then the plain
// caption.
INSTANTIATE_TEST_SUITE_P(
    Modes, DialogCountdown,
    testing::Values(
        TCountdownCase{
            "TwoButtons",
            TwoButtons,
            3,
            {{"退出", "不退出(3)"}, {"退出", "不退出(2)"}, {"退出", "不退出(1)"}, {"退出", "不退出"}}},
        TCountdownCase{
            "OneButton", OneButton, 2, {{"退出(2)", "不退出"}, {"退出(1)", "不退出"}, {"退出", "不退出"}}},
        TCountdownCase{"ChoiceList", ChoiceList, 1, {{"退出", "不退出(1)"}, {"退出", "不退出"}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Answer acts on the shown dialog. Result is what the show returns, and Selection is the chosen
// index afterwards.
struct TChoiceCase {
    const char* Name;
    std::function<void(TPluginDialog50&)> Answer;
    int Result;
    int Selection;
};

void PrintTo(const TChoiceCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DialogChoices : public Dialog, public testing::WithParamInterface<TChoiceCase> {};

TEST_P(DialogChoices, AnswerFromTheListThatHasTheFocus) {
    Panel->SetMode(ChoiceList);
    Panel->SetLifeCount(0);
    Panel->SetOptions({"叫地主", "不叫", "抢地主"});
    EXPECT_EQ(Panel->GetSelection(), 0) << "the first choice is selected";
    const int Result = ShowAnd([&] {
        ASSERT_EQ(QApplication::focusWidget(), &Panel->Choices())
            << "entering focuses the list, not " << QApplication::focusWidget()->metaObject()->className()
            << " " << QApplication::focusWidget()->objectName().toStdString();
        GetParam().Answer(*Panel);
    });
    EXPECT_EQ(Result, GetParam().Result);
    EXPECT_EQ(Panel->GetSelection(), GetParam().Selection);
}

// Down then Return answers 1 on the second choice. Keypad Enter answers 1 on the first. Escape
// answers 2 and keeps the selection. A double click on the third item answers 1 there.
INSTANTIATE_TEST_SUITE_P(
    Answers, DialogChoices,
    testing::Values(TChoiceCase{"Enter",
                                [](TPluginDialog50&) {
                                    PressKey(Qt::Key_Down);
                                    PressKey(Qt::Key_Return);
                                },
                                1, 1},
                    TChoiceCase{"KeypadEnter", [](TPluginDialog50&) { PressKey(Qt::Key_Enter); }, 1, 0},
                    TChoiceCase{"Escape", [](TPluginDialog50&) { PressKey(Qt::Key_Escape); }, 2, 0},
                    TChoiceCase{"DoubleClick",
                                [](TPluginDialog50& Panel) {
                                    QListWidget& List = Panel.Choices();
                                    const QPoint At = List.visualItemRect(List.item(2)).center();
                                    QWidget& View = *List.viewport();
                                    // Press, release, double click, release: the order in which Qt
                                    // delivers a real double click.
                                    SendMouse(View, QEvent::MouseButtonPress, At);
                                    SendMouse(View, QEvent::MouseButtonRelease, At);
                                    SendMouse(View, QEvent::MouseButtonDblClick, At);
                                    SendMouse(View, QEvent::MouseButtonRelease, At);
                                },
                                1, 2}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Dialog, SetSelectionPicksAChoice) {
    Panel->SetOptions({"一", "二", "三"});
    Panel->SetSelection(2);
    EXPECT_EQ(Panel->GetSelection(), 2);
    EXPECT_EQ(Panel->Options().size(), 3u);
}

// The bounding box of the black pixels (the message) inside the band between title and buttons.
QRect MessagePixels(const QImage& Shot, int Top, int Bottom) {
    // A null QRect united with a pixel gives that pixel, so Box stays empty only if the band has
    // no pure black pixel. Rows run from Top to Bottom - 1 across the whole width.
    QRect Box;
    for (int y = Top; y < Bottom; ++y)
        for (int x = 0; x < Shot.width(); ++x)
            if (Shot.pixelColor(x, y) == QColor(Qt::black)) Box |= QRect(x, y, 1, 1);
    return Box;
}

struct TMessageCase {
    const char* Name;
    std::string Text;
    int Lines;
};

void PrintTo(const TMessageCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DialogMessage : public Dialog, public testing::WithParamInterface<TMessageCase> {};

TEST_P(DialogMessage, IsCentredInItsBandLineByLine) {
    Panel->SetCaption("警告");
    Panel->SetMessage(GetParam().Text);
    Panel->show();
    // The band runs from under the title to the top of Button1.
    const int Top = Panel->TitleHeight(), Bottom = Panel->Button1().y();
    const QImage Shot = GrabInParent(*Panel);
    // Saved before the checks, so a failing case still leaves its picture.
    SaveShot(Shot, QString("dialog-message-") + GetParam().Name);
    const QRect Box = MessagePixels(Shot, Top, Bottom);
    ASSERT_FALSE(Box.isEmpty());
    EXPECT_GE(Box.left(), Panel->SelectLeftSpace());
    EXPECT_LT(Box.right(), Panel->width() - Panel->SelectRightSpace());
    EXPECT_NEAR(Box.center().x(), Panel->width() / 2, 6);
    EXPECT_NEAR(Box.center().y(), (Top + Bottom) / 2, 6);
    // Each line is taken as at most 16 px tall. Two lines must give more than 16 and at most 32.
    // TooWide must stay one line and inside the select spaces.
    EXPECT_GT(Box.height(), (GetParam().Lines - 1) * 16);
    EXPECT_LE(Box.height(), GetParam().Lines * 16);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DialogMessage,
    testing::Values(TMessageCase{"OneLine", "您确定真的要离开位置吗？", 1},
                    TMessageCase{"TwoLines", "正在游戏中,如果您现在退出,\r\n将会扣除您的积分或游戏豆! ", 2},
                    TMessageCase{"TooWide", std::string(60, 'W'), 1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Dialog, TheTitleBandDragsTheDialog) {
    const QPoint Start = Panel->pos();
    // A press at y 10 lies in the title band. Moving by (20, 10) moves the dialog by the same
    // amount.
    SendMouse(*Panel, QEvent::MouseButtonPress, {120, 10});
    SendMouse(*Panel, QEvent::MouseMove, {140, 20});
    SendMouse(*Panel, QEvent::MouseButtonRelease, {140, 20});
    EXPECT_EQ(Panel->pos(), Start + QPoint(20, 10));
    SendMouse(*Panel, QEvent::MouseButtonPress, {120, Panel->TitleHeight() + 10});
    SendMouse(*Panel, QEvent::MouseMove, {140, Panel->TitleHeight() + 20});
    SendMouse(*Panel, QEvent::MouseButtonRelease, {140, Panel->TitleHeight() + 20});
    EXPECT_EQ(Panel->pos(), Start + QPoint(20, 10)) << "below the title the dialog stays";
}

TEST_F(Dialog, ShotsOfEachMode) {
    const std::vector<std::pair<std::uint8_t, const char*>> Modes = {
        {OneButton, "dialog-one-button"}, {TwoButtons, "dialog-two-buttons"}, {ChoiceList, "dialog-choices"}};
    Panel->SetButton1Caption("退出");
    Panel->SetButton2Caption("不退出");
    Panel->SetOptions({"叫地主", "不叫", "抢地主"});
    for (const auto& [Mode, Name] : Modes) {
        Panel->SetMode(Mode);
        Panel->SetMessage("您确定真的要离开位置吗？");
        // Name comes from a structured binding, which a lambda cannot capture before C++20, hence
        // the init-capture.
        QTimer::singleShot(0, Panel, [&, ShotName = Name] {
            SaveShot(GrabInParent(*Panel), ShotName);
            Panel->SetModalResult(1);
        });
        EXPECT_EQ(Panel->ShowModal(), 1);
    }
}

// The dialog as the share hub's: the leave-seat question of the real hub runs on it.
class DialogOnTheHub : public TShareFixture {
protected:
    // The dialog is dressed before the hub gets it, so the hub's question shows on the skinned
    // panel with life count 30.
    void SetUp() override {
        Start();
        EnterUsers({});
        DressFromSkin(*Panel);
        Share.SetPluginDialog(Panel);
        Form.show();
    }
    TPluginDialog50* Panel = new TPluginDialog50(&Form);
};

TEST_F(DialogOnTheHub, AsksTheLeaveSeatQuestionAndTheFirstButtonConsents) {
    // The timer is queued before RequestSeat, which holds the question open until it is answered.
    // The timer therefore fires while the dialog is up and clicks for that round.
    for (const bool Consent : {false, true}) {
        QTimer::singleShot(0, Panel, [&] {
            EXPECT_TRUE(Panel->isVisible());
            EXPECT_EQ(Panel->Caption(), "确认");
            EXPECT_EQ(Panel->Message(), "您确定真的要离开位置吗？");
            EXPECT_EQ(Panel->Button1().text(), "退出");
            EXPECT_EQ(Panel->Button2().text(), "不退出(30)");
            Click(Consent ? static_cast<QWidget&>(Panel->Button1()) : Panel->Button2());
        });
        Share.RequestSeat(0, 0);
        const auto Frames = TakeFrames();
        // Consent sends exactly one frame with these bytes, and refusal sends none.
        if (Consent) {
            ASSERT_EQ(Frames.size(), 1u);
            EXPECT_EQ(Frames[0].Data, (std::vector<std::uint8_t>{13, 0, 0}));
        } else {
            EXPECT_TRUE(Frames.empty());
        }
    }
}

} // namespace
