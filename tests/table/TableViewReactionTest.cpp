// The table view's reaction to each game message and table event, as a player notices it: the sounds and
// voices heard, the play animation and where it stands, and whether the window is flashed to call the
// player. Each case starts from a scene and sends one message through the real share hub.
#include "cards/CardNotation.h"
#include "cardview/CardViewTable.h"
#include "controls/TemplatePngAnimation.h"
#include "frames/PluginFrameWriter.h"
#include "table/TableViewTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;
using TControls = TTemplateTableControls;
using T = TTableViewTable;

// Short names for the fixture's three seats.
constexpr std::int32_t Left = T::LeftSeat, Own = T::OwnSeat, Right = T::RightSeat;

const TConfigAniCardType& Places() {
    // The layout's places for the play animations, shared by every table.
    return TCardViewTable::Layout().AniCardType;
}

// Scenes. The own player is male, the left one female and the right one hides his sex (which the user
// configuration voices as female). The left seat is the landlord; the others hold ten cards each.
void Waiting(T& Table, std::uint8_t OwnReady = 0) {
    // OwnReady becomes the own seat's ready flag. The GameStart case passes 1; all other cases
    // leave the own player not ready.
    Table.SceneState.SetGameState(TGameState::WaitReady);
    Table.SceneSeats.Users()[Own].ReadyFlag = OwnReady;
    Table.SendScene();
}

void InState(T& Table, std::uint8_t State, std::int32_t Current) {
    Table.SceneState.SetGameState(State);
    // No landlord is set here. The own hand is these 17 cards, and the other two seats hold 17
    // each.
    Table.SceneState.SetTimeLeft(15);
    Table.SceneState.SetCurrentSeat(Current);
    Table.SceneHands("3 4 5 6 7 8 9 T J Q K A 2 x X 7 7", 17, 17);
    Table.SendScene();
}

void Discarding(T& Table, std::int32_t Current, std::int32_t Trick, const char* TrickPlay,
                const char* LocalHand = "3 3 4 4 5 5 9 T J Q") {
    Table.SceneState.SetGameState(TGameState::Discarding);
    Table.SceneState.SetTimeLeft(20);
    Table.SceneState.SetCurrentSeat(Current);
    // The left seat is the landlord, and the trick's type is derived from the cards the trick seat
    // played. An empty string stands for a trick the seat has yet to lead.
    Table.SceneState.SetLordSeat(Left);
    Table.SceneState.SetTrickSeat(Trick);
    Table.SceneState.SetTrickType(TypeOf(TrickPlay));
    // The other seats hold 10 cards each, as does the default own hand.
    Table.SceneHands(LocalHand, 10, 10);
    Table.SendScene();
}

void Play(T& Table, std::int32_t Seat, std::int32_t Next, const char* Played) {
    // The type of the packet is derived from the played cards themselves, so each case names only
    // the cards.
    Table.Message(TPacketAnswerDiscard{Seat, Next, TypeOf(Played), Cards(Played), 1, 1});
}

// One message case: the scene to start from, what to send, the sounds expected in exact order, and
// whether exactly one flash follows.
struct TReactionCase {
    const char* Name;
    std::function<void(T&)> Scene;
    std::function<void(T&)> Send;
    std::vector<std::string> Sounds;
    bool Flash = false;
    // The seat whose play animation runs, what it shows and where (none: no seat animates).
    std::int32_t Animated = -1;
    TControls::TPlayPicture Picture = TControls::CNoPlay;
    // Left empty, the case skips the check of the animation's position.
    std::function<QPoint(T&)> Anchor = {};
};

void PrintTo(const TReactionCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Where a play animation stands around the cards the seat has just played.
std::function<QPoint(T&)> AroundPlayed(std::int32_t Seat, const TConfigPos& Offset) {
    // The centre is read when the check runs, after the message, so it is that of the cards just
    // played.
    return [Seat, Offset](T& Table) {
        const std::optional<QPoint> Centre = Table.Controls().Hand().PlayedCardsCentre(Seat);
        // Without played cards, the point lies far off the panel, so the comparison fails instead
        // of matching a default.
        return Centre.value_or(QPoint(-1000, -1000)) + PointOf(Offset);
    };
}

std::function<QPoint(T&)> Fixed(const TConfigPos& Place) {
    return [Place](T&) { return PointOf(Place); };
}

const TReactionCase Cases[] = {
    {"DealStartsTheDeal",
     [](T& Table) { Waiting(Table); },
     [](T& Table) {
         // Only the own hand is dealt face up; the other two seats get 17 card backs.
         TDealtHands Hands{TGameCardAry(17, CardBack), Cards("3 4 5 6 7 8 9 T J Q K A 2 x X 7 7"),
                           TGameCardAry(17, CardBack)};
         Table.Message(TPacketAnswerDealCard{TGameState::Dealing, 5, Hands});
         EXPECT_TRUE(Table.Controls().Hand().Dealing());
     },
     {"发牌.wav"}},
    {"BidTurnOfTheLocalSeatFlashes",
     [](T& Table) { InState(Table, TGameState::Dealing, -1); },
     [](T& Table) {
         Table.Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, Own, 1});
     },
     {},
     true},
    {"BidTurnOfAnotherSeatDoesNotFlash",
     [](T& Table) { InState(Table, TGameState::Dealing, -1); },
     [](T& Table) {
         Table.Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, Left, 1});
     },
     {}},
    {"BidPassingTheTurnToTheLocalSeatIsHeardNotFlashed",
     [](T& Table) { InState(Table, TGameState::Declaring, Left); },
     [](T& Table) {
         // The left seat bids 2 and passes the turn to the own seat. Its voice is heard, but this
         // packet does not flash.
         Table.Message(TPacketAnswerDeclare{Left, 2, 2, Own});
     },
     {"女声/叫分/2分.wav"}},
    {"NoBidOfTheLocalSeat",
     [](T& Table) { InState(Table, TGameState::Declaring, Own); },
     [](T& Table) {
         Table.Message(TPacketAnswerDeclare{Own, 0, 0, Right});
     },
     {"男声/叫分/不叫.wav"}},
    {"BidOfAnEmptySeatIsNotHeard",
     [](T& Table) {
         // UserState 0 empties the right seat, so its bid plays no voice.
         Table.SceneSeats.Users()[Right].UserState = 0;
         InState(Table, TGameState::Declaring, Right);
     },
     [](T& Table) {
         Table.Message(TPacketAnswerDeclare{Right, 3, 3, Left});
     },
     {}},
    {"LandlordIsQuiet",
     [](T& Table) { InState(Table, TGameState::Declaring, Left); },
     [](T& Table) {
         Table.Message(TPacketAnswerLordInfo{Left, 3, Cards("3 J X")});
     },
     {}},
    {"TurnToFollowWithNothingBiggerSaysSo",
     [](T& Table) { Discarding(Table, Right, Left, "4"); },
     [](T& Table) {
         // The turn carries a pair of 2s to beat. The default hand has no bomb, so nothing in it
         // is bigger and the hint animation shows at its fixed place.
         Table.Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Own, Left, TypeOf("22")});
     },
     {},
     true,
     Own,
     TControls::CNoBiggerCard,
     Fixed(Places().AniNoBiggerCard.Pos)},
    {"TurnToFollowWithABiggerPlay",
     [](T& Table) { Discarding(Table, Right, Left, "4"); },
     [](T& Table) {
         // The pair 5 5 in the hand beats a pair of 4s, so no hint animation appears.
         Table.Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Own, Left, TypeOf("44")});
     },
     {},
     true},
    {"TurnToFollowWhereOnlyABombBeats",
     [](T& Table) { Discarding(Table, Right, Left, "4", "3 3 3 3 9"); },
     [](T& Table) {
         // The bomb 3 3 3 3 beats the pair of 2s, so no hint animation appears either.
         Table.Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Own, Left, TypeOf("22")});
     },
     {},
     true},
    {"TurnToLeadNeverSaysNothingIsBigger",
     [](T& Table) { Discarding(Table, Right, Left, "4"); },
     [](T& Table) {
         // The own seat leads (trick seat Own), so there is nothing to beat, whatever trick type
         // the packet carries.
         Table.Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Own, Own, TypeOf("22")});
     },
     {},
     true},
    {"TurnOfAnotherSeat",
     [](T& Table) { Discarding(Table, Own, Left, "4"); },
     [](T& Table) {
         // Another seat's turn neither flashes nor animates.
         Table.Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Right, Left, TypeOf("22")});
     },
     {}},
    {"RocketOfTheRightSeatAtItsFixedPlace",
     [](T& Table) { Discarding(Table, Right, Right, ""); },
     [](T& Table) { Play(Table, Right, Left, "x X"); },
     {"女声/牌型/王炸弹.wav", "出牌声/火箭.wav"},
     false,
     Right,
     TControls::CRocket,
     Fixed(Places().AniRocket.Pos)},
    {"RocketOfTheLeftSeatAtTheSamePlace",
     [](T& Table) { Discarding(Table, Left, Right, "22"); },
     [](T& Table) { Play(Table, Left, Own, "x X"); },
     {"女声/牌型/王炸弹.wav", "出牌声/火箭.wav"},
     false,
     Left,
     TControls::CRocket,
     Fixed(Places().AniRocket.Pos)},
    {"AirplaneAtItsFixedPlaceAndTheWarningOfTwoCardsLeft",
     [](T& Table) { Discarding(Table, Left, Right, "888 999 3 4"); },
     [](T& Table) { Play(Table, Left, Own, "TTT JJJ 5 6"); },
     {"女声/压牌/1.wav", "出牌声/飞机.wav", "女声/报警/剩余2.wav"},
     false,
     Left,
     TControls::CAirplane,
     Fixed(Places().AniPlane.Pos)},
    {"BombAroundTheCardsJustPlayed",
     [](T& Table) { Discarding(Table, Right, Left, "9"); },
     [](T& Table) { Play(Table, Right, Left, "7777"); },
     {"女声/牌型/炸弹.wav", "出牌声/炸弹.wav"},
     false,
     Right,
     TControls::CBomb,
     AroundPlayed(Right, Places().AniBomb.Pos)},
    {"BombWhileThePreviousTurnIsShownStandsAroundTheNewCards",
     [](T& Table) {
         Discarding(Table, Right, Left, "9");
         Table.Seat(Right).GameInfo.PrevPlay = Cards("8");
         // The bomb must stand around the new cards, not around the previous turn being shown.
         Table.Controls().Hand().ShowLastTurn(true);
         ASSERT_TRUE(Table.Controls().Hand().ShowingLastTurn());
     },
     [](T& Table) { Play(Table, Right, Left, "7777"); },
     {"女声/牌型/炸弹.wav", "出牌声/炸弹.wav"},
     false,
     Right,
     TControls::CBomb,
     AroundPlayed(Right, Places().AniBomb.Pos)},
    {"StraightLedAroundTheCardsJustPlayed",
     [](T& Table) { Discarding(Table, Left, Left, ""); },
     [](T& Table) { Play(Table, Left, Own, "34567"); },
     {"女声/牌型/顺子.wav", "出牌声/顺子.wav"},
     false,
     Left,
     TControls::CStraight,
     AroundPlayed(Left, Places().Ani1Series.Pos)},
    {"PairStraightOfTheLocalSeatWithoutItsCardCount",
     [](T& Table) { Discarding(Table, Own, Own, ""); },
     [](T& Table) { Play(Table, Own, Right, "33 44 55"); },
     {"男声/牌型/连对.wav", "出牌声/连对.wav"},
     false,
     Own,
     TControls::CPairStraight,
     AroundPlayed(Own, Places().Ani2Series.Pos)},
    {"FourWithTwoHasItsSoundButNoAnimation",
     [](T& Table) { Discarding(Table, Left, Left, ""); },
     [](T& Table) { Play(Table, Left, Own, "7777 8 9"); },
     {"女声/牌型/四带二.wav", "出牌声/普通.wav"}},
    {"PassIsHeard",
     [](T& Table) { Discarding(Table, Right, Left, "9"); },
     [](T& Table) { Play(Table, Right, Left, ""); },
     {"女声/过牌/1.wav"}},
    {"PlayOfAnEmptySeatSoundsItsEffectOnly",
     [](T& Table) {
         // With the right seat empty, only the effect sound plays, with no voice.
         Table.SceneSeats.Users()[Right].UserState = 0;
         Discarding(Table, Right, Right, "");
     },
     [](T& Table) { Play(Table, Right, Left, "9"); },
     {"出牌声/普通.wav"}},
    {"ResultIsQuiet",
     [](T& Table) { Discarding(Table, Own, Own, ""); },
     [](T& Table) {
         TPacketAnswerGameResult Result;
         Result.State = TGameState::ShowResult;
         Result.WinnerSeat = Left;
         Result.Seats = Table.Client.GameUserMgr().Users();
         // With the own score at -6, the test expects exactly one recent result, and it is false.
         Result.Seats[Own].ScoreInfo.GameScore = -6;
         Table.Message(Result);
         EXPECT_EQ(Table.Controls().ScoreInfo().RecentResults(), std::vector<bool>{false});
     },
     {}},
    {"TrusteeIsQuiet",
     [](T& Table) { InState(Table, TGameState::Declaring, Own); },
     [](T& Table) {
         Table.Message(TPacketAnswerTrust{Left, 1});
     },
     {}},
    {"StateOfTheLocalTurnFlashes",
     [](T& Table) { InState(Table, TGameState::Dealing, -1); },
     [](T& Table) {
         Table.Message(TPacketAnswerGameState{TGameState::Declaring, 15, Own});
     },
     {},
     true},
    {"StateOfAnotherTurnDoesNotFlash",
     [](T& Table) { InState(Table, TGameState::Dealing, -1); },
     [](T& Table) {
         Table.Message(TPacketAnswerGameState{TGameState::Declaring, 15, Left});
     },
     {}},
    {"StateWaitingForTheLocalPlayerFlashes",
     [](T& Table) { InState(Table, TGameState::ShowResult, -1); },
     [](T& Table) {
         // WaitReady with no seat to act flashes, because the scene left the local player not
         // ready.
         Table.Message(TPacketAnswerGameState{TGameState::WaitReady, 10, -1});
     },
     {},
     true},
    {"RobbedIsHeardAndFlashesTheLocalTurn",
     [](T& Table) { InState(Table, TGameState::RobbingLord, Own); },
     [](T& Table) {
         Table.Message(TPacketAnswerRobLord{TGameState::RobbingLord, 5, Left, 1, 2});
     },
     {"女声/抢地主.wav"},
     true},
    {"NotRobbedByTheLocalSeat",
     [](T& Table) { InState(Table, TGameState::RobbingLord, Left); },
     [](T& Table) {
         Table.Message(TPacketAnswerRobLord{TGameState::RobbingLord, 5, Own, 0, 1});
     },
     {"男声/不抢.wav"}},
    {"CardsShownAreHeard",
     [](T& Table) { InState(Table, TGameState::ShowingCards, Own); },
     [](T& Table) {
         // An answer of 2 plays the show-cards voice. In the next two cases, 1 plays the other
         // voice and 0 plays none, yet still flashes.
         Table.Message(TPacketAnswerMingPai{TGameState::ShowingCards, 5, Left, 2});
     },
     {"女声/明牌.wav"}},
    {"CardsNotShownAreHeardAndFlashTheLocalTurn",
     [](T& Table) { InState(Table, TGameState::ShowingCards, Left); },
     [](T& Table) {
         Table.Message(TPacketAnswerMingPai{TGameState::ShowingCards, 5, Own, 1});
     },
     {"男声/不明牌.wav"},
     true},
    {"ShowCardsTurnWithoutAnAnswerIsQuiet",
     [](T& Table) { InState(Table, TGameState::ShowingCards, Left); },
     [](T& Table) {
         Table.Message(TPacketAnswerMingPai{TGameState::ShowingCards, 5, Own, 0});
     },
     {},
     true},
    {"ReadyOfAnotherSeatFlashesWhileTheLocalPlayerIsNot",
     [](T& Table) { Waiting(Table); },
     [](T& Table) { Table.Command(TPluginFrameWriter::UserReady(T::LeftID)); },
     {"女声/开始.wav"},
     true},
    {"ReadyOfTheLocalPlayer",
     [](T& Table) { Waiting(Table); },
     [](T& Table) { Table.Command(TPluginFrameWriter::UserReady(T::OwnID)); },
     {"男声/开始.wav"}},
    {"GameStart",
     [](T& Table) { Waiting(Table, 1); },
     [](T& Table) { Table.Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart)); },
     {"游戏开始.wav"}},
    {"GameEnd",
     [](T& Table) { InState(Table, TGameState::GameOver, -1); },
     [](T& Table) { Table.Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameEnd)); },
     {"游戏结束.wav"}},
};

// The fixture is the shared table, run once for each entry of Cases.
class TableViewReaction : public TTableViewTable, public testing::WithParamInterface<TReactionCase> {};

TEST_P(TableViewReaction, IsHeardSeenAndFlashedAsThePlayerExpects) {
    const TReactionCase& Case = GetParam();
    Case.Scene(*this);
    // Drops the sounds the scene itself caused, so only the message's sounds are compared.
    TakeSounds();
    // Flashes are counted relative to this baseline, since the scene may have flashed already.
    const int Flashes = TableView.FlashCount();
    Case.Send(*this);
    EXPECT_THAT(TakeSounds(), ElementsAreArray(Case.Sounds));
    // Exactly one flash, or none at all: a second flash fails too.
    EXPECT_EQ(TableView.FlashCount() - Flashes, Case.Flash ? 1 : 0) << "flashes";
    for (std::int32_t Seat : {Left, Own, Right}) {
        // Every seat other than the animated one must show no play animation.
        const TControls::TPlayPicture Shown = Seat == Case.Animated ? Case.Picture : TControls::CNoPlay;
        EXPECT_EQ(Controls().PlayShown(Seat), Shown) << "play animation of seat " << Seat;
    }
    if (Case.Anchor) {
        // Animated is read only when Anchor is set, and every case with an anchor also names its
        // seat.
        const TTemplatePngAnimation& Animation = Controls().Animation(TControls::CPlay, Case.Animated);
        EXPECT_EQ(Animation.Anchor(), Case.Anchor(*this));
        EXPECT_FALSE(Animation.isHidden());
    }
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryMessage, TableViewReaction, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TReactionCase>& Info) { return Info.param.Name; });

} // namespace
