// Cards written as text in tests and benchmarks, in the rank letters of cards/CardText.h: 3-9, T, J, Q, K,
// A, 2, x (small joker), X (big joker). A rank may be followed by its suit d, c, h or s; without one,
// repeats of a rank take diamonds, clubs, hearts and spades in turn. Spaces and '+' are ignored, so a play
// the lobby writes ("333+4") reads back. "33 44 55" is a pair straight.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

// The cards of the text, sorted descending.
TGameCardAry Cards(std::string_view Text);
// One card, "7h".
TGameCard Card(std::string_view Text);
// The ranks of the cards in array order, "2JJT".
std::string Ranks(std::span<const TGameCard> Cards);
// All 54 cards, highest first.
TGameCardAry FullDeck();
// Test failures show a play as {GroupCount,GroupSize,AttachCount,AttachSize} and the key card in hex.
void PrintTo(const TCardTypeInfo& Info, std::ostream* Out);
