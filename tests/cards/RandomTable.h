// Random deals and random plays to beat, for the property tests and the benchmarks.
#pragma once

#include "cards/TemplateCardGlobalST.h"
#include "cards/TemplateGameLogicProc.h"

#include <random>

class TRandomTable {
public:
    explicit TRandomTable(unsigned Seed) : FRandom(Seed) {}

    // Count cards of a freshly shuffled deck, sorted descending.
    TGameCardAry Hand(std::size_t Count);
    // A legal play of a random shape and rank: a few hint presses of a random hand against the lowest play
    // of that shape.
    TCardTypeInfo Trick();
    unsigned Below(unsigned Limit) { return FRandom() % Limit; }

private:
    TTemplateGameLogicProc FLogic;
    std::mt19937 FRandom;
};
