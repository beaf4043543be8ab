#include "bots/DdzHandAssessor.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int MiddleRank = 10;                 // plays keyed below the ten count against the hand
constexpr int BombStrength = 10;               // a bomb is worth more than any single play
constexpr int RocketStrength = 14;             // and the rocket more than any bomb
constexpr int MaxNodes = 160;                  // bounds the search of sequences for unusual hands
constexpr int HighestAttachment = RankAce - 1; // aces, twos and jokers are not thrown away as attachments

struct TSequenceKind {
    int Width;
    int MinLength;
    int Bonus; // longer shapes are seldom beaten
};
constexpr TSequenceKind SequenceKinds[] = {{3, 2, 3}, {2, 3, 1}, {1, 5, 0}};

// Searches the splits of a hand (bombs and rocket taken out) into sequences, choosing them in a fixed order
// so that no split is tried twice, and values what is left as groups of one rank.
class TSplitSearch {
public:
    explicit TSplitSearch(TDdzRankCounts Counts) : FCounts(Counts) {}

    TDdzHandValue Best() {
        Search(0, RankLowest, 0, 0, 0);
        return FBest;
    }

private:
    void Search(int Kind, int From, int Plays, int Strength, int Slots) {
        const TDdzHandValue Rest = ValueOfGroups(Plays, Strength, Slots);
        if (Rest.Score > FBest.Score) FBest = Rest;
        for (int K = Kind; K < int(std::size(SequenceKinds)); ++K) {
            const TSequenceKind& Seq = SequenceKinds[K];
            for (int Start = K == Kind ? From : RankLowest; Start + Seq.MinLength - 1 <= RankAce; ++Start) {
                int End = Start;
                while (End <= RankAce && FCounts[End] >= Seq.Width)
                    FCounts[End++] -= std::uint8_t(Seq.Width);
                for (int Last = End - 1; Last >= Start; --Last) {
                    const int Length = Last - Start + 1;
                    if (Length >= Seq.MinLength && ++FNodes < MaxNodes) {
                        const int Gained = Last - MiddleRank + Seq.Bonus + Length / 4;
                        const int NewSlots = Slots + (Seq.Width == 3 ? Length : 0);
                        Search(K, Start, Plays + 1, Strength + Gained, NewSlots);
                    }
                    FCounts[Last] += std::uint8_t(Seq.Width);
                }
            }
        }
    }

    // The rest as triples, pairs and single cards; each triple (and each triple of an airplane) takes the
    // lowest single card or pair as its attachment.
    TDdzHandValue ValueOfGroups(int Plays, int Strength, int Slots) const {
        for (int Rank = RankLowest; Rank <= RankBigJoker; ++Rank)
            if (FCounts[Rank] == 3) {
                ++Plays;
                ++Slots;
                Strength += Rank - MiddleRank;
            }
        for (int Rank = RankLowest; Rank <= RankBigJoker; ++Rank) {
            const int Count = FCounts[Rank];
            if (Count == 0 || Count >= 3) continue;
            if (Slots > 0 && Rank <= HighestAttachment) {
                --Slots; // goes along with a triple: no play and no strength of its own
                continue;
            }
            ++Plays;
            Strength += Rank - MiddleRank;
        }
        return TDdzHandValue{Plays, Strength - TDdzHandAssessor::PlayCost * Plays};
    }

    TDdzRankCounts FCounts;
    TDdzHandValue FBest{0, std::numeric_limits<int>::min()};
    int FNodes = 0;
};

} // namespace

TDdzHandValue TDdzHandAssessor::Assess(const TDdzRankCounts& Counts) const {
    TDdzRankCounts Rest = Counts;
    int Plays = 0, Strength = 0;
    if (Rest[RankSmallJoker] && Rest[RankBigJoker]) {
        Rest[RankSmallJoker] = Rest[RankBigJoker] = 0;
        ++Plays;
        Strength += RocketStrength;
    }
    for (int Rank = RankLowest; Rank <= RankTwo; ++Rank)
        if (Rest[Rank] == 4) {
            Rest[Rank] = 0;
            ++Plays;
            Strength += BombStrength + (Rank - RankLowest) / 4;
        }
    TDdzHandValue Value = TSplitSearch(Rest).Best();
    Value.Plays += Plays;
    Value.Score += Strength - PlayCost * Plays;
    return Value;
}

int TDdzHandAssessor::PlayStrength(const TCardTypeInfo& Type) {
    if (Type.GroupSize == 4 && Type.AttachCount == 0)
        return CardRank(Type.KeyCard) == RankBigJoker ? RocketStrength : BombStrength;
    return CardRank(Type.KeyCard) - MiddleRank;
}
