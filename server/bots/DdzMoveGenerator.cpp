#include "bots/DdzMoveGenerator.h"

#include <algorithm>

namespace {

constexpr int MinStraight = 5;
constexpr int MinPairStraight = 3;
constexpr int MinAirplane = 2;
constexpr int MaxAirplane = 5; // twenty cards hold at most five triples with their wings

// One generation: the hand by rank, the multiset being built and the plays found.
class TMoveSearch {
public:
    TMoveSearch(const TTemplateGameLogicProc& Logic, std::span<const TGameCard> Hand,
                const TCardTypeInfo& Trick, TDdzMoveAry& Out)
        : FLogic(Logic), FTrick(Trick), FOut(Out) {
        for (TGameCard Card : Hand) {
            const int Rank = CardRank(Card);
            if (Logic.IsValidCard(Card) && FCounts[Rank] < 4) FByRank[Rank][FCounts[Rank]++] = Card;
        }
        for (auto& Cards : FByRank) // highest suit first within a rank, whatever the order of the hand
            std::sort(Cards.begin(), Cards.end(), std::greater<TGameCard>());
    }

    void Run() {
        if (!FLogic.IsValidType(FTrick)) {
            Groups(1);
            Groups(2);
            Groups(3);
            TriplesWith(1);
            TriplesWith(2);
            Sequences(1, MinStraight, RankAce);
            Sequences(2, MinPairStraight, RankAce);
            Sequences(3, MinAirplane, RankAce);
            for (int K = MinAirplane; K <= MaxAirplane; ++K) {
                Airplanes(K, 1);
                Airplanes(K, 2);
            }
            FoursWith(1);
            FoursWith(2);
        } else {
            SameShape(FTrick);
        }
        Bombs();
    }

private:
    // Only the candidates of the trick's own shape can beat it, besides bombs and the rocket.
    void SameShape(const TCardTypeInfo& Trick) {
        const int Length = Trick.GroupCount;
        switch (Trick.GroupSize) {
        case 1:
        case 2:
            if (Length == 1)
                Groups(Trick.GroupSize);
            else
                Sequences(Trick.GroupSize, Length, Length);
            break;
        case 3:
            if (Trick.AttachCount == 0 && Length == 1)
                Groups(3);
            else if (Trick.AttachCount == 0)
                Sequences(3, Length, Length);
            else if (Length == 1)
                TriplesWith(Trick.AttachSize);
            else
                Airplanes(Length, Trick.AttachSize);
            break;
        case 4:
            if (Trick.AttachCount > 0) FoursWith(Trick.AttachSize);
            break;
        default:
            break;
        }
    }

    // Single cards, pairs or triples of one rank.
    void Groups(int Size) {
        for (int Rank = RankLowest; Rank <= RankBigJoker; ++Rank)
            if (FCounts[Rank] >= Size) {
                FPick[Rank] = std::uint8_t(Size);
                Emit(false);
                FPick[Rank] = 0;
            }
    }

    void Bombs() {
        Groups(4);
        if (FCounts[RankSmallJoker] && FCounts[RankBigJoker]) {
            FPick[RankSmallJoker] = FPick[RankBigJoker] = 1;
            Emit(false);
            FPick[RankSmallJoker] = FPick[RankBigJoker] = 0;
        }
    }

    // Sequences of groups of Width cards, MinLength to MaxLength groups long, none above the ace.
    void Sequences(int Width, int MinLength, int MaxLength) {
        for (int Start = RankLowest; Start + MinLength - 1 <= RankAce; ++Start) {
            int Length = 0;
            for (int Rank = Start; Rank <= RankAce && Length < MaxLength && FCounts[Rank] >= Width; ++Rank) {
                FPick[Rank] = std::uint8_t(Width);
                if (++Length >= MinLength) Emit(Width == 3);
            }
            std::fill(FPick.begin() + Start, FPick.begin() + Start + Length, 0);
        }
    }

    // A triple with one attached group of AttachSize cards.
    void TriplesWith(int AttachSize) {
        for (int Rank = RankLowest; Rank <= RankTwo; ++Rank)
            if (FCounts[Rank] >= 3) {
                FPick[Rank] = 3;
                Attach(RankLowest, 1, AttachSize, false);
                FPick[Rank] = 0;
            }
    }

    // K consecutive triples with K wings of AttachSize cards each.
    void Airplanes(int K, int AttachSize) {
        for (int Start = RankLowest; Start + K - 1 <= RankAce; ++Start) {
            const int End = Start + K;
            if (!std::all_of(FCounts.begin() + Start, FCounts.begin() + End,
                             [](int Count) { return Count >= 3; }))
                continue;
            std::fill(FPick.begin() + Start, FPick.begin() + End, 3);
            Attach(RankLowest, K, AttachSize, true);
            std::fill(FPick.begin() + Start, FPick.begin() + End, 0);
        }
    }

    // Four of a kind with two single cards (any two, a pair too) or two pairs.
    void FoursWith(int AttachSize) {
        for (int Rank = RankLowest; Rank <= RankTwo; ++Rank)
            if (FCounts[Rank] == 4) {
                FPick[Rank] = 4;
                Attach(RankLowest, 2, AttachSize, false);
                FPick[Rank] = 0;
            }
    }

    // Adds Remaining attachments from the ranks From and up that the body does not use: single cards as any
    // multiset, pairs of distinct ranks. Emits every completed candidate.
    void Attach(int From, int Remaining, int AttachSize, bool Unique) {
        if (Remaining == 0) {
            Emit(Unique);
            return;
        }
        for (int Rank = From; Rank <= RankBigJoker; ++Rank) {
            if (FPick[Rank] != 0) continue;
            if (AttachSize == 2) {
                if (FCounts[Rank] < 2) continue;
                FPick[Rank] = 2;
                Attach(Rank + 1, Remaining - 1, AttachSize, Unique);
            } else {
                for (int Count = 1; Count <= std::min<int>(FCounts[Rank], Remaining); ++Count) {
                    FPick[Rank] = std::uint8_t(Count);
                    Attach(Rank + 1, Remaining - Count, AttachSize, Unique);
                }
            }
            FPick[Rank] = 0;
        }
    }

    // The candidate in FPick, kept when the rules accept it as a play that beats the trick. Unique: the
    // same multiset may have been built before from another body (airplanes whose wings form a triple).
    void Emit(bool Unique) {
        if (Unique) {
            std::uint64_t Key = 0;
            for (int Rank = RankLowest; Rank <= RankBigJoker; ++Rank)
                Key |= std::uint64_t(FPick[Rank]) << 3 * (Rank - RankLowest);
            if (std::find(FSeen.begin(), FSeen.end(), Key) != FSeen.end()) return;
            FSeen.push_back(Key);
        }
        TDdzMove Move;
        for (int Rank = RankBigJoker; Rank >= RankLowest; --Rank)
            Move.Cards.insert(Move.Cards.end(), FByRank[Rank].begin(), FByRank[Rank].begin() + FPick[Rank]);
        Move.Type = FLogic.AnalyseCards(Move.Cards);
        if (FLogic.IsValidType(Move.Type) && FLogic.CanBeat(Move.Type, FTrick))
            FOut.push_back(std::move(Move));
    }

    const TTemplateGameLogicProc& FLogic;
    const TCardTypeInfo& FTrick;
    TDdzMoveAry& FOut;
    std::array<std::array<TGameCard, 4>, RankBigJoker + 1> FByRank{};
    TDdzRankCounts FCounts{};
    TDdzRankCounts FPick{};
    std::vector<std::uint64_t> FSeen;
};

} // namespace

TDdzMoveAry TDdzMoveGenerator::Generate(std::span<const TGameCard> Hand, const TCardTypeInfo& Trick) const {
    TDdzMoveAry Moves;
    TMoveSearch(FLogic, Hand, Trick, Moves).Run();
    return Moves;
}

TDdzRankCounts TDdzMoveGenerator::CountRanks(std::span<const TGameCard> Cards) {
    TDdzRankCounts Counts{};
    for (TGameCard Card : Cards)
        if (CardRank(Card) <= RankBigJoker) ++Counts[CardRank(Card)];
    return Counts;
}
