/*
 * Checks adding cards to and removing them from a sorted hand. A fixture deals disjoint hands from
 * one shuffled deck. Two seeded property tests merge or remove thousands of random hands against a
 * plain insert-and-sort, or an erase, as reference. A case test covers empty arguments, missing
 * cards, wrong suits and aliasing.
 */
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

const TTemplateGameLogicProc Logic;

// Two disjoint random hands from one shuffled deck, each sorted descending.
class HandBookkeeping : public testing::Test {
protected:
    TGameCardAry Draw(std::size_t Count) {
        // Cards come off the end of the deck, and the count is clamped to what is left. Later
        // draws in the same round therefore never repeat a card.
        TGameCardAry Hand(FDeck.end() - std::ptrdiff_t(std::min(Count, FDeck.size())), FDeck.end());
        FDeck.resize(FDeck.size() - Hand.size());
        Logic.SortCards(Hand);
        return Hand;
    }
    void Shuffle() {
        FDeck = FullDeck();
        std::shuffle(FDeck.begin(), FDeck.end(), FRandom);
    }
    // A value below Limit, via modulo. Limit must not be zero.
    std::size_t Below(std::size_t Limit) { return FRandom() % Limit; }

    std::mt19937 FRandom{99};
    TGameCardAry FDeck;
};

TEST_F(HandBookkeeping, AddThenRemoveRestoresTheHand) {
    for (int Round = 0; Round < 2000; ++Round) {
        Shuffle();
        // The hand takes 0 to 54 cards and Added takes part of the rest, so the two never share a
        // card.
        const TGameCardAry Hand = Draw(Below(DeckSize + 1));
        const TGameCardAry Added = Draw(Below(FDeck.size() + 1));
        TGameCardAry Merged = Hand;
        Logic.AddCards(Added, Merged);
        TGameCardAry Expected = Hand;
        Expected.insert(Expected.end(), Added.begin(), Added.end());
        Logic.SortCards(Expected);
        ASSERT_EQ(Merged, Expected) << Ranks(Hand) << " + " << Ranks(Added);
        // Removing exactly the cards just added must succeed and give back the original hand.
        ASSERT_TRUE(Logic.RemoveCards(Added, Merged));
        ASSERT_EQ(Merged, Hand);
    }
}

TEST_F(HandBookkeeping, RemovalSucceedsExactlyForSubsetsAndAFailureChangesNothing) {
    for (int Round = 0; Round < 2000; ++Round) {
        Shuffle();
        // At most 20 cards, which leaves at least 34 in the deck for the strangers.
        const TGameCardAry Hand = Draw(Below(21));
        // Some of the hand and, in most rounds, some cards it does not hold.
        TGameCardAry Removed;
        // Each card of the hand is picked for removal with a chance of one in three.
        for (TGameCard C : Hand)
            if (Below(3) == 0) Removed.push_back(C);
        const TGameCardAry Strangers = Draw(Below(3));
        Removed.insert(Removed.end(), Strangers.begin(), Strangers.end());
        // The removal list is sorted descending, like the hand.
        Logic.SortCards(Removed);

        TGameCardAry After = Hand;
        const bool Removes = Logic.RemoveCards(Removed, After);
        // Removal must succeed exactly when no stranger was added. When it fails, After must still
        // equal the hand.
        ASSERT_EQ(Removes, Strangers.empty()) << Ranks(Hand) << " - " << Ranks(Removed);
        TGameCardAry Expected = Hand;
        if (Removes)
            std::erase_if(Expected,
                          [&](TGameCard C) { return std::count(Removed.begin(), Removed.end(), C) > 0; });
        ASSERT_EQ(After, Expected);
    }
}

// Covers empty and equal arrays: an empty hand, an empty argument, interleaved merging, suit-exact
// removal and removal of the hand from itself.
TEST(HandBookkeepingCases, EmptyAndEqualArrays) {
    TGameCardAry Hand;
    Logic.AddCards(Cards("K 5 3"), Hand);
    EXPECT_EQ(Hand, Cards("K 5 3"));
    Logic.AddCards({}, Hand);
    EXPECT_EQ(Hand, Cards("K 5 3"));
    Logic.AddCards(Cards("A Q 4"), Hand); // interleaving
    EXPECT_EQ(Ranks(Hand), "AKQ543");

    EXPECT_TRUE(Logic.RemoveCards({}, Hand));
    EXPECT_EQ(Ranks(Hand), "AKQ543");
    EXPECT_FALSE(Logic.RemoveCards(Cards("K 6"), Hand));
    // Cards("A Q 4") gave the hand the ace of diamonds, so asking for the ace of spades must fail.
    EXPECT_FALSE(Logic.RemoveCards(Cards("As"), Hand)); // the ace of diamonds is there, not of spades
    EXPECT_FALSE(Logic.RemoveCards(Cards("2 A K Q 5 4 3"), Hand));
    EXPECT_EQ(Ranks(Hand), "AKQ543");
    // The removal list is the hand object itself.
    EXPECT_TRUE(Logic.RemoveCards(Hand, Hand));
    EXPECT_TRUE(Hand.empty());
}

} // namespace
