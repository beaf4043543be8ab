/*
 * Tests robbing the landlord and showing cards on a fixture table. RobTest sets whether robbing
 * may repeat, starts robbing, and answers in the order each case gives. At every answer it checks
 * the seat in turn, the refusal of the seat after it, the rob packet and the seat's RobState. At
 * the end it checks the landlord, the rob multiple, the single lord info packet and the lord's 20
 * cards. ShowCardsTest declines every rob, then checks that only the landlord may answer the show
 * question and that showing reveals his hand to each farmer alone.
 */
#include "cards/TemplateGameLogicProc.h"
#include "server/rules/DdzTableFixture.h"

namespace {

// Rob answers in turn after the bid winner W bid 3; Seats are the expected answering seats, counted from W.
struct RobCase {
    const char* Name;
    bool ManyTimes;
    std::vector<bool> Answers;
    std::vector<int> Seats;
    int LordAfterWinner;
    std::int32_t RobMultiple;
};

void PrintTo(const RobCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class RobTest : public DdzTableFixture, public ::testing::WithParamInterface<RobCase> {};

TEST_P(RobTest, Outcome) {
    const RobCase& Case = GetParam();
    Rules.BoolRules()[TTemplateGameRuleMgr::RobManyTimes].Value = Case.ManyTimes;
    StartRobbing();
    // Before robbing ends, LordSeat still holds the bid winner.
    const std::int32_t Winner = Table.LordSeat();
    for (std::size_t I = 0; I < Case.Answers.size(); ++I) {
        ASSERT_EQ(Table.GameState(), TGameState::RobbingLord) << "answer " << I;
        const std::int32_t Seat = Table.CurrentSeat();
        EXPECT_EQ(Seat, After(Winner, Case.Seats[I])) << "answer " << I;
        // The seat after the one in turn is refused before the real answer, so an out-of-turn rob
        // changes nothing.
        EXPECT_FALSE(Rob(After(Seat), Case.Answers[I])) << "out of turn";
        ASSERT_TRUE(Rob(Seat, Case.Answers[I]));
        const auto Answers = Sent<TPacketAnswerRobLord>();
        ASSERT_EQ(Answers.size(), 1u);
        EXPECT_EQ(Answers[0].Seat, Seat);
        EXPECT_EQ(Answers[0].Robbed, Case.Answers[I]);
        // RobState becomes 2 after a rob and 1 after a decline.
        EXPECT_EQ(Table.Seats()[Seat].GameInfo.RobState, Case.Answers[I] ? 2 : 1);
    }
    EXPECT_EQ(Table.GameState(), TGameState::ShowingCards);
    EXPECT_EQ(Table.LordSeat(), After(Winner, Case.LordAfterWinner));
    EXPECT_EQ(Table.RobMultiple(), Case.RobMultiple);
    const auto Lords = Sent<TPacketAnswerLordInfo>();
    ASSERT_EQ(Lords.size(), 1u);
    EXPECT_EQ(Lords[0].LordSeat, Table.LordSeat());
    EXPECT_EQ(Lords[0].BaseScore, 3);
    EXPECT_EQ(Lords[0].BottomCards, Table.BottomCards());
    // 17 dealt cards plus the 3 bottom cards.
    EXPECT_EQ(Table.Seats()[Table.LordSeat()].GameInfo.HandCards.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RobTest,
    ::testing::Values(
        RobCase{"NobodyRobs", false, {false, false}, {1, 2}, 0, 1},
        RobCase{"OneRobThenTheWinnerDeclines", false, {true, false, false}, {1, 2, 0}, 1, 2},
        RobCase{"EachRobsOnce", false, {true, true, true}, {1, 2, 0}, 0, 8},
        RobCase{
            "RobAgainWhenAllowed", true, {true, true, true, true, false, false}, {1, 2, 0, 1, 2, 0}, 1, 16},
        RobCase{"TwoDeclinesEndWhenAllowed", true, {false, true, false, false}, {1, 2, 0, 1}, 2, 2}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class ShowCardsTest : public DdzTableFixture {};

TEST_F(ShowCardsTest, OnlyTheLandlordAnswersAndShowingRevealsHisHandToTheFarmers) {
    StartRobbing();
    while (Table.GameState() == TGameState::RobbingLord)
        Rob(Table.CurrentSeat(), false);
    const std::int32_t Lord = Table.LordSeat();
    const auto Asks = Sent<TPacketAnswerMingPai>();
    ASSERT_EQ(Asks.size(), 1u);
    EXPECT_EQ(Asks[0].Seat, Lord);
    // The question goes to the landlord alone with Answer 0. After he shows, the answer packet
    // carries 2.
    EXPECT_EQ(Asks[0].Answer, 0);

    // A farmer cannot answer the landlord's show question.
    EXPECT_FALSE(Show(After(Lord), true));
    ASSERT_TRUE(Show(Lord, true));
    EXPECT_EQ(Sent<TPacketAnswerMingPai>().at(0).Answer, 2);
    const TGameCardAry& LordHand = Table.Seats()[Lord].GameInfo.HandCards;
    int Reveals = 0;
    for (const TDdzMessage& Message : Last)
        if (const auto* Deal = std::get_if<TPacketAnswerDealCard>(&Message.Packet)) {
            ++Reveals;
            EXPECT_NE(Message.Seat, Lord);
            EXPECT_EQ(Deal->Cards[Lord], LordHand);
            // 3 - Lord - Seat is the remaining seat; for example, lord 0 and viewer 1 give 2.
            EXPECT_TRUE(AllCardBacks(Deal->Cards[3 - Lord - Message.Seat])); // the other farmer
        }
    // One reveal for each farmer, none for the landlord himself.
    EXPECT_EQ(Reveals, 2);
    const auto Turns = Sent<TPacketAnswerDiscardTurn>();
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0].Seat, Lord);
    EXPECT_EQ(Turns[0].TrickSeat, Lord);
    // Play starts with the landlord leading his own trick, on the first-discard time.
    EXPECT_EQ(Turns[0].Time, Rules.IntRules()[TTemplateGameRuleMgr::FirstDiscardTime].Value);
}

} // namespace
