// Every legal play of a hand: against a play to beat, or when leading. Candidates are built by shape
// (singles, pairs, triples with their attachments, sequences, airplanes, four with two, bombs, the rocket)
// as multisets of ranks, since suits do not matter to the rules, and each one is then checked by the card
// rules exactly as the table checks a play. The concrete cards are taken from the hand, highest suit first.
#pragma once

#include "cards/TemplateGameLogicProc.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// How many cards of each rank (indexed by rank, 3 ... 17) a set of cards holds.
using TDdzRankCounts = std::array<std::uint8_t, RankBigJoker + 1>;

struct TDdzMove {
    TGameCardAry Cards; // sorted descending
    TCardTypeInfo Type;
};
using TDdzMoveAry = std::vector<TDdzMove>;

class TDdzMoveGenerator {
public:
    explicit TDdzMoveGenerator(const TTemplateGameLogicProc& Logic) : FLogic(Logic) {}

    // Every play of Hand that beats Trick (cleared when leading: every valid play), one per distinct
    // multiset of ranks. Cards that are not valid cards are ignored.
    TDdzMoveAry Generate(std::span<const TGameCard> Hand, const TCardTypeInfo& Trick) const;

    static TDdzRankCounts CountRanks(std::span<const TGameCard> Cards);

private:
    const TTemplateGameLogicProc& FLogic;
};
