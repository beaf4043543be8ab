/*
 * Tests the trustee that plays for a seat. It covers time-outs counted up to a lock (TrustState
 * 2), trustee requested by the player (TrustState 1), how long a trustee seat takes to answer, a
 * redeal, and abandoning a seat. The fixture's Last holds the messages of the latest call, and the
 * helpers read the trust packets and rule values from it. Each test starts its own table state,
 * with rule changes made before the game is started.
 */
#include "server/rules/DdzTableFixture.h"

namespace {

class TrusteeTest : public DdzTableFixture {
protected:
    std::vector<TPacketAnswerTrust> TrustSent() const { return Sent<TPacketAnswerTrust>(); }
    std::int32_t RuleTime(TTemplateGameRuleMgr::TIntRule Rule) const { return Rules.IntRules()[Rule].Value; }
};

TEST_F(TrusteeTest, TheConfiguredNumberOfTimeOutsLocksTrustee) {
    Rules.IntRules()[TTemplateGameRuleMgr::TimeoutsToTrust].Value = 2;
    StartBidding();
    // With a limit of 2, one time-out per seat stays under the limit. The counts outlast the
    // redeal, so the first seat of the new deal locks on its second time-out.
    for (int I = 0; I < 3; ++I) { // a round of time-outs, one for each seat: the cards are dealt again
        Expire();
        EXPECT_TRUE(TrustSent().empty());
    }
    ASSERT_EQ(Table.GameState(), TGameState::Dealing);
    // This expiry ends the dealing.
    Expire();
    const std::int32_t First = Table.CurrentSeat();
    Expire();
    const auto Trusts = TrustSent();
    ASSERT_EQ(Trusts.size(), 1u);
    EXPECT_EQ(Trusts[0].Seat, First);
    EXPECT_EQ(Trusts[0].TrustState, 2);
    // Only the player's own request is refused; the lock stays at 2.
    EXPECT_FALSE(RequestTrust(First, false)) << "locked trustee cannot be switched off";
    EXPECT_EQ(Table.Seats()[First].GameInfo.TrustState, 2);
}

TEST_F(TrusteeTest, ALockedSeatGetsTheTimeOutTrusteeTime) {
    Rules.IntRules()[TTemplateGameRuleMgr::TimeoutsToTrust].Value = 1;
    const std::int32_t Lord = StartPlaying();
    Expire(); // the landlord's first play times out: the first hint is played for him
    ASSERT_EQ(TrustSent().size(), 1u);
    EXPECT_EQ(Sent<TPacketAnswerDiscard>().at(0).Seat, Lord);
    EXPECT_FALSE(Sent<TPacketAnswerDiscard>().at(0).Cards.empty());
    Expire(); // the next seat
    Expire();
    const auto Turns = Sent<TPacketAnswerDiscardTurn>();
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0].Seat, Lord);
    // A locked seat's turn gets the time-out trustee time, not the first-discard time.
    EXPECT_EQ(Turns[0].Time, RuleTime(TTemplateGameRuleMgr::TimeoutTrustDiscardTime));
}

TEST_F(TrusteeTest, RequestedTrusteeAnswersQuicklyWithoutCountingTimeOuts) {
    Rules.IntRules()[TTemplateGameRuleMgr::TimeoutsToTrust].Value = 1;
    StartBidding();
    const std::int32_t Seat = Table.CurrentSeat();
    // A quest naming another seat than the sender yields no messages.
    EXPECT_FALSE(Table.Trust(Seat, TPacketQuestTrust{After(Seat), 1}, Now).size())
        << "quest for another seat";
    ASSERT_TRUE(RequestTrust(Seat, true));
    ASSERT_EQ(TrustSent().size(), 1u);
    EXPECT_EQ(TrustSent()[0].TrustState, 1);
    // The deadline is cut to the user-trustee time, given in seconds, from now; TTime is in
    // milliseconds.
    EXPECT_EQ(Table.Deadline(),
              Now + 1000 * TDdzTable::TTime(RuleTime(TTemplateGameRuleMgr::UserTrustDiscardTime)));
    EXPECT_FALSE(RequestTrust(Seat, true)) << "already on";
    Expire();
    // The trustee's own answer is not a time-out, so no lock comes even with a limit of 1.
    EXPECT_TRUE(TrustSent().empty());
    // The trustee declares 0.
    EXPECT_EQ(Sent<TPacketAnswerDeclare>().at(0).Score, 0);
    EXPECT_TRUE(RequestTrust(Seat, false));
    EXPECT_EQ(TrustSent().at(0).TrustState, 0);
}

TEST_F(TrusteeTest, NoTrusteeOutsideAGame) {
    EXPECT_FALSE(RequestTrust(0, true));
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Table.Ready(Seat, Now);
    EXPECT_FALSE(RequestTrust(0, true)) << "while dealing";
    // Seat 3 is out of range and refused.
    EXPECT_FALSE(RequestTrust(3, true));
}

TEST_F(TrusteeTest, TrusteeLastsThroughARedeal) {
    StartBidding();
    const std::int32_t Seat = Table.CurrentSeat();
    ASSERT_TRUE(RequestTrust(Seat, true));
    for (int I = 0; I < 3; ++I)
        Bid(Table.CurrentSeat(), 0);
    ASSERT_EQ(Table.GameState(), TGameState::Dealing);
    EXPECT_EQ(Table.Seats()[Seat].GameInfo.TrustState, 1);
}

TEST_F(TrusteeTest, AnAbandonedSeatIsPlayedByTrusteeLockedOnlyWhenLeftOnPurpose) {
    StartBidding();
    const std::int32_t Seat = Table.CurrentSeat();
    const std::int32_t Other = After(Seat);
    // A lost link puts the seat under trustee with state 1, which the player may switch off.
    Last = Table.Abandon(Other, false, Now);
    ASSERT_EQ(TrustSent().size(), 1u);
    EXPECT_EQ(TrustSent()[0].TrustState, 1) << "a lost link: he may take over again";
    EXPECT_TRUE(RequestTrust(Other, false));

    const TDdzTable::TTime Deadline = Table.Deadline();
    Last = Table.Abandon(Seat, true, Now);
    ASSERT_EQ(TrustSent().size(), 1u);
    EXPECT_EQ(TrustSent()[0].TrustState, 2);
    // The seat in turn keeps the earlier of its old deadline and the trustee time.
    EXPECT_EQ(Table.Deadline(),
              std::min(Deadline, Now + 1000 * TDdzTable::TTime(
                                                  RuleTime(TTemplateGameRuleMgr::TimeoutTrustDiscardTime))))
        << "the seat in turn answers at the trustee's pace";
    // Abandoning a locked seat again produces no messages.
    EXPECT_TRUE(Table.Abandon(Seat, false, Now).empty()) << "locked stays locked";
    EXPECT_FALSE(RequestTrust(Seat, false));
}

TEST_F(TrusteeTest, NoSeatIsAbandonedOutsideAGame) {
    EXPECT_TRUE(Table.Abandon(0, true, Now).empty());
    // Seat 3 is out of range even inside a game.
    EXPECT_TRUE(Table.Abandon(3, true, Now).empty());
}

} // namespace
