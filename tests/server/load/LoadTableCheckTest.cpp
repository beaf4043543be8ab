// The load's table check against whole games of the real rules (three computer players), as the players
// see them: a clean game passes, and each way of breaking one is reported.
#include "ddz-load/LoadTableCheck.h"

#include "bots/DdzBotGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using TMessages = std::vector<TDdzMessage>;

// Plays one game of the template rules with three bots dealt from Seed and records every message
// it sends, in order. If PlayOne returns false, EXPECT_TRUE marks the running test failed, but the
// messages gathered so far are still returned.
TMessages PlayedGame(std::uint32_t Seed) {
    TTemplateGameRuleMgr Rules;
    TDdzBotGame Game(Rules, Seed);
    TMessages Messages;
    EXPECT_TRUE(Game.PlayOne([&Messages](const TDdzMessage& Message) { Messages.push_back(Message); }));
    return Messages;
}

// A game dealt once: nobody passed the bidding round.
TMessages GameOfOneDeal() {
    // Tries seeds 1, 2, 3 and so on until a game has exactly three Dealing packets, one per seat.
    // There is no upper bound, so the loop ends only when some seed gives a game of one deal.
    for (std::uint32_t Seed = 1;; ++Seed) {
        TMessages Messages = PlayedGame(Seed);
        const auto Deals = std::count_if(Messages.begin(), Messages.end(), [](const TDdzMessage& Message) {
            const auto* Deal = std::get_if<TPacketAnswerDealCard>(&Message.Packet);
            return Deal && Deal->State == TGameState::Dealing;
        });
        if (Deals == 3) return Messages;
    }
}

// Hands each message to the check as the players of its seats report it, one message per 10 ms.
void Replay(TLoadTableCheck& Check, const TMessages& Messages) {
    // Deal starts as NoDeal, so a bottom, play or result that comes before any deal reaches the
    // check with no deal id. Plays numbers the plays that carry cards within the current deal and
    // restarts on each deal. Now starts at 1000 and rises 10 per message, so the gaps stay far
    // below any stuck limit.
    std::uint64_t Deal = TLoadTableCheck::NoDeal;
    std::int32_t Plays = 0;
    std::uint64_t Now = 1000;
    for (const TDdzMessage& Message : Messages) {
        Now += 10;
        // Progress runs before every message, including those the chain below ignores, so each
        // message counts as activity.
        Check.Progress(Now);
        if (const auto* Dealt = std::get_if<TPacketAnswerDealCard>(&Message.Packet);
            Dealt && Dealt->State == TGameState::Dealing) {
            // Each seat reports only its own hand, Cards[Seat]. The id that Deal returns ties the
            // later bottom, plays and result to this deal.
            Deal = Check.Deal(Message.Seat, Dealt->Cards[Message.Seat], Now);
            Plays = 0;
        } else if (const auto* Lord = std::get_if<TPacketAnswerLordInfo>(&Message.Packet)) {
            Check.Bottom(Deal, Lord->LordSeat, Lord->BottomCards);
        } else if (const auto* Play = std::get_if<TPacketAnswerDiscard>(&Message.Packet);
                   Play && !Play->Cards.empty()) {
            // A pass has empty Cards and is skipped, so passes take no number; the pre-increment
            // makes the first real play number 1.
            Check.Play(Deal, ++Plays, Play->Seat, Play->Cards);
        } else if (const auto* Result = std::get_if<TPacketAnswerGameResult>(&Message.Packet)) {
            Check.Result(Deal, *Result);
        }
    }
}

// Returns the match numbered Skip (counting from zero) among packets of type TPacket that satisfy
// Wanted, or nullptr. Skip drops only on matches, so Skip = 1 gives the second match. The pointer
// refers into Messages, so the break cases edit the game in place.
template <typename TPacket>
TPacket* Find(TMessages& Messages, const std::function<bool(const TPacket&)>& Wanted, int Skip = 0) {
    for (TDdzMessage& Message : Messages)
        if (auto* Packet = std::get_if<TPacket>(&Message.Packet); Packet && Wanted(*Packet) && Skip-- == 0)
            return Packet;
    return nullptr;
}

bool Dealt(const TPacketAnswerDealCard& Deal) {
    return Deal.State == TGameState::Dealing;
}
bool CardsPlayed(const TPacketAnswerDiscard& Play) {
    return !Play.Cards.empty();
}

// Over seeds 1 to 20, every replayed game must give no violation, at least one checked deal and
// one checked play, exactly one checked result, and no game left running after the result.
TEST(LoadTableCheck, AGameOfTheRulesKeepsEveryInvariant) {
    for (std::uint32_t Seed = 1; Seed <= 20; ++Seed) {
        TLoadViolations Violations;
        // 7 is the table number, which every violation message starts with as "table 7: ".
        TLoadTableCheck Check(7, Violations);
        Replay(Check, PlayedGame(Seed));
        EXPECT_EQ(Violations.Count(), 0u) << "seed " << Seed;
        EXPECT_GE(Check.DealsChecked(), 1);
        EXPECT_GE(Check.PlaysChecked(), 1);
        EXPECT_EQ(Check.ResultsChecked(), 1);
        EXPECT_FALSE(Check.GameRunning());
    }
}

struct TBreakCase {
    const char* Name;
    std::function<void(TMessages&)> Break;
    const char* Reported;
};

class LoadTableCheckBreakTest : public ::testing::TestWithParam<TBreakCase> {};

// Every case breaks the same one-deal game, so the packets it finds belong to a single deal. Only
// the first kept violation is checked, for the case's phrase and the table prefix.
TEST_P(LoadTableCheckBreakTest, IsReported) {
    TMessages Messages = GameOfOneDeal();
    GetParam().Break(Messages);
    TLoadViolations Violations;
    TLoadTableCheck Check(7, Violations);
    Replay(Check, Messages);
    ASSERT_GE(Violations.Count(), 1u);
    EXPECT_NE(Violations.Kept()[0].find(GetParam().Reported), std::string::npos) << Violations.Kept()[0];
    EXPECT_EQ(Violations.Kept()[0].rfind("table 7: ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTableCheckBreakTest,
    ::testing::Values(TBreakCase{"ACardDealtTwice",
                                 [](TMessages& Messages) {
                                     auto* First = Find<TPacketAnswerDealCard>(Messages, Dealt);
                                     auto* Second = Find<TPacketAnswerDealCard>(Messages, Dealt, 1);
                                     // Writes seat 0's first card from the first deal packet over
                                     // seat 1's first card in the second packet, so one card is in
                                     // two hands and the card it replaced is in none.
                                     Second->Cards[1][0] = First->Cards[0][0];
                                 },
                                 "lost or doubled"},
                      TBreakCase{"APlayOfACardTheHandDoesNotHold",
                                 [](TMessages& Messages) {
                                     // The first play that carries cards.
                                     auto* Play = Find<TPacketAnswerDiscard>(Messages, CardsPlayed);
                                     // A card of another seat's later play.
                                     auto* Last = Find<TPacketAnswerDiscard>(
                                         Messages, [Play](const TPacketAnswerDiscard& Other) {
                                             return CardsPlayed(Other) && Other.Seat != Play->Seat;
                                         });
                                     // Puts in the last card of the first play by a different
                                     // seat, a card that the playing hand was never dealt.
                                     Play->Cards[0] = Last->Cards.back();
                                 },
                                 "not in the hand"},
                      TBreakCase{"ACardPlayedTwice",
                                 [](TMessages& Messages) {
                                     auto* First = Find<TPacketAnswerDiscard>(Messages, CardsPlayed);
                                     auto* Later = Find<TPacketAnswerDiscard>(Messages, CardsPlayed, 1);
                                     // The second play that carries cards repeats the first card
                                     // of the first such play.
                                     Later->Cards[0] = First->Cards[0];
                                 },
                                 "played twice"},
                      TBreakCase{"AResultThatIsNotZeroSum",
                                 [](TMessages& Messages) {
                                     // One extra point for seat 0 leaves the seats' game scores
                                     // with a sum that is not zero.
                                     Find<TPacketAnswerGameResult>(Messages, [](const auto&) { return true; })
                                         ->Seats[0]
                                         .ScoreInfo.GameScore += 1;
                                 },
                                 "not zero-sum"},
                      TBreakCase{"AWinnerWhoStillHoldsCards",
                                 [](TMessages& Messages) {
                                     // Searches from the end for the last play that carries cards.
                                     const auto Last = std::find_if(
                                         Messages.rbegin(), Messages.rend(), [](const TDdzMessage& Message) {
                                             const auto* Play =
                                                 std::get_if<TPacketAnswerDiscard>(&Message.Packet);
                                             return Play && CardsPlayed(*Play);
                                         });
                                     // For a reverse iterator r, next(r).base() is the forward
                                     // iterator to the same element, so this erases the final
                                     // play. The winner then still holds those cards when the
                                     // result arrives.
                                     Messages.erase(std::next(Last).base());
                                 },
                                 "still holds"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(LoadTableCheck, AResultFrameThatIsNotZeroSumIsReportedOncePerGame) {
    TLoadViolations Violations;
    TLoadTableCheck Check(2, Violations);
    // An empty hand is enough here, because only the result entries are checked.
    Check.Deal(0, {}, 1000);
    const std::vector<TPluginResultEntry> Even = {
        {20001, 2, 10, 20, 100}, {20002, -1, 0, -10, 0}, {20003, -1, 0, -10, 0}};
    std::vector<TPluginResultEntry> Uneven = Even;
    // Only the first entry's BeanChange differs from Even.
    Uneven[0].BeanChange = 30;
    Check.ResultEntries(Even);
    EXPECT_EQ(Violations.Count(), 0u);
    // A second Deal starts a new game. The two uneven frames in that game give one violation, not
    // two.
    Check.Deal(0, {}, 5000);
    Check.ResultEntries(Uneven);
    Check.ResultEntries(Uneven);
    EXPECT_EQ(Violations.Count(), 1u);
}

// The last message comes at 20000. At 20000 + Limit - 1, which is 44999, the game has been silent
// for 24999 ms and is not stuck. At 45000, exactly Limit, it is reported. Checking again at 70000
// adds nothing.
TEST(LoadTableCheck, AGameWithoutAMessageForLongerThanTheLimitIsStuck) {
    constexpr std::uint64_t Limit = 25000;
    TLoadViolations Violations;
    TLoadTableCheck Check(4, Violations);
    Check.Deal(1, {}, 1000);
    Check.Progress(20000);
    Check.CheckProgress(20000 + Limit - 1, Limit);
    EXPECT_EQ(Violations.Count(), 0u);
    Check.CheckProgress(20000 + Limit, Limit);
    Check.CheckProgress(20000 + 2 * Limit, Limit);
    ASSERT_EQ(Violations.Count(), 1u) << "once per game";
    EXPECT_NE(Violations.Kept()[0].find("stuck"), std::string::npos);

    // Waiting shares Violations, so an unchanged count of 1 shows that a check with no deal
    // reports nothing.
    TLoadTableCheck Waiting(5, Violations);
    Waiting.CheckProgress(10 * Limit, Limit);
    EXPECT_EQ(Violations.Count(), 1u) << "no game, nothing to be stuck";
}

} // namespace
