// Every operation on arrays that break the callers' promises: unsorted, duplicated, invalid cards, card
// backs, 0 to 54 cards, and play records of random bytes. Nothing may read outside an array (the sanitizer
// build checks that), and the results keep their basic invariants.
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"
#include "cards/TemplateHintCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Every test here only reads the rules object, so one constant instance serves them all.
const TTemplateGameLogicProc Logic;

class HostileInput : public testing::Test {
protected:
    // Raw values, a few cards repeated many times, or real cards, in random order.
    TGameCardAry RandomCards() {
        // From 0 to the deck size inclusive.
        const std::size_t Count = FRandom() % (DeckSize + 1);
        const TGameCardAry Deck = FullDeck();
        const TGameCardAry Few{BigJoker, SmallJoker, CardBack, Card("3"), Card("4"), Card("2s")};
        TGameCardAry Cards;
        // The four generators are truncated raw values, values below a fixed bound, a few cards
        // repeated many times, and real cards drawn with replacement, which allows duplicates.
        const unsigned Kind = FRandom() % 4;
        for (std::size_t I = 0; I < Count; ++I) {
            switch (Kind) {
            case 0:
                Cards.push_back(TGameCard(FRandom()));
                break;
            case 1:
                Cards.push_back(TGameCard(FRandom() % 0x1300));
                break;
            case 2:
                Cards.push_back(Few[FRandom() % Few.size()]);
                break;
            default:
                Cards.push_back(Deck[FRandom() % Deck.size()]);
                break;
            }
        }
        // One array in three is sorted, so both sorted and unsorted input reach every operation.
        if (FRandom() % 3 == 0) Logic.SortCards(Cards);
        return Cards;
    }
    TCardTypeInfo RandomType() {
        // Half the records come from analysing random cards, which often fails and gives an empty
        // record. The other half fill each field at random.
        if (FRandom() % 2 == 0) return Logic.AnalyseCards(RandomCards());
        TCardTypeInfo Info;
        // One field in eight takes a raw byte; the rest stay within small ranges near real play
        // shapes.
        Info.GroupCount = std::uint8_t(FRandom() % 8 == 0 ? FRandom() : FRandom() % 13);
        Info.GroupSize = std::uint8_t(FRandom() % 8 == 0 ? FRandom() : FRandom() % 6);
        Info.AttachCount = std::uint8_t(FRandom() % 8 == 0 ? FRandom() : FRandom() % 6);
        Info.AttachSize = std::uint8_t(FRandom() % 8 == 0 ? FRandom() : FRandom() % 4);
        Info.KeyCard = TGameCard(FRandom() % 0x1300);
        return Info;
    }
    // Takes both arrays by value and sorts them ascending, so the check counts duplicates and
    // ignores the order of the inputs.
    static bool IsSubset(TGameCardAry Part, TGameCardAry Whole) {
        std::sort(Part.begin(), Part.end());
        std::sort(Whole.begin(), Whole.end());
        return std::includes(Whole.begin(), Whole.end(), Part.begin(), Part.end());
    }

    std::mt19937 FRandom{5};
};

TEST_F(HostileInput, EveryOperationStaysInsideItsArrays) {
    // A single cycle lives across all rounds, so its state from earlier hands and tricks carries
    // into later ones.
    TTemplateHintCycle Cycle(Logic);
    for (int Round = 0; Round < 4000; ++Round) {
        const TGameCardAry A = RandomCards(), B = RandomCards();

        TGameCardAry Sorted = A;
        Logic.SortCards(Sorted);
        ASSERT_TRUE(std::is_sorted(Sorted.rbegin(), Sorted.rend()));

        TCardScanItemAry Scan, Copy;
        Logic.ScanCards(A, Scan);
        // The scan items must tile the array: each starts where the previous ended, and the counts
        // add up to its length.
        int Covered = 0;
        for (const TCardScanItem& Item : Scan) {
            ASSERT_EQ(Item.Position, Covered);
            Covered += Item.Count;
        }
        ASSERT_EQ(Covered, int(A.size()));
        Logic.CopyScan(Scan, Copy);
        Logic.SortScan(Copy);
        ASSERT_EQ(Copy.size(), Scan.size());

        const TCardTypeInfo Info = Logic.AnalyseCards(A);
        // A recognised shape must account for every card analysed.
        if (Info.GroupCount != 0) {
            ASSERT_EQ(Logic.CardCountOfType(Info), int(A.size())) << Ranks(A);
        }

        TGameCardAry Merged = B;
        Logic.AddCards(A, Merged);
        ASSERT_EQ(Merged.size(), A.size() + B.size());
        TGameCardAry Rest = B;
        // Removal either takes out exactly A's size or leaves B untouched.
        if (Logic.RemoveCards(A, Rest)) {
            ASSERT_EQ(Rest.size() + A.size(), B.size());
        } else {
            ASSERT_EQ(Rest, B);
        }

        const TCardTypeInfo Last = RandomType();
        const bool Restart = FRandom() % 2 == 0;
        TCardTypeInfo Found;
        TGameCardAry Proposal;
        // The key card is random, so continuation starts from arbitrary values.
        Logic.FindBeatingPlay(Last, B, Restart, TGameCard(FRandom()), Found, Proposal);
        ASSERT_TRUE(IsSubset(Proposal, B));
        ASSERT_TRUE(std::is_sorted(Proposal.rbegin(), Proposal.rend()));
        if (Logic.IsValidType(Found)) {
            ASSERT_EQ(Logic.CardCountOfType(Found), int(Proposal.size()));
        } else {
            ASSERT_LE(Proposal.size(), 1u); // at most the lead proposal of a card that is not valid
        }

        // One round in five resets the cycle, so both fresh and continued cycles meet hostile
        // input.
        if (FRandom() % 5 == 0) Cycle.Reset();
        TGameCardAry Hint;
        if (Cycle.Next(Last, B, Hint)) {
            ASSERT_TRUE(IsSubset(Hint, B));
        } else {
            ASSERT_TRUE(Hint.empty());
        }
    }
}

} // namespace
