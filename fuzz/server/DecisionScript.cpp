/*
 * Writes, reads and replays the decisions script. TDecisionScript appends steps after the switch
 * byte given to its constructor, TScriptSteps cuts the bytes after that switch byte back into
 * steps, and TScriptedTable builds rules from the switches and hands each step to one table. The
 * table's time is FNow, which starts at 0 and only moves in Clock, so every quest is received at
 * the time of the last clock step.
 */
#include "server/DecisionScript.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint8_t StepKinds = 4;

TTemplateGameRuleMgr RulesFor(std::uint8_t Switches) {
    TTemplateGameRuleMgr Rules;
    auto& Bool = Rules.BoolRules();
    // Only bits 0 to 2 of the switches are read, so switch values 8 apart give the same rules.
    Bool[TTemplateGameRuleMgr::WinnerDeclaresFirst].Value = (Switches & 1) != 0;
    Bool[TTemplateGameRuleMgr::RobManyTimes].Value = (Switches & 2) != 0;
    Bool[TTemplateGameRuleMgr::TasksEnabled].Value = (Switches & 4) != 0;
    return Rules;
}

// Before the first game, or once the last result has been shown.
bool WaitsForPlayers(std::uint8_t State) {
    return State == TGameState::Idle || State == TGameState::WaitReady;
}

void Append(TDdzMessages& Out, TDdzMessages More) {
    Out.insert(Out.end(), std::make_move_iterator(More.begin()), std::make_move_iterator(More.end()));
}

} // namespace

void TDecisionScript::Send(std::int32_t Seat, std::span<const std::uint8_t> Message) {
    if (!IsValidSeat(Seat)) throw std::invalid_argument("a script step from a seat the table does not have");
    // The length travels in a single byte, so 255 is the longest message a step can carry.
    if (Message.size() > 255) throw std::length_error("a quest message too long for a script step");
    FBytes.push_back(static_cast<std::uint8_t>(Seat));
    FBytes.push_back(static_cast<std::uint8_t>(Message.size()));
    FBytes.insert(FBytes.end(), Message.begin(), Message.end());
}

void TDecisionScript::Clock() {
    FBytes.push_back(TScriptStep::ClockSeat);
}

std::optional<TScriptStep> TScriptSteps::Next() {
    if (FRest.empty()) return std::nullopt;
    TScriptStep Step;
    // Any head byte is a step: head 7 gives 7 % 4 = 3, the clock; head 5 gives seat 1.
    Step.Seat = FRest[0] % StepKinds;
    FRest = FRest.subspan(1);
    if (Step.Seat == TScriptStep::ClockSeat) return Step;
    // The empty test comes first so that size() - 1 cannot wrap. With [2, x] left, 1 < 2 and the
    // script ends.
    if (FRest.empty() || FRest.size() - 1 < FRest[0]) return std::nullopt;
    Step.Message = FRest.subspan(1, FRest[0]);
    FRest = FRest.subspan(1 + FRest[0]);
    return Step;
}

// FRules is declared before FTable, so the rules exist when the table is built on them.
TScriptedTable::TScriptedTable(std::uint8_t Switches) : FRules(RulesFor(Switches)), FTable(FRules, Seed) {}

TDdzMessages TScriptedTable::Start() {
    // Two clock steps, the first finding the table waiting and readying the seats, the second
    // ending the dealing.
    TDdzMessages Out = Clock();
    Append(Out, Clock());
    return Out;
}

TDdzMessages TScriptedTable::Send(std::int32_t Seat, std::span<const std::uint8_t> Message) {
    return FTable.Receive(Seat, Message, FNow);
}

TDdzMessages TScriptedTable::Clock() {
    // std::max keeps time from moving back when the deadline has already passed; without a
    // countdown, time stays.
    if (FTable.ClockRunning()) FNow = std::max(FNow, FTable.Deadline());
    TDdzMessages Out = FTable.Tick(FNow);
    // Readying follows the tick, so a tick that ends the result display readies the seats at once.
    if (WaitsForPlayers(FTable.GameState()))
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            Append(Out, FTable.Ready(Seat, FNow));
    return Out;
}
