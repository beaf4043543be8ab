#include "cards/TemplateGameLogicProc.h"

#include "cards/TemplatePlaySearch.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

namespace {

// No play has more cards than this, so the scan of a play fits a fixed array.
constexpr std::size_t MaxPlayCards = 20;

int CardOrder(TGameCard A, TGameCard B) {
    if (CardRank(A) != CardRank(B)) return int(CardRank(A)) - int(CardRank(B));
    return int(CardSuit(A)) - int(CardSuit(B));
}

// Writes the runs of Cards into Items, which has room for one item per card; returns the number of runs.
std::size_t ScanRuns(std::span<const TGameCard> Cards, TCardScanItem* Items) {
    std::size_t Runs = 0;
    for (std::size_t I = 0; I < Cards.size(); ++I) {
        if (Runs > 0 && CardRank(Cards[I]) == CardRank(Items[Runs - 1].Card)) {
            ++Items[Runs - 1].Count;
        } else {
            Items[Runs++] = TCardScanItem{Cards[I], 1, std::int32_t(I)};
        }
    }
    return Runs;
}

// Larger count first, then the higher card: since a card's rank is its high byte, both orders are the
// order of one number.
std::uint64_t ScanOrderKey(const TCardScanItem& Item) {
    return std::uint64_t(std::uint32_t(Item.Count)) << 16 | Item.Card;
}

// Selection sort: on a tie the earliest item stays chosen.
void SortScanItems(std::span<TCardScanItem> Items) {
    for (std::size_t I = 0; I < Items.size(); ++I) {
        std::size_t Best = I;
        std::uint64_t BestKey = ScanOrderKey(Items[I]);
        for (std::size_t J = I + 1; J < Items.size(); ++J) {
            const std::uint64_t Key = ScanOrderKey(Items[J]);
            if (Key > BestKey) {
                Best = J;
                BestKey = Key;
            }
        }
        std::swap(Items[I], Items[Best]);
    }
}

// The count-sorted scan of a candidate play and the shape tests that work on it.
class TPlayShape {
public:
    TPlayShape(std::span<const TCardScanItem> Groups, int CardCount) : FGroups(Groups), FCards(CardCount) {}

    int Groups() const { return int(FGroups.size()); }
    int Rank(int I) const { return CardRank(FGroups[I].Card); }
    int Count(int I) const { return FGroups[I].Count; }
    int FirstCount() const { return FGroups.empty() ? 0 : Count(0); }

    // n / GroupSize groups of exactly GroupSize cards, at least MinGroups of them, ranks falling by one
    // from group to group and none above the ace.
    bool IsSequence(int GroupSize, int MinGroups) const {
        if (Groups() < MinGroups || Groups() != FCards / GroupSize) return false;
        for (int I = 0; I < Groups(); ++I)
            if (Count(I) != GroupSize) return false;
        return Consecutive(Groups());
    }

    // k = n / 4 triples of consecutive ranks up to the ace, anything else as the k wing cards.
    bool IsSingleWingAirplane() const {
        const int K = FCards / 4;
        if (FCards < 8 || FCards % 4 != 0 || Groups() < 3) return false;
        for (int I = 0; I < Groups(); ++I)
            if (Count(I) == 4) return false;
        // Upward through the triples (the scan read from its end), counting the run of consecutive ranks.
        int Run = 0, Previous = 0;
        for (int I = Groups() - 1; I >= 0; --I) {
            const int X = Rank(I);
            if (Count(I) == 3) {
                Run = Previous == 0 ? 1 : X - Previous == 1 ? Run + 1 : 1;
                if (Run <= 1 && RankTwo - X < K) return false; // a run starting here would pass the ace
            } else {
                Run = 0;
            }
            if (Run >= K) return true;
            Previous = X;
        }
        return false;
    }

    // k = n / 5 triples of consecutive ranks up to the ace, then exactly k pairs.
    bool IsPairWingAirplane() const {
        const int K = FCards / 5;
        if (FCards < 10 || FCards % 5 != 0 || Groups() < 3 || Groups() < K) return false;
        for (int I = 0; I + 1 < K; ++I)
            if (Count(I) != 3) return false;
        if (!Consecutive(K)) return false;
        for (int I = K; I < Groups(); ++I)
            if (Count(I) != 2) return false;
        return true;
    }

private:
    // The first Count groups fall by one rank from group to group, none of them above the ace.
    bool Consecutive(int Count) const {
        for (int I = 0; I + 1 < Count; ++I)
            if (Rank(I) > RankAce || Rank(I) - Rank(I + 1) != 1) return false;
        return true;
    }

    std::span<const TCardScanItem> FGroups;
    int FCards;
};

enum class TShapeTest {
    Always,
    Rocket,
    TripleWithPair,
    FourWithTwoPairs,
    Straight,
    PairStraight,
    TripleStraight,
    SingleWingAirplane,
    PairWingAirplane
};

struct TShapeRule {
    int CardCount;
    int FirstCount; // required count of the largest group; 0 for any
    TShapeTest Test;
    TCardTypeInfo Shape;
};

// Every play there is, by number of cards; within one number the first rule that holds decides.
constexpr TShapeRule ShapeRules[] = {
    {1, 0, TShapeTest::Always, {1, 1, 0, 0}},
    {2, 2, TShapeTest::Always, {1, 2, 0, 0}},
    {2, 0, TShapeTest::Rocket, {1, 4, 0, 0}},
    {3, 3, TShapeTest::Always, {1, 3, 0, 0}},
    {4, 3, TShapeTest::Always, {1, 3, 1, 1}},
    {4, 4, TShapeTest::Always, {1, 4, 0, 0}},
    {5, 3, TShapeTest::TripleWithPair, {1, 3, 1, 2}},
    {5, 0, TShapeTest::Straight, {5, 1, 0, 0}},
    {6, 1, TShapeTest::Straight, {6, 1, 0, 0}},
    {6, 2, TShapeTest::PairStraight, {3, 2, 0, 0}},
    {6, 3, TShapeTest::TripleStraight, {2, 3, 0, 0}},
    {6, 4, TShapeTest::Always, {1, 4, 2, 1}}, // the other two may be singles, a pair or both jokers
    {7, 0, TShapeTest::Straight, {7, 1, 0, 0}},
    {8, 1, TShapeTest::Straight, {8, 1, 0, 0}},
    {8, 2, TShapeTest::PairStraight, {4, 2, 0, 0}},
    {8, 3, TShapeTest::SingleWingAirplane, {2, 3, 2, 1}},
    {8, 4, TShapeTest::FourWithTwoPairs, {1, 4, 2, 2}},
    {9, 3, TShapeTest::TripleStraight, {3, 3, 0, 0}},
    {9, 1, TShapeTest::Straight, {9, 1, 0, 0}},
    {10, 1, TShapeTest::Straight, {10, 1, 0, 0}},
    {10, 2, TShapeTest::PairStraight, {5, 2, 0, 0}},
    {10, 3, TShapeTest::PairWingAirplane, {2, 3, 2, 2}},
    {11, 1, TShapeTest::Straight, {11, 1, 0, 0}},
    {12, 1, TShapeTest::Straight, {12, 1, 0, 0}},
    {12, 2, TShapeTest::PairStraight, {6, 2, 0, 0}},
    {12, 3, TShapeTest::TripleStraight, {4, 3, 0, 0}},
    {12, 3, TShapeTest::SingleWingAirplane, {3, 3, 3, 1}},
    {14, 2, TShapeTest::PairStraight, {7, 2, 0, 0}},
    {15, 3, TShapeTest::TripleStraight, {5, 3, 0, 0}},
    {15, 3, TShapeTest::PairWingAirplane, {3, 3, 3, 2}},
    {16, 3, TShapeTest::SingleWingAirplane, {4, 3, 4, 1}},
    {16, 2, TShapeTest::PairStraight, {8, 2, 0, 0}},
    {18, 3, TShapeTest::TripleStraight, {6, 3, 0, 0}},
    {18, 2, TShapeTest::PairStraight, {9, 2, 0, 0}},
    {20, 3, TShapeTest::PairWingAirplane, {4, 3, 4, 2}},
    {20, 3, TShapeTest::SingleWingAirplane, {5, 3, 5, 1}},
    {20, 2, TShapeTest::PairStraight, {10, 2, 0, 0}},
};

static_assert(std::is_sorted(std::begin(ShapeRules), std::end(ShapeRules),
                             [](const TShapeRule& A, const TShapeRule& B) {
                                 return A.CardCount < B.CardCount;
                             }));

// Index of the first rule for each number of cards; the end of the table when no play has that many.
constexpr auto FirstRule = [] {
    std::array<std::size_t, MaxPlayCards + 1> First{};
    for (std::size_t N = 0; N <= MaxPlayCards; ++N) {
        First[N] = std::size(ShapeRules);
        for (std::size_t I = std::size(ShapeRules); I-- > 0;)
            if (ShapeRules[I].CardCount == int(N)) First[N] = I;
    }
    return First;
}();

bool Holds(TShapeTest Test, const TPlayShape& Play) {
    switch (Test) {
    case TShapeTest::Always:
        return true;
    case TShapeTest::Rocket:
        return Play.Groups() >= 2 && Play.Rank(0) == RankBigJoker && Play.Rank(1) == RankSmallJoker;
    case TShapeTest::TripleWithPair:
        return Play.Groups() == 2 && Play.Count(1) == 2;
    case TShapeTest::FourWithTwoPairs:
        return Play.Groups() == 3 && Play.Count(1) == 2;
    case TShapeTest::Straight:
        return Play.IsSequence(1, 5);
    case TShapeTest::PairStraight:
        return Play.IsSequence(2, 3);
    case TShapeTest::TripleStraight:
        return Play.IsSequence(3, 2);
    case TShapeTest::SingleWingAirplane:
        return Play.IsSingleWingAirplane();
    case TShapeTest::PairWingAirplane:
        return Play.IsPairWingAirplane();
    }
    return false;
}

} // namespace

int TTemplateGameLogicProc::CompareCards(TGameCard A, TGameCard B) const {
    return CardOrder(A, B);
}

void TTemplateGameLogicProc::SortCards(TGameCardAry& Cards) const {
    // Rank above suit is exactly the order of the 16-bit values.
    std::sort(Cards.begin(), Cards.end(), std::greater<TGameCard>());
}

void TTemplateGameLogicProc::AddCards(std::span<const TGameCard> Cards, TGameCardAry& Hand) const {
    if (Cards.empty()) return;
    if (Hand.empty()) {
        CopyCards(Cards, Hand);
        return;
    }
    TGameCardAry Merged;
    Merged.reserve(Hand.size() + Cards.size());
    std::size_t H = 0, C = 0;
    while (H < Hand.size() && C < Cards.size())
        Merged.push_back(CardOrder(Hand[H], Cards[C]) > 0 ? Hand[H++] : Cards[C++]);
    Merged.insert(Merged.end(), Hand.begin() + H, Hand.end());
    Merged.insert(Merged.end(), Cards.begin() + C, Cards.end());
    Hand = std::move(Merged);
}

bool TTemplateGameLogicProc::RemoveCards(std::span<const TGameCard> Cards, TGameCardAry& Hand) const {
    if (Cards.empty()) return true;
    if (Hand.size() < Cards.size()) return false;
    TGameCardAry Kept;
    Kept.reserve(Hand.size() - Cards.size());
    std::size_t At = 0;
    for (TGameCard Card : Cards) {
        while (At < Hand.size() && CardOrder(Hand[At], Card) > 0)
            Kept.push_back(Hand[At++]);
        if (At == Hand.size() || Hand[At] != Card) return false;
        ++At;
    }
    Kept.insert(Kept.end(), Hand.begin() + At, Hand.end());
    Hand = std::move(Kept);
    return true;
}

void TTemplateGameLogicProc::ScanCards(std::span<const TGameCard> Cards, TCardScanItemAry& Scan) const {
    TCardScanItemAry Items(Cards.size());
    Items.resize(ScanRuns(Cards, Items.data()));
    Scan = std::move(Items);
}

void TTemplateGameLogicProc::CopyScan(const TCardScanItemAry& Source, TCardScanItemAry& Dest) const {
    Dest = Source;
}

void TTemplateGameLogicProc::SortScan(TCardScanItemAry& Scan) const {
    SortScanItems(Scan);
}

TCardTypeInfo TTemplateGameLogicProc::AnalyseCards(std::span<const TGameCard> Cards) const {
    TCardTypeInfo Info;
    const std::size_t N = Cards.size();
    if (N > MaxPlayCards || FirstRule[N] == std::size(ShapeRules)) return Info;
    std::array<TCardScanItem, MaxPlayCards> Items;
    const std::span<TCardScanItem> Groups(Items.data(), ScanRuns(Cards, Items.data()));
    SortScanItems(Groups);
    const TPlayShape Play(Groups, int(N));
    for (std::size_t I = FirstRule[N]; I < std::size(ShapeRules) && ShapeRules[I].CardCount == int(N); ++I) {
        const TShapeRule& Rule = ShapeRules[I];
        if (Rule.FirstCount != 0 && Rule.FirstCount != Play.FirstCount()) continue;
        if (!Holds(Rule.Test, Play)) continue;
        Info = Rule.Shape;
        // The top card of the highest-ranked group among the largest ones, for every kind of play.
        Info.KeyCard = Groups[0].Card;
        break;
    }
    return Info;
}

bool TTemplateGameLogicProc::IsValidCard(TGameCard Card) const {
    const int Rank = CardRank(Card), Suit = CardSuit(Card);
    if (Suit >= csDiamond && Suit <= csSpade) return Rank >= RankLowest && Rank <= RankTwo;
    return Suit == csJoker && (Rank == RankSmallJoker || Rank == RankBigJoker);
}

bool TTemplateGameLogicProc::IsValidType(const TCardTypeInfo& Info) const {
    return Info.GroupCount > 0 && Info.GroupSize > 0 && IsValidCard(Info.KeyCard);
}

bool TTemplateGameLogicProc::IsBomb(const TCardTypeInfo& Info) const {
    return Info.GroupCount == 1 && Info.GroupSize == 4 && Info.AttachCount == 0 && Info.AttachSize == 0;
}

bool TTemplateGameLogicProc::IsRocket(const TCardTypeInfo& Info) const {
    return IsBomb(Info) && CardRank(Info.KeyCard) == RankBigJoker;
}

bool TTemplateGameLogicProc::SameShape(const TCardTypeInfo& A, const TCardTypeInfo& B) const {
    return A.GroupCount == B.GroupCount && A.GroupSize == B.GroupSize && A.AttachCount == B.AttachCount &&
           A.AttachSize == B.AttachSize;
}

int TTemplateGameLogicProc::CardCountOfType(const TCardTypeInfo& Info) const {
    if (IsRocket(Info)) return 2;
    return Info.GroupCount * Info.GroupSize + Info.AttachCount * Info.AttachSize;
}

bool TTemplateGameLogicProc::CanBeat(const TCardTypeInfo& New, const TCardTypeInfo& Last) const {
    if (!IsValidType(New)) return false;
    if (!IsValidType(Last)) return true;
    if (SameShape(New, Last)) return CardRank(New.KeyCard) > CardRank(Last.KeyCard);
    return IsBomb(New);
}

void TTemplateGameLogicProc::FindBeatingPlay(const TCardTypeInfo& Last, std::span<const TGameCard> Hand,
                                             bool Restart, TGameCard RefCard, TCardTypeInfo& Out,
                                             TGameCardAry& OutCards) const {
    TTemplatePlaySearch(*this, Last, Hand, Restart, RefCard).Run(Out, OutCards);
}
