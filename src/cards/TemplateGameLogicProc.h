// The card rules: ordering, hand bookkeeping, recognising a set of cards as a play, comparing plays and
// searching a hand for a play that beats another. Holds no state; every operation is const and safe on any
// input (unsorted arrays, cards that are not valid, empty or full hands), though the results are only
// meaningful for arrays sorted in descending order.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <span>

class TTemplateGameLogicProc {
public:
    // > 0 when A is higher, 0 when equal, < 0 when lower: by rank, then by suit.
    int CompareCards(TGameCard A, TGameCard B) const;
    // Sorts descending, highest card first.
    void SortCards(TGameCardAry& Cards) const;
    // Merges the cards into the hand; both sorted descending, and so is the result.
    void AddCards(std::span<const TGameCard> Cards, TGameCardAry& Hand) const;
    // Takes the cards out of the hand; both sorted descending. False, with the hand unchanged, when one of
    // the cards is not in the hand.
    bool RemoveCards(std::span<const TGameCard> Cards, TGameCardAry& Hand) const;

    // The runs of equal rank of a sorted array, in array order.
    void ScanCards(std::span<const TGameCard> Cards, TCardScanItemAry& Scan) const;
    void CopyScan(const TCardScanItemAry& Source, TCardScanItemAry& Dest) const;
    // Largest runs first; among runs of equal length the highest card first.
    void SortScan(TCardScanItemAry& Scan) const;

    // The play the cards (sorted descending) form, or the cleared record when they form none.
    TCardTypeInfo AnalyseCards(std::span<const TGameCard> Cards) const;

    bool IsValidCard(TGameCard Card) const;
    bool IsValidType(const TCardTypeInfo& Info) const;
    // A bomb or the rocket: both have the shape of one four of a kind.
    bool IsBomb(const TCardTypeInfo& Info) const;
    bool IsRocket(const TCardTypeInfo& Info) const;
    bool SameShape(const TCardTypeInfo& A, const TCardTypeInfo& B) const;
    int CardCountOfType(const TCardTypeInfo& Info) const;

    // Whether the new play may follow the last one (a cleared last play means nothing to follow).
    bool CanBeat(const TCardTypeInfo& New, const TCardTypeInfo& Last) const;
    // Searches the hand (sorted descending) for a play that beats Last. With Restart the search offers the
    // first candidate; without it Last is the previous proposal and the search offers the one after it.
    // RefCard is the key card of the play actually on the table. Nothing found: Out cleared, OutCards empty.
    void FindBeatingPlay(const TCardTypeInfo& Last, std::span<const TGameCard> Hand, bool Restart,
                         TGameCard RefCard, TCardTypeInfo& Out, TGameCardAry& OutCards) const;
};
