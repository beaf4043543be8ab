/*
 * Tests how TTemplateGameLogicProc reads a selection of cards into a TCardTypeInfo. As the
 * sequence test builds it, that record holds the group count, group size, attachment count,
 * attachment size and key card. TPlayFactory builds valid plays from the deck: every instance for
 * singles and groups, and fixed-seed samples for runs and airplanes. Two parameterised suites sort
 * each play, analyse it, and compare the result with the family's stated shape plus the key the
 * factory recorded. Hand-written cases then cover refused sizes, near misses and the predicates
 * built on the analysis.
 */
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <set>

namespace {

// One const instance is shared by every test in the file, so only its const methods are called.
const TTemplateGameLogicProc Logic;

// A built play and the card the analysis must report as its key; for groups and runs this is the
// highest-suited card of the top rank.
struct TBuiltPlay {
    TGameCardAry Cards;
    TGameCard Key;
};
using TBuiltPlays = std::vector<TBuiltPlay>;

// The k-element subsets of the four suits.
std::vector<std::vector<std::uint8_t>> SuitSets(int K) {
    std::vector<std::vector<std::uint8_t>> Sets;
    // Each of the 16 masks picks a set of suits, with bit Suit − 1 for each suit, and only masks
    // with K bits set are kept; K = 2 gives six masks and K = 4 gives one.
    for (int Mask = 0; Mask < 16; ++Mask) {
        if (std::popcount(unsigned(Mask)) != K) continue;
        std::vector<std::uint8_t> Set;
        // Suits are pushed in ascending loop order, so back() of a set is its highest suit, which
        // the callers use as the key.
        for (int Suit = csDiamond; Suit <= csSpade; ++Suit)
            if (Mask & 1 << (Suit - 1)) Set.push_back(std::uint8_t(Suit));
        Sets.push_back(Set);
    }
    return Sets;
}

void AddGroup(TGameCardAry& Cards, int Rank, const std::vector<std::uint8_t>& Suits) {
    for (std::uint8_t Suit : Suits)
        Cards.push_back(MakeCard(std::uint8_t(Rank), Suit));
}

// Builds plays from one deck: exhaustively where the number of instances is small, otherwise from every
// rank with a fixed-seed choice of suits and attachments.
class TPlayFactory {
public:
    // Every card of the deck on its own, keyed by itself.
    TBuiltPlays Singles() const {
        TBuiltPlays Plays;
        for (TGameCard C : FullDeck())
            Plays.push_back({{C}, C});
        return Plays;
    }

    // One group of Size cards of every rank and every suit choice, with each attachment Attach gives.
    TBuiltPlays Groups(int Size, const std::function<std::vector<TGameCardAry>(int Rank)>& Attach) const {
        // For each rank up to the 2, each suit set of that size, and each attachment list Attach
        // returns for the rank, the attachment goes first and the group after. The order does not
        // matter because the test sorts the cards before analysing them.
        TBuiltPlays Plays;
        for (int Rank = RankLowest; Rank <= RankTwo; ++Rank)
            for (const auto& Suits : SuitSets(Size))
                for (const TGameCardAry& Extra : Attach(Rank)) {
                    TGameCardAry Cards = Extra;
                    AddGroup(Cards, Rank, Suits);
                    Plays.push_back({Cards, MakeCard(std::uint8_t(Rank), Suits.back())});
                }
        return Plays;
    }

    // Both jokers, keyed by the big one; the family expects the same shape bytes as a bomb, {1, 4,
    // 0, 0}.
    TBuiltPlays Rocket() const { return {{{BigJoker, SmallJoker}, BigJoker}}; }

    // Runs of Length groups of Size cards ending at the ace or lower, with random suits.
    TBuiltPlays Sequences(int Size, int MinLength, int MaxLength, int CardLimit) {
        TBuiltPlays Plays;
        // Lengths stop at MaxLength or where Length × Size would pass CardLimit, and the low rank
        // stops where the top would pass the ace. For example, Sequences(3, 2, 6, 18) builds
        // triple runs of 2 to 6 groups, since 6 × 3 = 18. Each start and length is sampled 12
        // times with fresh random suits.
        for (int Length = MinLength; Length <= MaxLength && Length * Size <= CardLimit; ++Length)
            for (int Low = RankLowest; Low + Length - 1 <= RankAce; ++Low)
                for (int Sample = 0; Sample < 12; ++Sample)
                    Plays.push_back(Run(Low, Length, Size));
        return Plays;
    }

    // k consecutive triples and k wing cards of other ranks (singles, pairs, jokers; never a triple, which
    // would change the key).
    TBuiltPlays SingleWingAirplanes() {
        // K = 2 to 5 gives airplanes of 8 to 20 cards.
        TBuiltPlays Plays;
        for (int K = 2; K <= 5; ++K)
            for (int Low = RankLowest; Low + K - 1 <= RankAce; ++Low)
                for (int Sample = 0; Sample < 40;) {
                    // Wings come from the cards whose rank is outside the run, so a draw of K may
                    // hold a pair of one rank.
                    TGameCardAry Spare = CardsOutside(Low, Low + K - 1, FullDeck());
                    std::shuffle(Spare.begin(), Spare.end(), FRandom);
                    Spare.resize(K);
                    // A draw holding three or four cards of one rank is thrown away and drawn
                    // again.
                    if (HasTriple(Spare)) continue;
                    TBuiltPlay Play = Run(Low, K, 3);
                    Play.Cards.insert(Play.Cards.end(), Spare.begin(), Spare.end());
                    Plays.push_back(Play);
                    ++Sample;
                }
        return Plays;
    }

    // k consecutive triples and k pairs of other suited ranks.
    TBuiltPlays PairWingAirplanes() {
        TBuiltPlays Plays;
        // K = 2 to 4 gives airplanes of 10 to 20 cards.
        for (int K = 2; K <= 4; ++K)
            for (int Low = RankLowest; Low + K - 1 <= RankAce; ++Low)
                for (int Sample = 0; Sample < 40; ++Sample) {
                    std::vector<int> WingRanks;
                    // Wing ranks leave out the run's ranks, and after the shuffle the first K are
                    // distinct, so no wing pair repeats a rank or joins a triple.
                    for (int Rank = RankLowest; Rank <= RankTwo; ++Rank)
                        if (Rank < Low || Rank >= Low + K) WingRanks.push_back(Rank);
                    std::shuffle(WingRanks.begin(), WingRanks.end(), FRandom);
                    TBuiltPlay Play = Run(Low, K, 3);
                    for (int I = 0; I < K; ++I)
                        AddGroup(Play.Cards, WingRanks[I], RandomSuits(2));
                    Plays.push_back(Play);
                }
        return Plays;
    }

    // One single-card attachment for each card whose rank is not Rank.
    std::vector<TGameCardAry> OtherCards(int Rank) const {
        std::vector<TGameCardAry> Result;
        for (TGameCard C : CardsOutside(Rank, Rank, FullDeck()))
            Result.push_back({C});
        return Result;
    }
    // Every unordered pair of cards outside Rank, so two cards of one other rank are among them.
    std::vector<TGameCardAry> TwoOtherCards(int Rank) const {
        const TGameCardAry Spare = CardsOutside(Rank, Rank, FullDeck());
        std::vector<TGameCardAry> Result;
        for (std::size_t I = 0; I < Spare.size(); ++I)
            for (std::size_t J = I + 1; J < Spare.size(); ++J)
                Result.push_back({Spare[I], Spare[J]});
        return Result;
    }
    // Every pair of every other rank up to the 2, one entry per two-suit set.
    std::vector<TGameCardAry> OtherPair(int Rank) const {
        std::vector<TGameCardAry> Result;
        for (int Other = RankLowest; Other <= RankTwo; ++Other)
            for (const auto& Suits : SuitSets(2))
                if (Other != Rank) AddGroup(Result.emplace_back(), Other, Suits);
        return Result;
    }
    std::vector<TGameCardAry> TwoOtherPairs(int Rank) const {
        std::vector<TGameCardAry> Result;
        for (const TGameCardAry& First : OtherPair(Rank))
            for (const TGameCardAry& Second : OtherPair(Rank))
                if (CardRank(First[0]) < CardRank(Second[0])) {
                    TGameCardAry& Extra = Result.emplace_back(First);
                    Extra.insert(Extra.end(), Second.begin(), Second.end());
                }
        return Result;
    }

private:
    // Each group gets its own random suit set, and Key is overwritten each time, so it ends as the
    // top rank's highest suit.
    TBuiltPlay Run(int Low, int Length, int Size) {
        TBuiltPlay Play;
        for (int Rank = Low; Rank < Low + Length; ++Rank) {
            const auto Suits = RandomSuits(Size);
            AddGroup(Play.Cards, Rank, Suits);
            Play.Key = MakeCard(std::uint8_t(Rank), Suits.back());
        }
        return Play;
    }
    std::vector<std::uint8_t> RandomSuits(int Size) {
        const auto Sets = SuitSets(Size);
        // Draws through FRandom, so the suits depend on every earlier draw in the same factory.
        return Sets[FRandom() % Sets.size()];
    }
    static TGameCardAry CardsOutside(int Low, int High, const TGameCardAry& Deck) {
        TGameCardAry Spare;
        std::copy_if(Deck.begin(), Deck.end(), std::back_inserter(Spare),
                     [&](TGameCard C) { return CardRank(C) < Low || CardRank(C) > High; });
        return Spare;
    }
    // True when any rank appears three or more times; the count runs for every card, which is
    // cheap for draws of at most five cards.
    static bool HasTriple(const TGameCardAry& Cards) {
        return std::any_of(Cards.begin(), Cards.end(), [&](TGameCard C) {
            return std::count_if(Cards.begin(), Cards.end(),
                                 [&](TGameCard D) { return CardRank(D) == CardRank(C); }) >= 3;
        });
    }

    // The fixed seed makes every factory yield the same plays, so a failure reproduces.
    std::mt19937 FRandom{2024};
};

// A family of plays that share one shape; Name also names the test instance.
struct TShapeFamily {
    const char* Name;
    TCardTypeInfo Shape; // the shape bytes; the key comes with each play
    std::function<TBuiltPlays(TPlayFactory&)> Build;
};
// Lets gtest print a parameter by its name rather than by its bytes.
void PrintTo(const TShapeFamily& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class AnalyseShapes : public testing::TestWithParam<TShapeFamily> {};

TEST_P(AnalyseShapes, EveryPlayBuiltFromTheDeckAnalysesToItsShapeAndKey) {
    TPlayFactory Factory;
    const TShapeFamily& Family = GetParam();
    const TBuiltPlays Plays = Family.Build(Factory);
    ASSERT_FALSE(Plays.empty());
    // Each play is copied so it can be sorted in place before analysis.
    for (TBuiltPlay Play : Plays) {
        Logic.SortCards(Play.Cards);
        TCardTypeInfo Expected = Family.Shape;
        Expected.KeyCard = Play.Key;
        const TCardTypeInfo Info = Logic.AnalyseCards(Play.Cards);
        // ASSERT stops at the first failing play of a family and prints its ranks, so one fault
        // does not flood the log.
        ASSERT_EQ(Info, Expected) << Ranks(Play.Cards);
        // The count derived from the shape alone must equal the real number of cards; for example,
        // a four with two pairs must give 8.
        EXPECT_EQ(Logic.CardCountOfType(Info), int(Play.Cards.size()));
        EXPECT_TRUE(Logic.IsValidType(Info));
    }
}

// A single empty attachment, so Groups builds the bare group once per rank and suit set.
std::vector<TGameCardAry> NoAttachment(int) {
    return {TGameCardAry{}};
}

INSTANTIATE_TEST_SUITE_P(
    Cards, AnalyseShapes,
    testing::Values(
        TShapeFamily{"Single", {1, 1, 0, 0}, [](TPlayFactory& F) { return F.Singles(); }},
        TShapeFamily{"Pair", {1, 2, 0, 0}, [](TPlayFactory& F) { return F.Groups(2, NoAttachment); }},
        TShapeFamily{"Triple", {1, 3, 0, 0}, [](TPlayFactory& F) { return F.Groups(3, NoAttachment); }},
        TShapeFamily{"TripleWithOne",
                     {1, 3, 1, 1},
                     [](TPlayFactory& F) { return F.Groups(3, [&](int R) { return F.OtherCards(R); }); }},
        TShapeFamily{"TripleWithPair",
                     {1, 3, 1, 2},
                     [](TPlayFactory& F) { return F.Groups(3, [&](int R) { return F.OtherPair(R); }); }},
        TShapeFamily{"Bomb", {1, 4, 0, 0}, [](TPlayFactory& F) { return F.Groups(4, NoAttachment); }},
        TShapeFamily{"Rocket", {1, 4, 0, 0}, [](TPlayFactory& F) { return F.Rocket(); }},
        TShapeFamily{"FourWithTwoSingles",
                     {1, 4, 2, 1},
                     [](TPlayFactory& F) { return F.Groups(4, [&](int R) { return F.TwoOtherCards(R); }); }},
        TShapeFamily{"FourWithTwoPairs",
                     {1, 4, 2, 2},
                     [](TPlayFactory& F) { return F.Groups(4, [&](int R) { return F.TwoOtherPairs(R); }); }}),
    [](const testing::TestParamInfo<TShapeFamily>& Info) { return std::string(Info.param.Name); });

// Sequences and airplanes: the group count is the length, so each play states its own shape.
struct TSequenceFamily {
    const char* Name;
    // Cards per group of the run and per attachment; an AttachSize of 0 means a bare run.
    int GroupSize, AttachSize;
    std::function<TBuiltPlays(TPlayFactory&)> Build;
};
void PrintTo(const TSequenceFamily& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class AnalyseSequences : public testing::TestWithParam<TSequenceFamily> {};

TEST_P(AnalyseSequences, EveryRunBuiltFromTheDeckAnalysesToItsLengthAndTop) {
    TPlayFactory Factory;
    const TSequenceFamily& Family = GetParam();
    const TBuiltPlays Plays = Family.Build(Factory);
    ASSERT_FALSE(Plays.empty());
    std::set<int> Lengths;
    for (TBuiltPlay Play : Plays) {
        Logic.SortCards(Play.Cards);
        const int Cards = int(Play.Cards.size());
        // Each group brings GroupSize cards and, on airplanes, one attachment of AttachSize. For
        // example, a single-wing airplane of three triples has 12 cards, and 12 / (3 + 1) = 3
        // groups.
        const int Groups = Cards / (Family.GroupSize + Family.AttachSize);
        // The attachment count equals the group count only when the family has attachments.
        const std::uint8_t Attached = Family.AttachSize ? std::uint8_t(Groups) : 0;
        const TCardTypeInfo Expected{std::uint8_t(Groups), std::uint8_t(Family.GroupSize), Attached,
                                     std::uint8_t(Family.AttachSize), Play.Key};
        ASSERT_EQ(Logic.AnalyseCards(Play.Cards), Expected) << Ranks(Play.Cards);
        EXPECT_EQ(Logic.CardCountOfType(Expected), Cards);
        Lengths.insert(Groups);
    }
    EXPECT_EQ(*Lengths.rbegin() - *Lengths.begin() + 1, int(Lengths.size())); // no length was skipped
}

INSTANTIATE_TEST_SUITE_P(
    Cards, AnalyseSequences,
    testing::Values(
        TSequenceFamily{"Straight", 1, 0, [](TPlayFactory& F) { return F.Sequences(1, 5, 12, 12); }},
        TSequenceFamily{"PairStraight", 2, 0, [](TPlayFactory& F) { return F.Sequences(2, 3, 10, 20); }},
        TSequenceFamily{"TripleStraight", 3, 0, [](TPlayFactory& F) { return F.Sequences(3, 2, 6, 18); }},
        TSequenceFamily{"SingleWingAirplane", 3, 1, [](TPlayFactory& F) { return F.SingleWingAirplanes(); }},
        TSequenceFamily{"PairWingAirplane", 3, 2, [](TPlayFactory& F) { return F.PairWingAirplanes(); }}),
    [](const testing::TestParamInfo<TSequenceFamily>& Info) { return std::string(Info.param.Name); });

// The empty selection, and shuffled hands of sizes none of the factory's families produces, must
// analyse to the cleared record.
TEST(AnalyseCards, SizesThatAreNeverAPlayAreRefused) {
    std::mt19937 Random(11);
    EXPECT_EQ(Logic.AnalyseCards({}), TCardTypeInfo{});
    // Seed 11 keeps the 200 hands of each size the same from run to run.
    for (int Size : {13, 17, 19, 21, 24, 33, 54})
        for (int Sample = 0; Sample < 200; ++Sample) {
            TGameCardAry Hand = FullDeck();
            std::shuffle(Hand.begin(), Hand.end(), Random);
            Hand.resize(Size);
            Logic.SortCards(Hand);
            ASSERT_EQ(Logic.AnalyseCards(Hand), TCardTypeInfo{}) << Ranks(Hand);
        }
}

TEST(AnalyseCards, NearMissesAndTheRulesOddCases) {
    struct Case {
        const char* Cards;
        TCardTypeInfo Expected;
    };
    const TCardTypeInfo None{};
    // Cards reads the text, with x and X as the small and big joker and T as the ten. A key
    // written without a suit is the card Cards gives, for example 4h for the top of 333 444.
    const Case Cases[] = {
        // jokers
        {"x X", {1, 4, 0, 0, BigJoker}},
        {"x", {1, 1, 0, 0, SmallJoker}},
        {"x 2", None},
        {"X A", None},
        // straights end at the ace and never hold a 2 or a joker
        {"T J Q K A", {5, 1, 0, 0, Card("Ad")}},
        {"J Q K A 2", None},
        {"Q K A 2 x", None},
        {"3 4 5 6 7 8 9 T J Q K A", {12, 1, 0, 0, Card("Ad")}},
        {"3 4 5 6 7 8 9 T J Q K A 2", None},
        {"3 4 5 6", None},
        {"3 4 5 6 8", None},
        {"33 44 55", {3, 2, 0, 0, Card("5c")}},
        {"KK AA 22", None},
        {"33 44", None},
        {"33 44 66", None},
        {"AAA 222", None},
        {"333 555", None},
        // fours
        {"3333 55", {1, 4, 2, 1, Card("3s")}},
        {"3333 x X", {1, 4, 2, 1, Card("3s")}},
        {"3333 4", None},
        {"3333 4444", None},
        {"3333 44 5", None},
        {"2222 33 44", {1, 4, 2, 2, Card("2s")}},
        {"3333 55 6 7", None},
        // triples
        {"333 4 5 6", None},
        {"333 4 5", None},
        {"333 44", {1, 3, 1, 2, Card("3h")}},
        {"333 x X", None},
        // airplanes
        {"333 444 55", {2, 3, 2, 1, Card("4h")}},
        {"333 444 x X", {2, 3, 2, 1, Card("4h")}},
        {"AAA 222 3 4", None},
        {"KKK AAA 3 4", {2, 3, 2, 1, Card("Ah")}},
        {"333 444 555 777", {3, 3, 3, 1, Card("7h")}},
        {"333 444 555 666", {4, 3, 0, 0, Card("6h")}},
        {"333 444 555 666 777 8", {4, 3, 4, 1, Card("7h")}},
        {"333 555 7 8", None},
        {"333 444 55 66", {2, 3, 2, 2, Card("4h")}},
        {"333 444 55 x X", None},
        {"AAA 222 33 44", None},
        {"333 444 666 777 888 999 JJ", None},
        {"333 444 555 666 777 999 JJ", {5, 3, 5, 1, Card("9h")}},
        {"KKK AAA 33 44", {2, 3, 2, 2, Card("Ah")}},
        {"333 444 5555", None},
        {"KKK AAA 222 4 5 6", None},
    };
    // EXPECT rather than ASSERT, so every failing case is reported with its text.
    for (const Case& C : Cases) {
        EXPECT_EQ(Logic.AnalyseCards(Cards(C.Cards)), C.Expected) << C.Cards;
    }
}

// The rocket counts as 2 cards and is both a bomb and the rocket with the same shape as 2222,
// while a four with two singles does not share the bomb's shape.
TEST(AnalyseCards, TypePredicates) {
    const TCardTypeInfo Rocket = Logic.AnalyseCards(Cards("xX"));
    const TCardTypeInfo Bomb = Logic.AnalyseCards(Cards("2222"));
    const TCardTypeInfo Straight = Logic.AnalyseCards(Cards("34567"));
    EXPECT_EQ(Logic.CardCountOfType(Rocket), 2);
    EXPECT_EQ(Logic.CardCountOfType(Bomb), 4);
    EXPECT_EQ(Logic.CardCountOfType(TCardTypeInfo{}), 0);
    EXPECT_TRUE(Logic.IsBomb(Rocket) && Logic.IsRocket(Rocket));
    EXPECT_TRUE(Logic.IsBomb(Bomb) && !Logic.IsRocket(Bomb));
    EXPECT_TRUE(Logic.SameShape(Rocket, Bomb));
    EXPECT_FALSE(Logic.SameShape(Bomb, Logic.AnalyseCards(Cards("3333 45"))));
    EXPECT_FALSE(Logic.IsBomb(Straight));
    EXPECT_TRUE(Logic.SameShape(Straight, Logic.AnalyseCards(Cards("TJQKA"))));
    // A shape with a key that is no card is not a valid type.
    EXPECT_FALSE(Logic.IsValidType(TCardTypeInfo{1, 1, 0, 0, CardBack}));
    // Zero groups or a zero group size also makes a type invalid, even with a real card as key.
    EXPECT_FALSE(Logic.IsValidType(TCardTypeInfo{0, 1, 0, 0, Card("3")}));
    EXPECT_FALSE(Logic.IsValidType(TCardTypeInfo{1, 0, 0, 0, Card("3")}));
}

} // namespace
