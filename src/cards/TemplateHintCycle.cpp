#include "cards/TemplateHintCycle.h"

#include "cards/TemplateGameLogicProc.h"

TTemplateHintCycle::TTemplateHintCycle(const TTemplateGameLogicProc& Logic) : FLogic(Logic) {}

void TTemplateHintCycle::Reset() {
    FRestart = true;
    ClearCardType(FHintRecord);
}

bool TTemplateHintCycle::Next(const TCardTypeInfo& TrickType, std::span<const TGameCard> Hand,
                              TGameCardAry& Cards) {
    // The previous proposal stands in for the play to beat, so the search continues after it.
    if (!FRestart && Propose(TrickType, Hand, Cards)) return true;
    // First press, or the candidates ran out: start from the first candidate against the play itself.
    FRestart = true;
    FHintRecord = TrickType;
    if (!Propose(TrickType, Hand, Cards)) return false;
    FRestart = false;
    return true;
}

bool TTemplateHintCycle::Propose(const TCardTypeInfo& TrickType, std::span<const TGameCard> Hand,
                                 TGameCardAry& Cards) {
    TCardTypeInfo Found;
    FLogic.FindBeatingPlay(FHintRecord, Hand, FRestart, TrickType.KeyCard, Found, Cards);
    if (!FLogic.IsValidType(Found)) {
        Cards.clear();
        return false;
    }
    FHintRecord = Found;
    return true;
}
