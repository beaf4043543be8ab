// Ten thousand seeded games between computer players on a real table, every message checked as it is
// sent: the 54 cards are all somewhere and only once, every play is legal and beats the play before it,
// the turn goes round in seat order, nobody acts out of turn, scores sum to zero and every game ends.
#include "bots/DdzBotGame.h"
#include "cards/CardNotation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Follows a game from its messages alone and checks each one against what came before.
class GameChecker {
public:
    explicit GameChecker(const TDdzTable& Table) : FTable(Table) {}

    void operator()(const TDdzMessage& Message) {
        std::visit([&](const auto& Packet) { Check(Message.Seat, Packet); }, Message.Packet);
        CheckConservation();
    }

    int Games() const { return FGames; }
    int LordWins() const { return FLordWins; }

    // The hands as followed from the messages are the hands the table holds.
    void ExpectSameHandsAsTheTable() const {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            EXPECT_EQ(FHands[Seat], FTable.Seats()[Seat].GameInfo.HandCards) << "seat " << Seat;
    }

private:
    void Check(std::int32_t To, const TPacketAnswerDealCard& Deal) {
        if (Deal.State != TGameState::Dealing || !IsValidSeat(To)) return;
        if (FDealtSeats == 3) { // the first hand of a new deal
            FDealtSeats = 0;
            FPlayed.clear();
            FLordKnown = false;
            FBottom = FTable.BottomCards();
        }
        FHands[To] = Deal.Cards[To];
        ++FDealtSeats;
    }

    void Check(std::int32_t, const TPacketAnswerLordInfo& Info) {
        ASSERT_TRUE(IsValidSeat(Info.LordSeat));
        EXPECT_EQ(Info.BottomCards, FBottom);
        FLordKnown = true;
        FLord = Info.LordSeat;
        FHands[FLord].insert(FHands[FLord].end(), FBottom.begin(), FBottom.end());
        Logic.SortCards(FHands[FLord]);
    }

    void Check(std::int32_t, const TPacketAnswerDiscardTurn& Turn) {
        if (FTurnOwed) {
            EXPECT_EQ(Turn.Seat, FExpectedSeat) << "the turn left seat order";
        }
        FTurn = Turn;
        FTurnOwed = true;
    }

    void Check(std::int32_t, const TPacketAnswerDiscard& Play) {
        ASSERT_TRUE(FTurnOwed) << "a play without a turn";
        ASSERT_EQ(Play.Seat, FTurn.Seat) << "out of turn";
        if (Play.Cards.empty()) {
            EXPECT_NE(Play.Seat, FTurn.TrickSeat) << "the leader passed";
        } else {
            const TCardTypeInfo Type = Logic.AnalyseCards(Play.Cards);
            EXPECT_TRUE(Logic.IsValidType(Type)) << Ranks(Play.Cards);
            EXPECT_EQ(Type, Play.CardType);
            const TCardTypeInfo ToBeat = FTurn.TrickSeat == FTurn.Seat ? TCardTypeInfo{} : FTurn.TrickType;
            EXPECT_TRUE(Logic.CanBeat(Type, ToBeat)) << Ranks(Play.Cards);
            EXPECT_TRUE(Logic.RemoveCards(Play.Cards, FHands[Play.Seat])) << "cards not in the hand";
            FPlayed.insert(FPlayed.end(), Play.Cards.begin(), Play.Cards.end());
        }
        const bool Won = FHands[Play.Seat].empty();
        FExpectedSeat = (Play.Seat + 1) % 3;
        EXPECT_EQ(Play.NextSeat, Won ? -1 : FExpectedSeat);
    }

    void Check(std::int32_t, const TPacketAnswerGameResult& Result) {
        std::int64_t Sum = 0;
        for (const TTemplateUserInfo& User : Result.Seats)
            Sum += User.ScoreInfo.GameScore;
        EXPECT_EQ(Sum, 0) << "score changes";
        ASSERT_TRUE(IsValidSeat(Result.WinnerSeat));
        EXPECT_TRUE(FHands[Result.WinnerSeat].empty()) << "the winner holds cards";
        if (!FTurnOwed) return; // each seat has its own copy of the result
        ++FGames;
        FLordWins += Result.WinnerSeat == FLord;
        FTurnOwed = false;
    }

    template <typename TPacket> void Check(std::int32_t, const TPacket&) {}

    // The hands, the bottom cards until the landlord takes them, and the cards played: the whole deck.
    void CheckConservation() {
        if (FDealtSeats < 3) return; // a deal is on its way
        TGameCardAry All = FPlayed;
        for (const TGameCardAry& Hand : FHands)
            All.insert(All.end(), Hand.begin(), Hand.end());
        if (!FLordKnown) All.insert(All.end(), FBottom.begin(), FBottom.end());
        Logic.SortCards(All);
        ASSERT_EQ(All, Deck) << "54 cards, each once";
    }

    const TDdzTable& FTable;
    TTemplateGameLogicProc Logic;
    const TGameCardAry Deck = FullDeck();
    std::array<TGameCardAry, 3> FHands;
    int FDealtSeats = 3;
    TGameCardAry FBottom, FPlayed;
    bool FLordKnown = false;
    std::int32_t FLord = -1;
    TPacketAnswerDiscardTurn FTurn;
    bool FTurnOwed = false;
    std::int32_t FExpectedSeat = -1;
    int FGames = 0;
    int FLordWins = 0;
};

TEST(SoakTest, TenThousandGamesKeepEveryRule) {
    constexpr int Tables = 20, GamesPerTable = 500;
    TTemplateGameRuleMgr Rules;
    Rules.BoolRules()[TTemplateGameRuleMgr::RobManyTimes].Value = true;
    int LordWins = 0, Games = 0;
    for (int T = 0; T < Tables; ++T) {
        SCOPED_TRACE("table " + std::to_string(T));
        TDdzBotGame Game(Rules, std::uint32_t(T + 1));
        GameChecker Checker(Game.Table());
        for (int G = 0; G < GamesPerTable; ++G) {
            ASSERT_TRUE(Game.PlayOne(std::ref(Checker))) << "game " << G << " did not end";
            Checker.ExpectSameHandsAsTheTable();
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_EQ(Checker.Games(), GamesPerTable);
        EXPECT_EQ(Game.OutOfTurnDecisions(), 0);
        EXPECT_EQ(Game.RefusedDecisions(), 0);
        LordWins += Checker.LordWins();
        Games += Checker.Games();
    }
    RecordProperty("LordWins", LordWins);
    RecordProperty("Games", Games);
}

} // namespace
