// Cards written as text, one letter a rank: 3-9, T (ten), J, Q, K, A, 2, x (small joker), X (big joker).
// Suits are not written: a play is told by its ranks. The lobby writes plays this way, and the tests read
// the same letters back.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <span>
#include <string>
#include <string_view>

// The letters of the ranks from the 3 (RankLowest) to the big joker.
constexpr std::string_view RankLetters = "3456789TJQKA2xX";

// The letter of a card's rank; '?' for a card back or a rank that does not exist.
char RankLetter(TGameCard Card);
// The ranks of the cards in array order, "2JJT".
std::string RanksText(std::span<const TGameCard> Cards);
// The cards from low to high, "3445".
std::string AscendingRanksText(std::span<const TGameCard> Cards);
// A play as a player reads it: the main groups from low to high, then '+' and the attached cards from low
// to high ("333444+57", "3333+55", "34567", "xX"). Cards that do not form the play Type describes are
// written from low to high.
std::string PlayText(std::span<const TGameCard> Cards, const TCardTypeInfo& Type);
// "rocket" or "bomb" for the plays that double the game; "" for the others.
std::string_view PlayKindName(const TCardTypeInfo& Type);
