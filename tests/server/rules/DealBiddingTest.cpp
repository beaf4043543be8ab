/*
 * Tests how a TDdzTable deals and runs the bidding, driven step by step by the fixture. The deal
 * tests make all three seats ready and inspect the deal packets, the bottom cards and the seeded
 * shuffle. The bidding tests start at the first bidder's turn and feed each bid from whichever
 * seat holds the turn. A parameterised list of bid sequences states, for each bid, whether the
 * table accepts it, and the state, landlord and base score that follow.
 */
#include "cards/CardNotation.h"
#include "server/rules/DdzTableFixture.h"

#include <algorithm>
#include <set>

namespace {

class DealTest : public DdzTableFixture {};

// The third Ready's answer holds one deal packet per seat, in seat order. Each viewer's own 17
// cards plus the 3 bottom cards must form the full deck as a multiset (3 × 17 + 3 = 54), so no
// card is lost or dealt twice.
TEST_F(DealTest, EachSeatSeesItsOwnHandAndCardBacksOfTheOthers) {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Last = Table.Ready(Seat, Now);
    const auto Deals = Sent<TPacketAnswerDealCard>();
    ASSERT_EQ(Deals.size(), 3u);
    std::multiset<TGameCard> All(Table.BottomCards().begin(), Table.BottomCards().end());
    EXPECT_EQ(Table.BottomCards().size(), 3u);
    for (std::int32_t Viewer = 0; Viewer < 3; ++Viewer) {
        EXPECT_EQ(Last[Viewer].Seat, Viewer);
        EXPECT_EQ(Deals[Viewer].State, TGameState::Dealing);
        EXPECT_EQ(Deals[Viewer].Time, Rules.IntRules()[TTemplateGameRuleMgr::DealTime].Value);
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            const TGameCardAry& Hand = Deals[Viewer].Cards[Seat];
            ASSERT_EQ(Hand.size(), 17u);
            if (Seat == Viewer)
                EXPECT_EQ(Hand, Table.Seats()[Seat].GameInfo.HandCards);
            else
                EXPECT_TRUE(AllCardBacks(Hand));
        }
        All.insert(Deals[Viewer].Cards[Viewer].begin(), Deals[Viewer].Cards[Viewer].end());
    }
    const TGameCardAry Deck = FullDeck();
    EXPECT_EQ(All, std::multiset<TGameCard>(Deck.begin(), Deck.end()));
}

// The fixture's table uses seed 7, so Other must deal the same cards, while Third, with seed 8,
// deals a different first hand.
TEST_F(DealTest, TheSameSeedDealsTheSameCards) {
    TDdzTable Other(Rules, 7), Third(Rules, 8);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        Table.Ready(Seat, Now);
        Other.Ready(Seat, Now);
        Third.Ready(Seat, Now);
    }
    EXPECT_EQ(Table.Seats()[0].GameInfo.HandCards, Other.Seats()[0].GameInfo.HandCards);
    EXPECT_EQ(Table.BottomCards(), Other.BottomCards());
    EXPECT_NE(Table.Seats()[0].GameInfo.HandCards, Third.Seats()[0].GameInfo.HandCards);
}

// Seat 3 is outside 0 to 2 and counts for nothing, so the Ready of seat 2 is what starts the first
// game.
TEST_F(DealTest, NoDealUntilAllThreeAreReady) {
    EXPECT_TRUE(Table.Ready(0, Now).empty());
    EXPECT_TRUE(Table.Ready(1, Now).empty());
    EXPECT_TRUE(Table.Ready(3, Now).empty());
    EXPECT_EQ(Table.GameState(), TGameState::Idle);
    EXPECT_FALSE(Table.Ready(2, Now).empty());
    EXPECT_EQ(Table.GameState(), TGameState::Dealing);
    EXPECT_EQ(Table.GameNo(), 1);
}

// A tick one millisecond before the deadline sends nothing. At the deadline, the first bidder is
// asked for at least 1.
TEST_F(DealTest, BiddingStartsWhenTheDealingTimeRunsOut) {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Table.Ready(Seat, Now);
    EXPECT_TRUE(Table.Tick(Table.Deadline() - 1).empty());
    Expire();
    const auto Turns = Sent<TPacketAnswerDeclareTurn>();
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0].State, TGameState::Declaring);
    EXPECT_EQ(Turns[0].Seat, Table.CurrentSeat());
    EXPECT_EQ(Turns[0].MinScore, 1);
    EXPECT_EQ(Turns[0].Time, Rules.IntRules()[TTemplateGameRuleMgr::DeclareTime].Value);
}

// Bids in turn from the first bidder; Accepted tells which of them the table takes.
struct BiddingCase {
    const char* Name;
    std::vector<std::uint8_t> Bids;
    std::vector<bool> Accepted;
    std::uint8_t EndState;
    int LordAfterFirst; // the bid winner, counted from the first bidder; -1 none
    std::uint8_t BaseScore;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const BiddingCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class BiddingTest : public DdzTableFixture, public ::testing::WithParamInterface<BiddingCase> {};

// Each bid comes from the seat holding the turn, and a refused bid leaves the turn where it was.
// In NotAboveTheHighestRefused the first bidder bids 2 and the next seat's 2 and 1 are refused.
// That seat and the third then bid 0, so the first bidder wins at 2.
TEST_P(BiddingTest, Outcome) {
    const BiddingCase& Case = GetParam();
    StartBidding();
    const std::int32_t First = Table.CurrentSeat();
    for (std::size_t I = 0; I < Case.Bids.size(); ++I) {
        const std::int32_t Seat = Table.CurrentSeat();
        EXPECT_EQ(Bid(Seat, Case.Bids[I]), Case.Accepted[I]) << "bid " << I;
        if (Case.Accepted[I]) {
            const auto Declares = Sent<TPacketAnswerDeclare>();
            ASSERT_EQ(Declares.size(), 1u);
            EXPECT_EQ(Declares[0].Seat, Seat);
            EXPECT_EQ(Declares[0].Score, Case.Bids[I]);
        }
    }
    EXPECT_EQ(Table.GameState(), Case.EndState);
    if (Case.LordAfterFirst >= 0) {
        EXPECT_EQ(Table.LordSeat(), After(First, Case.LordAfterFirst));
    }
    EXPECT_EQ(Table.BaseScore(), Case.BaseScore);
}

// In ThreeEndsAtOnce, a 3 ends the bidding, so the 1 after it is refused. In NobodyBidsDealsAgain,
// three zero bids send the table back to Dealing with base score 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BiddingTest,
    ::testing::Values(
        BiddingCase{"OneTwoThree", {1, 2, 3}, {true, true, true}, TGameState::RobbingLord, 2, 3},
        BiddingCase{"ThreeEndsAtOnce", {3, 1}, {true, false}, TGameState::RobbingLord, 0, 3},
        BiddingCase{"HighestAfterARound", {0, 2, 0}, {true, true, true}, TGameState::RobbingLord, 1, 2},
        BiddingCase{"NotAboveTheHighestRefused",
                    {2, 2, 1, 0, 0},
                    {true, false, false, true, true},
                    TGameState::RobbingLord,
                    0,
                    2},
        BiddingCase{
            "AboveThreeRefused", {4, 1, 0, 0}, {false, true, true, true}, TGameState::RobbingLord, 0, 1},
        BiddingCase{"NobodyBidsDealsAgain", {0, 0, 0}, {true, true, true}, TGameState::Dealing, -1, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class BiddingTurnTest : public DdzTableFixture {};

// A bid made out of turn is refused, and so is a quest from the turn seat that names another seat.
// After a 1, the turn moves on and the minimum rises to 2.
TEST_F(BiddingTurnTest, OnlyTheTurnSeatBidsAndOnlyForItself) {
    StartBidding();
    const std::int32_t Seat = Table.CurrentSeat();
    EXPECT_FALSE(Bid(After(Seat), 1));
    EXPECT_TRUE(Table.Declare(Seat, TPacketQuestDeclare{After(Seat), 1}, Now).empty());
    EXPECT_TRUE(Bid(Seat, 1));
    const auto Turns = Sent<TPacketAnswerDeclareTurn>();
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0].Seat, After(Seat));
    EXPECT_EQ(Turns[0].MinScore, 2);
}

// Three zero bids cause a redeal: three new deal packets, the game number still 1, a new hand for
// seat 0, and seat 0's declare score back at 255.
TEST_F(BiddingTurnTest, ARedealKeepsTheGameNumberAndDealsNewHands) {
    StartBidding();
    const TGameCardAry Before = Table.Seats()[0].GameInfo.HandCards;
    for (int I = 0; I < 3; ++I)
        Bid(Table.CurrentSeat(), 0);
    EXPECT_EQ(Sent<TPacketAnswerDealCard>().size(), 3u);
    EXPECT_EQ(Table.GameNo(), 1);
    EXPECT_NE(Table.Seats()[0].GameInfo.HandCards, Before);
    EXPECT_EQ(Table.Seats()[0].GameInfo.DeclareScore, 255);
}

// A bid that times out is announced as a 0 from the turn seat, and the turn passes on.
TEST_F(BiddingTurnTest, ABidTimeOutIsNoBid) {
    StartBidding();
    const std::int32_t Seat = Table.CurrentSeat();
    Expire();
    const auto Declares = Sent<TPacketAnswerDeclare>();
    ASSERT_EQ(Declares.size(), 1u);
    EXPECT_EQ(Declares[0].Seat, Seat);
    EXPECT_EQ(Declares[0].Score, 0);
    EXPECT_EQ(Table.CurrentSeat(), After(Seat));
}

} // namespace
