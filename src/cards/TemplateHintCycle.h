// The hint button's cycle through every play of a hand that beats the play on the table: each call offers
// the next candidate, and after the last one the cycle starts over from the first. Used by the local hand
// and by the server's computer players.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <span>

class TTemplateGameLogicProc;

class TTemplateHintCycle {
public:
    explicit TTemplateHintCycle(const TTemplateGameLogicProc& Logic);

    // Starts the cycle over; called whenever a play is announced, since the play to beat has changed.
    void Reset();
    // The next proposal of the hand (sorted descending) against TrickType, the play to beat (cleared when
    // leading), as its cards sorted descending. False, with Cards empty, when the hand holds no play that
    // beats it: the caller passes. Cards must not be the hand itself.
    bool Next(const TCardTypeInfo& TrickType, std::span<const TGameCard> Hand, TGameCardAry& Cards);

    // Set until the first proposal of a cycle is made.
    bool Restart() const { return FRestart; }
    // The last proposal made (its description), the cleared record after a reset.
    const TCardTypeInfo& HintRecord() const { return FHintRecord; }

private:
    bool Propose(const TCardTypeInfo& TrickType, std::span<const TGameCard> Hand, TGameCardAry& Cards);

    const TTemplateGameLogicProc& FLogic;
    bool FRestart = true;
    TCardTypeInfo FHintRecord;
};
