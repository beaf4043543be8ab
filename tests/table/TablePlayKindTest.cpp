// The animation kind of each play, from the description the card rules give the cards played, and from
// descriptions the rules never give (the table takes what the server sends).
#include "table/TablePlayKind.h"

#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"

#include <gtest/gtest.h>

namespace {

TEST(TablePlayKind, EachPlayHasTheKindOfItsShape) {
    const struct {
        const char* Play;
        TTablePlayKind Kind;
    } Cases[] = {
        {"", TTablePlayKind::Plain}, // a pass
        {"7", TTablePlayKind::Plain},
        {"77", TTablePlayKind::Plain},
        {"777", TTablePlayKind::Plain},
        {"777 8", TTablePlayKind::Plain},
        {"777 88", TTablePlayKind::Plain},
        {"x X", TTablePlayKind::Rocket},
        {"7777", TTablePlayKind::Bomb},
        {"2222", TTablePlayKind::Bomb},
        {"7777 8 9", TTablePlayKind::Plain}, // four with two attachments
        {"7777 88 99", TTablePlayKind::Plain},
        {"777 888", TTablePlayKind::Plain}, // a triple straight without wings
        {"777 888 4 5", TTablePlayKind::Airplane},
        {"777 888 44 55", TTablePlayKind::Airplane},
        {"34567", TTablePlayKind::Straight},
        {"3456789TJQKA", TTablePlayKind::Straight},
        {"33 44 55", TTablePlayKind::PairStraight},
    };
    const TTemplateGameLogicProc Logic;
    for (const auto& Case : Cases) {
        const TCardTypeInfo Play = Logic.AnalyseCards(Cards(Case.Play));
        EXPECT_EQ(TablePlayKind(Play), Case.Kind) << '"' << Case.Play << '"';
    }
}

TEST(TablePlayKind, DescriptionsOutsideTheRulesAreReadByTheirShape) {
    const struct {
        TCardTypeInfo Play;
        TTablePlayKind Kind;
    } Cases[] = {
        // One group of four keyed by a joker is the rocket, whichever joker.
        {{1, 4, 0, 0, SmallJoker}, TTablePlayKind::Rocket},
        {{1, 4, 0, 0, MakeCard(9, csSpade)}, TTablePlayKind::Bomb},
        {{2, 4, 0, 0, MakeCard(9, csSpade)}, TTablePlayKind::Plain}, // two fours together
        {{3, 3, 3, 1, MakeCard(9, csSpade)}, TTablePlayKind::Airplane},
        {{1, 3, 1, 1, MakeCard(9, csSpade)}, TTablePlayKind::Plain},
        {{2, 1, 0, 0, 0}, TTablePlayKind::Straight},
        {{2, 2, 0, 0, 0}, TTablePlayKind::PairStraight},
        {{0, 4, 0, 0, BigJoker}, TTablePlayKind::Plain},
        {{5, 0, 0, 0, 0}, TTablePlayKind::Plain},
        {{255, 9, 255, 255, 0xFFFF}, TTablePlayKind::Plain},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(TablePlayKind(Case.Play), Case.Kind) << testing::PrintToString(Case.Play);
    }
}

} // namespace
