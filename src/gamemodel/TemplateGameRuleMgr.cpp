/*
 * Builds each rule with its name and bounds and starts its value at the default. Only the values
 * move to and from the rule block: three bytes, eleven int32 and two int64, 63 bytes in all, in
 * array order.
 */
#include "gamemodel/TemplateGameRuleMgr.h"

#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameWriter.h"

#include <limits>

namespace {

constexpr std::int32_t IntRuleMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int64RuleMax = std::numeric_limits<std::int64_t>::max();

TTemplateBoolGameRule BoolRule(const char* Name, bool Default) {
    // The fields are in declaration order (Value, Name, Default), so the value starts at the
    // default.
    return {Default, Name, Default};
}

TTemplateIntGameRule IntRule(const char* Name, std::int32_t Default) {
    // Each integer rule made here allows values from 1 up to the int32 maximum.
    return {Default, Name, 1, IntRuleMax, Default};
}

} // namespace

TTemplateGameRuleMgr::TTemplateGameRuleMgr()
    : FBoolRules{BoolRule("是否胜者叫分", false), BoolRule("可否抢多次地主", false),
                 BoolRule("启用任务", true)},
      FIntRules{
          IntRule("准备时间", 10),        IntRule("发牌时间", 5),         IntRule("叫分时间", 15),
          IntRule("第一次出牌时间", 20),  IntRule("出牌时间", 20),        IntRule("超时出牌次数", 3),
          IntRule("超时托管出牌时间", 3), IntRule("用户托管出牌时间", 1), IntRule("显示游戏结果时间", 5),
          IntRule("抢地主时间", 5),       IntRule("明牌时间", 5)},
      // The upper limit's lower bound is the lower limit's value when the table is set up.
      FInt64Rules{TTemplateInt64GameRule{1, "最少游戏豆", 0, Int64RuleMax, 1},
                  TTemplateInt64GameRule{Int64RuleMax, "最多游戏豆", 1, Int64RuleMax, Int64RuleMax}} {}

void TTemplateGameRuleMgr::ReadRules(TTemplateGameReader& Reader) {
    for (TTemplateBoolGameRule& Rule : FBoolRules)
        Rule.Value = Reader.ReadByte() != 0;
    for (TTemplateIntGameRule& Rule : FIntRules)
        Rule.Value = Reader.ReadInt32();
    for (TTemplateInt64GameRule& Rule : FInt64Rules)
        Rule.Value = Reader.ReadInt64();
}

void TTemplateGameRuleMgr::WriteRules(TTemplateGameWriter& Writer) const {
    for (const TTemplateBoolGameRule& Rule : FBoolRules)
        Writer.WriteByte(Rule.Value ? 1 : 0);
    for (const TTemplateIntGameRule& Rule : FIntRules)
        Writer.WriteInt32(Rule.Value);
    for (const TTemplateInt64GameRule& Rule : FInt64Rules)
        Writer.WriteInt64(Rule.Value);
}
