// One table with a computer player at each seat: every message goes to the seat it is addressed to (or to
// all three), the players are asked for their decisions after every batch, and the clock is moved only
// past the dealing and the result display, so no turn ever runs out of time. Used to soak the game rules
// and the players and to measure them.
#pragma once

#include "bots/DdzBotPlayer.h"
#include "rules/DdzTable.h"

#include <array>
#include <cstdint>
#include <functional>

class TDdzBotGame {
public:
    using TObserver = std::function<void(const TDdzMessage&)>;

    TDdzBotGame(const TTemplateGameRuleMgr& Rules, std::uint32_t Seed);

    // Plays one game from the seats getting ready to the end of the result display. Each message is shown
    // to Observer (when given) before the players see it. False when the game does not end in a
    // reasonable number of steps.
    bool PlayOne(const TObserver& Observer = {});

    const TDdzTable& Table() const { return FTable; }
    // Decisions made by a seat whose turn it was not.
    int OutOfTurnDecisions() const { return FOutOfTurn; }
    // Decisions the table refused.
    int RefusedDecisions() const { return FRefused; }

private:
    void Deliver(const TDdzMessages& Messages, const TObserver& Observer);

    TTemplateGameRuleMgr FRules;
    TDdzTable FTable;
    std::array<TDdzBotPlayer, 3> FPlayers;
    TDdzTable::TTime FNow = 0;
    int FOutOfTurn = 0;
    int FRefused = 0;
};
