/*
 * Tests the discard phase of a TDdzTable. Each test starts with the landlord leading after a
 * bidding with no robs, and with the three hands replaced by known cards. Seats are named by their
 * place after the landlord, so the same plays hold whichever seat won. Refused plays must leave
 * hands, turn and trick untouched. Accepted plays are checked through their discard and turn
 * packets, the new trick after two passes, the multiple doubling for bombs and rockets, and quests
 * that arrive as raw bytes.
 */
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"
#include "gamemodel/TemplateGameWriter.h"
#include "server/rules/DdzTableFixture.h"

namespace {

// The landlord L leads; A follows him and B follows A.
class PlayTest : public DdzTableFixture {
protected:
    // Known hands replace the random deal once the landlord is known. Only A holds a J and the
    // bomb TTTT, and B holds x and X, which later play together as the rocket.
    void SetUp() override {
        L = StartPlaying();
        A = After(L);
        B = After(L, 2);
        SetHandsOf("33 4s 5s 6 7 8 9 K", "44 TTTT J", "55 Q A x X");
    }
    void SetHandsOf(std::string_view Lord, std::string_view First, std::string_view Second) {
        Table.Seats()[L].GameInfo.HandCards = Cards(Lord);
        Table.Seats()[A].GameInfo.HandCards = Cards(First);
        Table.Seats()[B].GameInfo.HandCards = Cards(Second);
    }
    std::int32_t Who(int Offset) const { return After(L, Offset); }
    // Offsets count from the landlord: 0 is L, 1 is A and 2 is B. An empty text means a pass.
    bool Act(int Offset, std::string_view Text) {
        return Text.empty() ? Pass(Who(Offset)) : Play(Who(Offset), Text);
    }

    std::int32_t L = 0, A = 0, B = 0;
};

// Plays before the tried one (all accepted), then the tried one, which is refused. Seats count from L; an
// empty text is a pass.
struct RefusedCase {
    const char* Name;
    std::vector<std::pair<int, const char*>> Before;
    int Seat;
    const char* Tried;
};

void PrintTo(const RefusedCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class RefusedPlayTest : public PlayTest, public ::testing::WithParamInterface<RefusedCase> {};

// Hands, turn and trick type are snapshotted just before the refused attempt and compared after
// it.
TEST_P(RefusedPlayTest, ChangesNothing) {
    const RefusedCase& Case = GetParam();
    for (const auto& [Offset, Text] : Case.Before)
        ASSERT_TRUE(Act(Offset, Text)) << Text;
    const TTemplateUserInfoAry SeatsBefore = Table.Seats();
    const std::int32_t TurnBefore = Table.CurrentSeat();
    const TCardTypeInfo TrickBefore = Table.TrickType();
    EXPECT_FALSE(Act(Case.Seat, Case.Tried));
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        EXPECT_EQ(Table.Seats()[Seat].GameInfo.HandCards, SeatsBefore[Seat].GameInfo.HandCards);
    EXPECT_EQ(Table.CurrentSeat(), TurnBefore);
    EXPECT_EQ(Table.TrickType(), TrickBefore);
}

// Traced against the SetUp hands: L holds two threes but cannot give the same 3d twice, and J is
// only in A's hand. After L's K, a J does not beat it and a pair is the wrong shape. After K and
// two passes, L leads again and may not pass, and A still has no turn.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPlayTest,
    ::testing::Values(RefusedCase{"OutOfTurn", {}, 1, "J"}, RefusedCase{"CardNotInTheHand", {}, 0, "2"},
                      RefusedCase{"AnotherSeatsCard", {}, 0, "J"},
                      RefusedCase{"CardGivenTwice", {}, 0, "3d 3d"},
                      RefusedCase{"IllegalShape", {}, 0, "3 5s"}, RefusedCase{"LeaderPasses", {}, 0, ""},
                      RefusedCase{"DoesNotBeat", {{0, "K"}}, 1, "J"},
                      RefusedCase{"OtherShape", {{0, "K"}}, 1, "44"},
                      RefusedCase{"NewLeaderPasses", {{0, "K"}, {1, ""}, {2, ""}}, 0, ""},
                      RefusedCase{"AfterTwoPassesStillNotYourTurn", {{0, "K"}, {1, ""}, {2, ""}}, 1, "J"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Card backs and the two cards built with MakeCard are refused. So is a quest naming A that is
// sent from L's seat.
TEST_F(PlayTest, CardBacksAndBadCardsAreRefused) {
    for (const TGameCardAry& Bad :
         {TGameCardAry{CardBack}, TGameCardAry{MakeCard(1, csDiamond)}, TGameCardAry{MakeCard(9, 9)}})
        EXPECT_TRUE(Table.Discard(L, TPacketQuestDiscard{L, Bad}, Now).empty());
    EXPECT_TRUE(Table.Discard(L, TPacketQuestDiscard{A, Cards("K")}, Now).empty())
        << "quest for another seat";
}

// Playing K removes it from L's hand and records it as his last play. The turn passes to A, with L
// as the trick's owner and the DiscardTime countdown.
TEST_F(PlayTest, AnAcceptedPlayLeavesTheHandAndMovesTheTurn) {
    ASSERT_TRUE(Play(L, "K"));
    const auto Plays = Sent<TPacketAnswerDiscard>();
    ASSERT_EQ(Plays.size(), 1u);
    EXPECT_EQ(Plays[0].Seat, L);
    EXPECT_EQ(Plays[0].NextSeat, A);
    EXPECT_EQ(Plays[0].Cards, Cards("K"));
    EXPECT_EQ(Plays[0].CardType, TTemplateGameLogicProc().AnalyseCards(Cards("K")));
    EXPECT_EQ(Table.Seats()[L].GameInfo.HandCards, Cards("33 4s 5s 6 7 8 9"));
    EXPECT_EQ(Table.Seats()[L].GameInfo.LastPlay, Cards("K"));
    const auto Turns = Sent<TPacketAnswerDiscardTurn>();
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0].Seat, A);
    EXPECT_EQ(Turns[0].TrickSeat, L);
    EXPECT_EQ(Turns[0].TrickType, Plays[0].CardType);
    EXPECT_EQ(Turns[0].Time, Rules.IntRules()[TTemplateGameRuleMgr::DiscardTime].Value);
}

// L leads K, A passes, B beats it with an A, then L and A pass. B now leads a new trick with an
// empty trick type, and A's pass count reads 2.
TEST_F(PlayTest, TwoPassesStartANewTrickForTheLastPlayer) {
    ASSERT_TRUE(Play(L, "K"));
    ASSERT_TRUE(Pass(A));
    ASSERT_TRUE(Play(B, "A"));
    ASSERT_TRUE(Pass(L));
    ASSERT_TRUE(Pass(A));
    const auto Turns = Sent<TPacketAnswerDiscardTurn>();
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0].Seat, B);
    EXPECT_EQ(Turns[0].TrickSeat, B);
    EXPECT_EQ(Turns[0].TrickType, TCardTypeInfo{});
    EXPECT_EQ(Table.Seats()[A].GameInfo.PassCount, 2);
    EXPECT_TRUE(Play(B, "55")) << "any play leads the new trick";
}

// L leads 3d, A's bomb TTTT doubles the multiple to 2, and B's rocket xX doubles it to 4.
TEST_F(PlayTest, BombAndRocketEachDoubleTheMultiple) {
    ASSERT_TRUE(Play(L, "3d"));
    ASSERT_TRUE(Play(A, "TTTT"));
    EXPECT_EQ(Sent<TPacketAnswerDiscard>().at(0).PlayMultiple, 2);
    ASSERT_TRUE(Play(B, "xX"));
    EXPECT_EQ(Sent<TPacketAnswerDiscard>().at(0).PlayMultiple, 4);
    EXPECT_EQ(Table.PlayMultiple(), 4);
    EXPECT_FALSE(Play(L, "3c")) << "nothing beats the rocket";
}

// A quest one byte short, no bytes at all, and the bytes of an answer packet are all refused. The
// correct bytes count only on L's connection, after which the turn is A's.
TEST_F(PlayTest, AQuestArrivesAsBytes) {
    const auto Bytes = [](const auto& Quest) { return PacketBytes(Quest); };
    const std::vector<std::uint8_t> Play = Bytes(TPacketQuestDiscard{L, Cards("K")});
    const std::vector<std::uint8_t> Short(Play.begin(), Play.end() - 1);
    EXPECT_TRUE(Table.Receive(L, Short, Now).empty());
    EXPECT_TRUE(Table.Receive(L, {}, Now).empty());
    EXPECT_TRUE(Table.Receive(L, Bytes(TPacketAnswerGameState{}), Now).empty());
    EXPECT_TRUE(Table.Receive(A, Play, Now).empty()) << "the connection's seat counts, not the quest's";
    EXPECT_FALSE(Table.Receive(L, Play, Now).empty());
    EXPECT_EQ(Table.CurrentSeat(), A);
}

} // namespace
