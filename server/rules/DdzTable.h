// The server's side of one table's game: deal, bidding, robbing the landlord, showing cards, plays and
// the result, as pure logic. It takes the players' decisions (the decoded quest messages of a seat) and
// the passing of time (a current time in milliseconds given by the caller), checks each decision against
// the turn, the phase, the seat's hand and the card rules, advances the game and returns the messages to
// send. A decision that is refused changes nothing and returns no message. Randomness (the deal, the first
// bidder) comes from a seeded generator, so a game is reproducible from its seed.
#pragma once

#include "cards/TemplateGameLogicProc.h"
#include "gamemodel/TemplateGamePacketST.h"
#include "gamemodel/TemplateGameRuleMgr.h"
#include "gamemodel/TemplateUserInfo.h"
#include "rules/DdzMessage.h"
#include "rules/DdzTask.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>

class TDdzTable {
public:
    using TTime = std::uint64_t; // milliseconds
    // The viewer of HandsSeenBy who sits at no seat: a spectator.
    static constexpr std::int32_t Spectator = -1;
    // The rob multiple at which robbing closes, whatever the rule on robbing more than once.
    static constexpr std::int32_t MaxRobMultiple = 1 << 16;

    TDdzTable(const TTemplateGameRuleMgr& Rules, std::uint32_t Seed);

    // A seat is ready; when all three are, the cards are dealt. Accepted while no game runs (also while the
    // last result is shown).
    TDdzMessages Ready(std::int32_t Seat, TTime Now);
    // Announces the ready countdown for the next game (after a result, when the table opens, or again
    // after a countdown ran out).
    TDdzMessages WaitReady(TTime Now);

    TDdzMessages Declare(std::int32_t Seat, const TPacketQuestDeclare& Quest, TTime Now);
    TDdzMessages RobLord(std::int32_t Seat, const TPacketQuestRobLord& Quest, TTime Now);
    TDdzMessages MingPai(std::int32_t Seat, const TPacketQuestMingPai& Quest, TTime Now);
    TDdzMessages Discard(std::int32_t Seat, const TPacketQuestDiscard& Quest, TTime Now);
    TDdzMessages Trust(std::int32_t Seat, const TPacketQuestTrust& Quest, TTime Now);
    // The seat's player is gone for the rest of the game: trustee plays for it, locked when he left on
    // purpose and open (he may take over again) when his link was lost. Accepted from the deal to the
    // last play.
    TDdzMessages Abandon(std::int32_t Seat, bool Locked, TTime Now);
    // Any of the decisions above.
    TDdzMessages Apply(std::int32_t Seat, const TDdzQuest& Quest, TTime Now);
    // The bytes of a quest message from Seat, dispatched by id; malformed or unknown messages are refused.
    TDdzMessages Receive(std::int32_t Seat, std::span<const std::uint8_t> Data, TTime Now);

    // Advances the clock: the end of the dealing and the result display, and a turn whose time ran out
    // (the seat counts a time-out, unless under trustee, and the default decision is taken for it).
    TDdzMessages Tick(TTime Now);

    const TTemplateGameRuleMgr& Rules() const { return FRules; }
    std::uint8_t GameState() const { return FState; }
    std::int32_t CurrentSeat() const { return FCurrentSeat; }
    std::int32_t LordSeat() const { return FLordSeat; }
    std::int32_t WinnerSeat() const { return FWinnerSeat; }
    std::uint8_t SpringKind() const { return FSpringKind; }
    std::uint8_t BaseScore() const { return FBaseScore; }
    std::uint8_t MinDeclare() const { return FMinDeclare; }
    std::int32_t RobMultiple() const { return FRobMultiple; }
    std::int32_t PlayMultiple() const { return FPlayMultiple; }
    std::int32_t TrickSeat() const { return FTrickSeat; }
    const TCardTypeInfo& TrickType() const { return FTrickType; }
    const TGameCardAry& BottomCards() const { return FBottomCards; }
    std::int32_t GameNo() const { return FGameNo; }
    // Whether a countdown runs, and the time it ends.
    bool ClockRunning() const { return FClockRunning; }
    TTime Deadline() const { return FDeadline; }
    // The task of the current game (none when tasks are off or no game was dealt), and whether a seat has
    // finished it.
    const TDdzTask* Task() const { return FTask; }
    bool TaskDone(std::int32_t Seat) const { return IsValidSeat(Seat) && FTaskDone[Seat]; }
    // The hands as Viewer may see them: his own and a landlord's shown hand in the clear, the others as
    // card backs.
    TPacketAnswerDealCard HandsSeenBy(std::int32_t Viewer, std::uint8_t State, std::int32_t Time) const;
    // The seat records with every hand in the clear; the table fills in who sits where.
    const TTemplateUserInfoAry& Seats() const { return FSeats; }
    TTemplateUserInfoAry& Seats() { return FSeats; }

private:
    void Deal(TDdzMessages& Out, TTime Now);
    void StartDeclaring(TDdzMessages& Out, TTime Now);
    void DeclareTurn(TDdzMessages& Out, TTime Now);
    void AcceptDeclare(std::int32_t Seat, std::uint8_t Score, TDdzMessages& Out, TTime Now);
    void StartRobbing(TDdzMessages& Out, TTime Now);
    void AcceptRob(std::int32_t Seat, bool Rob, TDdzMessages& Out, TTime Now);
    // The next seat that may still answer the rob question, or -1 when robbing is over.
    std::int32_t NextRobber(std::int32_t From) const;
    void ChooseLord(TDdzMessages& Out, TTime Now);
    void AcceptMingPai(std::int32_t Seat, bool Show, TDdzMessages& Out, TTime Now);
    void DiscardTurn(TDdzMessages& Out, TTime Now);
    // Whether the cards are a play the seat may make now; Cards come sorted descending.
    bool IsAcceptablePlay(std::int32_t Seat, const TGameCardAry& Cards, TCardTypeInfo& Type) const;
    void AcceptDiscard(std::int32_t Seat, const TGameCardAry& Cards, const TCardTypeInfo& Type,
                       TDdzMessages& Out, TTime Now);
    void AcceptPass(std::int32_t Seat, TDdzMessages& Out, TTime Now);
    void FinishGame(TDdzMessages& Out, TTime Now);
    // The decision taken for a seat whose time ran out or who is under trustee.
    void DefaultDecision(TDdzMessages& Out, TTime Now);
    void CountTimeout(std::int32_t Seat, TDdzMessages& Out);
    void SetTrust(std::int32_t Seat, std::uint8_t State, TDdzMessages& Out);
    // A seat that has just come under trustee while its turn runs answers at the trustee's pace.
    void HurryTrustee(std::int32_t Seat, TTime Now);

    bool IsTurn(std::int32_t Seat, std::int32_t QuestSeat, std::uint8_t State) const;
    // Starts the countdown of a turn: the rule's time, or the trustee time of a seat under trustee.
    std::int32_t StartTurnClock(std::int32_t Seat, TTemplateGameRuleMgr::TIntRule Rule, TTime Now);
    void StartClock(std::int32_t Seconds, TTime Now);
    std::int32_t RuleValue(TTemplateGameRuleMgr::TIntRule Rule) const;
    void Send(TDdzMessages& Out, TDdzAnswer Packet, std::int32_t Seat = TDdzMessage::AllSeats) const;

    const TTemplateGameRuleMgr& FRules;
    TTemplateGameLogicProc FLogic;
    std::mt19937 FRandom;

    TTemplateUserInfoAry FSeats;
    std::uint8_t FState = TGameState::Idle;
    std::int32_t FCurrentSeat = -1;
    TTime FDeadline = 0;
    bool FClockRunning = false;
    std::int32_t FGameNo = 0;
    std::int32_t FLastWinner = -1;
    std::int32_t FWinnerSeat = -1;
    std::uint8_t FSpringKind = 0;

    std::int32_t FFirstBidder = -1;
    std::uint8_t FMinDeclare = 1;
    std::uint8_t FBaseScore = 0;
    std::int32_t FBidWinner = -1;
    std::int32_t FBidCount = 0;

    std::int32_t FLordSeat = -1;
    std::int32_t FRobMultiple = 1;
    std::int32_t FDeclinesSinceRob = 0;
    std::array<bool, 3> FRobAnswered{};

    TGameCardAry FBottomCards;
    std::int32_t FPlayMultiple = 1;
    std::int32_t FTrickSeat = -1;
    TCardTypeInfo FTrickType;
    bool FFirstPlay = true;
    std::array<std::int32_t, 3> FPlayCounts{};
    std::array<std::int32_t, 3> FTimeouts{};
    const TDdzTask* FTask = nullptr;
    std::array<bool, 3> FTaskDone{};
};
