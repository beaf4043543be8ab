// How good a hand is for the one who holds it: it is split into plays (the rocket and bombs kept whole,
// then the sequences and airplanes that serve best, then triples taking the low single cards and pairs as
// attachments, pairs, single cards), and valued as the strength of those plays less a cost for each play
// it takes to get rid of them. A higher score is a better hand; removing one of its plays and keeping the
// rest intact raises the score, breaking combinations lowers it.
#pragma once

#include "bots/DdzMoveGenerator.h"

struct TDdzHandValue {
    int Plays = 0; // plays needed to get rid of the hand, a bomb or the rocket counting as one
    int Score = 0;
};

class TDdzHandAssessor {
public:
    static constexpr int PlayCost = 7;

    TDdzHandValue Assess(const TDdzRankCounts& Counts) const;
    // The strength of a play on its own, from the rank of its key card and its shape.
    static int PlayStrength(const TCardTypeInfo& Type);
};
