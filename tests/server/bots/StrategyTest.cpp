// The computer player's choices in situations where one answer is clearly right: going out, letting the
// partner through, beating cheaply, keeping and using bombs, and playing against an opponent who is
// about to go out. Seat 0 is the landlord unless a case says otherwise; the player sits at seat 1.
#include "bots/DdzStrategy.h"
#include "cards/CardNotation.h"

#include <gtest/gtest.h>

namespace {

// One situation for the strategy: who holds what, who is landlord, how many cards each seat has,
// the trick to answer, and the play expected back, compared by ranks only.
struct PlayCase {
    const char* Name;
    const char* Hand;
    std::int32_t Seat;
    std::int32_t Lord;
    std::array<std::int32_t, 3> CardCounts; // the player's own count is taken from its hand
    std::int32_t TrickSeat;                 // the player's own seat: it leads
    const char* Trick;
    const char* Expected;  // "" for a pass
    const char* Gone = ""; // cards played before: everything else not in the hand is unseen
};

// Reading the first case: seat 1 holds 789TJ, seat 0 is landlord and led 34567, so the higher
// five-card straight beats it and empties the hand.
const PlayCase PlayCases[] = {
    {"GoesOutWithTheWholeHandAsOnePlay", "789TJ", 1, 0, {15, 0, 17}, 0, "34567", "789TJ"},
    {"GoesOutWhenLeadingTheWholeHand", "333 44", 1, 0, {15, 0, 17}, 1, "", "33344"},
    {"PassesOnThePartnersPlay", "6 9 K 2 44", 1, 0, {15, 0, 10}, 2, "5", ""},
    {"RaisesAPartnersLowPlayBeforeTheLandlord", "9 K 2 44 77", 2, 0, {15, 10, 0}, 1, "5", "9"},
    {"LetsAPartnersHighPlayGoBeforeTheLandlord", "9 K 2 44 77", 2, 0, {15, 10, 0}, 1, "J", ""},
    {"BeatsThePartnerWhenThatWinsOutright", "K", 1, 0, {15, 0, 10}, 2, "5", "K"},
    {"BeatsTheLandlordWithTheCheapestSingle", "33 6 9 K 2 X 888", 1, 0, {15, 0, 17}, 0, "5", "6"},
    {"BeatsAPairWithoutBreakingATriple", "QQQ 99 KK 4 7", 1, 0, {15, 0, 17}, 0, "88", "99"},
    {"DoesNotBreakABombForASingle", "7777 K 9 4", 1, 0, {15, 0, 17}, 0, "6", "9"},
    {"DoesNotBreakTheRocket", "xX 5 8 Q", 1, 0, {15, 0, 17}, 0, "4", "5"},
    {"KeepsTheBombWhenNothingIsAtStake", "7777 5 9 J", 1, 0, {15, 0, 17}, 0, "A", ""},
    {"BombsWhenTheLandlordIsAboutToGoOut", "7777 5 9 J", 1, 0, {2, 0, 17}, 0, "AA", "7777"},
    {"BombsWhenTheBombWins", "7777 5", 1, 0, {15, 0, 17}, 0, "A", "7777"},
    {"LeadsTheBombFirstWhenOnePlayIsLeft", "8888 3", 1, 0, {15, 0, 17}, 1, "", "8888"},
    {"LeadsALongLowCombinationFirst", "34567 99 K 2", 1, 0, {15, 0, 17}, 1, "", "34567"},
    {"AvoidsLeadingASingleToALandlordWithOneCard", "4 8 JJ", 1, 0, {1, 0, 17}, 1, "", "JJ"},
    {"LeadsItsHighestSingleWhenForcedToFeedOneCard", "4 8 J", 1, 0, {1, 0, 17}, 1, "", "J"},
    {"LeadsLowForAPartnerWithOneCardNext", "4 8 J", 1, 0, {15, 0, 1}, 1, "", "4"},
    {"LandlordBlocksAFarmerWithOneCard", "6 9 K", 0, 0, {0, 1, 9}, 1, "5", "K"},
    {"LeadsTheUnbeatableCardFirstWhenOnePlayIsLeft",
     "2 5",
     1,
     0,
     {9, 0, 9},
     1,
     "",
     "2",
     "xX 3 4 6 7 8 9 T J Q K A 2"},
    {"LeadsLowWhileTheOthersCanStillBeatItsHighCard",
     "2 5",
     1,
     0,
     {9, 0, 9},
     1,
     "",
     "5",
     "3 4 6 7 8 9 T J Q K A 2"},
    {"TakesThePartnersTrickWhenThatWinsTheGame",
     "2 5",
     1,
     0,
     {9, 0, 9},
     2,
     "A",
     "2",
     "xX 3 4 6 7 8 9 T J Q K A 2"},
};

// gtest calls this to print a parameter, so a failing case is shown by its name rather than as raw
// struct bytes.
void PrintTo(const PlayCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class StrategyPlayTest : public ::testing::TestWithParam<PlayCase> {};

// Builds the view the strategy sees from the case, then asks three differently seeded strategies
// for their play.
TEST_P(StrategyPlayTest, ChoosesThePlay) {
    const PlayCase& Case = GetParam();
    TDdzPlayView View;
    View.Seat = Case.Seat;
    View.LordSeat = Case.Lord;
    View.Hand = Cards(Case.Hand);
    View.CardCounts = Case.CardCounts;
    // The zero written at the player's own seat in each case is replaced here, so that count
    // always matches the hand given.
    View.CardCounts[Case.Seat] = std::int32_t(View.Hand.size());
    // Unseen starts as the full deck's count per rank and loses every card in the hand and in
    // Gone, leaving the ranks the other two seats may still hold.
    View.Unseen = TDdzMoveGenerator::CountRanks(FullDeck());
    for (const char* Seen : {Case.Hand, Case.Gone})
        for (TGameCard Card : Cards(Seen))
            --View.Unseen[CardRank(Card)];
    View.TrickSeat = Case.TrickSeat;
    TTemplateGameLogicProc Logic;
    // An empty Trick string is analysed as no cards; with TrickSeat equal to the player's seat the
    // player is leading.
    View.TrickType = Logic.AnalyseCards(Cards(Case.Trick));
    // Every seed must give the same answer, so a case whose right play depends on tie-breaking
    // would fail here.
    for (std::uint32_t Seed = 1; Seed <= 3; ++Seed) { // the seed only settles ties
        TDdzStrategy Strategy(Seed);
        // Ranks are compared, not cards, so the suits the strategy picks do not matter.
        EXPECT_EQ(Ranks(Strategy.Play(View)), Ranks(Cards(Case.Expected))) << "seed " << Seed;
    }
}

// Test names come from each case's Name, so names must be unique and made only of letters and
// digits for gtest to accept them.
INSTANTIATE_TEST_SUITE_P(Cases, StrategyPlayTest, ::testing::ValuesIn(PlayCases),
                         [](const ::testing::TestParamInfo<PlayCase>& Info) {
                             return std::string(Info.param.Name);
                         });

// A bidding case: MinScore is the lowest bid allowed, Bid the expected bid (0 for none) and Rob
// whether the hand should rob the landlord.
struct HandCase {
    const char* Name;
    const char* Hand;
    std::uint8_t MinScore;
    std::uint8_t Bid;
    bool Rob;
};

// The last two cases share one hand: it bids 2 when any bid is allowed, but with MinScore 3 the
// bid falls below the minimum and becomes 0.
const HandCase HandCases[] = {
    {"RocketBombsAndTwosBidThreeAndRob", "xX 2222 AA KK 345 99 7 6", 1, 3, true},
    {"LowScatteredCardsDoNotBid", "3 4 6 7 9 T Q 33 55 88 JJ K", 1, 0, false},
    {"AFairHandBidsOne", "2 A K Q JT9876 55 4 33 9 8", 1, 1, false},
    {"AGoodHandBidsTwo", "22 A K Q JT9876 55 4 33 9", 1, 2, false},
    {"ABidBelowTheMinimumBecomesNoBid", "22 A K Q JT9876 55 4 33 9", 3, 0, false},
};

void PrintTo(const HandCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class StrategyHandTest : public ::testing::TestWithParam<HandCase> {};

// On a wrong bid the hand's points are printed, which shows how far the hand is from the
// threshold.
TEST_P(StrategyHandTest, BidsAndRobsByStrength) {
    const HandCase& Case = GetParam();
    const TDdzStrategy Strategy(1);
    EXPECT_EQ(Strategy.Bid(Cards(Case.Hand), Case.MinScore), Case.Bid)
        << Strategy.HandPoints(Cards(Case.Hand));
    // Rob is checked on the same hand independently of the bid.
    EXPECT_EQ(Strategy.Rob(Cards(Case.Hand)), Case.Rob);
}

// Same naming as the play cases: each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Cases, StrategyHandTest, ::testing::ValuesIn(HandCases),
                         [](const ::testing::TestParamInfo<HandCase>& Info) {
                             return std::string(Info.param.Name);
                         });

// The first hand holds the rocket, two bombs, a triple and a six-card straight; the second is a
// loose hand of mostly singles and must not be shown.
TEST(StrategyShowTest, OnlyAnOverwhelmingLandlordShowsItsCards) {
    const TDdzStrategy Strategy(1);
    EXPECT_TRUE(Strategy.Show(Cards("xX 2222 AAAA KKK 345678 9")));
    EXPECT_FALSE(Strategy.Show(Cards("X 22 A K Q J 9 8 8 7 6 5 5 4 3 3 T 6 4")));
}

} // namespace
