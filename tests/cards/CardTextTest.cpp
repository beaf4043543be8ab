// Plays written as a player reads them: main groups from low to high, then the attached cards.
#include "cards/CardText.h"

#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"

#include <gtest/gtest.h>

namespace {

// Each case round-trips a play: the cards are analysed, must form a valid type, are written as
// text, and parse back to the same cards. The kind name is set only for the bomb and the rocket.
// In "333444555777" the 7s count as wings rather than a fourth group of the airplane.
TEST(CardText, WritesEachKindOfPlayMainGroupsFirst) {
    const TTemplateGameLogicProc Logic;
    const struct {
        const char* Cards;
        const char* Text;
        const char* Kind;
    } Cases[] = {
        {"5", "5", ""},
        {"TT", "TT", ""},
        {"3334", "333+4", ""},
        {"44433", "444+33", ""},
        {"34567", "34567", ""},
        {"TJQKA", "TJQKA", ""},
        {"334455", "334455", ""},
        {"33344457", "333444+57", ""},
        {"3334445566", "333444+5566", ""},
        {"333444555777", "333444555+777", ""}, // the key card is the wings' 7
        {"444555666777", "444555666777", ""},
        {"333344", "3333+44", ""},
        {"22223344", "2222+3344", ""},
        {"7777", "7777", "bomb"},
        {"xX", "xX", "rocket"},
    };
    for (const auto& Case : Cases) {
        const TGameCardAry Cards = ::Cards(Case.Cards);
        const TCardTypeInfo Type = Logic.AnalyseCards(Cards);
        ASSERT_TRUE(Logic.IsValidType(Type)) << Case.Cards;
        EXPECT_EQ(PlayText(Cards, Type), Case.Text) << Case.Cards;
        EXPECT_EQ(PlayKindName(Type), Case.Kind) << Case.Cards;
        // The notation skips '+', and Cards sorts its result, so the written play must parse back
        // to exactly the analysed array.
        EXPECT_EQ(::Cards(PlayText(Cards, Type)), Cards) << "the text reads back: " << Case.Cards;
    }
}

// When the cards do not match the record, or the record is empty, the text falls back to ascending
// ranks. A card back is written as "?".
TEST(CardText, CardsThatDoNotFormThePlayAreWrittenFromLowToHigh) {
    const TTemplateGameLogicProc Logic;
    const TCardTypeInfo Triple = Logic.AnalyseCards(Cards("3334"));
    EXPECT_EQ(PlayText(Cards("KQ5"), Triple), "5QK");
    EXPECT_EQ(PlayText(Cards("2A"), TCardTypeInfo{}), "A2");
    EXPECT_EQ(PlayText({}, TCardTypeInfo{}), "");
    EXPECT_EQ(PlayText(TGameCardAry{CardBack, Card("3")}, Triple), "3?");
    // A sequence claimed to run below the 3.
    EXPECT_EQ(PlayText(Cards("345"), TCardTypeInfo{5, 1, 0, 0, Card("5")}), "345");
}

TEST(CardText, HandsAreWrittenLetterByLetter) {
    // RanksText keeps array order, while AscendingRanksText reverses a descending array. Values
    // outside the valid set, card backs included, are written as "?".
    EXPECT_EQ(RanksText(Cards("X2AAT3")), "X2AAT3");
    EXPECT_EQ(AscendingRanksText(Cards("X2AAT3")), "3TAA2X");
    EXPECT_EQ(RanksText(TGameCardAry{CardBack, MakeCard(18, csJoker), MakeCard(2, csHeart)}), "???");
}

} // namespace
