/*
 * Runs one search of a descending hand for a play that beats FLast, keeping the hand's scans, the
 * chosen attachments and the proposed cards as working state for that run only. With nothing to
 * follow it leads the lowest card; otherwise it tries the same shape (a single group or a
 * sequence, plus attachments), then bombs and then the rocket. Candidates are tried from the
 * lowest up. With Restart off, FLast is the previous proposal, so the next run resumes after it
 * and repeated runs step through the candidates.
 */
#include "cards/TemplatePlaySearch.h"

#include "cards/TemplateGameLogicProc.h"

#include <algorithm>

TTemplatePlaySearch::TTemplatePlaySearch(const TTemplateGameLogicProc& Logic, const TCardTypeInfo& Last,
                                         std::span<const TGameCard> Hand, bool Restart, TGameCard RefCard)
    : FLogic(Logic), FLast(Last), FHand(Hand), FRestart(Restart), FRefRank(CardRank(RefCard)) {}

void TTemplatePlaySearch::Run(TCardTypeInfo& Out, TGameCardAry& OutCards) {
    // Out and OutCards are written only now, so they may be the caller's own Last or hand.
    const bool Found = Search();
    // Every search path appends cards only after it has succeeded, so a failed search moves out an
    // empty FCards.
    Out = Found ? FFound : TCardTypeInfo{};
    OutCards = std::move(FCards);
    // Main cards are appended before attachments: a triple of rank 5 with a single of rank 11 is
    // appended as 5, 5, 5, 11 and sorted to 11, 5, 5, 5.
    FLogic.SortCards(OutCards);
}

bool TTemplatePlaySearch::Search() {
    // Nothing tops the rocket; with Restart off, this is also where a run that follows a rocket
    // proposal finds nothing.
    if (FHand.empty() || FLogic.IsRocket(FLast)) return false;
    if (!FLogic.IsValidType(FLast)) {
        // Nothing to follow: lead the lowest card.
        FFound = TCardTypeInfo{1, 1, 0, 0, FHand.back()};
        TakeCards(std::int32_t(FHand.size() - 1), 1);
        return true;
    }
    FLogic.ScanCards(FHand, FScan);
    FLogic.CopyScan(FScan, FSortedScan);
    FLogic.SortScan(FSortedScan);
    // When FLast is a bomb, whether on the table or as the previous proposal, only a higher bomb
    // or the rocket may follow; any other play is first matched by shape, then by a bomb above
    // rank 0.
    return FLogic.IsBomb(FLast) ? BombSearch(CardRank(FLast.KeyCard)) : SameTypeSearch() || BombSearch(0);
}

bool TTemplatePlaySearch::SameTypeSearch() {
    if (int(FHand.size()) < FLogic.CardCountOfType(FLast)) return false;
    const bool SingleGroup = FLast.GroupCount == 1 && FLast.GroupSize <= 4;
    if (!(SingleGroup ? GroupSearch(FLast.GroupSize) : SequenceSearch())) return false;
    FFound.GroupCount = FLast.GroupCount;
    FFound.GroupSize = FLast.GroupSize;
    FFound.AttachCount = FLast.AttachCount;
    FFound.AttachSize = FLast.AttachSize;
    return true;
}

bool TTemplatePlaySearch::GroupSearch(int Size) {
    // From the end of the sorted scan upward: exact groups from the lowest rank, then larger groups split.
    int Start = int(FSortedScan.size()) - 1;
    if (!FRestart) {
        // Continue just after the previous proposal's group.
        const int LastRank = CardRank(FLast.KeyCard);
        const auto Previous =
            std::find_if(FSortedScan.begin(), FSortedScan.end(),
                         [&](const TCardScanItem& Item) { return CardRank(Item.Card) == LastRank; });
        if (Previous == FSortedScan.end()) return false;
        Start = int(Previous - FSortedScan.begin()) - 1;
    }
    for (int I = Start; I >= 0; --I) {
        const TCardScanItem& Candidate = FSortedScan[I];
        // Example: sorted scan 13×3, 9×2, 5×2, 14×1, 7×1, a pair wanted, FRefRank 4. The singles 7
        // and 14 are skipped and 5 is proposed; the next run resumes at 9, then splits the 13s.
        if (CardRank(Candidate.Card) <= FRefRank || Candidate.Count < Size) continue;
        if (!AttachmentSearch(CardRank(Candidate.Card))) return false;
        FFound.KeyCard = Candidate.Card;
        TakeCards(Candidate.Position, Size);
        TakeAttachments();
        return true;
    }
    return false;
}

bool TTemplatePlaySearch::SequenceSearch() {
    const int Length = FLast.GroupCount, Size = FLast.GroupSize;
    const int LastTop = CardRank(FLast.KeyCard);
    if (Length <= 1 || LastTop >= RankAce) return false; // nothing tops a sequence that ends at the ace
    const int Low = LastTop - Length + 1;
    // Upward through the hand for the lowest run that lies wholly above the last sequence's lowest rank.
    int Run = 0, Previous = 0, Top = -1;
    for (int I = int(FScan.size()) - 1; I >= 0; --I) {
        const int X = CardRank(FScan[I].Card);
        if (X > Low && FScan[I].Count >= Size) {
            // Example: last top 7 and Length 5, so Low is 3. With RankTwo at 13 or more, ranks 4,
            // 5, 6, 8, 9, 10, 11, 12 give Run 1, 2, 3, 1, 2, 3, 4, 5, so 12 down to 8 is proposed.
            Run = Previous == 0 ? 1 : X - Previous == 1 ? Run + 1 : 1;
        } else {
            Run = 0;
        }
        if (Run <= 1 && RankTwo - X < Length) return false; // a run starting here would pass the ace
        if (Run >= Length) {
            Top = I;
            break;
        }
        Previous = X;
    }
    if (Top < 0 || !AttachmentSearch(CardRank(FScan[Top].Card))) return false;
    FFound.KeyCard = FScan[Top].Card;
    // Top holds the run's highest rank and FScan is highest first, so Top to Top + Length - 1 are
    // its consecutive ranks.
    for (int I = Top; I < Top + Length; ++I)
        TakeCards(FScan[I].Position, Size);
    TakeAttachments();
    return true;
}

bool TTemplatePlaySearch::AttachmentSearch(int TopRank) {
    FAttachments.clear();
    const int Need = FLast.AttachCount * FLast.AttachSize;
    if (Need < 1) return true;
    if (int(FSortedScan.size()) <= FLast.AttachCount) return false;
    const int LowestMainRank = TopRank - FLast.GroupCount + 1;
    int Taken = 0;
    // Lowest singles first, then cards broken from pairs, triples and fours; never from the main groups.
    for (int I = int(FSortedScan.size()) - 1; I >= 0; --I) {
        const TCardScanItem& Item = FSortedScan[I];
        const int Rank = CardRank(Item.Card);
        if (Rank >= LowestMainRank && Rank <= TopRank) continue;
        int Count = 0;
        if (FLast.AttachSize == 1) {
            // Single attachments take at most three cards of one rank, so a four is never given up
            // whole. Pair attachments take exactly two cards from any rank holding two or more.
            // Any other AttachSize takes nothing, and the search fails.
            Count = std::min({Item.Count, Need - Taken, 3});
        } else if (FLast.AttachSize == 2 && Item.Count >= 2) {
            Count = 2;
        }
        if (Count > 0) {
            FAttachments.push_back(TTakeCardItem{I, Count});
            Taken += Count;
        }
        if (Taken == Need) return true;
    }
    return false;
}

bool TTemplatePlaySearch::BombSearch(int MinRank) {
    if (FHand.size() >= 4) {
        for (int I = int(FScan.size()) - 1; I >= 0; --I) {
            if (FScan[I].Count != 4 || CardRank(FScan[I].Card) <= MinRank) continue;
            FFound.KeyCard = FScan[I].Card;
            TakeCards(FScan[I].Position, 4);
            FFound.GroupCount = 1;
            FFound.GroupSize = 4;
            return true;
        }
    }
    // The rocket comes after every bomb.
    if (FScan.size() < 2 || CardRank(FScan[0].Card) != RankBigJoker ||
        CardRank(FScan[1].Card) != RankSmallJoker)
        return false;
    // Jokers are the highest ranks, so in a descending hand they are FScan's first two runs and
    // the hand's first two cards.
    FFound.KeyCard = BigJoker;
    TakeCards(0, 2);
    FFound.GroupCount = 1;
    FFound.GroupSize = 4;
    return true;
}

void TTemplatePlaySearch::TakeCards(std::int32_t Position, int Count) {
    const auto From = FHand.begin() + Position;
    FCards.insert(FCards.end(), From, From + Count);
}

void TTemplatePlaySearch::TakeAttachments() {
    for (const TTakeCardItem& Item : FAttachments)
        TakeCards(FSortedScan[Item.ScanIndex].Position, Item.Count);
}
