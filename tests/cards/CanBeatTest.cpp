/*
 * Tests CanBeat on analysed plays. Within one shape, only a strictly higher key rank wins, and
 * shapes must match exactly; bombs beat any other shape and lower bombs, and the rocket beats
 * everything. Text that is no play analyses to the cleared record, which any valid play beats and
 * which itself beats nothing.
 */
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"

#include <gtest/gtest.h>

namespace {

const TTemplateGameLogicProc Logic;

// Text that is no play, such as "333 4444", gives the cleared TCardTypeInfo{}.
TCardTypeInfo Play(const char* Text) {
    return Logic.AnalyseCards(Cards(Text));
}

TEST(CanBeat, SameShapeByRankBombsOverOtherShapesRocketOverAll) {
    struct Case {
        const char* New;
        const char* Last;
        bool Beats;
    };
    const Case Cases[] = {
        // same shape: the key's rank alone decides, strictly
        {"4", "3", true},
        {"3s", "3d", false},
        {"3", "4", false},
        {"2", "A", true},
        {"X", "x", true},
        {"x", "2", true},
        {"55", "44", true},
        {"44", "44", false},
        {"45678", "34567", true},
        {"3456789", "456789T", false},
        {"444 3", "333 A", true},
        {"333 4444", "KKK AAA 3 4", false}, // no play at all
        {"666777 33 44", "555666 77 88", true},
        // the shape must match exactly
        {"45678", "345678", false},
        {"456789", "34567", false},
        {"444 55", "333 4", false},
        {"2", "33", false},
        {"4444 56", "3333", false},
        // bombs
        {"3333", "2", true},
        {"3333", "34567 89TJQKA", true},
        {"3333", "KKK AAA 2 2", true},
        {"4444", "3333", true},
        {"3333", "4444", false},
        {"3333 45", "2", false}, // four with two is no bomb
        // the rocket
        {"xX", "2222", true},
        {"xX", "33", true},
        {"2222", "xX", false},
        {"A", "xX", false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Logic.CanBeat(Play(C.New), Play(C.Last)), C.Beats) << C.New << " over " << C.Last;
}

TEST(CanBeat, AnythingValidBeatsTheClearedRecordAndTheClearedRecordBeatsNothing) {
    for (const char* Text : {"3", "xX", "3333", "33 44 55", "333 444 55"})
        EXPECT_TRUE(Logic.CanBeat(Play(Text), TCardTypeInfo{})) << Text;
    for (const char* Text : {"3", "xX", "3333"})
        EXPECT_FALSE(Logic.CanBeat(TCardTypeInfo{}, Play(Text))) << Text;
    EXPECT_FALSE(Logic.CanBeat(TCardTypeInfo{}, TCardTypeInfo{}));
    // Even against the cleared record, the new play must be valid; 3456 is one card short of a
    // straight.
    EXPECT_FALSE(Logic.CanBeat(Play("3456"), TCardTypeInfo{})); // a selection that is no play is refused
}

} // namespace
