/*
 * Tests settlement both as a pure function and through a played table. SettleTest feeds fixed
 * inputs to TDdzResult::Settle and compares the spring kind, the total multiple and each seat's
 * change, which must also sum to zero. GameEndTest uses the fixture to start play, overwrites the
 * hands relative to the landlord, runs scripted plays or passes, and checks the result message
 * every seat receives. ResultTimeTest checks that after the result expires the table waits for
 * ready, then deals game 2 once all seats are ready.
 */
#include "cards/CardNotation.h"
#include "rules/DdzResult.h"
#include "server/rules/DdzTableFixture.h"

#include <numeric>

namespace {

// One expected settlement. Changes is indexed by seat, not by role.
struct SettleCase {
    const char* Name;
    TDdzResult::TInput Input;
    std::uint8_t SpringKind;
    std::int64_t TotalMultiple;
    std::array<std::int64_t, 3> Changes;
};

// Lets gtest print the case by its name.
void PrintTo(const SettleCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SettleTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleTest, SpringMultipleAndZeroSumScores) {
    const SettleCase& Case = GetParam();
    const TDdzResult Result = TDdzResult::Settle(Case.Input);
    EXPECT_EQ(Result.SpringKind, Case.SpringKind);
    EXPECT_EQ(Result.TotalMultiple, Case.TotalMultiple);
    EXPECT_EQ(Result.ScoreChanges, Case.Changes);
    // Zero-sum is checked on every case, independent of the expected numbers.
    EXPECT_EQ(std::accumulate(Result.ScoreChanges.begin(), Result.ScoreChanges.end(), std::int64_t(0)), 0);
}

// Input: lord, winner, base, factor, play multiple, rob multiple, shown, plays of seats 0..2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleTest,
    ::testing::Values(
        SettleCase{"LordWins", {0, 0, 2, 1, 1, 1, false, {5, 2, 1}}, 0, 1, {4, -2, -2}},
        SettleCase{"FarmersWin", {1, 2, 3, 1, 2, 1, false, {1, 3, 4}}, 0, 2, {6, -12, 6}},
        SettleCase{"Spring", {2, 2, 1, 1, 1, 1, false, {0, 0, 4}}, 1, 2, {-2, -2, 4}},
        SettleCase{"AntiSpring", {0, 1, 3, 1, 1, 1, false, {1, 2, 1}}, 2, 2, {-12, 6, 6}},
        SettleCase{"LordPlayedTwiceIsNoAntiSpring", {0, 1, 1, 1, 1, 1, false, {2, 2, 1}}, 0, 1, {-2, 1, 1}},
        SettleCase{"OneFarmerPlayedIsNoSpring", {0, 0, 1, 1, 1, 1, false, {3, 0, 1}}, 0, 1, {2, -1, -1}},
        SettleCase{"EveryFactorMultiplies", {1, 1, 3, 1, 4, 8, true, {0, 6, 0}}, 1, 128, {-384, 768, -384}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A whole game at the table ending in spring, anti-spring or neither.
struct GameEndCase {
    const char* Name;
    const char* Hands[3]; // the landlord, the seat after him, the seat after that
    // Each play is an offset from the landlord and card text; empty text is a pass.
    std::vector<std::pair<int, const char*>> Plays;
    // The winner as an offset from the landlord.
    int WinnerAfterLord;
    std::uint8_t SpringKind;
    std::int64_t LordChange;
};

void PrintTo(const GameEndCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class GameEndTest : public DdzTableFixture, public ::testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndTest, ResultMessage) {
    const GameEndCase& Case = GetParam();
    // StartPlaying returns the landlord's seat.
    const std::int32_t Lord = StartPlaying();
    for (int Offset = 0; Offset < 3; ++Offset)
        Table.Seats()[After(Lord, Offset)].GameInfo.HandCards = Cards(Case.Hands[Offset]);
    for (const auto& [Offset, Text] : Case.Plays) {
        const std::int32_t Seat = After(Lord, Offset);
        ASSERT_TRUE(*Text ? Play(Seat, Text) : Pass(Seat)) << Text;
    }
    ASSERT_EQ(Table.GameState(), TGameState::ShowResult);
    const auto Results = Sent<TPacketAnswerGameResult>();
    // Each of the three seats receives its own copy of the result.
    ASSERT_EQ(Results.size(), 3u) << "one result for each seat";
    const TPacketAnswerGameResult& Result = Results[0];
    EXPECT_EQ(Result.WinnerSeat, After(Lord, Case.WinnerAfterLord));
    EXPECT_EQ(Result.SpringKind, Case.SpringKind);
    EXPECT_EQ(Result.BaseScore, 3);
    EXPECT_TRUE(Result.Seats[Result.WinnerSeat].GameInfo.HandCards.empty());
    std::int64_t Sum = 0;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        Sum += Result.Seats[Seat].ScoreInfo.GameScore;
        // In the first game the running total equals this game's change.
        EXPECT_EQ(Result.Seats[Seat].ScoreInfo.TotalScore, Result.Seats[Seat].ScoreInfo.GameScore);
        if (Seat != Lord) {
            EXPECT_EQ(Result.Seats[Seat].ScoreInfo.GameScore * -2, Case.LordChange);
        }
    }
    EXPECT_EQ(Result.Seats[Lord].ScoreInfo.GameScore, Case.LordChange);
    EXPECT_EQ(Sum, 0);
    // After the result, even a valid play is refused.
    EXPECT_FALSE(Play(After(Lord), Case.Hands[1])) << "the game is over";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameEndTest,
    ::testing::Values(
        GameEndCase{"Spring", {"K Q", "3", "4"}, {{0, "K"}, {1, ""}, {2, ""}, {0, "Q"}}, 0, 1, 12},
        GameEndCase{"AntiSpring", {"3 4s", "2", "5s"}, {{0, "3"}, {1, "2"}}, 1, 2, -12},
        GameEndCase{"Neither",
                    {"3 4s K", "5 2s 6", "7"},
                    {{0, "3"}, {1, "5"}, {2, ""}, {0, "K"}, {1, "2s"}, {2, ""}, {0, ""}, {1, "6"}},
                    1,
                    0,
                    -6}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class ResultTimeTest : public DdzTableFixture {};

TEST_F(ResultTimeTest, AfterTheResultTheTableWaitsForReady) {
    const std::int32_t Lord = StartPlaying();
    Table.Seats()[Lord].GameInfo.HandCards = Cards("K");
    ASSERT_TRUE(Play(Lord, "K"));
    // This expiry ends the result display.
    Expire();
    const auto States = Sent<TPacketAnswerGameState>();
    ASSERT_EQ(States.size(), 1u);
    EXPECT_EQ(States[0].State, TGameState::WaitReady);
    // The WaitReady state carries the ReadyTime rule value as its time.
    EXPECT_EQ(States[0].Time, Rules.IntRules()[TTemplateGameRuleMgr::ReadyTime].Value);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Table.Ready(Seat, Now);
    EXPECT_EQ(Table.GameState(), TGameState::Dealing);
    // Readying all seats starts the second game with a new deal.
    EXPECT_EQ(Table.GameNo(), 2);
}

} // namespace
