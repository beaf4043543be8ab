/*
 * Small helpers on cards, seats and play descriptions.
 */
#include "cards/TemplateCardGlobalST.h"

#include <algorithm>

void CopyCards(std::span<const TGameCard> Source, TGameCardAry& Dest) {
    Dest = TGameCardAry(Source.begin(), Source.end()); // the source may be a view of Dest itself
}

bool IsValidSeat(std::int32_t Seat) {
    return Seat >= 0 && Seat <= 2;
}

std::int32_t ViewPosition(std::int32_t Seat, std::int32_t LocalSeat) {
    // Adding 3 keeps the operand non-negative before %. Example: seat 0 seen from local seat 2 is
    // (0 - 2 + 3) % 3 = 1.
    return (Seat - LocalSeat + 3) % 3;
}

bool AllCardBacks(std::span<const TGameCard> Cards) {
    return std::all_of(Cards.begin(), Cards.end(), [](TGameCard Card) { return CardSuit(Card) == csBack; });
}

void ClearCardType(TCardTypeInfo& Info) {
    // All zero means no play.
    Info = TCardTypeInfo{};
}
