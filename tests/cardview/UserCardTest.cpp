// The hand model on the real table with the generated red skin, driven as the table view drives it: the
// game client's messages and scenes write the records, the view's reactions deal, reset the hint and end
// the previous-turn view, and every refresh ends in the hand model's refresh. Card actions are checked by
// the game message they send or by the tip they show with nothing sent.
#include "cards/CardNotation.h"
#include "cardview/CardControlsView.h"
#include "cardview/CardViewTable.h"
#include "cardview/TemplateUserCard.h"
#include "gamemodel/HexBytes.h"
#include "gamemodel/TemplateGameWriter.h"
#include "resources/TemplateSoundPlayer.h"
#include "support/PluginThreadTimer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLayout>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The two seats that are not the local seat, TGameTable::OwnSeat. The ViewOf checks below put the
// right seat at view 1 and the left seat at view 2.
constexpr std::int32_t LeftSeat = 0, RightSeat = 2;
// The call the recording view logs when a play is refused. Tests search the logged calls for it.
const char* const InvalidPlayTip = "ShowSystemHint CardTypeNotValid";

// The hex of a discard request for the seat and cards, in the form TakeSent returns, so whole
// messages are compared.
std::string DiscardHex(std::int32_t Seat, const TGameCardAry& Cards) {
    return ToHex(PacketBytes(TPacketQuestDiscard{Seat, Cards}));
}

bool Contains(const std::vector<std::string>& Calls, const std::string& Call) {
    return std::find(Calls.begin(), Calls.end(), Call) != Calls.end();
}

// Hand model attached to the shared table's game client and timers and configured with the skin's
// layout. The client's view is switched to a recording view and switched back in the destructor,
// so the table's own view returns once the test ends.
class UserCardTable : public TCardViewTable {
protected:
    UserCardTable() {
        Hand.Attach(&Client, Timers);
        // Called with no change, Configure applies the skin's layout as it is.
        Configure([](TConfigGameUserCard&) {});
        // Counts the default actions, which fire on right presses away from the local hand.
        Hand.OnDefaultAction = [this] { ++DefaultActions; };
        Client.SetView(&HandView);
    }
    ~UserCardTable() override { Client.SetView(&View); }

    // The skin's layout with a change, for timings a test cannot wait for.
    template <typename TChange> void Configure(TChange Change) {
        // Each call starts again from the skin's layout, so changes do not carry over from one
        // Configure to the next.
        TConfigGameUserCard Changed = Layout().GameUserCard;
        Change(Changed);
        Hand.Configure(Images().CardPictureBlock, Changed);
    }

    // A scene in the state with the local hand and the play to beat; the other seats hold card backs.
    void Playing(std::uint8_t GameState, const char* LocalHand, std::int32_t TrickSeat, const char* Trick,
                 std::int32_t CurrentSeat = OwnSeat) {
        SceneState.SetGameState(GameState);
        SceneState.SetCurrentSeat(CurrentSeat);
        SceneState.SetLordSeat(LeftSeat);
        SceneState.SetTrickSeat(TrickSeat);
        // The trick's type is analysed from its cards, because the follow and hint checks compare
        // against that type.
        SceneState.SetTrickType(Logic.AnalyseCards(Cards(Trick)));
        SceneState.SetBottomCards(Cards("3 J X"));
        SceneSeats.Users()[LeftSeat].GameInfo.HandCards = TGameCardAry(20, CardBack);
        SceneSeats.Users()[OwnSeat].GameInfo.HandCards = Cards(LocalHand);
        SceneSeats.Users()[RightSeat].GameInfo.HandCards = TGameCardAry(17, CardBack);
        // After the scene is sent, the messages and view calls it caused are dropped, so a test
        // sees only what its own actions produce.
        SendScene();
        TakeSent();
        HandView.Take();
    }

    TTemplatePngCard& LocalRow() { return Hand.HandRow(OwnSeat); }
    // Clicks the card of the local row at the index, as the player does.
    void Click(int Index) {
        // Three pixels in from the card's left edge, at half card height. This lies in the card's
        // own visible strip, which no later card covers.
        const QPoint At = LocalRow().CardRect(Index).topLeft() + QPoint(3, LocalRow().CardHeight() / 2);
        SendMouse(LocalRow(), QEvent::MouseButtonPress, At);
        SendMouse(LocalRow(), QEvent::MouseButtonRelease, At);
    }
    // Card counts of the three hand rows, indexed by seat.
    std::vector<int> Counts() {
        return {Hand.HandRow(0).Count(), Hand.HandRow(1).Count(), Hand.HandRow(2).Count()};
    }

    // Analyses card types, both for the scenes and for the discard messages built in the tests.
    const TTemplateGameLogicProc Logic{};
    TTemplateUserCard Hand;
    TCardControlsView HandView{Hand};
    int DefaultActions = 0;
};

// ---- The deal

// Seat 0 and seat 2 see card backs; the local player sees his 17 cards.
TDealtHands DealtHands(std::size_t Backs = 17) {
    // Backs sets the card count of both other seats. The local hand holds 17 faces.
    TDealtHands Hands;
    Hands[LeftSeat] = TGameCardAry(Backs, CardBack);
    Hands[TGameTable::OwnSeat] = Cards("3 4 5 6 7 8 9 T J Q K A 2 3 5 7 x");
    Hands[RightSeat] = TGameCardAry(Backs, CardBack);
    return Hands;
}

// Each tick adds one card to every seat at the same time. With no deal time, the interval falls to
// the shortest tick.
TEST_F(UserCardTable, DealsOneCardPerSeatPerTickUntilTheHandsAreFull) {
    Configure([](TConfigGameUserCard& L) { L.DealCardSec = 0; }); // a tick every 10 ms
    SendScene();
    Message(TPacketAnswerDealCard{TGameState::Dealing, 15, DealtHands()});
    EXPECT_TRUE(Hand.Dealing());
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1})) << "the first step runs at once";
    EXPECT_TRUE(Hand.DealTimer()->Enabled());

    // Records each distinct count of the local row. The counts must rise without ever falling
    // back, and all three rows must stay equal after every pass of events.
    std::vector<int> Seen{1};
    ASSERT_TRUE(ProcessEventsUntil([&] {
        const std::vector<int> Now = Counts();
        EXPECT_TRUE(Now[0] == Now[1] && Now[1] == Now[2]) << "one card per seat at a time";
        EXPECT_EQ(Hand.Counter(OwnSeat).Count(), Now[OwnSeat]);
        if (Now[OwnSeat] != Seen.back()) Seen.push_back(Now[OwnSeat]);
        return !Hand.Dealing();
    }));
    EXPECT_TRUE(std::is_sorted(Seen.begin(), Seen.end()));
    EXPECT_EQ(Counts(), (std::vector<int>{17, 17, 17}));
    EXPECT_EQ(Hand.DealIndex(), -1);
    EXPECT_FALSE(Hand.DealTimer()->Enabled());
    EXPECT_EQ(LocalRow().Cards(), Seat(OwnSeat).GameInfo.HandCards) << "sorted by value, as dealt";
    for (std::int32_t S : {0, 1, 2}) {
        EXPECT_FALSE(Hand.HandRow(S).isHidden());
        EXPECT_FALSE(Hand.Counter(S).isHidden());
        EXPECT_EQ(Hand.Counter(S).Count(), 17);
    }
    EXPECT_TRUE(Hand.BottomRow().isHidden()) << "no bottom cards while dealing";
}

// A state message below dealing finishes the deal at once. The rows fill, the timer stops, and in
// WaitReady the local row is hidden.
TEST_F(UserCardTable, TheDealEndsAtOnceWhenTheStateDropsBelowDealing) {
    SendScene();
    Message(TPacketAnswerDealCard{TGameState::Dealing, 15, DealtHands()});
    ASSERT_TRUE(Hand.Dealing());
    Message(TPacketAnswerGameState{TGameState::WaitReady, 10, -1});
    EXPECT_FALSE(Hand.Dealing());
    EXPECT_FALSE(Hand.DealTimer()->Enabled());
    EXPECT_EQ(Counts(), (std::vector<int>{17, 17, 17})) << "the rows jump to the full hands";
    EXPECT_TRUE(LocalRow().isHidden());
}

// The interval is DealCardSec in milliseconds divided by the largest hand, rounded down: 3000/17 =
// 176 and 3000/20 = 150. A zero or negative time falls back to CMinIntervalMs. The largest seconds
// value gives the largest interval instead of an overflow. With no cards the deal ends at once.
TEST_F(UserCardTable, TheDealTimeIsSpreadOverTheLargestHand) {
    const struct {
        const char* Name;
        std::int32_t Seconds;
        std::array<std::size_t, 3> Sizes;
        std::int32_t Interval; // 0: the deal ends at once
    } Cases[] = {
        {"17 cards in 3 seconds", 3, {17, 17, 17}, 176},
        {"an empty first hand", 3, {0, 17, 17}, 176},
        {"the landlord's 20", 3, {17, 20, 17}, 150},
        {"no deal time", 0, {17, 17, 17}, TTemplateUserCard::CMinIntervalMs},
        {"negative deal time", -2, {17, 17, 17}, TTemplateUserCard::CMinIntervalMs},
        {"endless deal time",
         std::numeric_limits<std::int32_t>::max(),
         {17, 17, 17},
         std::numeric_limits<std::int32_t>::max()},
        {"nothing to deal", 3, {0, 0, 0}, 0},
    };
    SendScene();
    // Deal is called directly here, so the state is set to dealing by hand. The state message at
    // the end of each case stops the deal, and the state is set to dealing again for the next
    // case.
    State().SetGameState(TGameState::Dealing);
    for (const auto& Case : Cases) {
        Configure([&](TConfigGameUserCard& L) { L.DealCardSec = Case.Seconds; });
        TDealtHands Hands;
        for (std::size_t S = 0; S < 3; ++S)
            Hands[S] = TGameCardAry(Case.Sizes[S], CardBack);
        Hand.Deal(Hands);
        if (Case.Interval == 0) {
            EXPECT_FALSE(Hand.Dealing()) << Case.Name;
            EXPECT_FALSE(Hand.DealTimer()->Enabled()) << Case.Name;
        } else {
            EXPECT_TRUE(Hand.Dealing()) << Case.Name;
            EXPECT_EQ(Hand.DealTimer()->Interval(), Case.Interval) << Case.Name;
            EXPECT_EQ(Hand.HandRow(0).Count(), Case.Sizes[0] > 0 ? 1 : 0) << Case.Name;
        }
        Message(TPacketAnswerGameState{TGameState::WaitReady, 10, -1});
        State().SetGameState(TGameState::Dealing);
    }
}

// A new game's deal is animated with its sound; the landlord's shown hand sent again as a deal during the
// game is shown at once and silently, so the player is never on turn with a hand still being dealt.
TEST_F(UserCardTable, OnlyTheDealOfANewGameIsAnimatedWithItsSound) {
    // Creates an empty file with the deal sound's name so the player has a file to command. The
    // check looks for that name among the recorded sound commands.
    QFile(ModuleFolder.filePath("发牌.wav")).open(QIODevice::WriteOnly);
    TTemplateSoundPlayer Player;
    Player.InitSound(ModuleFolder.path().toStdString() + "/", OwnID);
    Player.SetSoundOn(true);
    Hand.SetSoundPlayer(&Player);
    for (const std::uint8_t State : {TGameState::Dealing, TGameState::ShowingCards, TGameState::Discarding}) {
        SCOPED_TRACE(int(State));
        SendScene();
        // Cleared for each state, so each check sees only the commands from this deal.
        Sounds->Commands.clear();
        Message(TPacketAnswerDealCard{State, 15, DealtHands()});
        const bool NewGame = State == TGameState::Dealing;
        EXPECT_EQ(Hand.Dealing(), NewGame);
        EXPECT_EQ(std::any_of(Sounds->Commands.begin(), Sounds->Commands.end(),
                              [](const std::string& Command) {
                                  return Command.find("发牌.wav") != std::string::npos;
                              }),
                  NewGame);
        // A new game shows one card per seat after the first step; the other states show the full
        // 17 at once.
        EXPECT_EQ(Counts(), NewGame ? (std::vector<int>{1, 1, 1}) : (std::vector<int>{17, 17, 17}));
        Message(TPacketAnswerGameState{TGameState::WaitReady, 10, -1});
    }
}

// ---- What each state shows

TEST_F(UserCardTable, EachStateShowsItsControls) {
    // For each state: which controls are visible, whether the local row accepts clicks, and the
    // back style of each side row.
    const struct {
        std::uint8_t State;
        bool Rows, Bottom, LeftPlayed, Counters, LeftTrust, RightPass, Selectable;
        std::uint8_t LeftBack, RightBack;
    } Cases[] = {
        {TGameState::WaitReady, false, false, false, false, false, false, false, 0, 0},
        {TGameState::Dealing, true, false, false, true, false, false, false, 0, 0},
        {TGameState::Declaring, true, true, false, true, true, false, false, 0, 0},
        {TGameState::ShowingCards, true, true, false, true, true, false, false, 0, 0},
        {TGameState::Discarding, true, true, true, true, true, true, true, 2, 1},
        {TGameState::GameOver, true, true, true, true, false, false, false, 2, 1},
        {TGameState::ShowResult, true, true, true, false, false, false, false, 2, 1},
    };
    SceneSeats.Users()[LeftSeat].GameInfo.TrustState = 1;
    SceneSeats.Users()[LeftSeat].GameInfo.LastPlay = Cards("99");
    SceneSeats.Users()[RightSeat].GameInfo.PassCount = 1;
    for (const auto& Case : Cases) {
        // The left seat made the trick and the current seat is the default, the local seat.
        Playing(Case.State, "3 4 5 6 7", LeftSeat, "99");
        const int S = Case.State;
        for (std::int32_t Seat : {0, 1, 2}) {
            EXPECT_EQ(!Hand.HandRow(Seat).isHidden(), Case.Rows) << S;
            EXPECT_EQ(!Hand.Counter(Seat).isHidden(), Case.Counters) << S;
        }
        EXPECT_EQ(!Hand.BottomRow().isHidden(), Case.Bottom) << S;
        EXPECT_EQ(!Hand.BottomBack().isHidden(), Case.Bottom) << S;
        EXPECT_EQ(!Hand.PlayedRow(LeftSeat).isHidden(), Case.LeftPlayed) << S;
        EXPECT_TRUE(Hand.PlayedRow(OwnSeat).isHidden()) << S << ": the turn seat's played cards";
        EXPECT_EQ(!Hand.TrustMark(LeftSeat).isHidden(), Case.LeftTrust) << S;
        EXPECT_TRUE(Hand.TrustMark(RightSeat).isHidden()) << S;
        EXPECT_EQ(!Hand.PassMark(RightSeat).isHidden(), Case.RightPass) << S;
        EXPECT_TRUE(Hand.PassMark(LeftSeat).isHidden()) << S << ": the seat played";
        EXPECT_EQ(LocalRow().Selectable(), Case.Selectable) << S;
        EXPECT_EQ(Hand.HandRow(LeftSeat).BackStyle(), Case.LeftBack) << S;
        EXPECT_EQ(Hand.HandRow(RightSeat).BackStyle(), Case.RightBack) << S;
        EXPECT_EQ(Hand.BottomRow().Cards(), Cards("3 J X")) << S;
    }
}

// ViewOf maps seats to view places: local 0, right 1, left 2. Every Seat array in the layout is
// indexed by view place.
TEST_F(UserCardTable, ControlsStandWhereTheLayoutPutsThemForTheirViewPosition) {
    SceneSeats.Users()[LeftSeat].GameInfo.LastPlay = Cards("99");
    SceneSeats.Users()[RightSeat].GameInfo.LastPlay = Cards("TT");
    SceneSeats.Users()[RightSeat].GameInfo.TrustState = 1;
    Playing(TGameState::Discarding, "3 4 5 6 7 8 9 T", LeftSeat, "99", LeftSeat);
    Seat(OwnSeat).GameInfo.LastPlay = Cards("JJ");
    Hand.Refresh();
    const TConfigGameUserCard& L = Layout().GameUserCard;
    const auto At = [](const TConfigPos& P) { return QPoint(P.Left, P.Top); };
    ASSERT_EQ(Hand.ViewOf(OwnSeat), 0);
    ASSERT_EQ(Hand.ViewOf(RightSeat), 1);
    ASSERT_EQ(Hand.ViewOf(LeftSeat), 2);

    const QRect Local = LocalRow().geometry();
    // The local row's top edge sits at its point and the row is centred across it. Side rows have
    // their left edge at the point and are centred down it.
    EXPECT_EQ(Local.topLeft(), At(L.HandCardPos.Seat[0]) - QPoint(Local.width() / 2, 0));
    EXPECT_EQ(LocalRow().CardWidth(), Images().CardPictureBlock.CardImageSelf[62].Width());
    for (std::int32_t Other : {RightSeat, LeftSeat}) {
        const QRect Row = Hand.HandRow(Other).geometry();
        EXPECT_EQ(Row.topLeft(), At(L.HandCardPos.Seat[Hand.ViewOf(Other)]) - QPoint(0, Row.height() / 2));
        EXPECT_EQ(Hand.HandRow(Other).Orientation(), TTemplatePngCard::CVertical);
        EXPECT_EQ(Hand.HandRow(Other).CardWidth(), Images().CardPictureBlock.CardImageOther[62].Width());
    }
    // Played cards: centred for the local seat, ending at the point on the right, starting at it on the left.
    const QRect Mine = Hand.PlayedRow(OwnSeat).geometry(), Right = Hand.PlayedRow(RightSeat).geometry(),
                Left = Hand.PlayedRow(LeftSeat).geometry();
    EXPECT_EQ(Mine.topLeft(), At(L.DiscardPos.Seat[0]) - QPoint(Mine.width() / 2, 0));
    // QRect::right is inclusive, so right()+1 is the first pixel past the row.
    EXPECT_EQ(QPoint(Right.right() + 1, Right.top()), At(L.DiscardPos.Seat[1]));
    EXPECT_EQ(Left.topLeft(), At(L.DiscardPos.Seat[2]));
    EXPECT_EQ(Hand.PlayedCardsCentre(RightSeat), Right.center());

    for (std::int32_t S : {0, 1, 2}) {
        const int View = Hand.ViewOf(S);
        EXPECT_EQ(Hand.Counter(S).pos(), At(L.CardCount.Seat[View].Pos)) << S;
        EXPECT_EQ(Hand.TrustMark(S).pos(), At(L.TrustPos.Seat[View])) << S;
        EXPECT_EQ(Hand.PassMark(S).pos(), At(L.NotDiscardPos.Seat[View])) << S;
        EXPECT_EQ(Hand.HandRow(S).parentWidget(), &Client);
    }
    EXPECT_EQ(Hand.BottomRow().pos(), At(L.RemainCardPos));
    EXPECT_EQ(Hand.BottomBack().pos(), At(L.RemainCardBackPos));
    const QObjectList& Children = Client.children();
    // Sibling widgets later in the children list paint over earlier ones, so the tray lies under
    // the cards.
    EXPECT_LT(Children.indexOf(&Hand.BottomBack()), Children.indexOf(&Hand.BottomRow()))
        << "the bottom cards lie on their tray";

    // A seat that shows its cards moves to the shown-hand place with the face spacing.
    Seat(RightSeat).GameInfo.HandCards = Cards("4 4 8 8 Q");
    Hand.Refresh();
    const QRect Shown = Hand.HandRow(RightSeat).geometry();
    EXPECT_EQ(Shown.topLeft(), At(L.ShowCardPos.Seat[1]) - QPoint(0, Shown.height() / 2));
    EXPECT_EQ(Hand.HandRow(RightSeat).Spacing(), L.OtherCard.CardIntervalVertical);
}

TEST_F(UserCardTable, TheWholeHandModelPaintsWhereTheLayoutSays) {
    SceneSeats.Users()[LeftSeat].GameInfo.LastPlay = Cards("99");
    SceneSeats.Users()[LeftSeat].GameInfo.TrustState = 1;
    SceneSeats.Users()[RightSeat].GameInfo.PassCount = 1;
    Playing(TGameState::Discarding, "3 4 5 5 6 7 8 9 T J Q Q K A 2 2 x X 7 7", LeftSeat, "99");
    // Two clicks raise local cards 3 and 4 before the whole client is rendered.
    Click(3);
    Click(4);
    Form.PanelGameClient()->layout()->activate(); // the game panel's size, as when the form shows
    const QImage Table = Render(Client);
    QDir().mkpath("/tmp/cardview-shots");
    Table.save("/tmp/cardview-shots/hand-model-midgame.png");
    const TTemplatePngCard& Row = LocalRow();
    const QPoint Middle(Row.CardWidth() / 2, Row.CardHeight() / 2);
    // The local hand's last card (the three of diamonds) shows its picture where the layout puts it.
    const QRect Last = Row.CardRect(Row.Count() - 1).translated(Row.pos());
    const QImage& Three = Images().CardPictureBlock.CardImageSelf[2].Image();
    EXPECT_EQ(Table.pixelColor(Last.topLeft() + Middle), Three.pixelColor(Middle));
    // A raised card fills the strip above the lowered ones; over a lowered card that strip is the table.
    const int Strip = Row.y() + Layout().GameUserCard.SelfCard.SelectedInterval / 2;
    // Three pixels into card 4, which is raised, and into card 8, which is lowered.
    const int RaisedX = Row.x() + Row.CardRect(4).left() + 3, LoweredX = Row.x() + Row.CardRect(8).left() + 3;
    EXPECT_EQ(Table.pixelColor(RaisedX, Strip).alpha(), 255);
    EXPECT_NE(Table.pixel(RaisedX, Strip), Table.pixel(LoweredX, Strip));
    EXPECT_EQ(Table.pixel(LoweredX, Strip), Table.pixel(LoweredX, Row.y() - 3)) << "the table above the row";
}

// ---- Previous turn

TEST_F(UserCardTable, ThePreviousTurnIsShownForItsTimeThenTheCurrentOne) {
    // The previous-turn view lasts a short time, so the event loop can wait it out.
    Configure([](TConfigGameUserCard& L) { L.ShowLastTurnMs = 150; });
    Playing(TGameState::Discarding, "5 5 6 6 8 K", LeftSeat, "", LeftSeat);
    // Announces whose turn it is, which seat made the trick, and the type to beat.
    const auto Turn = [&](std::int32_t Seat, std::int32_t Trick, const char* Play) {
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Seat, Trick,
                                         Logic.AnalyseCards(Cards(Play))});
    };
    // A discard by the seat that passes the turn to seat number Seat+1, wrapping at 3.
    const auto Plays = [&](std::int32_t Seat, const char* Play) {
        Message(
            TPacketAnswerDiscard{Seat, (Seat + 1) % 3, Logic.AnalyseCards(Cards(Play)), Cards(Play), 1, 1});
    };
    Hand.ShowLastTurn(true);
    EXPECT_FALSE(Hand.ShowingLastTurn()) << "nobody played a turn before";
    Plays(LeftSeat, "33");
    Turn(OwnSeat, LeftSeat, "33");
    Plays(OwnSeat, "55");
    Turn(RightSeat, OwnSeat, "55");
    Plays(RightSeat, "77");
    Turn(LeftSeat, RightSeat, "77");
    Plays(LeftSeat, "99");
    Turn(OwnSeat, LeftSeat, "99");
    // Now: the left seat's 99 and the right seat's 77; the local player's own turn hides his 55.
    const auto Shown = [&] {
        std::vector<std::string> Rows;
        for (std::int32_t S : {0, 1, 2})
            Rows.push_back(Hand.PlayedRow(S).isHidden() ? "-" : Ranks(Hand.PlayedRow(S).Cards()));
        return Rows;
    };
    // Seat 0 shows 99 and seat 2 shows 77; the local seat is on turn, so its row is hidden.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"99", "-", "77"}));

    Hand.ShowLastTurn(true);
    ASSERT_TRUE(Hand.ShowingLastTurn());
    // The previous turn shows the left seat's 33 and the local 55, and the right seat's row is
    // shown empty.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"33", "55", ""}));
    // While the previous turn is shown, the left seat's played cards have no centre.
    EXPECT_EQ(Hand.PlayedCardsCentre(LeftSeat), std::nullopt);
    const std::uint32_t Started = Hand.LastTurnTimer()->StartTick();
    Hand.ShowLastTurn(true);
    EXPECT_EQ(Hand.LastTurnTimer()->StartTick(), Started) << "not restarted while shown";
    // Waits for the timer to end the view; the current plays then come back.
    EXPECT_TRUE(ProcessEventsUntil([&] { return !Hand.ShowingLastTurn(); }));
    EXPECT_FALSE(Hand.LastTurnTimer()->Enabled());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"99", "-", "77"}));

    // A play ends the view at once.
    Hand.ShowLastTurn(true);
    ASSERT_TRUE(Hand.ShowingLastTurn());
    // The local play ends the view and passes the turn to the right seat, whose current row is
    // then hidden.
    Plays(OwnSeat, "66");
    EXPECT_FALSE(Hand.ShowingLastTurn());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"99", "66", "-"})) << "the right seat's turn now";

    // Outside the playing state there is no previous turn to show.
    Message(TPacketAnswerGameState{TGameState::GameOver, 0, -1});
    Hand.ShowLastTurn(true);
    EXPECT_FALSE(Hand.ShowingLastTurn());
}

// ---- Card actions

enum class TAct { Follow, Lead, Pass, Hint };

// One scene and a list of actions run in order. What was sent, whether the tip showed, and what
// stays raised are checked only after all of them.
struct TActionCase {
    const char* Name;
    bool Leading;
    const char* Trick;
    const char* LocalHand;
    const char* Raised;
    std::vector<TAct> Acts;
    const char* Sent;        // the cards of the one discard sent, "-" for none, "" for a pass
    bool Tip;                // the invalid-play tip shown
    const char* RaisedAfter; // ranks of the raised cards after the actions
};
void PrintTo(const TActionCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class UserCardAction : public UserCardTable, public testing::WithParamInterface<TActionCase> {};

// Leading means the local seat made the trick and leads; otherwise the left seat's trick must be
// beaten.
TEST_P(UserCardAction, SendsAPlayOnlyWhenTheRulesAllowIt) {
    const TActionCase& Case = GetParam();
    Playing(TGameState::Discarding, Case.LocalHand, Case.Leading ? OwnSeat : LeftSeat, Case.Trick);
    LocalRow().RaiseCards(Cards(Case.Raised));
    for (TAct Act : Case.Acts) {
        switch (Act) {
        case TAct::Follow:
            Hand.FollowPlay();
            break;
        case TAct::Lead:
            Hand.LeadPlay();
            break;
        case TAct::Pass:
            Hand.Pass();
            break;
        case TAct::Hint:
            Hand.Hint();
            break;
        }
    }
    const std::vector<std::string> Sent = TakeSent();
    // A pass is checked as a discard packet carrying no cards, the same message type as a play.
    if (std::string(Case.Sent) == "-")
        EXPECT_EQ(Sent, std::vector<std::string>{});
    else
        EXPECT_EQ(Sent, std::vector<std::string>{DiscardHex(OwnSeat, Cards(Case.Sent))});
    EXPECT_EQ(Contains(HandView.Take(), InvalidPlayTip), Case.Tip);
    // Ranks lists the raised cards highest first, so a raised 3 to 7 reads 76543.
    EXPECT_EQ(Ranks(LocalRow().RaisedCards()), Case.RaisedAfter);
}

using enum TAct;

// Against a pair of twos only a bomb can follow, and 3333 is sent. In HintWithoutAnswerPasses
// nothing in AAA KK 3 beats a single 2, so Hint sends a pass and raises nothing. A refused play
// leaves its cards raised, as with 6543 after the lead that is not a valid play.
INSTANTIATE_TEST_SUITE_P(
    Actions, UserCardAction,
    testing::Values(
        TActionCase{"FollowWithNothingRaised", false, "5", "3 7 K", "", {Follow}, "-", true, ""},
        TActionCase{"FollowWithAHigherPair", false, "55", "3 77 K", "77", {Follow}, "77", false, "77"},
        TActionCase{"FollowWithALowerPair", false, "99", "3 77 K", "77", {Follow}, "-", true, "77"},
        TActionCase{"FollowWithAnotherShape", false, "55", "3 7 K", "7 K", {Follow}, "-", true, "K7"},
        TActionCase{"FollowWithABomb", false, "2 2", "3333 5", "3333", {Follow}, "3333", false, "3333"},
        TActionCase{"LeadOfANonPlay", true, "", "3 4 5 6 7 9", "3 4 5 6", {Lead}, "-", true, "6543"},
        TActionCase{"LeadOfAStraight", true, "", "3 4 5 6 7 9", "3 4 5 6 7", {Lead}, "34567", false, "76543"},
        TActionCase{"LeadOfNothing", true, "", "3 4", "", {Lead}, "-", true, ""},
        TActionCase{"PassSendsNoCards", false, "5", "3 7 K", "K", {Pass}, "", false, "K"},
        TActionCase{"HintRaisesTheFirstProposal", false, "9", "2 J J T", "J", {Hint}, "-", false, "T"},
        TActionCase{
            "HintCyclesThroughTheProposals", false, "9", "2 J J T", "", {Hint, Hint, Hint}, "-", false, "J"},
        TActionCase{
            "HintThenFollowPlaysTheProposal", false, "9", "2 J J T", "", {Hint, Follow}, "T", false, "T"},
        TActionCase{"HintWithoutAnswerPasses", false, "2", "AAA KK 3", "", {Hint}, "", false, ""},
        TActionCase{"HintWhileLeadingOffersTheLowestCard", true, "x X", "3 4 K", "", {Hint}, "-", false, "3"},
        // Four triples in a row offered against an airplane with wings read as a longer triple straight:
        // raised anyway, refused by the follow check with the tip, and passing still works.
        TActionCase{"HintProposalTheFollowCheckRefuses",
                    false,
                    "333 444 555 7 8 9",
                    "444 555 666 777",
                    "",
                    {Hint, Follow},
                    "-",
                    true,
                    "777666555444"},
        TActionCase{"PassAfterARefusedProposal",
                    false,
                    "333 444 555 7 8 9",
                    "444 555 666 777",
                    "",
                    {Hint, Follow, Pass},
                    "",
                    true,
                    "777666555444"}),
    [](const testing::TestParamInfo<TActionCase>& Info) { return std::string(Info.param.Name); });

TEST_F(UserCardTable, CardsClickedInTheLocalHandArePlayed) {
    // The local seat made the trick, so it leads.
    Playing(TGameState::Discarding, "3 4 5 6 7 9", OwnSeat, "");
    // Row order is highest first: 9 7 6 5 4 3.
    for (int Index : {1, 2, 3, 4, 5})
        Click(Index);
    EXPECT_EQ(Ranks(LocalRow().RaisedCards()), "76543");
    Hand.LeadPlay();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{DiscardHex(OwnSeat, Cards("3 4 5 6 7"))});

    // The server's answer: the cards leave the hand and the selection is gone.
    Message(
        TPacketAnswerDiscard{OwnSeat, RightSeat, Logic.AnalyseCards(Cards("34567")), Cards("34567"), 1, 1});
    EXPECT_EQ(Ranks(LocalRow().Cards()), "9");
    EXPECT_EQ(LocalRow().RaisedCards(), TGameCardAry{});
}

TEST_F(UserCardTable, RefreshKeepsTheRaisedCardsAndSortModeChangesTheOrder) {
    Playing(TGameState::Discarding, "3 3 3 K 7 7 A", LeftSeat, "5");
    // In value order index 0 is the ace. The trust message that follows causes a refresh with the
    // same hand, and the flag survives it.
    Click(0);
    Message(TPacketAnswerTrust{RightSeat, 1});
    EXPECT_EQ(Ranks(LocalRow().RaisedCards()), "A") << "a refresh with the same hand";

    Hand.SetSortMode(TTemplatePngCard::CSortByCount);
    EXPECT_EQ(Hand.SortMode(), TTemplatePngCard::CSortByCount);
    EXPECT_EQ(Ranks(LocalRow().Cards()), "33377AK");
    // In count order the row reads 33377AK, so index 6 is the king.
    Click(6);
    Message(TPacketAnswerTrust{RightSeat, 0});
    EXPECT_EQ(Ranks(LocalRow().RaisedCards()), "K") << "sorted by count, the records' order is no change";
    // The hand model rejects each of these values and keeps count order.
    for (std::uint8_t Bad : {0, 3, 255})
        Hand.SetSortMode(Bad);
    EXPECT_EQ(Hand.SortMode(), TTemplatePngCard::CSortByCount);
    Hand.ClearSelection();
    EXPECT_EQ(LocalRow().RaisedCards(), TGameCardAry{});
}

TEST_F(UserCardTable, RightPressesElsewhereRunTheDefaultActionAndDoubleClicksClearTheSelection) {
    SceneSeats.Users()[LeftSeat].GameInfo.LastPlay = Cards("99");
    SceneSeats.Users()[RightSeat].GameInfo.PassCount = 1;
    Playing(TGameState::Discarding, "3 4 5 6 7 9", LeftSeat, "99");
    // Two side rows, a played row and a pass mark. A right press on each fires OnDefaultAction
    // once, and a double click on each clears the selection that Click(2) made.
    QWidget* const Others[] = {&Hand.HandRow(LeftSeat), &Hand.HandRow(RightSeat), &Hand.PlayedRow(LeftSeat),
                               &Hand.PassMark(RightSeat)};
    for (QWidget* Other : Others) {
        const int Before = DefaultActions;
        SendMouse(*Other, QEvent::MouseButtonPress, {4, 4}, Qt::RightButton);
        EXPECT_EQ(DefaultActions, Before + 1) << Other->metaObject()->className();
        Click(2);
        ASSERT_EQ(LocalRow().RaisedCards().size(), 1u);
        SendMouse(*Other, QEvent::MouseButtonDblClick, {4, 4});
        EXPECT_EQ(LocalRow().RaisedCards(), TGameCardAry{}) << Other->metaObject()->className();
    }
    // The four widgets gave four default actions; a right press on the local row adds none.
    SendMouse(LocalRow(), QEvent::MouseButtonPress, {4, 60}, Qt::RightButton);
    EXPECT_EQ(DefaultActions, 4) << "the local hand has no default action";
}

// ---- Bad input

TEST_F(UserCardTable, SeatsAndValuesOutsideTheirRangesAreIgnored) {
    SendScene();
    // Each of these seats is out of range, so the local seat stays unchanged.
    for (std::int32_t Bad : {3, -1, 255})
        Hand.SetLocalSeat(Bad);
    EXPECT_EQ(Hand.LocalSeat(), OwnSeat);
    EXPECT_EQ(Hand.PlayedCardsCentre(3), std::nullopt);
    EXPECT_EQ(Hand.PlayedCardsCentre(-1), std::nullopt);

    // Seats out of range in the state, a hand of 300 cards and card values no picture covers.
    SceneState.SetGameState(TGameState::Discarding);
    SceneState.SetLordSeat(7);
    SceneState.SetCurrentSeat(-5);
    SceneState.SetTrickSeat(300);
    SceneSeats.Users()[LeftSeat].GameInfo.HandCards = TGameCardAry(300, CardBack);
    SceneSeats.Users()[OwnSeat].GameInfo.HandCards = {0xFFFF, 0x0007, Card("5"), 0x1205};
    SceneSeats.Users()[RightSeat].GameInfo.LastPlay = {0x0A0B};
    SendScene();
    // All 300 backs are kept, both in the row and in its counter.
    EXPECT_EQ(Hand.HandRow(LeftSeat).Count(), 300);
    EXPECT_EQ(Hand.Counter(LeftSeat).Count(), 300);
    EXPECT_EQ(Hand.HandRow(RightSeat).BackStyle(), 1) << "no seat is the landlord";
    EXPECT_EQ(LocalRow().Count(), 4);
    for (std::int32_t S : {0, 1, 2})
        EXPECT_FALSE(Hand.PlayedRow(S).isHidden()) << "no seat's turn";
    Form.PanelGameClient()->layout()->activate();
    // Rendering must still complete with these values in the rows.
    EXPECT_FALSE(Render(Client).isNull());
    Hand.Hint();
    Hand.FollowPlay();
    Hand.LeadPlay();
    EXPECT_EQ(TakeSent().size(), 0u) << "not the local turn";
}

// A hand model that was never attached: each call returns without effect, the local seat stays 0,
// no row has a parent, and nothing is sent.
TEST_F(UserCardTable, WithoutAGameClientEveryOperationDoesNothing) {
    TTemplateUserCard Loose;
    Loose.Configure(Images().CardPictureBlock, Layout().GameUserCard);
    Loose.SetLocalSeat(2);
    Loose.Deal(DealtHands());
    Loose.Refresh();
    Loose.FollowPlay();
    Loose.LeadPlay();
    Loose.Pass();
    Loose.Hint();
    Loose.ShowLastTurn(true);
    Loose.SetSortMode(TTemplatePngCard::CSortByCount);
    EXPECT_EQ(Loose.LocalSeat(), 0);
    EXPECT_FALSE(Loose.Dealing());
    EXPECT_EQ(Loose.HandRow(0).parentWidget(), nullptr);
    EXPECT_EQ(Loose.PlayedCardsCentre(0), std::nullopt);
    EXPECT_EQ(TakeSent().size(), 0u);

    // A game client that goes first takes the controls with it; the hand model then does nothing.
    auto* Gone = new TTemplateGameClient;
    TTemplateUserCard Orphan;
    Orphan.Attach(Gone, Timers);
    Orphan.SetLocalSeat(1);
    // The client is deleted while Orphan still refers to it. The calls after this must leave the
    // hand model idle.
    delete Gone;
    Orphan.Refresh();
    Orphan.Deal(DealtHands());
    Orphan.ClearSelection();
    EXPECT_FALSE(Orphan.Dealing());
}

} // namespace
