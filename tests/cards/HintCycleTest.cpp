/*
 * Tests the hint cycle and the search beneath it. Each press of the hint asks
 * TTemplateHintCycle::Next for the next play that beats the trick. A table of named hands fixes
 * the order of proposals, where passes come, and the wrap back to the first proposal. A seeded
 * random test checks that every proposal is legal and that the cycle closes without repeats.
 * Direct cases on FindBeatingPlay cover keyed continuation, failures and outputs that alias the
 * inputs.
 */
#include "cards/CardNotation.h"
#include "cards/RandomTable.h"
#include "cards/TemplateGameLogicProc.h"
#include "cards/TemplateHintCycle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const TTemplateGameLogicProc Logic;

TCardTypeInfo Play(const char* Text) {
    return Logic.AnalyseCards(Cards(Text));
}

// Presses the hint button Presses times; each press gives the ranks of the proposal, or "pass".
std::vector<std::string> Presses(TTemplateHintCycle& Cycle, const char* Trick, const char* Hand,
                                 std::size_t Count) {
    // An empty trick text gives the record of no cards, which is the lead case.
    const TCardTypeInfo TrickType = Play(Trick);
    const TGameCardAry HandCards = Cards(Hand);
    std::vector<std::string> Proposals;
    for (std::size_t I = 0; I < Count; ++I) {
        // Each press starts with a card back in the proposal, so a pass must clear the array
        // rather than leave it unchanged.
        TGameCardAry Proposal{CardBack};
        if (Cycle.Next(TrickType, HandCards, Proposal)) {
            // Proposals are descending, so the reversed range must be ascending.
            EXPECT_TRUE(std::is_sorted(Proposal.rbegin(), Proposal.rend()));
            EXPECT_EQ(Logic.CardCountOfType(Cycle.HintRecord()), int(Proposal.size()));
            EXPECT_TRUE(Logic.CanBeat(Cycle.HintRecord(), TrickType));
            // Restart is false after any proposal and true after a pass, so the next press after a
            // pass starts over.
            EXPECT_FALSE(Cycle.Restart());
            Proposals.push_back(Ranks(Proposal));
        } else {
            EXPECT_TRUE(Proposal.empty());
            EXPECT_TRUE(Cycle.Restart());
            Proposals.push_back("pass");
        }
    }
    return Proposals;
}

// Expected proposals are written as Ranks of a descending array, which is why the rocket reads
// "Xx".
struct THintCase {
    const char* Name;
    const char* Trick; // "" to lead
    const char* Hand;
    std::vector<std::string> Expected; // one per press
};
// Names each instance in GoogleTest output by its case name instead of printing the struct's
// bytes.
void PrintTo(const THintCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class HintCycle : public testing::TestWithParam<THintCase> {};

TEST_P(HintCycle, PressesGiveEveryCandidateInOrderThenStartOver) {
    const THintCase& Case = GetParam();
    TTemplateHintCycle Cycle(Logic);
    EXPECT_EQ(Presses(Cycle, Case.Trick, Case.Hand, Case.Expected.size()), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, HintCycle,
    testing::Values(
        THintCase{"NothingFollowsTheRocket", "xX", "2222 AAAA 3", {"pass", "pass"}},
        THintCase{"BombsFromTheLowestAboveThenTheRocket", "8888", "3 4 5555 JJJJ xX", {"JJJJ", "Xx", "JJJJ"}},
        THintCase{"SinglesThenSplitPairs", "9", "2 J J T", {"T", "2", "J", "T"}},
        THintCase{"SplitPairBelowThePreviousProposal", "9", "T T J", {"J", "T", "J"}},
        THintCase{"PairSplitFromATriple", "55", "888 44 3", {"88", "88"}},
        THintCase{"TripleWithTheLowestLooseSingle", "444 3", "999 666 88 5 K", {"6665", "9995", "6665"}},
        THintCase{"TripleNeverItsOwnKicker", "444 3", "999 666", {"9666", "9996", "9666"}},
        THintCase{"SameTypeThenBombs", "3333 45", "6666 7 8 9", {"876666", "6666", "876666"}},
        THintCase{"StraightsFromTheLowestRunAbove", "56789", "6789TJ", {"T9876", "JT987", "T9876"}},
        THintCase{"StraightsThenBombs", "56789", "6789TJ 3333", {"T9876", "JT987", "3333", "T9876"}},
        THintCase{"NoStraightTopsTheAce", "TJQKA", "89TJQKA 3333 xX", {"3333", "Xx", "3333"}},
        THintCase{"StraightNeverPassesTheAce", "34567", "J Q K A 2 x X", {"Xx", "Xx"}},
        THintCase{"ShortHandOnlyTheRocket", "34567", "3 x X", {"Xx", "Xx"}},
        THintCase{
            "PairStraightSplitsTriples", "33 44 55", "444 555 666 77 9", {"665544", "776655", "665544"}},
        THintCase{
            "SingleWingAirplanes", "333 444 5 6", "555 666 777 8 9 J", {"98666555", "98777666", "98666555"}},
        THintCase{"PairWingsFromATripleAndAFour",
                  "333 444 55 66",
                  "555 666 888 9999",
                  {"9988666555", "9998886655", "9999", "9988666555"}},
        THintCase{"PairWingsTooFew", "333 444 55 66", "555 666 77 8 9", {"pass", "pass"}},
        THintCase{"NeverTwoPairsFromOneGroup", "333 444 55 66", "555 666 8888", {"8888", "8888"}},
        THintCase{"AtMostThreeWingsFromOneGroup",
                  "333 444 555 666 7 8 9 T",
                  "444 555 666 777 8888",
                  {"8888", "8888"}},
        THintCase{"FourWithTwoNeedsMoreSpareGroupsThanKickers", "3333 4 5", "8888 99", {"8888", "8888"}},
        THintCase{"NothingBeatsTheTwo", "2", "AAA KK 3", {"pass"}},
        THintCase{"LeadOffersTheLowestCardFirst", "", "2 J J T", {"T", "2", "J", "T"}}),
    [](const testing::TestParamInfo<THintCase>& Info) { return std::string(Info.param.Name); });

// Before any press and after Reset, Restart is true and the record is empty. After two presses the
// record is that of the second proposal, the 2.
TEST(HintCycleState, ResetStartsOverAndTheRecordIsTheLastProposal) {
    TTemplateHintCycle Cycle(Logic);
    EXPECT_TRUE(Cycle.Restart());
    EXPECT_EQ(Cycle.HintRecord(), TCardTypeInfo{});
    EXPECT_EQ(Presses(Cycle, "9", "2 J J T", 2), (std::vector<std::string>{"T", "2"}));
    EXPECT_EQ(Cycle.HintRecord(), Play("2"));
    Cycle.Reset();
    EXPECT_TRUE(Cycle.Restart());
    EXPECT_EQ(Cycle.HintRecord(), TCardTypeInfo{});
    EXPECT_EQ(Presses(Cycle, "9", "2 J J T", 1), std::vector<std::string>{"T"});
}

TEST(HintCycleState, EveryProposalBeatsTheTrickAndTheCycleClosesOnItsFirstProposal) {
    // The seed is fixed so that each run deals the same tricks and hands.
    TRandomTable Table(31);
    for (int Round = 0; Round < 1000; ++Round) {
        const TCardTypeInfo Trick = Table.Trick();
        // Hands are 17 or 20 cards, chosen with equal chance.
        const TGameCardAry Hand = Table.Hand(Table.Below(2) ? 17 : 20);
        TTemplateHintCycle Cycle(Logic);
        std::vector<TGameCardAry> Seen;
        TGameCardAry Proposal;
        while (Cycle.Next(Trick, Hand, Proposal)) {
            ASSERT_TRUE(Logic.CanBeat(Cycle.HintRecord(), Trick))
                << Ranks(Hand) << " proposes " << Ranks(Proposal);
            // std::includes needs ascending ranges, so both descending arrays are read reversed.
            ASSERT_TRUE(std::includes(Hand.rbegin(), Hand.rend(), Proposal.rbegin(), Proposal.rend()));
            // The cycle has closed once the first proposal comes back; any other repeat fails the
            // next assertion.
            if (!Seen.empty() && Proposal == Seen.front()) break;
            ASSERT_EQ(std::count(Seen.begin(), Seen.end(), Proposal), 0)
                << Ranks(Proposal) << " offered twice";
            Seen.push_back(Proposal);
        }
        TCardTypeInfo Found;
        TGameCardAry First;
        // A restarted search keyed by the trick's own card finds something exactly when the cycle
        // gave at least one proposal.
        Logic.FindBeatingPlay(Trick, Hand, true, Trick.KeyCard, Found, First);
        ASSERT_EQ(Seen.empty(), First.empty()) << "the cannot-beat check and the hint disagree";
    }
}

TEST(FindBeatingPlay, ProposalsAndFailures) {
    struct Case {
        const char* Name;
        TCardTypeInfo Last;
        const char* Hand;
        bool Restart;
        TGameCard RefCard;
        const char* Expected; // ranks, "" for nothing
        TCardTypeInfo ExpectedType;
    };
    // A case with Restart false continues after RefCard. For example, against a 2 with RefCard 9
    // the next candidate is the split J pair, keyed by Js, its top card.
    const Case Cases[] = {
        {"lead the lowest card", {}, "2 J J T", true, 0, "T", {1, 1, 0, 0, Card("T")}},
        {"split pair keyed by its top card",
         Play("2"),
         "2 Jd Js T",
         false,
         Card("9"),
         "J",
         {1, 1, 0, 0, Card("Js")}},
        {"the previous proposal left the hand", Play("T"), "2 J J", false, Card("9"), "", {}},
        {"the rocket is never beaten", Play("xX"), "2222 AAAA", true, BigJoker, "", {}},
        {"empty hand", Play("3"), "", true, Card("3"), "", {}},
        {"the rocket keyed by the big joker",
         Play("2222"),
         "x X 3",
         true,
         Card("2"),
         "Xx",
         {1, 4, 0, 0, BigJoker}},
        {"four with two pairs",
         Play("3333 55 66"),
         "7777 99 88 J",
         true,
         Card("3"),
         "99887777",
         {1, 4, 2, 2, Card("7s")}},
    };
    for (const Case& C : Cases) {
        // Nines in every field, and a card back in the proposal, show that a failed search still
        // resets both outputs to empty.
        TCardTypeInfo Found{9, 9, 9, 9, 9};
        TGameCardAry Proposal{CardBack};
        Logic.FindBeatingPlay(C.Last, Cards(C.Hand), C.Restart, C.RefCard, Found, Proposal);
        EXPECT_EQ(Ranks(Proposal), C.Expected) << C.Name;
        EXPECT_EQ(Found, C.ExpectedType) << C.Name;
    }
}

TEST(FindBeatingPlay, TheOutputsMayBeTheInputsThemselves) {
    TCardTypeInfo Record = Play("9");
    TGameCardAry Hand = Cards("2 J J T");
    // The record and the hand are passed as both inputs and outputs, so the search must finish
    // reading them before it writes.
    Logic.FindBeatingPlay(Record, Hand, true, Record.KeyCard, Record, Hand);
    EXPECT_EQ(Ranks(Hand), "T");
    EXPECT_EQ(Record, Play("T"));
}

} // namespace
