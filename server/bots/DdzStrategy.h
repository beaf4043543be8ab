// The choices of a computer player: the bid, robbing the landlord and showing the cards by the strength
// of the hand, and the play. Leading, it sheds the hand in few plays, low combinations first, keeping the
// rocket and bombs; following, it beats with the play that leaves the best hand, breaks bombs and
// combinations only when it must, bombs when an opponent is about to go out or when the bomb wins, and
// lets its partner's plays through (raising a low one at no cost when the landlord plays next). It goes out
// at once when it can, and keeps an opponent with one or two cards from following cheaply. From the cards not
// yet seen it knows which plays nobody can beat, and plays those first when one play is left after them. Ties
// are broken by a seeded generator, so a seed gives the same choices.
#pragma once

#include "bots/DdzHandAssessor.h"
#include "bots/DdzMoveGenerator.h"

#include <array>
#include <cstdint>
#include <random>

// What a seat knows when it plays.
struct TDdzPlayView {
    std::int32_t Seat = 0;
    std::int32_t LordSeat = -1;
    std::array<std::int32_t, 3> CardCounts{}; // cards left in each seat's hand
    TGameCardAry Hand;                        // sorted descending
    TDdzRankCounts Unseen{};     // cards neither in the hand nor played: the others may hold them
    std::int32_t TrickSeat = -1; // who made the play to beat; the seat itself when leading
    TCardTypeInfo TrickType;     // cleared when leading
};

class TDdzStrategy {
public:
    explicit TDdzStrategy(std::uint32_t Seed);

    // 0 for no bid, otherwise MinScore ... 3.
    std::uint8_t Bid(const TGameCardAry& Hand, std::uint8_t MinScore) const;
    bool Rob(const TGameCardAry& Hand) const;
    // Whether the landlord (holding the bottom cards) shows its hand.
    bool Show(const TGameCardAry& Hand) const;
    // The cards to play, sorted descending; empty for a pass (never when leading).
    TGameCardAry Play(const TDdzPlayView& View);

    // Hand strength in points: high cards, bombs, and fewer plays to get rid of it.
    int HandPoints(const TGameCardAry& Hand) const;

private:
    struct TChoice {
        const TDdzMove* Move = nullptr;
        int Score = 0;
    };

    TGameCardAry Lead(const TDdzPlayView& View, const TDdzRankCounts& Counts, const TDdzMoveAry& Moves);
    TGameCardAry Follow(const TDdzPlayView& View, const TDdzRankCounts& Counts, const TDdzMoveAry& Moves);
    // The answer to the partner's play: a pass, or a play that costs nothing and keeps the landlord, who
    // plays next, from taking the trick cheaply.
    TGameCardAry TopUp(const TDdzPlayView& View, const TDdzRankCounts& Counts, const TDdzMoveAry& Moves);
    // The hand after the move, assessed.
    TDdzHandValue Rest(const TDdzRankCounts& Counts, const TDdzMove& Move) const;
    // Keeps the better of two candidates; equal scores are settled at random, each equally likely.
    void Consider(TChoice& Best, int& Ties, const TDdzMove& Move, int Score);

    TTemplateGameLogicProc FLogic;
    TDdzMoveGenerator FGenerator{FLogic};
    TDdzHandAssessor FAssessor;
    std::mt19937 FRandom;
};
