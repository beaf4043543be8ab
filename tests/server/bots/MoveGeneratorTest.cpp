// The move generator against brute force: every sub-multiset of ranks of a hand, analysed by the card
// rules, must appear exactly once among the generated plays, and nothing else may.
#include "bots/DdzMoveGenerator.h"
#include "cards/CardNotation.h"
#include "cards/RandomTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A play as the rules see it: its ranks (highest first) and its shape with the rank of its key card.
using TPlayKey = std::string;
using TPlaySet = std::map<TPlayKey, std::string>;

std::string Describe(const TCardTypeInfo& Type) {
    return std::to_string(Type.GroupCount) + "," + std::to_string(Type.GroupSize) + "," +
           std::to_string(Type.AttachCount) + "," + std::to_string(Type.AttachSize) + " key " +
           std::to_string(CardRank(Type.KeyCard));
}

class MoveGeneratorTest : public ::testing::Test {
protected:
    // Every play of the hand that beats the trick, found by trying every choice of how many cards of each
    // rank to take.
    TPlaySet BruteForce(const TGameCardAry& Hand, const TCardTypeInfo& Trick) const {
        const TDdzRankCounts Counts = TDdzMoveGenerator::CountRanks(Hand);
        TPlaySet Plays;
        TGameCardAry Chosen;
        Choose(Counts, RankBigJoker, Chosen, Trick, Plays);
        return Plays;
    }

    // The generated plays, each checked against the hand and the rules on the way.
    TPlaySet Generated(const TGameCardAry& Hand, const TCardTypeInfo& Trick) const {
        TPlaySet Plays;
        for (const TDdzMove& Move : Generator.Generate(Hand, Trick)) {
            TGameCardAry Left = Hand;
            EXPECT_TRUE(Logic.RemoveCards(Move.Cards, Left)) << Ranks(Move.Cards) << " not in the hand";
            EXPECT_EQ(Logic.AnalyseCards(Move.Cards), Move.Type) << Ranks(Move.Cards);
            EXPECT_TRUE(Plays.emplace(Ranks(Move.Cards), Describe(Move.Type)).second)
                << Ranks(Move.Cards) << " twice";
        }
        return Plays;
    }

    void ExpectSame(const TGameCardAry& Hand, const TCardTypeInfo& Trick) const {
        SCOPED_TRACE("hand " + Ranks(Hand) + " against " + Describe(Trick));
        EXPECT_EQ(Generated(Hand, Trick), BruteForce(Hand, Trick));
    }

    TTemplateGameLogicProc Logic;
    TDdzMoveGenerator Generator{Logic};

private:
    void Choose(const TDdzRankCounts& Counts, int Rank, TGameCardAry& Chosen, const TCardTypeInfo& Trick,
                TPlaySet& Plays) const {
        if (Rank < RankLowest) {
            const TCardTypeInfo Type = Logic.AnalyseCards(Chosen);
            if (Logic.IsValidType(Type) && Logic.CanBeat(Type, Trick))
                Plays.emplace(Ranks(Chosen), Describe(Type));
            return;
        }
        const std::size_t Before = Chosen.size();
        for (int Count = 0; Count <= Counts[Rank] && Chosen.size() <= 20; ++Count) {
            Choose(Counts, Rank - 1, Chosen, Trick, Plays);
            Chosen.push_back(MakeCard(std::uint8_t(Rank), Rank >= RankSmallJoker ? csJoker : csSpade));
        }
        Chosen.resize(Before);
    }
};

TEST_F(MoveGeneratorTest, HandsWhereTheShapesMeet) {
    // Airplanes whose wings are triples or pairs or the jokers, four with a pair or two pairs, triple
    // straights that are also airplanes, sequences through the ace, bombs among everything.
    const char* Hands[] = {"333 444 555 666 77 8", "333 444 555 777 xX",     "2222 AAAA KK QQ",
                           "3333 4444 5 6 xX",     "TTT JJJ QQQ KKK AAA 22", "34567 89TJQ KA2",
                           "33 44 55 66 77 88 99", "333 444 555 666 777 8",  "KKK AAA 222 xX",
                           "999 TTT 3 3 44 55 66", "3333 444 555 66 77 88",  "x X 2 A"};
    for (const char* Text : Hands) {
        ExpectSame(Cards(Text), TCardTypeInfo{});
        ExpectSame(Cards(Text), Logic.AnalyseCards(Cards("333 444 5 6")));
        ExpectSame(Cards(Text), Logic.AnalyseCards(Cards("3333")));
    }
}

TEST_F(MoveGeneratorTest, RandomHandsLeadingAndFollowing) {
    TRandomTable Random(11);
    for (int Round = 0; Round < 400; ++Round) {
        const TGameCardAry Hand = Random.Hand(4 + Random.Below(9));
        ExpectSame(Hand, TCardTypeInfo{});
        ExpectSame(Hand, Random.Trick());
    }
}

TEST_F(MoveGeneratorTest, FullHandsLeadingAndFollowing) {
    TRandomTable Random(23);
    for (int Round = 0; Round < 12; ++Round) {
        const TGameCardAry Hand = Random.Hand(Round % 2 ? 17 : 20);
        ExpectSame(Hand, TCardTypeInfo{});
        for (int Trick = 0; Trick < 4; ++Trick)
            ExpectSame(Hand, Random.Trick());
    }
}

TEST_F(MoveGeneratorTest, NothingBeatsTheRocketAndAnEmptyHandHasNoPlay) {
    EXPECT_TRUE(Generator.Generate(Cards("2222 AAAA"), Logic.AnalyseCards(Cards("xX"))).empty());
    EXPECT_TRUE(Generator.Generate({}, TCardTypeInfo{}).empty());
}

TEST_F(MoveGeneratorTest, CardsThatAreNotCardsAreIgnored) {
    const TGameCardAry Hand = {MakeCard(9, csSpade), CardBack, MakeCard(20, csHeart), MakeCard(9, 9)};
    const TDdzMoveAry Moves = Generator.Generate(Hand, TCardTypeInfo{});
    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_EQ(Moves[0].Cards, TGameCardAry{MakeCard(9, csSpade)});
}

} // namespace
