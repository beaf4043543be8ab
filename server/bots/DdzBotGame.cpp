/*
 * Plays one three-seat game to its end. PlayOne first marks every seat ready, then loops: while
 * the table is dealing or showing the result it jumps the clock to the table's deadline and ticks,
 * and otherwise it asks each player for its decision and applies it. Deliver hands every resulting
 * message to the observer and to the players it is addressed to, and the loop counts decisions
 * made out of turn or refused.
 */
#include "bots/DdzBotGame.h"

#include <optional>

namespace {

// A game takes well under a hundred decisions; redeals after nobody bids add a few more.
constexpr int MaxSteps = 2000;

} // namespace

// Each seat gets its own seed, Seed * 3 + 1 to + 3; for seed 0 these are 1, 2 and 3.
TDdzBotGame::TDdzBotGame(const TTemplateGameRuleMgr& Rules, std::uint32_t Seed)
    : FRules(Rules),
      FTable(FRules, Seed), FPlayers{TDdzBotPlayer(0, Seed * 3 + 1), TDdzBotPlayer(1, Seed * 3 + 2),
                                     TDdzBotPlayer(2, Seed * 3 + 3)} {}

bool TDdzBotGame::PlayOne(const TObserver& Observer) {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Deliver(FTable.Ready(Seat, FNow), Observer);
    for (int Step = 0; Step < MaxSteps; ++Step) {
        const std::uint8_t State = FTable.GameState();
        if (State == TGameState::Dealing || State == TGameState::ShowResult) {
            FNow = FTable.Deadline();
            Deliver(FTable.Tick(FNow), Observer);
            // State was read before the tick, so the result tick's messages are delivered before
            // returning true.
            if (State == TGameState::ShowResult) return true;
            continue;
        }
        bool Decided = false;
        for (TDdzBotPlayer& Player : FPlayers) {
            const std::optional<TDdzQuest> Quest = Player.Decide();
            if (!Quest) continue;
            Decided = true;
            if (Player.Seat() != FTable.CurrentSeat()) ++FOutOfTurn;
            // Each answer is delivered at once, so players later in this pass already see its
            // effects.
            const TDdzMessages Answer = FTable.Apply(Player.Seat(), *Quest, FNow);
            if (Answer.empty()) ++FRefused;
            Deliver(Answer, Observer);
        }
        if (!Decided) return false; // nobody owes a decision: the players lost track of the game
    }
    return false;
}

void TDdzBotGame::Deliver(const TDdzMessages& Messages, const TObserver& Observer) {
    for (const TDdzMessage& Message : Messages) {
        if (Observer) Observer(Message);
        for (TDdzBotPlayer& Player : FPlayers)
            if (Message.Seat == TDdzMessage::AllSeats || Message.Seat == Player.Seat())
                Player.Observe(Message.Packet);
    }
}
