// Whole games with random decisions and the first hint or a pass for every play, checked move by move
// against the card rules and at the end against the score rules.
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"
#include "cards/TemplateHintCycle.h"
#include "server/rules/DdzTableFixture.h"

#include <algorithm>
#include <random>

namespace {

// Drives one table through a whole game. The table gets Seed and the decision generator gets Seed
// + 1, so a failing seed replays the same deal and the same choices.
class RandomGame {
public:
    RandomGame(const TTemplateGameRuleMgr& Rules, std::uint32_t Seed)
        : Table(Rules, Seed), Random(Seed + 1) {}

    // Plays until the result is shown; false when it takes unreasonably many steps.
    bool PlayOne() {
        // Check is called without MustBeAccepted, so ready messages are only checked and not
        // required.
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            Check(Table.Ready(Seat, Now));
        // Played holds the cards of every accepted play, for the conservation check. It starts
        // empty for each game.
        Played.clear();
        // 2000 steps is the bound for one game. A game that has not reached ShowResult by then
        // counts as stuck and returns false.
        for (int Step = 0; Step < 2000; ++Step) {
            if (Table.GameState() == TGameState::ShowResult) return true;
            Step1();
            // An ASSERT in a helper returns only from that helper, so this check is what stops the
            // loop after a fatal failure.
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return false;
    }

    TDdzTable Table;
    TDdzTable::TTime Now = 0;

private:
    void Step1() {
        // Each step makes one decision for the seat in turn, or lets time run out.
        const std::int32_t Seat = Table.CurrentSeat();
        // On average one step in twenty lets the deadline pass instead of moving, so the table's
        // own time-out handling also gets played.
        const bool TimeOut = Random() % 20 == 0;
        if (Table.GameState() == TGameState::Dealing || TimeOut) {
            // Dealing has no player move, so it is always advanced by jumping Now to the table's
            // deadline.
            Now = Table.Deadline();
            Check(Table.Tick(Now));
            return;
        }
        switch (Table.GameState()) {
        case TGameState::Declaring: {
            const std::uint8_t Score =
                Random() % 2 ? 0 : Table.MinDeclare() + Random() % (4 - Table.MinDeclare());
            // A bid chosen in this range is legal, so the table must answer it.
            Check(Table.Declare(Seat, TPacketQuestDeclare{Seat, Score}, Now), true);
            break;
        }
        case TGameState::RobbingLord:
            // Each seat robs roughly one time in three.
            Check(Table.RobLord(Seat, TPacketQuestRobLord{Seat, std::uint8_t(Random() % 3 == 0)}, Now), true);
            break;
        case TGameState::ShowingCards:
            Check(Table.MingPai(Seat, TPacketQuestMingPai{Seat, std::uint8_t(Random() % 2)}, Now), true);
            break;
        case TGameState::Discarding: {
            // A quarter of plays are wild tries, which the table may refuse. The rest must be
            // accepted.
            if (Random() % 4 == 0) {
                TryWildPlay(Seat);
                break;
            }
            // A fresh hint cycle each time, so Next yields the first hint. An empty result is sent
            // as a pass.
            TTemplateHintCycle Hint(Logic);
            TGameCardAry Cards;
            Hint.Next(Table.TrickType(), Table.Seats()[Seat].GameInfo.HandCards, Cards);
            Check(Table.Discard(Seat, TPacketQuestDiscard{Seat, Cards}, Now), true);
            break;
        }
        default:
            // FAIL records a fatal failure, which PlayOne sees and then stops.
            FAIL() << "no move in state " << int(Table.GameState());
        }
    }

    // A few random cards of the hand, sometimes with a card of the next hand, sometimes sent by the wrong
    // seat: whatever the table accepts must still keep the rules.
    void TryWildPlay(std::int32_t Seat) {
        // The seat after Seat, wrapping from 2 to 0.
        const std::int32_t Next = (Seat + 1) % 3;
        TGameCardAry Cards = Table.Seats()[Seat].GameInfo.HandCards;
        std::shuffle(Cards.begin(), Cards.end(), Random);
        // Keeps between 1 and 4 cards, or fewer when the hand is smaller. For example, a hand of 2
        // with a draw of 3 (4 cards) keeps 2.
        Cards.resize(std::min<std::size_t>(Cards.size(), 1 + Random() % 4));
        // Sometimes adds a card the seat does not hold.
        if (Random() % 8 == 0) Cards.push_back(Table.Seats()[Next].GameInfo.HandCards.front());
        if (Random() % 8 == 0) {
            // The next seat is not in turn, so the table must answer nothing at all.
            ASSERT_TRUE(Table.Discard(Next, TPacketQuestDiscard{Next, Cards}, Now).empty()) << "out of turn";
            return;
        }
        // Random cards may be refused, but anything accepted still goes through CheckPlay.
        Check(Table.Discard(Seat, TPacketQuestDiscard{Seat, Cards}, Now));
    }

    void Check(const TDdzMessages& Messages, bool MustBeAccepted = false) {
        if (MustBeAccepted) {
            ASSERT_FALSE(Messages.empty()) << "a legal move refused";
        }
        for (const TDdzMessage& Message : Messages) {
            const std::uint8_t Id = std::visit([](const auto& Packet) { return Packet.Id; }, Message.Packet);
            // The first serialized byte of every message must be its packet id.
            EXPECT_EQ(Message.Bytes().at(0), Id);
            // LastTurn keeps the latest turn announcement. A play is compared with the turn seen
            // before it, in an earlier batch or earlier in the same one.
            if (const auto* Turn = std::get_if<TPacketAnswerDiscardTurn>(&Message.Packet)) LastTurn = *Turn;
            if (const auto* Play = std::get_if<TPacketAnswerDiscard>(&Message.Packet)) CheckPlay(*Play);
            if (const auto* Result = std::get_if<TPacketAnswerGameResult>(&Message.Packet))
                CheckResult(*Result);
        }
        // Conservation is checked only while discarding. Before that, the bottom cards are in no
        // hand and the count would come short of the deck.
        if (Table.GameState() == TGameState::Discarding) CheckConservation();
    }

    void CheckPlay(const TPacketAnswerDiscard& Play) {
        // A play must come from the seat the last turn named.
        ASSERT_EQ(Play.Seat, LastTurn.Seat) << "turn order";
        if (Play.Cards.empty()) {
            // The seat that leads the trick may not pass.
            EXPECT_NE(Play.Seat, LastTurn.TrickSeat) << "the leader passed";
        } else {
            const TCardTypeInfo Type = Logic.AnalyseCards(Play.Cards);
            EXPECT_TRUE(Logic.IsValidType(Type));
            EXPECT_EQ(Type, Play.CardType);
            // The play must beat the trick type the turn announced.
            EXPECT_TRUE(Logic.CanBeat(Type, LastTurn.TrickType));
            Played.insert(Played.end(), Play.Cards.begin(), Play.Cards.end());
        }
        // The hand is read after the table applied the play, so an empty hand means this play won.
        const bool Won = Table.Seats()[Play.Seat].GameInfo.HandCards.empty();
        // NextSeat is -1 after a winning play, otherwise the seat after the player; for example,
        // seat 2 gives 0.
        EXPECT_EQ(Play.NextSeat, Won ? -1 : (Play.Seat + 1) % 3);
    }

    void CheckConservation() {
        // Played cards plus all hands, sorted, must equal the full deck.
        TGameCardAry All = Played;
        for (const TTemplateUserInfo& User : Table.Seats())
            All.insert(All.end(), User.GameInfo.HandCards.begin(), User.GameInfo.HandCards.end());
        Logic.SortCards(All);
        ASSERT_EQ(All, FullDeck()) << "54 cards, each once";
    }

    void CheckResult(const TPacketAnswerGameResult& Result) {
        std::int64_t Sum = 0;
        for (const TTemplateUserInfo& User : Result.Seats)
            Sum += User.ScoreInfo.GameScore;
        // Scores are zero-sum over the three seats.
        EXPECT_EQ(Sum, 0);
        EXPECT_TRUE(Result.Seats[Result.WinnerSeat].GameInfo.HandCards.empty());
        const std::int32_t Lord = Table.LordSeat();
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            if (Seat != Lord) {
                // The lord's change is minus twice each farmer's; for example, farmers at -3 each
                // give the lord +6.
                EXPECT_EQ(Result.Seats[Lord].ScoreInfo.GameScore,
                          -2 * Result.Seats[Seat].ScoreInfo.GameScore);
            }
    }

    TTemplateGameLogicProc Logic;
    std::mt19937 Random;
    TPacketAnswerDiscardTurn LastTurn;
    TGameCardAry Played;
};

TEST(RandomGamesTest, EveryGameKeepsTheRules) {
    TTemplateGameRuleMgr Rules;
    // SCOPED_TRACE adds the seed to any failure, so the game can be replayed alone.
    for (std::uint32_t Seed = 1; Seed <= 300; ++Seed) {
        SCOPED_TRACE(Seed);
        RandomGame Game(Rules, Seed);
        ASSERT_TRUE(Game.PlayOne());
    }
}

TEST(RandomGamesTest, TheWinnerBidsFirstWhenTheRuleSaysSo) {
    TTemplateGameRuleMgr Rules;
    Rules.BoolRules()[TTemplateGameRuleMgr::WinnerDeclaresFirst].Value = true;
    for (std::uint32_t Seed = 1; Seed <= 20; ++Seed) {
        SCOPED_TRACE(Seed);
        RandomGame Game(Rules, Seed);
        ASSERT_TRUE(Game.PlayOne());
        // After the game the table holds the previous winner, who should start the next bidding.
        const std::int32_t Winner = Game.Table.WinnerSeat();
        // Passing the result deadline makes the table wait for ready. All three seats ready up,
        // then the dealing deadline passes, and the seat in turn is checked.
        Game.Now = Game.Table.Deadline();
        Game.Table.Tick(Game.Now);
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            Game.Table.Ready(Seat, Game.Now);
        Game.Table.Tick(Game.Table.Deadline());
        EXPECT_EQ(Game.Table.CurrentSeat(), Winner);
    }
}

} // namespace
