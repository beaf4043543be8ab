// The play buttons on the real table with the generated red skin: which buttons each turn shows and which
// card action their clicks run, the right button's default play, bad seats, and the buttons' pictures and
// places on the painted table.
#include "cards/CardNotation.h"
#include "cardview/CardViewTable.h"
#include "cardview/TemplateDiscardButton.h"
#include "cardview/TemplateUserCard.h"
#include "gamemodel/HexBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLayout>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TAction = TTemplateDiscardButton::TAction;
using TButtons = std::array<TAction, TTemplateDiscardButton::ButtonCount>;

// Iteration order for the helpers; each enum value also serves as an index into a TButtons array,
// so the values must lie below ButtonCount.
constexpr std::array<TTemplateDiscardButton::TButton, TTemplateDiscardButton::ButtonCount> AllButtons = {
    TTemplateDiscardButton::Follow, TTemplateDiscardButton::Pass, TTemplateDiscardButton::Hint,
    TTemplateDiscardButton::Lead};

// Play, pass, hint, lead.
constexpr TButtons Following = {TAction::FollowPlay, TAction::Pass, TAction::Hint, TAction::None};
// Leading shows only the lead button; NoButton is every other turn.
constexpr TButtons Leading = {TAction::None, TAction::None, TAction::None, TAction::LeadPlay};
constexpr TButtons NoButton = {TAction::None, TAction::None, TAction::None, TAction::None};

class DiscardButtonTable : public TCardViewTable {
protected:
    // The buttons link to the game client and to Hand, the hand model whose raised cards a play
    // sends.
    DiscardButtonTable() {
        Buttons.Attach(&Client, &Hand);
        Buttons.Configure(Images(), Layout().DiscardButton);
        Buttons.SetLocalSeat(OwnSeat);
    }
    // Writes the turn straight into the game state and refreshes only the buttons.
    void Turn(std::uint8_t GameState, std::int32_t CurrentSeat, std::int32_t TrickSeat) {
        State().SetGameState(GameState);
        State().SetCurrentSeat(CurrentSeat);
        State().SetTrickSeat(TrickSeat);
        Buttons.Refresh();
    }
    TButtons Actions() {
        TButtons Actions{};
        for (auto Which : AllButtons)
            Actions[Which] = Buttons.ActionOf(Which);
        return Actions;
    }
    std::array<bool, TTemplateDiscardButton::ButtonCount> Shown() {
        std::array<bool, TTemplateDiscardButton::ButtonCount> Shown{};
        for (auto Which : AllButtons)
            Shown[Which] = !Buttons.Button(Which).isHidden();
        return Shown;
    }

    // Hand is only attached and configured in DiscardButtonPlay; here it is handed to the buttons
    // unconfigured.
    TTemplateUserCard Hand;
    TTemplateDiscardButton Buttons;
};

// ---- Which buttons a turn shows and what they run

struct TTurnCase {
    const char* Name;
    std::uint8_t GameState;
    std::int32_t CurrentSeat, TrickSeat;
    TButtons Actions;
    // DefaultAction returns this action; the click cases call the same method to perform the
    // right-button play.
    TAction Default; // what the right mouse button runs
};

void PrintTo(const TTurnCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DiscardButtonTurn : public DiscardButtonTable, public testing::WithParamInterface<TTurnCase> {};

// A button shows exactly when its action is not None, and the right button's default matches the
// shown play button.
TEST_P(DiscardButtonTurn, ShowsTheButtonsWhoseClickRunsAnAction) {
    const TTurnCase& Case = GetParam();
    Turn(Case.GameState, Case.CurrentSeat, Case.TrickSeat);
    EXPECT_EQ(Actions(), Case.Actions);
    std::array<bool, TTemplateDiscardButton::ButtonCount> Expected{};
    for (auto Which : AllButtons)
        Expected[Which] = Case.Actions[Which] != TAction::None;
    EXPECT_EQ(Shown(), Expected);
    EXPECT_EQ(Buttons.DefaultAction(), Case.Default);
}

// Buttons appear only in Discarding on the own seat's turn with a trick seat on the table: the own
// trick seat means leading, seat 0 or 2 following. Trick seats -1 and 3 or turn seats -1 and 4
// hide everything, as do the bidding, showing, game-over and result states.
INSTANTIATE_TEST_SUITE_P(
    Turns, DiscardButtonTurn,
    testing::Values(
        TTurnCase{"FollowingTheLeftSeat", TGameState::Discarding, 1, 0, Following, TAction::FollowPlay},
        TTurnCase{"FollowingTheRightSeat", TGameState::Discarding, 1, 2, Following, TAction::FollowPlay},
        TTurnCase{"LeadingTheOwnTrick", TGameState::Discarding, 1, 1, Leading, TAction::LeadPlay},
        TTurnCase{"AnotherSeatFollows", TGameState::Discarding, 2, 1, NoButton, TAction::None},
        TTurnCase{"AnotherSeatLeads", TGameState::Discarding, 0, 0, NoButton, TAction::None},
        TTurnCase{"OwnTurnWhileBidding", TGameState::Declaring, 1, 0, NoButton, TAction::None},
        TTurnCase{"OwnTurnWhileShowingCards", TGameState::ShowingCards, 1, 1, NoButton, TAction::None},
        TTurnCase{"GameOver", TGameState::GameOver, 1, 1, NoButton, TAction::None},
        TTurnCase{"ResultShown", TGameState::ShowResult, 1, 0, NoButton, TAction::None},
        TTurnCase{"NoTurnSeat", TGameState::Discarding, -1, 1, NoButton, TAction::None},
        TTurnCase{"TurnSeatOutsideTheTable", TGameState::Discarding, 4, 1, NoButton, TAction::None},
        TTurnCase{"NoTrickSeat", TGameState::Discarding, 1, -1, NoButton, TAction::None},
        TTurnCase{"TrickSeatOutsideTheTable", TGameState::Discarding, 1, 3, NoButton, TAction::None}),
    [](const testing::TestParamInfo<TTurnCase>& Info) { return std::string(Info.param.Name); });

// ---- Turns that change and bad input

TEST_F(DiscardButtonTable, EachRefreshFollowsTheTurnOfTheRecords) {
    // Through the game's own messages: the left seat leads, the local player follows, then wins the trick.
    SendScene();
    // Each Refresh reads the turn the messages left, so the buttons change without reconfiguring.
    Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 0, 0, {}});
    Buttons.Refresh();
    EXPECT_EQ(Actions(), NoButton);
    Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, OwnSeat, 0, {}});
    Buttons.Refresh();
    EXPECT_EQ(Actions(), Following);
    EXPECT_EQ(Shown(), (std::array<bool, 4>{true, true, true, false}));
    Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, OwnSeat, OwnSeat, {}});
    Buttons.Refresh();
    EXPECT_EQ(Actions(), Leading);
    EXPECT_EQ(Shown(), (std::array<bool, 4>{false, false, false, true}));
    Message(TPacketAnswerGameState{TGameState::ShowResult, 0, -1});
    Buttons.Refresh();
    // ShowResult hides all four, the all-false array.
    EXPECT_EQ(Shown(), (std::array<bool, 4>{}));
}

TEST_F(DiscardButtonTable, SeatsOutsideTheTableAreIgnored) {
    // Seats 3, -1 and 255 are rejected, leaving the local seat at OwnSeat, so the own turn still
    // offers the follow buttons.
    for (std::int32_t Bad : {3, -1, 255})
        Buttons.SetLocalSeat(Bad);
    EXPECT_EQ(Buttons.LocalSeat(), OwnSeat);
    Turn(TGameState::Discarding, OwnSeat, 0);
    EXPECT_EQ(Actions(), Following);

    // After moving the local seat to 2, the same turn of seat 1 belongs to someone else.
    Buttons.SetLocalSeat(2);
    Buttons.Refresh();
    EXPECT_EQ(Actions(), NoButton) << "seat 1's turn is no longer the local one";
}

TEST_F(DiscardButtonTable, WithoutGameClientAndHandModelNothingShowsOrRuns) {
    // Neither Attach call provides both the game client and the hand model, and the test expects
    // none of this to bring the buttons up; Loose is also never configured.
    TTemplateDiscardButton Loose;
    Loose.Attach(&Client, nullptr);
    Loose.Attach(nullptr, &Hand);
    Loose.SetLocalSeat(OwnSeat);
    // Turn refreshes the fixture's Buttons; Loose gets its own Refresh next.
    Turn(TGameState::Discarding, OwnSeat, 0);
    Loose.Refresh();
    for (auto Which : AllButtons) {
        EXPECT_EQ(Loose.Button(Which).parentWidget(), nullptr);
        EXPECT_TRUE(Loose.Button(Which).isHidden());
        EXPECT_EQ(Loose.ActionOf(Which), TAction::None);
    }
    EXPECT_EQ(Loose.DefaultAction(), TAction::None);
}

// ---- Clicks through the hand model to the table

// The local player, a farmer at seat 1, holds "3 4 5 6 7 9 K A" on his turn.
class DiscardButtonPlay : public DiscardButtonTable {
protected:
    // The hand model gets the game client and the timer manager, then the skin's card pictures and
    // hand layout.
    DiscardButtonPlay() {
        Hand.Attach(&Client, Timers);
        Hand.Configure(Images().CardPictureBlock, Layout().GameUserCard);
    }
    // The turn as a game scene: TrickSeat played Trick (the local seat: he leads); Raise raised in his hand.
    void PlayTurn(std::int32_t TrickSeat, const char* Trick, const char* Raise) {
        // The turn is built as a scene and sent, so the client receives it like a real table; the
        // trick type comes from the game logic analysing Trick, empty when the own seat leads.
        SceneState.SetGameState(TGameState::Discarding);
        SceneState.SetCurrentSeat(OwnSeat);
        // Seat 0 is the lord, so the local seat 1 is a farmer.
        SceneState.SetLordSeat(0);
        SceneState.SetTrickSeat(TrickSeat);
        SceneState.SetTrickType(Client.GameLogic().AnalyseCards(Cards(Trick)));
        // The other seats hold only card backs, 20 for the lord and 17 for seat 2.
        SceneSeats.Users()[0].GameInfo.HandCards = TGameCardAry(20, CardBack);
        SceneSeats.Users()[OwnSeat].GameInfo.HandCards = Cards("3 4 5 6 7 9 K A");
        SceneSeats.Users()[2].GameInfo.HandCards = TGameCardAry(17, CardBack);
        SendScene();
        // What the table view does on the scene.
        Hand.SetLocalSeat(OwnSeat);
        Hand.Refresh();
        Buttons.Refresh();
        Hand.HandRow(OwnSeat).RaiseCards(Cards(Raise));
        // Clears the packets and view records the scene produced, so a case sees only what its
        // click causes.
        TakeSent();
        View.Take();
    }
    // A left click in the middle of the button, as the mouse gives it.
    void Click(TTemplateDiscardButton::TButton Which) {
        TPluginPictureButton& Button = Buttons.Button(Which);
        // Stops the test if the button is hidden, since a mouse cannot click it.
        ASSERT_FALSE(Button.isHidden());
        SendMouse(Button, QEvent::MouseButtonPress, Button.rect().center());
        SendMouse(Button, QEvent::MouseButtonRelease, Button.rect().center());
    }
    std::string Play(const char* Played) {
        // The expected hex of the discard packet for the own seat; an empty card string gives the
        // pass packet.
        return ToHex(PacketBytes(TPacketQuestDiscard{OwnSeat, Cards(Played)}));
    }
};

// The view record expected whenever a play is refused instead of sent.
constexpr const char* InvalidPlayTip = "ShowSystemHint CardTypeNotValid";
constexpr const char* NotSent = nullptr;

struct TPlayCase {
    const char* Name;
    std::int32_t TrickSeat;
    const char* Trick;
    const char* Raise;
    // The button clicked; ButtonCount: the right mouse button's default play.
    TTemplateDiscardButton::TButton Button;
    const char* Sent; // the cards of the play sent; "" a pass
};

void PrintTo(const TPlayCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DiscardButtonClick : public DiscardButtonPlay, public testing::WithParamInterface<TPlayCase> {};

TEST_P(DiscardButtonClick, SendsThePlayOrShowsTheTipAndSendsNothing) {
    const TPlayCase& Case = GetParam();
    PlayTurn(Case.TrickSeat, Case.Trick, Case.Raise);
    // ButtonCount names no button: it stands for the right mouse button, whose play DefaultAction
    // performs.
    if (Case.Button == TTemplateDiscardButton::ButtonCount)
        Buttons.DefaultAction();
    else
        Click(Case.Button);
    // Exactly one of the two records is expected: the play packet, or the invalid-play tip with
    // nothing sent.
    EXPECT_EQ(TakeSent(), Case.Sent ? std::vector<std::string>{Play(Case.Sent)} : std::vector<std::string>{});
    EXPECT_EQ(View.Take(), Case.Sent ? std::vector<std::string>{} : std::vector<std::string>{InvalidPlayTip});
}

// A 9 cannot beat a Q; 3 4 5 6 forms no play while 3 4 5 6 7 does; with nothing raised the right
// button shows the tip rather than passing, while Pass sends an empty play.
INSTANTIATE_TEST_SUITE_P(
    Plays, DiscardButtonClick,
    testing::Values(
        TPlayCase{"PassPasses", 0, "Q", "K", TTemplateDiscardButton::Pass, ""},
        TPlayCase{"PlayFollowsWithTheRaisedCards", 2, "Q", "K", TTemplateDiscardButton::Follow, "K"},
        TPlayCase{"PlayOfCardsThatCannotBeat", 0, "Q", "9", TTemplateDiscardButton::Follow, NotSent},
        TPlayCase{"PlayOfNothing", 0, "Q", "", TTemplateDiscardButton::Follow, NotSent},
        TPlayCase{"LeadOfAStraight", TGameTable::OwnSeat, "", "3 4 5 6 7", TTemplateDiscardButton::Lead,
                  "3 4 5 6 7"},
        TPlayCase{"LeadOfNoPlay", TGameTable::OwnSeat, "", "3 4 5 6", TTemplateDiscardButton::Lead, NotSent},
        TPlayCase{"RightButtonFollows", 0, "Q", "A", TTemplateDiscardButton::ButtonCount, "A"},
        TPlayCase{"RightButtonFollowsWithNothing", 0, "Q", "", TTemplateDiscardButton::ButtonCount, NotSent},
        TPlayCase{"RightButtonLeads", TGameTable::OwnSeat, "", "9", TTemplateDiscardButton::ButtonCount,
                  "9"}),
    [](const testing::TestParamInfo<TPlayCase>& Info) { return std::string(Info.param.Name); });

// The hint sends nothing; the test only requires that the cards it leaves raised beat the Q, and
// Follow then sends exactly those cards.
TEST_F(DiscardButtonPlay, HintRaisesAPlayThatThePlayButtonThenSends) {
    PlayTurn(0, "Q", "3 4");
    Click(TTemplateDiscardButton::Hint);
    EXPECT_TRUE(TakeSent().empty());
    const TGameCardAry Proposal = Hand.HandRow(OwnSeat).RaisedCards();
    const TTemplateGameLogicProc& Logic = Client.GameLogic();
    EXPECT_TRUE(Logic.CanBeat(Logic.AnalyseCards(Proposal), State().TrickType())) << Ranks(Proposal);
    Click(TTemplateDiscardButton::Follow);
    EXPECT_EQ(TakeSent(),
              std::vector<std::string>{ToHex(PacketBytes(TPacketQuestDiscard{OwnSeat, Proposal}))});
}

// Unlike a bid button, the pass button counts the double click as a second click, so two pass
// packets are sent.
TEST_F(DiscardButtonPlay, ADoubleClickIsASecondClick) {
    PlayTurn(0, "Q", "");
    TPluginPictureButton& Pass = Buttons.Button(TTemplateDiscardButton::Pass);
    for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        SendMouse(Pass, Type, Pass.rect().center());
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{Play(""), Play("")}));
}

TEST_F(DiscardButtonPlay, HiddenButtonsOfTheOtherTrickRunNothing) {
    // Clicked as a program may click them: the lead button while following, the follow buttons while
    // leading. Each would send the raised cards, a pass or raise a hint if it ran.
    PlayTurn(0, "Q", "K");
    Buttons.Button(TTemplateDiscardButton::Lead).click();
    EXPECT_TRUE(TakeSent().empty());
    // The second scene puts the own seat in the lead with a straight raised.
    PlayTurn(OwnSeat, "", "3 4 5 6 7");
    for (auto Which :
         {TTemplateDiscardButton::Follow, TTemplateDiscardButton::Pass, TTemplateDiscardButton::Hint})
        Buttons.Button(Which).click();
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(View.Take().empty());
    // The straight stays raised, so the hidden hint did not change the hand.
    EXPECT_EQ(Hand.HandRow(OwnSeat).RaisedCards(), Cards("3 4 5 6 7"));
}

// ---- Pictures and places

TEST_F(DiscardButtonTable, ButtonsWearTheirPicturesAtTheirPlacesOnTheTable) {
    // Each button is checked in both the following and the leading turn; the lead button wears the
    // follow button's pictures but has its own place.
    const TConfigDiscardButton& Places = Layout().DiscardButton;
    const struct {
        TTemplateDiscardButton::TButton Button;
        const TPngButtonPictures& Pictures;
        const TConfigPngButton& Place;
    } Expected[] = {
        {TTemplateDiscardButton::Follow, Images().ButtonDiscard, Places.BtnDiscard},
        {TTemplateDiscardButton::Pass, Images().ButtonPass, Places.BtnPass},
        {TTemplateDiscardButton::Hint, Images().ButtonHint, Places.BtnHint},
        {TTemplateDiscardButton::Lead, Images().ButtonDiscard, Places.BtnOnlyDiscard},
    };
    // Shots go under /tmp for inspection only; nothing reads them back.
    QDir().mkpath("/tmp/cardview-shots");
    Client.parentWidget()->layout()->activate(); // the game client at its size on the form
    for (const auto& [TrickSeat, Shot] :
         {std::pair{0, "discard-follow"}, std::pair{OwnSeat, "discard-lead"}}) {
        Turn(TGameState::Discarding, OwnSeat, TrickSeat);
        const QImage Table = Render(Form);
        Table.save(QString("/tmp/cardview-shots/%1.png").arg(Shot));
        for (const auto& Each : Expected) {
            TPluginPictureButton& Button = Buttons.Button(Each.Button);
            const QImage& Normal = Each.Pictures[0].Image();
            ASSERT_FALSE(Normal.isNull());
            EXPECT_EQ(Button.parentWidget(), &Client);
            // The button's rectangle is its configured top-left with the size of its normal
            // picture, index 0.
            EXPECT_EQ(Button.geometry(),
                      QRect(QPoint(Each.Place.Pos.Left, Each.Place.Pos.Top), Normal.size()));
            EXPECT_EQ(Button.toolTip().toStdString(), Each.Place.Hint);
            // Placement, parent and tooltip are required of hidden buttons too; only the painting
            // check is skipped.
            if (Button.isHidden()) continue;
            // The face's middle, where the caption is, as the table paints it.
            const QPoint Middle(Normal.width() / 2, Normal.height() / 2);
            // The middle pixel must be opaque, or comparing it with the render would say nothing
            // about the button.
            ASSERT_EQ(Normal.pixelColor(Middle).alpha(), 255);
            EXPECT_EQ(Table.pixelColor(Button.mapTo(&Form, Middle)), Normal.pixelColor(Middle)) << Shot;
        }
    }
}

} // namespace
