// One search of a hand for a play that beats the last play: groups of one rank, sequences, their
// attachments, then bombs and the rocket, each tried in a fixed candidate order so that repeated searches
// (the hint cycle) walk through every candidate in turn.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <cstdint>
#include <span>
#include <vector>

class TTemplateGameLogicProc;

// An attachment chosen by the search: Count cards of one group of the count-sorted scan.
struct TTakeCardItem {
    std::int32_t ScanIndex = 0;
    std::int32_t Count = 0;
};
using TTakeCardItemAry = std::vector<TTakeCardItem>;

class TTemplatePlaySearch {
public:
    // Last is the play to beat, or the previous proposal when Restart is off; RefCard is the key card of
    // the play on the table.
    TTemplatePlaySearch(const TTemplateGameLogicProc& Logic, const TCardTypeInfo& Last,
                        std::span<const TGameCard> Hand, bool Restart, TGameCard RefCard);

    // The proposal, sorted descending; Out cleared and OutCards empty when there is none.
    void Run(TCardTypeInfo& Out, TGameCardAry& OutCards);

private:
    bool Search();
    bool SameTypeSearch();
    bool GroupSearch(int Size);
    bool SequenceSearch();
    bool AttachmentSearch(int TopRank);
    bool BombSearch(int MinRank);
    // Appends Count cards of the hand from Position to the proposal.
    void TakeCards(std::int32_t Position, int Count);
    void TakeAttachments();

    const TTemplateGameLogicProc& FLogic;
    const TCardTypeInfo FLast;
    const std::span<const TGameCard> FHand;
    const bool FRestart;
    const int FRefRank;
    TCardScanItemAry FScan;       // runs of the hand in hand order, highest rank first
    TCardScanItemAry FSortedScan; // largest runs first, then highest card; read from the end: lowest first
    TTakeCardItemAry FAttachments;
    TCardTypeInfo FFound;
    TGameCardAry FCards;
};
