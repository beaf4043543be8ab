/*
 * Produces random deals and plays to beat for the property tests. A hand is a prefix of a shuffled
 * full deck, sorted descending. A trick comes from pressing the hint a random number of times
 * against the lowest play of a random shape, so it is always legal and of a rank some hand could
 * hold.
 */
#include "cards/RandomTable.h"

#include "cards/CardNotation.h"
#include "cards/TemplateHintCycle.h"

#include <algorithm>
#include <array>

namespace {

// The lowest play of every shape.
constexpr std::array<const char*, 18> LowestPlays = {
    "3",           "33",          "333",           "333 4",    "333 44",      "3333",
    "34567",       "345678",      "3456789TJ",     "33 44 55", "33 44 55 66", "333 444",
    "333 444 555", "333 444 5 6", "333 444 55 66", "3333 4 5", "3333 44 55",  "333 444 555 6 7 8",
};

} // namespace

// Count is clamped to the deck size, so asking for more than 54 returns the whole deck.
TGameCardAry TRandomTable::Hand(std::size_t Count) {
    TGameCardAry Deck = FullDeck();
    std::shuffle(Deck.begin(), Deck.end(), FRandom);
    Deck.resize(std::min(Count, Deck.size()));
    FLogic.SortCards(Deck);
    return Deck;
}

TCardTypeInfo TRandomTable::Trick() {
    for (;;) {
        // Starting from the lowest play of the shape lets the hint climb through that shape's
        // ranks.
        const TCardTypeInfo Lowest = FLogic.AnalyseCards(Cards(LowestPlays[Below(LowestPlays.size())]));
        const TGameCardAry Dealt = Hand(20);
        TTemplateHintCycle Cycle(FLogic);
        TGameCardAry Proposal;
        const unsigned Presses = 1 + Below(4);
        // The loop stops at the first pass, which also clears Proposal.
        for (unsigned I = 0; I < Presses && Cycle.Next(Lowest, Dealt, Proposal); ++I) {
        }
        // When the hand could not beat the shape, or a press passed, the attempt is retried with a
        // new shape and deal.
        if (!Proposal.empty()) return Cycle.HintRecord();
    }
}
