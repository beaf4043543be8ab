// Whole games at the reference server in this process, played by the table's own card controls: the local
// player bids with the bid buttons and plays with the hand model's hint and the play buttons, each clicked
// with the mouse; the room's computer players hold the other two seats. Every game message the table sends
// is tried on a copy of the room's game as it leaves, the player's hand is followed card by card from the
// server's deal, and each game must end in a result in which the server decided nothing for the player.
#include "cards/CardNotation.h"
#include "cardview/CardControlsView.h"
#include "cardview/CardViewTable.h"
#include "cardview/TemplateDeclareInfo.h"
#include "cardview/TemplateDiscardButton.h"
#include "cardview/TemplateUserCard.h"
#include "host/hostlink/RoomCheckingLink.h"
#include "room/DdzRoom.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLayout>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace {

// Deals in which the player bids, becomes the landlord and is asked to show his cards in the first game,
// and in the second is asked to rob the landlord, who then shows his cards.
constexpr std::uint32_t Seed = 38;
// The server deals for a second and shows the result for a second; its turn clocks (15 s and more) never
// run out within the time a game is given here.
constexpr std::chrono::milliseconds GameLimit = std::chrono::seconds(6);
// Hint presses a player makes before he gives up and passes (or, leading, before the test fails).
constexpr int MaxHints = 16;
const char* const InvalidPlayTip = "ShowSystemHint CardTypeNotValid";

// What the player bids when the bid buttons show.
enum class TBidRule { Highest, NoBid };

// One game as the player saw and played it.
struct TGameRecord {
    int BidTurns = 0, Leads = 0, Follows = 0;
    int Sent = 0;               // game messages the table sent
    int Decided = 0;            // decisions of the local seat the server announced
    std::size_t Refused = 0;    // game messages the server's game would have refused
    std::size_t LastPlayed = 0; // cards of the last game message sent; 0 for a pass or another decision
    int RefusedProposals = 0;   // hint proposals the play button then refused with the tip
    // The hand as the server dealt it (with the bottom cards for the landlord), less every card played.
    TGameCardAry Hand;
};

TDdzRoomOptions RoomOptions() {
    TDdzRoomOptions Options;
    Options.TableCount = 1;
    Options.Bots = true; // computer players in the two empty seats
    Options.BotThinkMs = 0;
    Options.Seed = Seed;
    Options.MaxStrikes = 1; // a frame the room cannot take closes the link at once
    Options.Rules.IntRules()[TTemplateGameRuleMgr::DealTime].Value = 1;
    Options.Rules.IntRules()[TTemplateGameRuleMgr::ResultTime].Value = 1;
    return Options;
}

// The local hand deals in a fraction of a second, well within the server's second of dealing.
TConfigGameUserCard QuickDeal() {
    TConfigGameUserCard Layout = TCardViewTable::Layout().GameUserCard;
    Layout.DealCardSec = 0;
    return Layout;
}

TGameCardAry Sorted(TGameCardAry Cards) {
    TTemplateGameLogicProc().SortCards(Cards);
    return Cards;
}

// The own player logged in at seat 1 of the room's only table, the frames relayed both ways.
class HandModelGame : public TCardViewTable {
protected:
    HandModelGame() {
        Hand.Attach(&Client, Timers);
        Hand.Configure(Images().CardPictureBlock, QuickDeal());
        Bids.Attach(&Client);
        Bids.Configure(Images(), Layout().DeclareInfo);
        Buttons.Attach(&Client, &Hand);
        Buttons.Configure(Images(), Layout().DiscardButton);
        Hand.OnDefaultAction = [this] { Buttons.DefaultAction(); };
        Client.SetView(&ControlsView);
        // The game area where the skin puts it, as the table form does once the skin is loaded.
        const TConfigRect& Area = Layout().PanelGameClient;
        Form.PanelGameClient()->setGeometry(Area.Left, Area.Top, Area.Width, Area.Height);
        Form.PanelGameClient()->layout()->activate();

        Host->OnFrame = [this](const TRecordingHost::TSentFrame& Frame) { Relay(Frame); };
        Link.OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) {
            ASSERT_EQ(Answer.Code, TDdzLoginAnswer::Accepted) << Answer.Text;
            Share().SendEnterTable();
        };
        Link.OnFrame = [this](std::span<const std::uint8_t> Frame) { Deliver(Frame); };
        Link.OnQuest = [this](const TDdzQuest& Quest) { Check(Quest); };
        Link.OnAnswer = [this](const TDdzAnswer& Answer) { Follow(Answer); };
        Link.OnClosed = [this](const std::string& Reason) {
            Closed = true;
            ADD_FAILURE() << "the room closed the link: " << Reason;
        };
        TDdzLogin Login;
        Login.UserID = OwnID;
        Login.NickName = "自己";
        Login.Beans = 10000;
        Login.Seat = OwnSeat;
        Link.Login(Login);
    }
    ~HandModelGame() override {
        Host->OnFrame = nullptr; // the table's farewell frames stay with the recording host
        Client.SetView(&View);
    }

    // Polls the link and runs the table's timers until Done holds, the link closes or the limit has passed.
    // After every delivery the player looks at the table and decides, once the cards have been dealt out:
    // the deal runs again when the landlord shows his cards, and until it ends the hand is not all there.
    bool PlayUntil(const std::function<bool()>& Done) {
        QElapsedTimer Clock;
        Clock.start();
        bool Look = false;
        while (!Done() && !Closed && Clock.elapsed() < GameLimit.count()) {
            const int Before = Delivered;
            Link.Poll();
            QCoreApplication::processEvents();
            Look = Look || Delivered != Before;
            if (Look && !Hand.Dealing()) {
                Look = false;
                Decide();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Done();
    }
    // Readies the table as its ready button would and plays the game to its result.
    bool PlayGame(TBidRule Rule) {
        Game = {};
        BidRule = Rule;
        const int ResultsBefore = Results, DecidedBefore = Link.Decided();
        const std::size_t RefusedBefore = Link.Refused().size();
        Share().SendReady();
        const bool Ended = PlayUntil([&] { return Results > ResultsBefore; });
        Game.Decided = Link.Decided() - DecidedBefore;
        Game.Refused = Link.Refused().size() - RefusedBefore;
        return Ended;
    }

    void CheckResult() {
        SCOPED_TRACE("game " + std::to_string(Results));
        EXPECT_TRUE(Errors.empty()) << Errors.front();
        EXPECT_EQ(State().GameState(), TGameState::ShowResult);
        EXPECT_EQ(Game.Refused, 0U) << Link.Refused().back();
        EXPECT_EQ(Game.Decided, Game.Sent) << "each decision of the player was his and was taken";
        EXPECT_EQ(Seat(OwnSeat).GameInfo.TrustState, 0);
        // The hand followed from the deal is what the server, the records and the row hold at the end.
        const TGameCardAry Left = Sorted(Game.Hand);
        EXPECT_EQ(Left, Sorted(Room.Table(0).Game().Seats()[OwnSeat].GameInfo.HandCards)) << Ranks(Left);
        EXPECT_EQ(Left, Sorted(Seat(OwnSeat).GameInfo.HandCards)) << Ranks(Left);
        EXPECT_EQ(Left, Sorted(Hand.HandRow(OwnSeat).Cards())) << Ranks(Left);
        if (State().WinnerSeat() == OwnSeat) {
            EXPECT_TRUE(Left.empty());
        }
        std::int64_t Sum = 0;
        for (std::int32_t S : {0, 1, 2})
            Sum += Seat(S).ScoreInfo.GameScore;
        EXPECT_EQ(Sum, 0);
        EXPECT_NE(Seat(OwnSeat).ScoreInfo.GameScore, 0);
    }

    TDdzRoom Room{RoomOptions()};
    TRoomCheckingLink Link{Room, OwnID, OwnSeat};
    TTemplateUserCard Hand;
    TTemplateDeclareInfo Bids;
    TTemplateDiscardButton Buttons;
    TCardControlsView ControlsView{Hand, &Bids, &Buttons};
    TBidRule BidRule = TBidRule::NoBid;
    TGameRecord Game;
    int Delivered = 0, Results = 0;
    bool Closed = false;
    std::optional<QImage> MidGame; // the table the first time the player is to follow a hint

private:
    // A frame of the table on its way to the room, which tries its game messages first.
    void Relay(const TRecordingHost::TSentFrame& Frame) {
        if (Link.Connected()) Link.SendFrame(Frame.Target, Frame.Data);
    }
    // A game message of the player: the cards played leave the hand.
    void Check(const TDdzQuest& Quest) {
        ++Game.Sent;
        const auto* Play = std::get_if<TPacketQuestDiscard>(&Quest);
        Game.LastPlayed = Play ? Play->Cards.size() : 0;
        if (Play) {
            EXPECT_TRUE(TTemplateGameLogicProc().RemoveCards(Sorted(Play->Cards), Game.Hand))
                << Ranks(Play->Cards) << " played from " << Ranks(Game.Hand);
        }
    }

    // A frame of the room on its way to the table.
    void Deliver(std::span<const std::uint8_t> Frame) {
        ++Delivered;
        Command(std::vector<std::uint8_t>(Frame.begin(), Frame.end()));
    }
    // A game message of the room, read on its way to the table.
    void Follow(const TDdzAnswer& Answer) {
        if (const auto* Deal = std::get_if<TPacketAnswerDealCard>(&Answer);
            Deal && Deal->State == TGameState::Dealing)
            Game.Hand = Deal->Cards[OwnSeat]; // a deal again after nobody bid starts over
        if (const auto* Lord = std::get_if<TPacketAnswerLordInfo>(&Answer); Lord && Lord->LordSeat == OwnSeat)
            TTemplateGameLogicProc().AddCards(Lord->BottomCards, Game.Hand);
        if (std::holds_alternative<TPacketAnswerGameResult>(Answer)) ++Results;
    }

    // The player's move when the turn is his; rob and show-cards answers have no card control yet.
    void Decide() {
        if (State().CurrentSeat() != OwnSeat) return;
        switch (State().GameState()) {
        case TGameState::Declaring:
            return Bid();
        case TGameState::RobbingLord:
            return Client.SendRobAnswer(false);
        case TGameState::ShowingCards:
            return Client.SendShowCardsAnswer(false);
        case TGameState::Discarding:
            return Play();
        default:
            return;
        }
    }
    void Bid() {
        ++Game.BidTurns;
        int Chosen = 0;
        for (int Bid = TTemplateDeclareInfo::BidCount - 1; BidRule == TBidRule::Highest && Bid > 0 && !Chosen;
             --Bid)
            if (Bids.BidButton(Bid).isEnabled()) Chosen = Bid;
        Click(Bids.BidButton(Chosen));
    }
    // Hint, then the play button; another hint while the play button refuses the proposal. A hint that
    // finds nothing to beat passes by itself.
    void Play() {
        const int Before = Game.Sent;
        const bool Leading = State().TrickSeat() == OwnSeat;
        for (int Press = 0; Press < MaxHints && Game.Sent == Before; ++Press) {
            if (Leading)
                Hand.Hint(); // no hint button while leading
            else
                Click(Buttons.Button(TTemplateDiscardButton::Hint));
            if (Game.Sent != Before) break;
            EXPECT_FALSE(Hand.HandRow(OwnSeat).RaisedCards().empty()) << "the hint raises its proposal";
            if (!Leading && !MidGame) MidGame = Render(Client);
            ControlsView.Take();
            Click(Buttons.Button(Leading ? TTemplateDiscardButton::Lead : TTemplateDiscardButton::Follow));
            const std::vector<std::string> Tips = ControlsView.Take();
            Game.RefusedProposals += int(std::count(Tips.begin(), Tips.end(), InvalidPlayTip));
        }
        if (!Leading && Game.Sent == Before) Click(Buttons.Button(TTemplateDiscardButton::Pass));
        ASSERT_EQ(Game.Sent, Before + 1) << "one play on the turn";
        if (Game.LastPlayed > 0) ++(Leading ? Game.Leads : Game.Follows);
    }
    // A left click in the middle of a button the player sees.
    static void Click(QWidget& Button) {
        ASSERT_FALSE(Button.isHidden()) << "the button shows on the player's turn";
        SendMouse(Button, QEvent::MouseButtonPress, Button.rect().center());
        SendMouse(Button, QEvent::MouseButtonRelease, Button.rect().center());
    }
};

TEST_F(HandModelGame, TwoWholeGamesPlayedByTheCardControlsAreLegalAndKeepTheHand) {
    ASSERT_TRUE(
        PlayUntil([&] { return Client.Initialised() && State().GameState() == TGameState::WaitReady; }));
    std::vector<TGameRecord> Played;
    for (const TBidRule Rule : {TBidRule::Highest, TBidRule::NoBid}) {
        ASSERT_TRUE(PlayGame(Rule)) << "no result within " << GameLimit.count() << " ms";
        CheckResult();
        Played.push_back(Game);
    }
    EXPECT_EQ(Room.Table(0).Game().GameNo(), 2);
    const auto Total = [&](int TGameRecord::*Count) {
        int Sum = 0;
        for (const TGameRecord& Each : Played)
            Sum += Each.*Count;
        return Sum;
    };
    EXPECT_GE(Total(&TGameRecord::BidTurns), 1);
    EXPECT_GE(Total(&TGameRecord::Leads), 1);
    EXPECT_GE(Total(&TGameRecord::Follows), 1);
    EXPECT_EQ(Total(&TGameRecord::RefusedProposals), 0) << "every hint proposal was playable";

    ASSERT_TRUE(MidGame);
    QDir().mkpath("/tmp/cardview-shots");
    MidGame->save("/tmp/cardview-shots/hand-model-game.png");
}

} // namespace
