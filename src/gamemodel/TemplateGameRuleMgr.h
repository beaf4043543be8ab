// The table's rules as the server announces them: three switches, eleven integer rules (times in seconds,
// counts) and two 64-bit bean limits, each with its name, bounds and default. Names, bounds and defaults are
// the common definition of both sides; only the values travel, in the rule block of the game scene. The
// table enforces none of them: the server applies them and sends the outcome.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TTemplateGameReader;
class TTemplateGameWriter;

struct TTemplateBoolGameRule {
    bool Value = false;
    std::string Name;
    bool Default = false;
};

struct TTemplateIntGameRule {
    std::int32_t Value = 0;
    std::string Name;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Default = 0;
};

struct TTemplateInt64GameRule {
    std::int64_t Value = 0;
    std::string Name;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::int64_t Default = 0;
};

using TTemplateBoolGameRuleAry = std::array<TTemplateBoolGameRule, 3>;
using TTemplateIntGameRuleAry = std::array<TTemplateIntGameRule, 11>;
using TTemplateInt64GameRuleAry = std::array<TTemplateInt64GameRule, 2>;

class TTemplateGameRuleMgr {
public:
    // Indexes of the rules.
    enum TBoolRule { WinnerDeclaresFirst = 0, RobManyTimes = 1, TasksEnabled = 2 };
    enum TIntRule {
        ReadyTime = 0,
        DealTime = 1,
        DeclareTime = 2,
        FirstDiscardTime = 3,
        DiscardTime = 4,
        TimeoutsToTrust = 5,
        TimeoutTrustDiscardTime = 6,
        UserTrustDiscardTime = 7,
        ResultTime = 8,
        RobLordTime = 9,
        MingPaiTime = 10,
    };
    enum TInt64Rule { MinBeans = 0, MaxBeans = 1 };

    // Every rule at its default.
    TTemplateGameRuleMgr();
    virtual ~TTemplateGameRuleMgr() = default;

    // The rule block: one byte per switch, one int32 per integer rule, one int64 per 64-bit rule. Each value
    // is applied as it is read.
    void ReadRules(TTemplateGameReader& Reader);
    void WriteRules(TTemplateGameWriter& Writer) const;

    bool IsRuleOn(TBoolRule Index) const { return FBoolRules[Index].Value; }

    const TTemplateBoolGameRuleAry& BoolRules() const { return FBoolRules; }
    const TTemplateIntGameRuleAry& IntRules() const { return FIntRules; }
    const TTemplateInt64GameRuleAry& Int64Rules() const { return FInt64Rules; }
    TTemplateBoolGameRuleAry& BoolRules() { return FBoolRules; }
    TTemplateIntGameRuleAry& IntRules() { return FIntRules; }
    TTemplateInt64GameRuleAry& Int64Rules() { return FInt64Rules; }

private:
    TTemplateBoolGameRuleAry FBoolRules;
    TTemplateIntGameRuleAry FIntRules;
    TTemplateInt64GameRuleAry FInt64Rules;
};
