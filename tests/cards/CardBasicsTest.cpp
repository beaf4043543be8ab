/*
 * Tests card validity, comparison, sorting and run scanning through one shared rules object. Cases
 * come from the text notation, and the expected results are written in deck order, highest first.
 * A card-back array filled by the notation helpers is how each test shows that an output array is
 * overwritten rather than appended to.
 */
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Every test here only reads the rules object, so one constant instance serves them all.
const TTemplateGameLogicProc Logic;

TEST(CardBasics, ValidCardsAreSuitedThreeToTwoAndTheTwoJokers) {
    struct Case {
        TGameCard Card;
        bool Valid;
    };
    // The table mixes valid encodings with near misses on either side, card backs, zero and an
    // all-ones value.
    const Case Cases[] = {
        {0x0301, true},  {0x0F04, true},  {0x1005, true},    {0x1105, true},  {0x0E02, true},
        {0x0201, false}, {0x1001, false}, {0x0305, false},   {0x0300, false}, {0x0F05, false},
        {0x1205, false}, {0x1006, false}, {CardBack, false}, {0x0000, false}, {0xFFFF, false},
    };
    // Any failure prints the offending card in hex, so the case can be found in the table.
    for (const Case& C : Cases)
        EXPECT_EQ(Logic.IsValidCard(C.Card), C.Valid) << std::hex << C.Card;
    // The generated deck must hold exactly the deck size, and every one of its cards must pass the
    // same validity check as the table.
    const TGameCardAry Deck = FullDeck();
    EXPECT_EQ(Deck.size(), DeckSize);
    EXPECT_TRUE(std::all_of(Deck.begin(), Deck.end(), [](TGameCard C) { return Logic.IsValidCard(C); }));
}

TEST(CardBasics, CardBacksSeatsAndCopies) {
    EXPECT_TRUE(AllCardBacks({}));
    EXPECT_TRUE(AllCardBacks(TGameCardAry(17, CardBack)));
    EXPECT_FALSE(AllCardBacks(TGameCardAry{CardBack, Card("3"), CardBack}));
    EXPECT_FALSE(AllCardBacks(TGameCardAry{BigJoker}));

    EXPECT_FALSE(IsValidSeat(-1));
    EXPECT_TRUE(IsValidSeat(0));
    EXPECT_TRUE(IsValidSeat(2));
    EXPECT_FALSE(IsValidSeat(3));

    TGameCardAry Hand = Cards("2 J J T");
    // Copying a hand onto itself must leave it as it was; the expected value is written without
    // spaces to show that spacing in the notation does not matter.
    CopyCards(Hand, Hand);
    EXPECT_EQ(Hand, Cards("2JJT"));
    // Copy starts with one card back, so the check shows that its old contents are replaced, not
    // kept.
    TGameCardAry Copy{CardBack};
    CopyCards(Hand, Copy);
    EXPECT_EQ(Copy, Hand);

    // The fields are GroupCount, GroupSize, AttachCount, AttachSize and KeyCard. Clearing must
    // give the default record, which no valid play has.
    TCardTypeInfo Info{5, 1, 0, 0, Card("7s")};
    ClearCardType(Info);
    EXPECT_EQ(Info, TCardTypeInfo{});
    EXPECT_FALSE(Logic.IsValidType(Info));
}

TEST(CardBasics, CompareRanksFirstThenSuits) {
    struct Case {
        const char* A;
        const char* B;
        int Sign;
    };
    // Across these cases a two beats an ace, the small joker beats a two and the big joker beats
    // the small one. Within a rank, spades beat hearts and diamonds lose to clubs.
    const Case Cases[] = {
        {"4d", "3s", 1}, {"2d", "As", 1},  {"x", "2s", 1},  {"X", "x", 1},
        {"7s", "7h", 1}, {"7d", "7c", -1}, {"7h", "7h", 0}, {"3d", "X", -1},
    };
    for (const Case& C : Cases) {
        const int Result = Logic.CompareCards(Card(C.A), Card(C.B));
        // Only the sign of the comparison is fixed. For example, a result of 12 maps to 1 and a
        // result of -3 maps to -1.
        EXPECT_EQ((Result > 0) - (Result < 0), C.Sign) << C.A << " vs " << C.B;
    }
}

TEST(CardBasics, SortingAShuffledDeckGivesTheDeckOrder) {
    // A fixed seed makes the 20 shuffles the same on every run.
    std::mt19937 Random(7);
    for (int Round = 0; Round < 20; ++Round) {
        TGameCardAry Deck = FullDeck();
        std::shuffle(Deck.begin(), Deck.end(), Random);
        Logic.SortCards(Deck);
        EXPECT_EQ(Deck, FullDeck());
    }
}

TEST(CardBasics, ScanFindsRunsInArrayOrderAndSortScanPutsLargestHighestFirst) {
    // The hand is sorted descending, so each run of one rank starts with its highest suit. That is
    // why KKK reports Kh and 7777 reports 7s. Positions are array indexes: 2 + 3 = 5 for the
    // nines, and 7 + 4 = 11 for the five.
    const TGameCardAry Hand = Cards("X 2 KKK 99 7777 5 33");
    TCardScanItemAry Scan;
    Logic.ScanCards(Hand, Scan);
    const std::vector<std::tuple<TGameCard, int, int>> Expected = {
        {BigJoker, 1, 0},   {Card("2"), 1, 1},  {Card("Kh"), 3, 2},  {Card("9c"), 2, 5},
        {Card("7s"), 4, 7}, {Card("5"), 1, 11}, {Card("3c"), 2, 12},
    };
    ASSERT_EQ(Scan.size(), Expected.size());
    for (std::size_t I = 0; I < Scan.size(); ++I)
        EXPECT_EQ(std::make_tuple(Scan[I].Card, int(Scan[I].Count), int(Scan[I].Position)), Expected[I]) << I;

    TCardScanItemAry Sorted;
    // SortScan works on a copy, so Scan itself keeps array order for the size check below.
    Logic.CopyScan(Scan, Sorted);
    Logic.SortScan(Sorted);
    std::string Order;
    for (const TCardScanItem& Item : Sorted)
        Order += Ranks(std::span(&Item.Card, 1));
    EXPECT_EQ(Order, "7K93X25"); // fours, triples, pairs high to low, then singles high to low
    EXPECT_EQ(Scan.size(), Sorted.size());

    // Scanning an empty array must also discard the items left from the previous scan.
    Logic.ScanCards({}, Scan);
    EXPECT_TRUE(Scan.empty());
}

} // namespace
