// What the table shows in each state once it is refreshed from the records: the ready button and signs,
// the clock, the player's operation buttons, the score labels, the warnings and identity signs, the rob
// and show-cards buttons with their signs, and the task. Also what a refresh must not do: lay the table
// out again, or restart a clock that runs.
#include "cards/CardNotation.h"
#include "cardview/CardViewTable.h"
#include "controls/PluginPictureButton.h"
#include "controls/TemplateAnimationButton.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateSinglePngImage.h"
#include "controls/TemplateTaskBox.h"
#include "controls/TemplateTimerNumber.h"
#include "frames/PluginFrameWriter.h"
#include "table/TableViewTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using TControls = TTemplateTableControls;
using T = TTableViewTable;

// The three seats double as indexes into the three-letter seat strings and into the per-seat lists
// below, so they must be 0, 1 and 2; the cases fix Left at 0 and Right at 2, since a ready left
// seat reads "Y--" and a ready right seat "--Y".
constexpr std::int32_t Left = T::LeftSeat, Own = T::OwnSeat, Right = T::RightSeat;

// Per seat 0, 1, 2 (the own seat in the middle): '-' for nothing, another letter for what the seat shows.
using TSeats = const char*;

// One row of the parameterised test: a setup for the scene and what the table must show after the
// scene is sent. Every default means hidden or no seat marked, so a case names only the controls
// its state brings up.
struct TStateCase {
    const char* Name;
    std::function<void(T&)> Setup; // on the scene's records
    bool ReadyButton = false;
    TSeats ReadySigns = "---";
    // The clock's mode and key; mode 0: the clock is hidden.
    std::int32_t ClockMode = 0, ClockKey = -1;
    // SortAndLastTurn covers the sort and last-turn buttons together, and Labels covers the
    // base-score and multiple labels together.
    bool Trust = false, UnTrust = false, SortAndLastTurn = false, Labels = false;
    TSeats Warnings = "---";
    TSeats Identities = "---"; // L landlord, F farmer
    // RobButtons covers the rob and no-rob buttons together, as ShowButtons below covers
    // show-cards and no-show.
    bool RobButtons = false;
    TSeats RobSigns = "---"; // R robbed, N declined
    bool ShowButtons = false;
    TSeats ShowSigns = "---";
    bool Task = false, FinishedTask = false;
};

// GoogleTest prints a parameter with this function when a case fails; only the name is printed,
// since the setup function has no readable form.
void PrintTo(const TStateCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Builds a case's setup: the game state, the current seat and 15 seconds left, then, for every
// state from dealing on, 17 known cards for the own seat and 17 backs for each other seat. More
// runs last, so a case can override the time or the hands, as BiddingWithoutTime sets 0 seconds
// and the warning cases deal again.
std::function<void(T&)> InState(
    std::uint8_t State, std::int32_t Current, std::function<void(T&)> More = [](T&) {}) {
    return [=](T& Table) {
        Table.SceneState.SetGameState(State);
        Table.SceneState.SetCurrentSeat(Current);
        Table.SceneState.SetTimeLeft(15);
        if (State >= TGameState::Dealing) Table.SceneHands("3 4 5 6 7 8 9 T J Q K A 2 x X 7 7", 17, 17);
        More(Table);
    };
}

// Clock key of a turn: the state times 256 plus the seat. For example, Key(3, 2) gives 3 × 256 + 2
// = 770, so seats 0 to 2 stay in the low byte.
constexpr auto Key = [](std::uint8_t State, std::int32_t Seat) { return State * 256 + Seat; };

const TStateCase Cases[] = {
    {.Name = "IdleShowsTheReadyButtonAndWhoIsReady",
     .Setup = InState(TGameState::Idle, -1, [](T& Table) { Table.SceneSeats.Users()[Left].ReadyFlag = 1; }),
     .ReadyButton = true,
     .ReadySigns = "Y--"},
    {.Name = "WaitingCountsTheLocalPlayerDown",
     .Setup =
         InState(TGameState::WaitReady, -1, [](T& Table) { Table.SceneSeats.Users()[Right].ReadyFlag = 1; }),
     .ReadyButton = true,
     .ReadySigns = "--Y",
     .ClockMode = TTemplateTimerNumber::CNumber,
     .ClockKey = 256},
    {.Name = "WaitingOnceTheLocalPlayerIsReady",
     .Setup = InState(TGameState::WaitReady, -1,
                      [](T& Table) {
                          // The own seat is ready too, so the ready button goes and the clock
                          // stays hidden, while the left seat's sign still shows.
                          Table.SceneSeats.Users()[Own].ReadyFlag = 1;
                          Table.SceneSeats.Users()[Left].ReadyFlag = 1;
                      }),
     .ReadySigns = "YY-"},
    {.Name = "ReadySignsOnlyForSeatedPlayers",
     .Setup = InState(TGameState::WaitReady, -1,
                      [](T& Table) {
                          // The right seat is flagged ready but has UserState 0, and the expected
                          // signs stay "---", so a ready flag alone brings no sign.
                          Table.SceneSeats.Users()[Right].ReadyFlag = 1;
                          Table.SceneSeats.Users()[Right].UserState = 0;
                      }),
     .ReadyButton = true,
     .ClockMode = TTemplateTimerNumber::CNumber,
     .ClockKey = 256},
    {.Name = "DealingShowsTheTask",
     .Setup = InState(TGameState::Dealing, -1,
                      [](T& Table) { Table.SceneState.SetTaskText("打出一个炸弹，奖励100欢乐豆"); }),
     .Task = true},
    {.Name = "DealingWithoutTasks",
     .Setup = InState(TGameState::Dealing, -1,
                      [](T& Table) {
                          // The task text is set as in the case before, but with the tasks rule
                          // switched off the task box must stay hidden.
                          Table.SceneState.SetTaskText("打出一个炸弹，奖励100欢乐豆");
                          Table.SceneRules.BoolRules()[TTemplateGameRuleMgr::TasksEnabled].Value = false;
                      })},
    {.Name = "BiddingOnAnotherTurn",
     .Setup = InState(TGameState::Declaring, Left),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::Declaring, Left),
     .Trust = true,
     .SortAndLastTurn = true},
    {.Name = "BiddingUnderTrustee",
     .Setup = InState(TGameState::Declaring, Own,
                      [](T& Table) { Table.SceneSeats.Users()[Own].GameInfo.TrustState = 1; }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::Declaring, Own),
     .UnTrust = true,
     .SortAndLastTurn = true},
    {.Name = "BiddingWithoutTime",
     .Setup = InState(TGameState::Declaring, Left, [](T& Table) { Table.SceneState.SetTimeLeft(0); }),
     .Trust = true,
     .SortAndLastTurn = true},
    {.Name = "RobbingOnTheLocalTurn",
     .Setup = InState(TGameState::RobbingLord, Own,
                      [](T& Table) {
                          // RobState 2 shows the robbed sign and 1 the declined sign, giving
                          // "R-N"; the own seat, still at 0, has not answered, so its rob buttons
                          // show.
                          Table.SceneSeats.Users()[Left].GameInfo.RobState = 2;
                          Table.SceneSeats.Users()[Right].GameInfo.RobState = 1;
                      }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::RobbingLord, Own),
     .Trust = true,
     .SortAndLastTurn = true,
     .RobButtons = true,
     .RobSigns = "R-N"},
    {.Name = "RobbingOnceTheLocalPlayerAnswered",
     .Setup = InState(TGameState::RobbingLord, Own,
                      [](T& Table) { Table.SceneSeats.Users()[Own].GameInfo.RobState = 1; }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::RobbingLord, Own),
     .Trust = true,
     .SortAndLastTurn = true,
     .RobSigns = "-N-"},
    {.Name = "RobbingOnAnotherTurn",
     .Setup = InState(TGameState::RobbingLord, Right),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::RobbingLord, Right),
     .Trust = true,
     .SortAndLastTurn = true},
    {.Name = "ShowingCardsOnTheLocalTurn",
     .Setup = InState(TGameState::ShowingCards, Own, [](T& Table) { Table.SceneState.SetLordSeat(Own); }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::ShowingCards, Own),
     .Trust = true,
     .SortAndLastTurn = true,
     .Identities = "FLF",
     .ShowButtons = true},
    {.Name = "ShowingCardsTheLandlordShowed",
     .Setup = InState(TGameState::ShowingCards, Left,
                      [](T& Table) {
                          // The landlord is the right seat, so identities read "FFL"; its show
                          // flag brings the show-cards sign at the right seat only, and on the
                          // left seat's turn the own seat gets no show buttons.
                          Table.SceneState.SetLordSeat(Right);
                          Table.SceneSeats.Users()[Right].GameInfo.MingPaiFlag = 1;
                      }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::ShowingCards, Left),
     .Trust = true,
     .SortAndLastTurn = true,
     .Identities = "FFL",
     .ShowSigns = "--S"},
    {.Name = "PlayingWarnsOfOtherSeatsWithOneOrTwoCards",
     .Setup = InState(TGameState::Discarding, Right,
                      [](T& Table) {
                          // The own seat holds one card, the left two and the right one; warnings
                          // come up for the left and right seats only, as "W-W", and the own
                          // seat's single card brings none.
                          Table.SceneState.SetLordSeat(Left);
                          Table.SceneHands("3", 2, 1);
                      }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::Discarding, Right),
     .Trust = true,
     .SortAndLastTurn = true,
     .Labels = true,
     .Warnings = "W-W",
     .Identities = "LFF"},
    {.Name = "PlayingWithoutWarnings",
     .Setup = InState(TGameState::Discarding, Right,
                      [](T& Table) {
                          // The left seat now holds three cards and the right seat, with UserState
                          // 0, holds one, and neither warns.
                          Table.SceneState.SetLordSeat(Left);
                          Table.SceneSeats.Users()[Right].UserState = 0;
                          Table.SceneHands("3", 3, 1);
                      }),
     .ClockMode = TTemplateTimerNumber::CNumberAndArrow,
     .ClockKey = Key(TGameState::Discarding, Right),
     .Trust = true,
     .SortAndLastTurn = true,
     .Labels = true,
     .Identities = "LFF"},
    {.Name = "GameOver",
     .Setup = InState(TGameState::GameOver, -1, [](T& Table) { Table.SceneState.SetLordSeat(Right); }),
     .Labels = true,
     .Identities = "FFL"},
    {.Name = "ResultWithTheTaskDone",
     .Setup = InState(TGameState::ShowResult, -1,
                      [](T& Table) {
                          // A finished task shows its finished sign in the result while the task
                          // box itself is hidden.
                          Table.SceneState.SetLordSeat(Right);
                          Table.SceneState.SetTaskFinished(1);
                      }),
     .Labels = true,
     .Identities = "FFL",
     .FinishedTask = true},
    {.Name = "ResultWithoutTheTask",
     .Setup = InState(TGameState::ShowResult, -1, [](T& Table) { Table.SceneState.SetLordSeat(Right); }),
     .Labels = true,
     .Identities = "FFL"},
};

// Fixture of the state test: the table fixture with a case as its parameter. Its helpers read the
// shown controls back into the same three-letter seat strings the cases use, so one comparison
// checks all three seats.
class TableViewState : public TTableViewTable, public testing::WithParamInterface<TStateCase> {
protected:
    // The seats whose control is shown, in the notation of the cases.
    template <typename TShown> std::string Seats(char Mark, TShown Shown) {
        // Shown is asked once per seat, and the seat value indexes the string directly, which
        // holds because the seats are 0, 1 and 2.
        std::string Text = "---";
        for (std::int32_t Seat : {Left, Own, Right})
            if (Shown(Seat)) Text[Seat] = Mark;
        return Text;
    }
    std::string SignSeats(TControls::TSign Which, char Mark) {
        // isHidden reports whether the control itself was hidden, not whether its parents are
        // shown, so the check holds whether or not the table's window is on screen.
        return Seats(Mark, [&](std::int32_t Seat) { return !Controls().Sign(Which, Seat).isHidden(); });
    }
    std::string RobSigns() {
        // Merges the robbed and declined signs per seat: 'R' for robbed only, 'N' for declined
        // only and '!' for both, which matches no case. For robbed "R--" and declined "--N" the
        // result is "R-N".
        std::string Text = SignSeats(TControls::CRobSign, 'R');
        const std::string Declined = SignSeats(TControls::CNoRobSign, 'N');
        for (std::size_t Seat = 0; Seat < 3; ++Seat)
            if (Declined[Seat] != '-') Text[Seat] = Text[Seat] == '-' ? 'N' : '!';
        return Text;
    }
    std::string Identities() {
        // First frame of the landlord animation. A running identity sign whose first frame shares
        // this image's cache key counts as the landlord, any other running sign as a farmer, and a
        // stopped sign leaves '-'.
        const QImage Landlord = TCardViewTable::Images().AniLandLordState.Frames.at(0).Picture.Image();
        std::string Text = "---";
        for (std::int32_t Seat : {Left, Own, Right}) {
            const TTemplatePngAnimation& Sign = Controls().Animation(TControls::CIdentity, Seat);
            if (!Sign.IsRunning()) continue;
            const bool IsLandlord =
                Sign.Frames().Frames.at(0).Picture.Image().cacheKey() == Landlord.cacheKey();
            Text[Seat] = IsLandlord ? 'L' : 'F';
            // Each running identity sign must sit at the layout's user-state place for the seat's
            // view, not for the seat number.
            EXPECT_EQ(Sign.Anchor(), PointOf(Layout().AniUserState.Pos.Seat[Controls().ViewOf(Seat)]))
                << Seat;
        }
        return Text;
    }
};

TEST_P(TableViewState, ShowsWhatTheStateAsksFor) {
    const TStateCase& Case = GetParam();
    Case.Setup(*this);
    SendScene();
    ASSERT_TRUE(Client.Initialised());
    TControls& C = Controls();

    EXPECT_EQ(!C.ReadyButton().isHidden(), Case.ReadyButton) << "ready button";
    EXPECT_EQ(SignSeats(TControls::CReadySign, 'Y'), Case.ReadySigns) << "ready signs";
    const TTemplateTimerNumber& Clock = C.Countdown();
    // Clock mode 0 means hidden, and the arrow shows only in number-and-arrow mode, so a
    // number-only clock, as while waiting, must hide it.
    EXPECT_EQ(Clock.isHidden(), Case.ClockMode == 0) << "clock";
    EXPECT_EQ(Clock.ArrowImage().isHidden(), Case.ClockMode != TTemplateTimerNumber::CNumberAndArrow)
        << "arrow";
    if (Case.ClockMode != 0) {
        EXPECT_EQ(Clock.Mode(), Case.ClockMode);
        EXPECT_EQ(Clock.Key(), Case.ClockKey);
        // The shown value must be the state's time left, which is 15 from InState in every case
        // that has a clock.
        EXPECT_EQ(Clock.CurrentValue(), State().TimeLeft());
    }
    EXPECT_EQ(!C.Button(TControls::CTrust).isHidden(), Case.Trust) << "trustee";
    EXPECT_EQ(!C.Button(TControls::CUnTrust).isHidden(), Case.UnTrust) << "cancel trustee";
    EXPECT_EQ(!C.Button(TControls::CSort).isHidden(), Case.SortAndLastTurn) << "sort";
    EXPECT_EQ(!C.Button(TControls::CLastTurn).isHidden(), Case.SortAndLastTurn) << "last turn";
    EXPECT_EQ(!C.NumberLabel(TControls::CBaseScore).isHidden(), Case.Labels) << "base score";
    EXPECT_EQ(!C.NumberLabel(TControls::CMultiple).isHidden(), Case.Labels) << "multiple";
    EXPECT_EQ(
        Seats('W', [&](std::int32_t Seat) { return C.Animation(TControls::CWarning, Seat).IsRunning(); }),
        Case.Warnings)
        << "warnings";
    EXPECT_EQ(Identities(), Case.Identities) << "identities";
    EXPECT_EQ(!C.Button(TControls::CRob).isHidden(), Case.RobButtons) << "rob";
    EXPECT_EQ(!C.Button(TControls::CNoRob).isHidden(), Case.RobButtons) << "no rob";
    EXPECT_EQ(RobSigns(), Case.RobSigns) << "rob signs";
    EXPECT_EQ(!C.Button(TControls::CShowCards).isHidden(), Case.ShowButtons) << "show cards";
    EXPECT_EQ(!C.Button(TControls::CNoShowCards).isHidden(), Case.ShowButtons) << "no show";
    EXPECT_EQ(SignSeats(TControls::CShowCardsSign, 'S'), Case.ShowSigns) << "show-cards signs";
    EXPECT_EQ(!C.TaskBox().isHidden(), Case.Task) << "task";
    EXPECT_EQ(!C.FinishedTask().isHidden(), Case.FinishedTask) << "finished task";
    // Whatever the state: the logo and the top-list button stand on the table.
    EXPECT_FALSE(C.Button(TControls::CLogo).isHidden());
    EXPECT_FALSE(C.Button(TControls::CTopList).isHidden());
    // GoogleTest streams the message only when the check fails, so front() is reached only when
    // Errors holds at least one entry.
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

// Each test is named after its case's Name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachState, TableViewState, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TStateCase>& Info) { return Info.param.Name; });

// ---- Details of the refresh

class TableViewRefresh : public TTableViewTable {};

TEST_F(TableViewRefresh, LabelsShowTheBaseScoreAndTheTotalMultiple) {
    SceneState.SetGameState(TGameState::Discarding);
    SceneState.SetLordSeat(Left);
    SceneState.SetBaseScore(3);
    SceneState.SetMultipleFactor(2);
    SceneState.SetPlayMultiple(3);
    SceneState.SetRobMultiple(2);
    SceneState.SetSpringKind(0);
    SceneSeats.Users()[Left].GameInfo.MingPaiFlag = 1; // the landlord showed his cards
    SendScene();
    EXPECT_EQ(Controls().NumberLabel(TControls::CBaseScore).Value(), 3);
    // With spring kind 0 and the landlord's cards shown, the multiple label must read 24, twice
    // the product 2 × 3 × 2 of the three multiples set above.
    EXPECT_EQ(Controls().NumberLabel(TControls::CMultiple).Value(), 24);
}

TEST_F(TableViewRefresh, WarningsAndIdentitiesStandAtTheirSeatsPlaces) {
    SceneState.SetGameState(TGameState::Discarding);
    SceneState.SetCurrentSeat(Own);
    SceneState.SetLordSeat(Right);
    // The left seat holds one card and the right two, so both warn; each warning must sit at the
    // layout's warning place for its seat's view and loop.
    SceneHands("3 4", 1, 2);
    SendScene();
    for (std::int32_t Seat : {Left, Right}) {
        const TTemplatePngAnimation& Warning = Controls().Animation(TControls::CWarning, Seat);
        ASSERT_TRUE(Warning.IsRunning()) << Seat;
        EXPECT_EQ(Warning.Anchor(), PointOf(Layout().AniWarning.Pos.Seat[Controls().ViewOf(Seat)])) << Seat;
        EXPECT_TRUE(Warning.Loop());
    }
    // A running warning is not started again by the next refresh.
    TTemplatePngAnimation& Warning = Controls().Animation(TControls::CWarning, Left);
    // One tick moves the warning to frame 1, and a refresh that restarted it would put it back at
    // frame 0.
    Warning.TimerTick();
    ASSERT_EQ(Warning.FrameIndex(), 1);
    Client.Refresh();
    EXPECT_EQ(Warning.FrameIndex(), 1);

    // A new landlord (a game scene says so) changes the signs at once.
    SceneState.SetLordSeat(Left);
    SendScene();
    // Compared by cache key, as in the state test: the left sign must hold the landlord picture
    // itself, and the right sign must no longer hold it.
    const QImage Landlord = TCardViewTable::Images().AniLandLordState.Frames.at(0).Picture.Image();
    EXPECT_EQ(
        Controls().Animation(TControls::CIdentity, Left).Frames().Frames.at(0).Picture.Image().cacheKey(),
        Landlord.cacheKey());
    EXPECT_NE(
        Controls().Animation(TControls::CIdentity, Right).Frames().Frames.at(0).Picture.Image().cacheKey(),
        Landlord.cacheKey());
}

TEST_F(TableViewRefresh, MusicPlaysOnlyOnceTheGameIsDealt) {
    // The first scene is sent in the fixture's starting state, before dealing, and must leave the
    // music off; only the dealing scene turns it on.
    SendScene();
    EXPECT_FALSE(Player.MusicActive());
    SceneState.SetGameState(TGameState::Dealing);
    SendScene();
    EXPECT_TRUE(Player.MusicActive());
}

TEST_F(TableViewRefresh, ASecondSceneDoesNotLayTheTableOutAgain) {
    SendScene();
    // Collects the ready-sign places in seat order Left, Own, Right and then the own hand row, so
    // the result can be indexed by seat.
    const auto Places = [this] {
        std::vector<QPoint> Points;
        for (std::int32_t Seat : {Left, Own, Right})
            Points.push_back(Controls().Sign(TControls::CReadySign, Seat).pos());
        Points.push_back(Controls().Hand().HandRow(Own).pos());
        return Points;
    };
    const std::vector<QPoint> First = Places();
    // The first layout puts the own seat at view 0, the right seat at view 1 and the left seat at
    // view 2 of the ready-sign places.
    EXPECT_EQ(First[Own], PointOf(Layout().ImageUserReady.Seat[0]));
    EXPECT_EQ(First[Right], PointOf(Layout().ImageUserReady.Seat[1]));
    EXPECT_EQ(First[Left], PointOf(Layout().ImageUserReady.Seat[2]));

    // The own player is now at seat 2: the table keeps the places it was laid out with.
    std::swap(SceneSeats.Users()[Own].UserID, SceneSeats.Users()[Right].UserID);
    SendScene();
    // The client's local seat follows the IDs, but the controls and the hand still count the own
    // seat as their local seat.
    EXPECT_EQ(Client.LocalSeat(), Right);
    EXPECT_EQ(Places(), First);
    EXPECT_EQ(Controls().LocalSeat(), Own);
    EXPECT_EQ(Controls().Hand().LocalSeat(), Own);
}

TEST_F(TableViewRefresh, AnotherPlayersReadyKeepsTheRunningCountdown) {
    SendScene(); // waiting, 10 seconds for the own player
    TTemplateTimerNumber& Clock = Controls().Countdown();
    ASSERT_TRUE(Clock.Running());
    ASSERT_EQ(Clock.CurrentValue(), 10);
    // Two ticks take the clock from 10 to 8. Another player's ready brings a refresh that must
    // neither restart the clock nor put the state's time back.
    Clock.TimerTick();
    Clock.TimerTick();
    Command(TPluginFrameWriter::UserReady(LeftID));
    EXPECT_TRUE(Clock.Running());
    EXPECT_EQ(Clock.CurrentValue(), 8);
    EXPECT_EQ(State().TimeLeft(), 8);
    EXPECT_FALSE(Clock.isHidden());
}

TEST_F(TableViewRefresh, AnotherPlayersReadyDoesNotStartACountdownThatRanOut) {
    SceneState.SetTimeLeft(2);
    SendScene();
    TTemplateTimerNumber& Clock = Controls().Countdown();
    // With 2 seconds left, three ticks run the clock out.
    for (int Tick = 0; Tick < 3; ++Tick)
        Clock.TimerTick();
    ASSERT_FALSE(Clock.Running());
    Command(TPluginFrameWriter::UserReady(RightID));
    EXPECT_FALSE(Clock.Running());
    EXPECT_TRUE(Clock.isHidden());
    // isVisibleTo asks about visibility relative to the client widget, so it holds whether or not
    // the client's window is shown.
    EXPECT_TRUE(Controls().ReadyButton().isVisibleTo(&Client)) << "the player can still get ready";
}

TEST_F(TableViewRefresh, AClockThatLeavesItsStateIsHiddenButNotStopped) {
    SceneState.SetGameState(TGameState::Declaring);
    SceneState.SetCurrentSeat(Left);
    SceneState.SetTimeLeft(15);
    SendScene();
    TTemplateTimerNumber& Clock = Controls().Countdown();
    ASSERT_TRUE(Clock.Running());
    Message(TPacketAnswerGameState{TGameState::GameOver, 15, -1});
    EXPECT_TRUE(Clock.isHidden());
    EXPECT_TRUE(Clock.ArrowImage().isHidden());
    EXPECT_TRUE(Clock.Running());
}

TEST_F(TableViewRefresh, TheTaskStaysWhileTheGameIsPlayedAndGoesWithTheResult) {
    SceneState.SetGameState(TGameState::Dealing);
    SceneState.SetTaskText("打出一个炸弹，奖励100欢乐豆");
    SendScene();
    ASSERT_FALSE(Controls().TaskBox().isHidden());
    for (std::uint8_t State : {TGameState::Declaring, TGameState::Discarding, TGameState::GameOver}) {
        Message(TPacketAnswerGameState{State, 15, Own});
        // The state is cast to int so that a failure prints it as a number, since a uint8_t would
        // stream as a character.
        EXPECT_FALSE(Controls().TaskBox().isHidden()) << int(State);
    }
    Message(TPacketAnswerGameState{TGameState::ShowResult, 5, -1});
    EXPECT_TRUE(Controls().TaskBox().isHidden());
}

} // namespace
