// The input of the decisions target, and the table it drives: a script of the decisions the seats send to
// one table of the game rules, from its first deal on.
//   byte 0   the rule switches: bit 0 the winner declares first, bit 1 robbing more than once, bit 2 tasks
//   steps    [head][length][length bytes]  head % 4 = 0, 1, 2: that seat sends the bytes as a quest message
//            [head]                        head % 4 = 3: the clock (TScriptedTable::Clock)
// A step cut short ends the script.
#pragma once

#include "gamemodel/TemplateGameRuleMgr.h"
#include "rules/DdzMessage.h"
#include "rules/DdzTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TScriptStep {
    static constexpr std::int32_t ClockSeat = 3;
    std::int32_t Seat = ClockSeat;
    std::span<const std::uint8_t> Message;
};

// Writes a script.
class TDecisionScript {
public:
    explicit TDecisionScript(std::uint8_t Switches) : FBytes{Switches} {}
    // A seat other than 0, 1, 2 raises std::invalid_argument, a message longer than a step can carry
    // std::length_error.
    void Send(std::int32_t Seat, std::span<const std::uint8_t> Message);
    void Clock();
    const std::vector<std::uint8_t>& Bytes() const { return FBytes; }

private:
    std::vector<std::uint8_t> FBytes;
};

// Reads the steps that follow the rule switches.
class TScriptSteps {
public:
    explicit TScriptSteps(std::span<const std::uint8_t> Steps) : FRest(Steps) {}
    std::optional<TScriptStep> Next();

private:
    std::span<const std::uint8_t> FRest;
};

// One table with the rules the switches turn on and a fixed seed, so that a script replays the same game.
class TScriptedTable {
public:
    static constexpr std::uint32_t Seed = 20240607;

    explicit TScriptedTable(std::uint8_t Switches);
    TScriptedTable(const TScriptedTable&) = delete; // the table keeps a reference to the rules
    TScriptedTable& operator=(const TScriptedTable&) = delete;
    // The seats get ready and the dealing ends: the first bidder's turn.
    TDdzMessages Start();
    // A seat's quest message, through the table's own reading of it.
    TDdzMessages Send(std::int32_t Seat, std::span<const std::uint8_t> Message);
    // Time jumps to the end of the running countdown and the table ticks; a table that then waits for the
    // next game (the last result shown) gets all three seats ready.
    TDdzMessages Clock();

    const TDdzTable& Table() const { return FTable; }

private:
    TTemplateGameRuleMgr FRules;
    TDdzTable FTable;
    TDdzTable::TTime FNow = 0;
};
