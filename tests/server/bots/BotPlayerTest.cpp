// The computer player following its seat's messages: it owes a decision exactly when the table waits for
// its seat, gives it once with its seat filled in, keeps its hand as the table does, and the table accepts
// every decision it gives.
#include "bots/DdzBotPlayer.h"
#include "cards/CardNotation.h"
#include "rules/DdzTable.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

std::int32_t QuestSeat(const TDdzQuest& Quest) {
    // Every quest kind has a Seat field, so visit reads it whatever kind the quest is.
    return std::visit([](const auto& Packet) { return Packet.Seat; }, Quest);
}

class BotPlayerTableTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter sets the RobManyTimes rule, so the suite runs once with it off and once with
    // it on.
    BotPlayerTableTest() { Rules.BoolRules()[TTemplateGameRuleMgr::RobManyTimes].Value = GetParam(); }

    void Deliver(const TDdzMessages& Messages) {
        // A message for AllSeats goes to all three players; any other goes only to the player
        // whose seat matches.
        for (const TDdzMessage& Message : Messages)
            for (TDdzBotPlayer& Player : Players)
                if (Message.Seat == TDdzMessage::AllSeats || Message.Seat == Player.Seat())
                    Player.Observe(Message.Packet);
    }

    TTemplateGameRuleMgr Rules;
    TDdzTable Table{Rules, 17};
    // The array index equals the seat, so Players[Turn] is the player whose turn it is.
    std::array<TDdzBotPlayer, 3> Players{TDdzBotPlayer(0, 1), TDdzBotPlayer(1, 2), TDdzBotPlayer(2, 3)};
    TDdzTable::TTime Now = 0;
};

TEST_P(BotPlayerTableTest, OnlyTheSeatWaitedForDecidesOnceAndTheTableAcceptsIt) {
    // Thirty games are played back to back on one table, each starting with a Ready from all three
    // seats.
    for (int Game = 0; Game < 30; ++Game) {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            Deliver(Table.Ready(Seat, Now));
        int Steps = 0;
        while (Table.GameState() != TGameState::ShowResult) {
            // The cap of 500 steps turns a stuck game into a failure instead of a hang.
            ASSERT_LT(++Steps, 500) << "game " << Game << " does not end";
            // Dealing waits on time, not on a player, so Now jumps to the deadline and the table
            // is ticked.
            if (Table.GameState() == TGameState::Dealing) {
                Now = Table.Deadline();
                Deliver(Table.Tick(Now));
                continue;
            }
            const std::int32_t Turn = Table.CurrentSeat();
            std::vector<TDdzQuest> Decisions;
            for (TDdzBotPlayer& Player : Players) {
                const std::optional<TDdzQuest> Quest = Player.Decide();
                // Every player is asked at every step, and only the seat the table waits for may
                // give a quest.
                EXPECT_EQ(Quest.has_value(), Player.Seat() == Turn)
                    << "seat " << Player.Seat() << ", state " << int(Table.GameState());
                if (Quest) Decisions.push_back(*Quest);
            }
            ASSERT_EQ(Decisions.size(), 1u);
            EXPECT_EQ(QuestSeat(Decisions[0]), Turn);
            // Asking again without any new message must give nothing.
            EXPECT_FALSE(Players[Turn].Decide()) << "given twice";
            const TDdzMessages Answer = Table.Apply(Turn, Decisions[0], Now);
            // An empty answer means the table refused the decision.
            ASSERT_FALSE(Answer.empty()) << "refused in state " << int(Table.GameState());
            Deliver(Answer);
        }
        // After the result, time moves to the deadline and the table is ticked before the next
        // round's Ready calls.
        Now = Table.Deadline();
        Deliver(Table.Tick(Now));
    }
}

INSTANTIATE_TEST_SUITE_P(RobOnceOrManyTimes, BotPlayerTableTest, ::testing::Bool());

// Messages written by hand, for the player at seat 1.
struct MessageCase {
    const char* Name;
    std::vector<TDdzAnswer> Messages;
    std::optional<TDdzQuest> Expected; // compared by kind, seat and the fields that matter
};

TCardTypeInfo TypeOf(const char* Text) {
    return TTemplateGameLogicProc().AnalyseCards(Cards(Text));
}

TPacketAnswerDealCard Deal(const char* Own) {
    // Seat 1 sees its own cards, and each other seat shows 17 card backs.
    TPacketAnswerDealCard Packet{TGameState::Dealing, 0, {}};
    Packet.Cards[0] = TGameCardAry(17, CardBack);
    Packet.Cards[1] = Cards(Own);
    Packet.Cards[2] = TGameCardAry(17, CardBack);
    return Packet;
}

const char* const WeakHand = "3 4 6 7 9 T Q 33 55 88 JJ K";
const char* const StrongHand = "xX 2222 AA KK 345 99 7 6";

std::vector<MessageCase> MessageCases() {
    return {
        {"BidsWhenItsTurnToBidComes",
         {Deal(StrongHand), TPacketAnswerDeclareTurn{3, 15, 1, 1}},
         TPacketQuestDeclare{1, 3}},
        {"BidsNothingBelowTheMinimum",
         {Deal(WeakHand), TPacketAnswerDeclareTurn{3, 15, 1, 2}},
         TPacketQuestDeclare{1, 0}},
        {"OwesNothingOnAnotherSeatsBid",
         {Deal(StrongHand), TPacketAnswerDeclareTurn{3, 15, 2, 1}},
         std::nullopt},
        {"RobsWithAStrongHand",
         {Deal(StrongHand), TPacketAnswerGameState{TGameState::RobbingLord, 15, 1}},
         TPacketQuestRobLord{1, 1}},
        {"DeclinesToRobWithAWeakHand",
         {Deal(WeakHand), TPacketAnswerGameState{TGameState::RobbingLord, 15, 1}},
         TPacketQuestRobLord{1, 0}},
        {"OwesNothingOnAnotherState",
         {Deal(StrongHand), TPacketAnswerGameState{TGameState::WaitReady, 15, 1}},
         std::nullopt},
        {"AnswersTheShowQuestion",
         {Deal(WeakHand), TPacketAnswerLordInfo{1, 1, Cards("5 8 A")},
          TPacketAnswerMingPai{TGameState::ShowingCards, 15, 1, 0}},
         TPacketQuestMingPai{1, 0}},
        {"OwesNothingOnceItHasAnswered",
         {Deal(WeakHand), TPacketAnswerMingPai{TGameState::ShowingCards, 15, 1, 0},
          TPacketAnswerMingPai{TGameState::ShowingCards, 0, 1, 1}},
         std::nullopt},
        {"LeadsItsWholeHandWhenItIsOnePlay",
         {Deal("33 44 55"), TPacketAnswerDiscardTurn{TGameState::Discarding, 30, 1, 1, TypeOf("KK")}},
         TPacketQuestDiscard{1, Cards("33 44 55")}},
        {"PassesWhenNothingBeatsTheTrick",
         {Deal("33 44 55"), TPacketAnswerLordInfo{0, 1, Cards("5 8 A")},
          TPacketAnswerDiscardTurn{TGameState::Discarding, 30, 1, 0, TypeOf("KK")}},
         TPacketQuestDiscard{1, {}}},
        {"PlaysOnlyCardsItStillHolds",
         {Deal("9 7 5 3"), TPacketAnswerLordInfo{0, 1, Cards("5 8 A")},
          TPacketAnswerDiscard{1, 2, TypeOf("9"), Cards("9"), 1, 1},
          TPacketAnswerDiscardTurn{TGameState::Discarding, 30, 1, 0, TypeOf("6")}},
         TPacketQuestDiscard{1, Cards("7")}},
        {"TakesTheBottomCardsAsLandlord",
         {Deal("9 9"), TPacketAnswerLordInfo{1, 1, Cards("8 8 8")},
          TPacketAnswerDiscardTurn{TGameState::Discarding, 30, 1, 1, {}}},
         TPacketQuestDiscard{1, Cards("888 99")}},
        {"OwesNothingWhenTheTurnMovedOn",
         {Deal("9 7"), TPacketAnswerDiscardTurn{TGameState::Discarding, 30, 1, 0, TypeOf("3")},
          TPacketAnswerDiscardTurn{TGameState::Discarding, 30, 2, 0, TypeOf("3")}},
         std::nullopt},
    };
}

class BotPlayerMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(BotPlayerMessageTest, DecidesFromTheMessagesOfItsSeat) {
    const MessageCase& Case = GetParam();
    // Each case gets a fresh player at seat 1.
    TDdzBotPlayer Player(1, 5);
    for (const TDdzAnswer& Message : Case.Messages)
        Player.Observe(Message);
    const std::optional<TDdzQuest> Quest = Player.Decide();
    EXPECT_FALSE(Player.Decide()) << "given twice";
    ASSERT_EQ(Quest.has_value(), Case.Expected.has_value());
    if (!Quest) return;
    // The kind is compared by variant index before any field is read.
    ASSERT_EQ(Quest->index(), Case.Expected->index());
    EXPECT_EQ(QuestSeat(*Quest), 1);
    if (const auto* Bid = std::get_if<TPacketQuestDeclare>(&*Quest)) {
        EXPECT_EQ(Bid->Score, std::get<TPacketQuestDeclare>(*Case.Expected).Score);
    }
    if (const auto* Rob = std::get_if<TPacketQuestRobLord>(&*Quest)) {
        EXPECT_EQ(Rob->Rob, std::get<TPacketQuestRobLord>(*Case.Expected).Rob);
    }
    if (const auto* Show = std::get_if<TPacketQuestMingPai>(&*Quest)) {
        EXPECT_EQ(Show->Show, std::get<TPacketQuestMingPai>(*Case.Expected).Show);
    }
    if (const auto* Play = std::get_if<TPacketQuestDiscard>(&*Quest)) {
        // Only the ranks are compared, so cards of another suit still match.
        EXPECT_EQ(Ranks(Play->Cards), Ranks(std::get<TPacketQuestDiscard>(*Case.Expected).Cards));
    }
}

// Each case's Name becomes its test name, so a failure shows which case it was.
INSTANTIATE_TEST_SUITE_P(Cases, BotPlayerMessageTest, ::testing::ValuesIn(MessageCases()),
                         [](const ::testing::TestParamInfo<MessageCase>& Info) {
                             return std::string(Info.param.Name);
                         });

// Messages a broken or hostile server might send: seats out of range, hands of any size with cards that
// are no cards, plays to beat with any bytes. The player neither crashes nor hangs, and whatever it plays
// are valid cards.
TEST(BotPlayerHostileTest, SurvivesNonsenseAndPlaysOnlyValidCards) {
    // The fixed seed makes every run send the same nonsense.
    std::mt19937 Random(99);
    const TTemplateGameLogicProc Logic;
    // Seats range from -2 to 4, so most of them are outside the table's 0 to 2.
    auto AnySeat = [&] { return std::int32_t(Random() % 7) - 2; };
    auto AnyCards = [&] {
        // Hands of 0 to 29 cards, half of them raw random values and half built with MakeCard from
        // random ranks and suits.
        TGameCardAry Cards(Random() % 30);
        for (TGameCard& Card : Cards)
            Card = Random() % 2 ? TGameCard(Random()) : MakeCard(3 + Random() % 15, 1 + Random() % 5);
        return Cards;
    };
    auto AnyType = [&] {
        return TCardTypeInfo{std::uint8_t(Random()), std::uint8_t(Random() % 6), std::uint8_t(Random() % 6),
                             std::uint8_t(Random() % 3), TGameCard(Random())};
    };
    for (std::int32_t Seat : {0, 1, 2, -1, 3}) {
        TDdzBotPlayer Player(Seat, 1);
        for (int Step = 0; Step < 3000; ++Step) {
            // States from 0 to 9, sent in any order.
            const std::uint8_t State = std::uint8_t(Random() % 10);
            switch (Random() % 7) {
            case 0:
                Player.Observe(TPacketAnswerDealCard{State, 0, {AnyCards(), AnyCards(), AnyCards()}});
                break;
            case 1:
                Player.Observe(TPacketAnswerDeclareTurn{State, 0, AnySeat(), std::uint8_t(Random())});
                break;
            case 2:
                Player.Observe(TPacketAnswerLordInfo{AnySeat(), 1, AnyCards()});
                break;
            case 3:
                Player.Observe(TPacketAnswerDiscardTurn{State, 0, AnySeat(), AnySeat(), AnyType()});
                break;
            case 4:
                Player.Observe(TPacketAnswerDiscard{AnySeat(), AnySeat(), AnyType(), AnyCards(), 1, 1});
                break;
            case 5:
                Player.Observe(TPacketAnswerGameState{State, 0, AnySeat()});
                break;
            default:
                Player.Observe(TPacketAnswerMingPai{State, 0, AnySeat(), std::int32_t(Random() % 3)});
                break;
            }
            const std::optional<TDdzQuest> Quest = Player.Decide();
            // Only plays are checked: every card in a discard must pass IsValidCard.
            if (const auto* Play = Quest ? std::get_if<TPacketQuestDiscard>(&*Quest) : nullptr) {
                for (TGameCard Card : Play->Cards)
                    ASSERT_TRUE(Logic.IsValidCard(Card));
            }
        }
    }
}

} // namespace
