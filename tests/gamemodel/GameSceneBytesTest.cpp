// The state and rule blocks of the game scene against their bytes written out by hand, and the state and
// rule records themselves: initial values, the rule table, the total multiple.
#include "cards/CardNotation.h"
#include "gamemodel/HexBytes.h"
#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameRuleMgr.h"
#include "gamemodel/TemplateGameStateMgr.h"
#include "gamemodel/TemplateGameUserMgr.h"
#include "gamemodel/TemplateGameWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Game state, turn seat, time, landlord, bottom cards, lowest bid, base score, multiple factor, play
// multiple, spring, trick seat, trick type, game number, winner, spare, rob multiple, spare, task text,
// spare, task finished.
constexpr const char* StateHex = "06 02000000 12000000 00000000  0300 0510 030f 020d  01 02 03 04000000 01"
                                 " 01000000  01 01 00 00 030e  07000000 ffffffff 11000000 02000000 22000000"
                                 " 04000000 b4ba ccec  33000000 01";

// Writes only the state block, through a fresh writer.
std::vector<std::uint8_t> StateBytes(const TTemplateGameStateMgr& State) {
    TTemplateGameWriter Writer;
    State.WriteState(Writer);
    return Writer.Bytes();
}

// Every byte of the block is consumed, and writing it back gives the same hex. For example,
// 12000000 reads as 18 seconds left, and ffffffff as winner seat -1.
TEST(GameSceneBytes, StateBlockIsReadInWireOrder) {
    TTemplateGameStateMgr State;
    TTemplateGameReader Reader(FromHex(StateHex));
    State.ReadState(Reader);
    EXPECT_EQ(Reader.Remaining(), 0u);
    EXPECT_EQ(State.GameState(), 6);
    EXPECT_EQ(State.CurrentSeat(), 2);
    EXPECT_EQ(State.TimeLeft(), 18);
    EXPECT_EQ(State.LordSeat(), 0);
    EXPECT_EQ(State.BottomCards(), Cards("x 2h Kc"));
    EXPECT_EQ(State.MinDeclare(), 1);
    EXPECT_EQ(State.BaseScore(), 2);
    EXPECT_EQ(State.MultipleFactor(), 3);
    EXPECT_EQ(State.PlayMultiple(), 4);
    EXPECT_EQ(State.SpringKind(), 1);
    EXPECT_EQ(State.TrickSeat(), 1);
    EXPECT_EQ(State.TrickType(), (TCardTypeInfo{1, 1, 0, 0, Card("Ah")}));
    EXPECT_EQ(State.GameNo(), 7);
    EXPECT_EQ(State.WinnerSeat(), -1);
    EXPECT_EQ(State.Spare1(), 0x11);
    EXPECT_EQ(State.RobMultiple(), 2);
    EXPECT_EQ(State.Spare2(), 0x22);
    EXPECT_EQ(State.TaskText(), "春天");
    EXPECT_EQ(State.Spare3(), 0x33);
    EXPECT_EQ(State.TaskFinished(), 1);
    EXPECT_EQ(ToHex(StateBytes(State)), PlainHex(StateHex));
}

// Fields at -1 come out as ffffffff; the multiple factor of 1 is the single byte 01, and the play
// multiple of 1 is 01000000.
TEST(GameSceneBytes, InitialStateIsWrittenWithItsInitialValues) {
    EXPECT_EQ(ToHex(StateBytes(TTemplateGameStateMgr())),
              PlainHex("00 ffffffff ffffffff ffffffff 0000 00 00 01 01000000 00 ffffffff 00 00 00 00 0000"
                       " 00000000 ffffffff ffffffff 00000000 00000000 00000000 00000000 00"));
}

// Byte 39 starts the game number, so 41 bytes end two bytes into it. Fields through the trick type
// take the scene's values; a failed read resets nothing, so the game number keeps the 5 set before
// and the task text stays empty.
TEST(GameSceneBytes, ShortStateBlockKeepsTheFieldsReadBeforeTheMissingOne) {
    // Cut inside the game number: everything up to the trick type is the scene's, the rest as it was.
    const std::vector<std::uint8_t> Bytes = FromHex(StateHex);
    TTemplateGameStateMgr State;
    State.SetGameNo(5);
    TTemplateGameReader Reader{std::span(Bytes).first(41)};
    EXPECT_THROW(State.ReadState(Reader), EReadError);
    EXPECT_EQ(State.TrickType(), (TCardTypeInfo{1, 1, 0, 0, Card("Ah")}));
    EXPECT_EQ(State.GameNo(), 5);
    EXPECT_EQ(State.TaskText(), "");
}

// Three switches, eleven int32, two int64.
constexpr const char* RuleHex = "00 01 00  01000000 02000000 03000000 04000000 05000000 06000000 07000000"
                                " 08000000 09000000 0a000000 0b000000  e803000000000000 00f2052a01000000";

// The block is 3 switch bytes, 11 int32 and 2 int64: 63 bytes in all. Reading sets only each
// Value; names, Min and Default keep their record values. For example, the third switch reads 00
// but its Default stays true, and the first int rule keeps Default 10.
TEST(GameSceneBytes, RuleBlockSetsTheValuesAndKeepsNamesBoundsAndDefaults) {
    TTemplateGameRuleMgr Rules;
    TTemplateGameReader Reader(FromHex(RuleHex));
    Rules.ReadRules(Reader);
    EXPECT_EQ(Reader.Remaining(), 0u);
    EXPECT_FALSE(Rules.IsRuleOn(TTemplateGameRuleMgr::WinnerDeclaresFirst));
    EXPECT_TRUE(Rules.IsRuleOn(TTemplateGameRuleMgr::RobManyTimes));
    EXPECT_FALSE(Rules.IsRuleOn(TTemplateGameRuleMgr::TasksEnabled));
    EXPECT_TRUE(Rules.BoolRules()[2].Default);
    for (std::size_t Index = 0; Index < Rules.IntRules().size(); ++Index) {
        EXPECT_EQ(Rules.IntRules()[Index].Value, std::int32_t(Index + 1));
        EXPECT_EQ(Rules.IntRules()[Index].Min, 1);
    }
    EXPECT_EQ(Rules.IntRules()[0].Default, 10);
    EXPECT_EQ(Rules.Int64Rules()[0].Value, 1000);
    // 00f2052a01000000 is little-endian 5000000000, a value past the int32 range.
    EXPECT_EQ(Rules.Int64Rules()[1].Value, 5'000'000'000);
    EXPECT_EQ(Rules.Int64Rules()[1].Name, "最多游戏豆");

    TTemplateGameWriter Writer;
    Rules.WriteRules(Writer);
    EXPECT_EQ(ToHex(Writer.Bytes()), PlainHex(RuleHex));
}

// Each rule starts with Value equal to Default. Integer rules range from 1 to the int32 maximum;
// of the two int64 rules the first has Min 0 and the second Min 1, and both reach the int64
// maximum.
TEST(GameRules, EveryRuleStartsAtItsDefault) {
    const TTemplateGameRuleMgr Rules;
    const std::pair<const char*, bool> Switches[] = {
        {"是否胜者叫分", false}, {"可否抢多次地主", false}, {"启用任务", true}};
    for (std::size_t Index = 0; Index < 3; ++Index) {
        const TTemplateBoolGameRule& Rule = Rules.BoolRules()[Index];
        EXPECT_EQ(Rule.Name, Switches[Index].first);
        EXPECT_EQ(Rule.Default, Switches[Index].second) << Rule.Name;
        EXPECT_EQ(Rule.Value, Rule.Default) << Rule.Name;
    }
    const std::pair<const char*, std::int32_t> Integers[] = {
        {"准备时间", 10},        {"发牌时间", 5},     {"叫分时间", 15},        {"第一次出牌时间", 20},
        {"出牌时间", 20},        {"超时出牌次数", 3}, {"超时托管出牌时间", 3}, {"用户托管出牌时间", 1},
        {"显示游戏结果时间", 5}, {"抢地主时间", 5},   {"明牌时间", 5}};
    for (std::size_t Index = 0; Index < 11; ++Index) {
        const TTemplateIntGameRule& Rule = Rules.IntRules()[Index];
        EXPECT_EQ(Rule.Name, Integers[Index].first);
        EXPECT_EQ(Rule.Default, Integers[Index].second) << Rule.Name;
        EXPECT_EQ(Rule.Value, Rule.Default) << Rule.Name;
        EXPECT_EQ(Rule.Min, 1) << Rule.Name;
        EXPECT_EQ(Rule.Max, std::numeric_limits<std::int32_t>::max()) << Rule.Name;
    }
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    const TTemplateInt64GameRule& Fewest = Rules.Int64Rules()[0];
    const TTemplateInt64GameRule& Highest = Rules.Int64Rules()[1];
    EXPECT_EQ(Fewest.Name, "最少游戏豆");
    EXPECT_EQ(std::tie(Fewest.Value, Fewest.Min, Fewest.Max, Fewest.Default), std::tuple(1, 0, Most, 1));
    EXPECT_EQ(Highest.Name, "最多游戏豆");
    EXPECT_EQ(std::tie(Highest.Value, Highest.Min, Highest.Max, Highest.Default),
              std::tuple(Most, 1, Most, Most));
}

// TimeLeft and Spare1 also start at -1, alongside the seat fields. The two factors start at 1,
// while the rob multiple starts at 0.
TEST(GameState, StartsWithTheInitialValues) {
    const TTemplateGameStateMgr State;
    EXPECT_EQ(State.GameState(), 0);
    for (std::int32_t Seat : {State.CurrentSeat(), State.TimeLeft(), State.LordSeat(), State.TrickSeat(),
                              State.WinnerSeat(), State.Spare1()})
        EXPECT_EQ(Seat, -1);
    EXPECT_TRUE(State.BottomCards().empty());
    EXPECT_EQ(State.MinDeclare(), 0);
    EXPECT_EQ(State.BaseScore(), 0);
    EXPECT_EQ(State.SpringKind(), 0);
    EXPECT_EQ(State.MultipleFactor(), 1);
    EXPECT_EQ(State.PlayMultiple(), 1);
    EXPECT_EQ(State.TrickType(), TCardTypeInfo{});
    EXPECT_EQ(State.RobMultiple(), 0);
    EXPECT_EQ(State.GameNo(), 0);
    EXPECT_EQ(State.TaskFinished(), 0);
    EXPECT_EQ(State.TaskText(), "");
}

// Total is MultipleFactor times PlayMultiple times RobMultiple. It doubles for spring kind 1 or 2,
// and doubles again when the landlord's seat has shown its cards: 2×3×4 = 24, then 48, then 96. A
// rob multiple of 0 gives 0. The result is capped at the int64 maximum, and a sign carries
// through, as 1×-3×2 = -6.
TEST(GameState, TotalMultipleMultipliesTheFactorsAndDoublesForSpringAndShownCards) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    struct TCase {
        const char* Name;
        std::uint8_t MultipleFactor;
        std::int32_t PlayMultiple, RobMultiple;
        std::uint8_t SpringKind;
        std::int32_t LordSeat;
        std::uint8_t LordShowed; // MingPaiFlag of seat 1
        std::int64_t Total;
    } Cases[] = {
        {"before any scene: no rob multiple yet", 1, 1, 0, 0, -1, 0, 0},
        {"the three factors", 2, 3, 4, 0, 1, 0, 24},
        {"spring", 2, 3, 4, 1, 1, 0, 48},
        {"anti-spring doubles alike", 2, 3, 4, 2, 1, 0, 48},
        {"landlord showed his cards", 2, 3, 4, 0, 1, 1, 48},
        {"spring and shown cards", 2, 3, 4, 1, 1, 1, 96},
        {"shown cards of a seat that is not the landlord's", 2, 3, 4, 0, 0, 1, 24},
        {"no landlord", 2, 3, 4, 0, -1, 1, 24},
        {"held at the limit", 255, 2147483647, 2147483647, 1, 1, 1, Most},
        {"negative factors", 1, -3, 2, 0, 1, 0, -6},
    };
    for (const TCase& Case : Cases) {
        TTemplateGameStateMgr State;
        State.SetMultipleFactor(Case.MultipleFactor);
        State.SetPlayMultiple(Case.PlayMultiple);
        State.SetRobMultiple(Case.RobMultiple);
        State.SetSpringKind(Case.SpringKind);
        State.SetLordSeat(Case.LordSeat);
        TTemplateGameUserMgr Users;
        // Only seat 1 is flagged, so the doubling applies just when LordSeat is 1; with seat 0 or
        // -1 the flag is ignored.
        Users.Users()[1].GameInfo.MingPaiFlag = Case.LordShowed;
        EXPECT_EQ(State.TotalMultiple(Users), Case.Total) << Case.Name;
    }
}

} // namespace
