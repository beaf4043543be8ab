// The whole table in each state of a game, drawn as the player sees it and kept under /tmp/table-states/
// for looking at beside the table the skin composes (skin-builder --table). Where a layout rule decides a
// pixel, the test checks it.
#include "cards/CardNotation.h"
#include "cardview/CardViewTable.h"
#include "controls/TemplateChatBox.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateTaskBox.h"
#include "frames/PluginFrameWriter.h"
#include "support/PluginThreadTimer.h"
#include "table/TableViewTable.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using TControls = TTemplateTableControls;
using T = TTableViewTable;

constexpr std::int32_t Left = T::LeftSeat, Own = T::OwnSeat, Right = T::RightSeat;

// Fixture of the shots: every shot starts with game number 7 and rankings 1 and 2 for the left and
// right seats, set before each test's own scene.
class TableViewShots : public TTableViewTable {
protected:
    TableViewShots() {
        SceneState.SetGameNo(7);
        SceneSeats.Users()[Left].ScoreInfo.Ranking = 1;
        SceneSeats.Users()[Right].ScoreInfo.Ranking = 2;
    }
    // Runs the table's timers for a while.
    static void Wait(std::chrono::milliseconds Time) {
        // The condition never becomes true, so events and timers run for the whole time given.
        TCardViewTable::ProcessEventsUntil([] { return false; }, Time);
    }
};

TEST_F(TableViewShots, Waiting) {
    SceneSeats.Users()[Left].ReadyFlag = 1;
    SendScene();
    Client.OnChatText("快点吧，我等到花儿都谢了", RightID);
    const QImage Table = Shot("1-waiting");
    // The cloth lies under every control: where none is, the table shows the cloth.
    const QImage& Cloth = TCardViewTable::Images().TableBack.at(0)->Image();
    // A point no control covers. The assert makes sure the comparison reads the cloth, at the same
    // coordinates in the table and in the cloth picture.
    const QPoint Bare(512, 300);
    ASSERT_EQ(Client.childAt(Bare), nullptr);
    EXPECT_EQ(Table.pixel(Bare), Cloth.pixel(Bare));
}

TEST_F(TableViewShots, Dealing) {
    SceneState.SetTaskText("打出一个炸弹，奖励100欢乐豆");
    SendScene();
    // The left and right seats get 17 backs each, and the own seat gets 17 known cards.
    TDealtHands Hands{TGameCardAry(17, CardBack), Cards("3 4 5 6 7 8 9 T J Q K A 2 x X 7 7"),
                      TGameCardAry(17, CardBack)};
    Message(TPacketAnswerDealCard{TGameState::Dealing, 5, Hands});
    // After 900 ms the hand must still be dealing, so the shot shows the deal in progress.
    Wait(std::chrono::milliseconds(900));
    ASSERT_TRUE(Controls().Hand().Dealing());
    Shot("2-dealing");
}

TEST_F(TableViewShots, Bidding) {
    SceneState.SetGameState(TGameState::Declaring);
    SceneState.SetTimeLeft(15);
    SceneState.SetCurrentSeat(Own);
    SceneState.SetMinDeclare(2);
    SceneState.SetBottomCards(TGameCardAry(3, CardBack));
    SceneState.SetTaskText("打出一个炸弹，奖励100欢乐豆");
    SceneHands("3 4 5 6 7 8 9 T J Q K A 2 x X 7 7", 17, 17);
    SceneSeats.Users()[Left].GameInfo.DeclareScore = 1;
    SceneSeats.Users()[Right].GameInfo.DeclareScore = 255;
    SendScene();
    // The task shown while dealing has slid to its place.
    TTemplateTaskBox& Task = Controls().TaskBox();
    // Showing the text and then ticking the task box's timer until it stops ends the slide without
    // waiting in real time.
    Task.ShowText(State().TaskText());
    while (Task.Timer()->Enabled())
        Task.TimerTick();
    // A system hint is put on the table so the shot holds one as well.
    TableView.ShowSystemHint("CardTypeNotValid");
    Shot("3-bidding");
}

TEST_F(TableViewShots, Robbing) {
    SceneState.SetGameState(TGameState::RobbingLord);
    SceneState.SetTimeLeft(5);
    SceneState.SetCurrentSeat(Own);
    SceneState.SetBottomCards(TGameCardAry(3, CardBack));
    SceneHands("3 4 5 6 7 8 9 T J Q K A 2 x X 7 7", 17, 17);
    SceneSeats.Users()[Left].GameInfo.RobState = 2;
    SceneSeats.Users()[Right].GameInfo.RobState = 1;
    SendScene();
    Shot("4-robbing");
}

TEST_F(TableViewShots, ShowingCards) {
    SceneState.SetGameState(TGameState::ShowingCards);
    SceneState.SetTimeLeft(5);
    SceneState.SetCurrentSeat(Own);
    SceneState.SetLordSeat(Own);
    SceneState.SetBaseScore(3);
    SceneState.SetBottomCards(Cards("3 J X"));
    // The own seat is the landlord and holds 20 cards, three more than the other seats' 17.
    SceneHands("3 3 4 5 5 6 7 7 8 9 T J J Q K A 2 2 x X", 17, 17);
    SendScene();
    Shot("5-showing-cards");
}

TEST_F(TableViewShots, Playing) {
    SceneState.SetGameState(TGameState::Discarding);
    SceneState.SetTimeLeft(20);
    SceneState.SetCurrentSeat(Right);
    SceneState.SetLordSeat(Right);
    SceneState.SetBaseScore(3);
    SceneState.SetMultipleFactor(2);
    SceneState.SetPlayMultiple(2);
    SceneState.SetRobMultiple(2);
    SceneState.SetTrickSeat(Left);
    SceneState.SetTrickType(TypeOf("5"));
    SceneState.SetBottomCards(Cards("x 2 T"));
    SceneHands("3 4 5 5 6 7 8 9 T J Q K A", 6, 6);
    SceneSeats.Users()[Right].GameInfo.TrustState = 1;
    SendScene();
    // The right seat plays a bomb over the left seat's five; the own player then has to follow it.
    Message(TPacketAnswerDiscard{Right, Own, TypeOf("7777"), Cards("7777"), 2, 2});
    Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Own, Right, TypeOf("7777")});
    Client.OnChatText("/012看我的", LeftID);
    Wait(std::chrono::milliseconds(200));
    ASSERT_EQ(Controls().PlayShown(Own), TControls::CNoBiggerCard);
    // The right seat held six cards and plays four, so two are left and its warning must run.
    ASSERT_TRUE(Controls().Animation(TControls::CWarning, Right).IsRunning()) << "two cards left";
    Shot("6-playing");
}

TEST_F(TableViewShots, PlayingAStraight) {
    SceneState.SetGameState(TGameState::Discarding);
    SceneState.SetTimeLeft(20);
    SceneState.SetCurrentSeat(Left);
    SceneState.SetLordSeat(Left);
    SceneState.SetTrickSeat(Left);
    SceneState.SetBottomCards(Cards("x 2 T"));
    // The left seat, as landlord, holds 12 backs and the right seat holds two.
    SceneHands("3 4 5 5 6 7 8 9 T J Q K A", 12, 2);
    SendScene();
    Message(TPacketAnswerDiscard{Left, Own, TypeOf("34567"), Cards("34567"), 1, 1});
    Wait(std::chrono::milliseconds(150));
    ASSERT_EQ(Controls().PlayShown(Left), TControls::CStraight);
    Shot("6-playing-straight");
}

TEST_F(TableViewShots, Result) {
    SceneState.SetGameState(TGameState::Discarding);
    SceneState.SetLordSeat(Right);
    SceneState.SetRobMultiple(1);
    SceneState.SetTaskText("打出一个炸弹，奖励100欢乐豆");
    // The own seat holds "3 4", the left seat none and the right seat five backs when the result
    // arrives.
    SceneHands("3 4", 0, 5);
    SendScene();
    TPacketAnswerGameResult Result;
    Result.State = TGameState::ShowResult;
    Result.WinnerSeat = Own;
    Result.BaseScore = 3;
    Result.MultipleFactor = 2;
    Result.PlayMultiple = 2;
    Result.TaskFinished = 1;
    // The result starts from the client's own user list, so only the scores set next differ, and
    // they sum to 36 + 36 − 72 = 0.
    Result.Seats = Client.GameUserMgr().Users();
    Result.Seats[Left].ScoreInfo.GameScore = 36;
    Result.Seats[Own].ScoreInfo.GameScore = 36;
    Result.Seats[Right].ScoreInfo.GameScore = -72;
    Message(Result);
    // After 400 ms the score panel must be up and the finished-task sign shown, since TaskFinished
    // is 1.
    Wait(std::chrono::milliseconds(400));
    ASSERT_TRUE(Controls().ScoreInfo().Shown());
    ASSERT_FALSE(Controls().FinishedTask().isHidden());
    Shot("7-result");
}

} // namespace
