// Leaving the table: the close request of the form and the request to leave the seat ask the player when
// leaving would cost him, and only his consent lets the table go.
#include "plugin/ShareFixture.h"

#include <QCloseEvent>

namespace {

using F = TPluginFrameWriter;

// Fixture with three players in the rules, the own one first, MinGames 3 and MinPlayerCount 3. The
// log and frames left over from set-up are cleared, so the tests see only what leaving produces.
class Quit : public TShareFixture {
protected:
    void SetUp() override {
        Start();
        EnterUsers({User(30001, 1, 1, "张三")});
        Rules.Players = {MakePlayerEntry(OwnID, "自己", 0, 0, 1), MakePlayerEntry(30001, "张三", 1, 0, 5),
                         MakePlayerEntry(30003, "王五", 2, 0, 5)};
        // The 3 in the "未玩满3局" question comes from here.
        Rules.TableSetup.MinGames = 3;
        // Equal to the three players listed. FewerCheckedPlayersThanNeeded marks one of them
        // NoMinimum to drop below it, and then nothing is asked.
        Rules.TableSetup.MinPlayerCount = 3;
        SetupTable(Rules);
        TakeLog();
        TakeFrames();
    }
    // Changes the stored Rules and sends the whole set-up again, so fields set in SetUp stay in
    // force.
    void SetRules(const std::function<void(TPluginTableSetupMessage&)>& Change) {
        Change(Rules);
        SetupTable(Rules);
    }
    // A table counts as closed once the host has recorded any close.
    bool Closed() const { return !Host->ClosedTables.empty(); }

    TPluginTableSetupMessage Rules;
};

// CloseQuery returns false even when it closes the table; closing happens through the host, not
// the form.
TEST_F(Quit, FreeLeavingClosesAtOnce) {
    EXPECT_FALSE(Share.CloseQuery()) << "the form never closes itself";
    EXPECT_TRUE(Dialog->Shown.empty());
    EXPECT_TRUE(Closed());
}

// One case: rule change, whether a game is running, the client's leave warning and the question
// expected (if any).
struct TQuitCase {
    const char* Name;
    std::function<void(TPluginTableSetupMessage&)> Rules;
    bool GameRunning;
    std::optional<std::string> LeaveWarning;
    std::optional<std::string> Question; // nothing: leaves without asking
};

// gtest prints a parameter through this; only the name is shown.
void PrintTo(const TQuitCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class QuitRules : public Quit, public testing::WithParamInterface<TQuitCase> {};

// Answer 2 refuses; only 6 lets the table go (see ConsentClosesTheTable). Every question must use
// the same two-button layout, title, captions and life count of 30.
TEST_P(QuitRules, AskTheRightQuestion) {
    SetRules(GetParam().Rules);
    if (GetParam().GameRunning) Command(F::TableFrame(0, TPluginFrame::GameStart));
    Client->LeaveWarning = GetParam().LeaveWarning;
    Dialog->Answer = 2;
    Share.CloseQuery();
    if (!GetParam().Question) {
        EXPECT_TRUE(Dialog->Shown.empty());
        EXPECT_TRUE(Closed());
        return;
    }
    ASSERT_EQ(Dialog->Shown.size(), 1u);
    const TRecordingDialog::TShown& Shown = Dialog->Shown[0];
    EXPECT_EQ(Shown.Message, *GetParam().Question);
    EXPECT_EQ(std::tuple(Shown.Mode, Shown.Title, Shown.Button1, Shown.Button2, Shown.LifeCount),
              std::tuple(TCustomPluginDialog::TwoButtons, std::string("警告"), std::string("退出"),
                         std::string("不退出"), 30));
    EXPECT_FALSE(Closed()) << "the player said no";
}

// Appended to the running-game and too-few-games questions.
const std::string Deduction = "\r\n将会扣除您的积分或游戏豆! ";

// A running game that may be left freely still asks the too-few-games question, so the games rule
// applies on its own. The client's warning only becomes the question once enough games are played;
// with enough games and no warning the player leaves without a question.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuitRules,
    testing::Values(TQuitCase{"Match",
                              [](TPluginTableSetupMessage& R) { R.TableSetup.MatchMode = 1; },
                              false,
                              {},
                              "正在比赛中，您确定要退出比赛吗？"},
                    TQuitCase{"RunningGame",
                              [](TPluginTableSetupMessage& R) { R.TableSetup.LeaveRule1 = 1; },
                              true,
                              {},
                              "正在游戏中,如果您现在退出," + Deduction},
                    TQuitCase{"TooFewGames",
                              [](TPluginTableSetupMessage& R) { R.TableSetup.LeaveRule2 = 1; },
                              false,
                              {},
                              "您已经玩1局,未玩满3局,退出" + Deduction},
                    TQuitCase{"TooFewGamesOfARunningGameThatMayBeLeft",
                              [](TPluginTableSetupMessage& R) {
                                  R.TableSetup.LeaveRule1 = 1;
                                  R.TableSetup.FreeLeave = 1;
                              },
                              true,
                              {},
                              "您已经玩1局,未玩满3局,退出" + Deduction},
                    TQuitCase{"EnoughGamesWithTheClientsWarning",
                              [](TPluginTableSetupMessage& R) {
                                  R.TableSetup.LeaveRule1 = 1;
                                  R.Players[0].GamesPlayed = 3;
                              },
                              false, "再玩一局吧", "再玩一局吧"},
                    TQuitCase{"EnoughGamesWithoutWarning",
                              [](TPluginTableSetupMessage& R) {
                                  R.TableSetup.LeaveRule1 = 1;
                                  R.Players[0].GamesPlayed = 3;
                              },
                              false,
                              {},
                              {}},
                    TQuitCase{"FewerCheckedPlayersThanNeeded",
                              [](TPluginTableSetupMessage& R) {
                                  R.TableSetup.LeaveRule1 = 1;
                                  R.Players[2].NoMinimum = 1;
                              },
                              false,
                              {},
                              {}},
                    TQuitCase{"NoLeaveRules", [](TPluginTableSetupMessage&) {}, true, {}, {}}),
    [](const testing::TestParamInfo<TQuitCase>& Info) { return std::string(Info.param.Name); });

// Of the two answers only 6 closes the table.
TEST_F(Quit, ConsentClosesTheTable) {
    SetRules([](TPluginTableSetupMessage& R) { R.TableSetup.MatchMode = 1; });
    for (const int Answer : {2, 6}) {
        Dialog->Answer = Answer;
        Share.CloseQuery();
        EXPECT_EQ(Closed(), Answer == 6) << Answer;
    }
}

// A silent dialog sets no answer and runs out. CloseQuerying is true while the dialog is up and
// false afterwards, and the table stays open.
TEST_F(Quit, DialogThatRunsOutKeepsThePlayer) {
    SetRules([](TPluginTableSetupMessage& R) { R.TableSetup.MatchMode = 1; });
    Dialog->Silent = true;
    bool QueryingWhileShown = false;
    Dialog->WhileShown = [&] { QueryingWhileShown = Share.CloseQuerying(); };
    Share.CloseQuery();
    EXPECT_TRUE(QueryingWhileShown);
    EXPECT_FALSE(Share.CloseQuerying());
    EXPECT_FALSE(Closed());
}

// A nested CloseQuery while the question is on screen shows no second dialog.
TEST_F(Quit, SecondCloseRequestWhileAskingIsDropped) {
    SetRules([](TPluginTableSetupMessage& R) { R.TableSetup.MatchMode = 1; });
    Dialog->WhileShown = [&] { Share.CloseQuery(); };
    Dialog->Answer = 2;
    Share.CloseQuery();
    EXPECT_EQ(Dialog->Shown.size(), 1u);
    EXPECT_FALSE(Closed());
}

// With no dialog panel there is no one to ask, so even a match closes at once.
TEST_F(Quit, WithoutDialogPanelTheTableClosesAtOnce) {
    SetRules([](TPluginTableSetupMessage& R) { R.TableSetup.MatchMode = 1; });
    Share.SetPluginDialog(nullptr);
    Share.CloseQuery();
    EXPECT_TRUE(Closed());
}

// close() on the form runs the close query. Here it closes the table and refuses the close event,
// so the form stays visible.
TEST_F(Quit, ClosingTheFormGoesThroughTheQuery) {
    Form.show();
    EXPECT_FALSE(Form.close());
    EXPECT_TRUE(Form.isVisible());
    EXPECT_TRUE(Closed());
}

// The seat dialog consents with answer 1, not the 6 used for closing the table. A refusal sends no
// frame; consent sends {13, 0, 0}.
TEST_F(Quit, LeavingTheSeatNeedsConsent) {
    Dialog->Answer = 2;
    Share.RequestSeat(0, 0);
    EXPECT_TRUE(TakeFrames().empty());
    ASSERT_EQ(Dialog->Shown.size(), 1u);
    EXPECT_EQ(Dialog->Shown[0].Title, "确认");
    EXPECT_EQ(Dialog->Shown[0].Message, "您确定真的要离开位置吗？");
    EXPECT_EQ(Dialog->Shown[0].LifeCount, 30);
    Dialog->Answer = 1;
    Share.RequestSeat(0, 0);
    const auto Frames = TakeFrames();
    ASSERT_EQ(Frames.size(), 1u);
    EXPECT_EQ(Frames[0].Data, (std::vector<std::uint8_t>{13, 0, 0}));
}

// A seat request made while the question is on screen shows no second dialog and sends nothing.
TEST_F(Quit, LeaveSeatRequestWhileADialogIsOnScreenIsDropped) {
    Dialog->WhileShown = [&] { Share.RequestSeat(0, 0); };
    Dialog->Answer = 2;
    Share.RequestSeat(0, 0);
    EXPECT_EQ(Dialog->Shown.size(), 1u);
    EXPECT_TRUE(TakeFrames().empty());
}

// Requesting the seat the player already holds sends nothing. Another seat sends its frame
// straight away, without a question.
TEST_F(Quit, SittingDownAndTheCurrentSeatNeedNoConsent) {
    Share.RequestSeat(0, 1);
    EXPECT_TRUE(TakeFrames().empty()) << "already there";
    Share.RequestSeat(2, 1);
    EXPECT_EQ(TakeFrames().at(0).Data, (std::vector<std::uint8_t>{13, 2, 1}));
    EXPECT_TRUE(Dialog->Shown.empty());
}

} // namespace
