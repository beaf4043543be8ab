/*
 * Runs the rules of one three-seat game as a state machine: waiting for ready, dealing, bidding,
 * robbing the landlord, showing cards, plays, the result, and back to waiting. Each step takes the
 * current time and returns the messages it produced through Send, each addressed to one seat or to
 * all; nothing is delivered here. A single clock with a deadline drives the timed steps. Once the
 * deadline passes, Tick moves dealing on to bidding, makes the default decision for the seat whose
 * turn it is, or turns a shown result back into waiting. Decisions arrive as quests through
 * Receive or Apply, and each is checked against state, seat and turn before it changes anything.
 */
#include "rules/DdzTable.h"

#include "cards/TemplateHintCycle.h"
#include "rules/DdzResult.h"

#include <algorithm>
#include <type_traits>

namespace {

// Marks no current seat, no landlord, no winner and no trick leader alike.
constexpr std::int32_t NoSeat = -1;
// The cards past the three hands of 17, from index 51 on, become the bottom cards.
constexpr std::size_t HandSize = 17;
// A bid of this value ends bidding at once; AcceptDeclare also uses it as the upper bound of a
// valid bid.
constexpr std::uint8_t HighestBid = 3;

// Turns go 0, 1, 2, 0 and so on.
std::int32_t NextSeat(std::int32_t Seat) {
    return (Seat + 1) % 3;
}

// One card per rank and suit, then both jokers; the order does not matter because Deal shuffles
// it.
TGameCardAry FullDeck() {
    TGameCardAry Deck;
    for (std::uint8_t Rank = RankLowest; Rank <= RankTwo; ++Rank)
        for (std::uint8_t Suit = csDiamond; Suit <= csSpade; ++Suit)
            Deck.push_back(MakeCard(Rank, Suit));
    Deck.push_back(SmallJoker);
    Deck.push_back(BigJoker);
    return Deck;
}

} // namespace

TDdzTable::TDdzTable(const TTemplateGameRuleMgr& Rules, std::uint32_t Seed) : FRules(Rules), FRandom(Seed) {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        FSeats[Seat].Seat = Seat;
        FSeats[Seat].UserState = 1;
    }
}

// ---- Ready and deal

TDdzMessages TDdzTable::WaitReady(TTime Now) {
    TDdzMessages Out;
    // Only a table between games can start waiting; during a game this returns no messages and
    // leaves the clock alone. Tick calls it when the result has been shown long enough.
    if (FState != TGameState::Idle && FState != TGameState::WaitReady && FState != TGameState::ShowResult)
        return Out;
    FState = TGameState::WaitReady;
    FCurrentSeat = NoSeat;
    // When this countdown ends, Tick only stops the clock, and the room table decides who must
    // stand up.
    StartClock(RuleValue(TTemplateGameRuleMgr::ReadyTime), Now);
    Send(Out, TPacketAnswerGameState{FState, RuleValue(TTemplateGameRuleMgr::ReadyTime), NoSeat});
    return Out;
}

// A seat's ready flag stays set until FinishGame clears it, so a repeated Ready changes nothing.
// The third flag starts a new game.
TDdzMessages TDdzTable::Ready(std::int32_t Seat, TTime Now) {
    TDdzMessages Out;
    const bool Waiting =
        FState == TGameState::Idle || FState == TGameState::WaitReady || FState == TGameState::ShowResult;
    if (!IsValidSeat(Seat) || !Waiting) return Out;
    FSeats[Seat].ReadyFlag = 1;
    if (std::all_of(FSeats.begin(), FSeats.end(),
                    [](const TTemplateUserInfo& User) { return User.ReadyFlag; })) {
        ++FGameNo;
        // Trustee and time-outs are reset only here, for a new game; a deal again after nobody bid
        // goes straight to Deal and keeps both.
        for (TTemplateUserInfo& User : FSeats)
            User.GameInfo.TrustState = 0;
        FTimeouts = {};
        Deal(Out, Now);
    }
    return Out;
}

void TDdzTable::Deal(TDdzMessages& Out, TTime Now) {
    TGameCardAry Deck = FullDeck();
    std::shuffle(Deck.begin(), Deck.end(), FRandom);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TTemplateUserGameInfo& Game = FSeats[Seat].GameInfo;
        const std::uint8_t Trust = Game.TrustState; // trustee lasts through a new deal
        Game = TTemplateUserGameInfo{};
        Game.TrustState = Trust;
        // Seat s gets deck positions 17s to 17s + 16; for example, seat 1 gets cards 17 to 33.
        Game.HandCards.assign(Deck.begin() + Seat * HandSize, Deck.begin() + (Seat + 1) * HandSize);
        FLogic.SortCards(Game.HandCards);
    }
    FBottomCards.assign(Deck.begin() + 3 * HandSize, Deck.end());
    FLogic.SortCards(FBottomCards);

    // Everything of the previous deal is reset, so a deal again after nobody bid starts with a
    // multiple of 1 and no landlord.
    FLordSeat = FWinnerSeat = NoSeat;
    FSpringKind = 0;
    FRobMultiple = FPlayMultiple = 1;
    FPlayCounts = {};
    FTrickSeat = NoSeat;
    ClearCardType(FTrickType);
    FFirstPlay = true;
    // The tasks take turns from game to game; a deal again after nobody bid keeps the game's task.
    const auto Tasks = TDdzTask::All();
    // With N tasks, game number G takes task (G - 1) mod N. Ready raises the game number before it
    // deals, and a deal again does not, so that deal keeps the task.
    FTask =
        FRules.IsRuleOn(TTemplateGameRuleMgr::TasksEnabled) ? &Tasks[(FGameNo - 1) % Tasks.size()] : nullptr;
    FTaskDone = {};

    FState = TGameState::Dealing;
    FCurrentSeat = NoSeat;
    // While dealing, no seat has a turn; when this clock runs out, Tick starts the bidding.
    const std::int32_t Time = RuleValue(TTemplateGameRuleMgr::DealTime);
    StartClock(Time, Now);
    // Each seat sees its own hand face up and the other two as card backs.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Send(Out, HandsSeenBy(Seat, FState, Time), Seat);
}

// ---- Bidding

void TDdzTable::StartDeclaring(TDdzMessages& Out, TTime Now) {
    // The previous winner bids first only when the rule is on and a game has been won before,
    // because FLastWinner must be a real seat.
    const bool WinnerFirst =
        FRules.IsRuleOn(TTemplateGameRuleMgr::WinnerDeclaresFirst) && IsValidSeat(FLastWinner);
    FFirstBidder = WinnerFirst ? FLastWinner : std::int32_t(FRandom() % 3);
    // The first bid must be at least 1; a bid of 0 is a pass.
    FMinDeclare = 1;
    FBaseScore = 0;
    FBidWinner = NoSeat;
    FBidCount = 0;
    FCurrentSeat = FFirstBidder;
    DeclareTurn(Out, Now);
}

void TDdzTable::DeclareTurn(TDdzMessages& Out, TTime Now) {
    FState = TGameState::Declaring;
    const std::int32_t Time = StartTurnClock(FCurrentSeat, TTemplateGameRuleMgr::DeclareTime, Now);
    Send(Out, TPacketAnswerDeclareTurn{FState, Time, FCurrentSeat, FMinDeclare});
}

TDdzMessages TDdzTable::Declare(std::int32_t Seat, const TPacketQuestDeclare& Quest, TTime Now) {
    TDdzMessages Out;
    // A pass is always allowed; any other bid must lie between the minimum and 3. After a bid of 2
    // the minimum is 3, so only 0 or 3 pass.
    const bool ValidScore = Quest.Score == 0 || (Quest.Score >= FMinDeclare && Quest.Score <= HighestBid);
    if (IsTurn(Seat, Quest.Seat, TGameState::Declaring) && ValidScore)
        AcceptDeclare(Seat, Quest.Score, Out, Now);
    return Out;
}

void TDdzTable::AcceptDeclare(std::int32_t Seat, std::uint8_t Score, TDdzMessages& Out, TTime Now) {
    FSeats[Seat].GameInfo.DeclareScore = Score;
    // Passes count too, so without a bid of 3 each seat answers exactly once.
    ++FBidCount;
    if (Score > 0) {
        FBaseScore = Score;
        FBidWinner = Seat;
        FMinDeclare = Score + 1;
    }
    // Example: seat 0 bids 1, seat 1 passes and seat 2 bids 2. That makes three answers, so seat 2
    // wins the bid with a base score of 2.
    const bool Ended = Score == HighestBid || FBidCount == 3;
    // At the end the current seat is the bid winner, or NoSeat when all three passed.
    FCurrentSeat = Ended ? FBidWinner : NextSeat(Seat);
    Send(Out, TPacketAnswerDeclare{Seat, Score, FBaseScore, FCurrentSeat});
    // A deal again goes through Deal only, so the game number, and with it the task, stays the
    // same.
    if (!Ended)
        DeclareTurn(Out, Now);
    else if (FBidWinner == NoSeat)
        Deal(Out, Now); // nobody bid: the same game is dealt again
    else
        StartRobbing(Out, Now);
}

// ---- Robbing the landlord

void TDdzTable::StartRobbing(TDdzMessages& Out, TTime Now) {
    // The bid winner is landlord for now; a rob takes the role from him.
    FLordSeat = FBidWinner;
    FRobAnswered = {};
    FDeclinesSinceRob = 0;
    FState = TGameState::RobbingLord;
    FCurrentSeat = NextRobber(FLordSeat);
    const std::int32_t Time = StartTurnClock(FCurrentSeat, TTemplateGameRuleMgr::RobLordTime, Now);
    Send(Out, TPacketAnswerGameState{FState, Time, FCurrentSeat});
}

// Searches the seats after From in turn order, stopping before From and skipping the landlord.
// Without RobManyTimes, each seat may answer only once.
std::int32_t TDdzTable::NextRobber(std::int32_t From) const {
    const bool ManyTimes = FRules.IsRuleOn(TTemplateGameRuleMgr::RobManyTimes);
    // Both other seats declined in a row, or the multiple is at its ceiling: robbing is over.
    if (FDeclinesSinceRob >= 2 || FRobMultiple >= MaxRobMultiple) return NoSeat;
    for (std::int32_t Seat = NextSeat(From); Seat != From; Seat = NextSeat(Seat))
        if (Seat != FLordSeat && (ManyTimes || !FRobAnswered[Seat])) return Seat;
    return NoSeat;
}

TDdzMessages TDdzTable::RobLord(std::int32_t Seat, const TPacketQuestRobLord& Quest, TTime Now) {
    TDdzMessages Out;
    if (IsTurn(Seat, Quest.Seat, TGameState::RobbingLord)) AcceptRob(Seat, Quest.Rob != 0, Out, Now);
    return Out;
}

void TDdzTable::AcceptRob(std::int32_t Seat, bool Rob, TDdzMessages& Out, TTime Now) {
    // A rob doubles the multiple and moves the landlord; for example, two robs take it from 1 to
    // 4. A decline only counts toward the two declines in a row that end robbing.
    FRobAnswered[Seat] = true;
    // 2 marks a rob and 1 a decline in the seat's record.
    FSeats[Seat].GameInfo.RobState = Rob ? 2 : 1;
    if (Rob) {
        FRobMultiple *= 2;
        FLordSeat = Seat;
        FDeclinesSinceRob = 0;
    } else {
        ++FDeclinesSinceRob;
    }
    // The next robber is sought after the updates above, so a rob just made can end robbing at the
    // ceiling.
    const std::int32_t Next = NextRobber(Seat);
    if (Next == NoSeat) {
        // With no next robber, the answer goes out with no time, and the landlord is settled at
        // once.
        Send(Out, TPacketAnswerRobLord{FState, 0, Seat, std::uint8_t(Rob), FRobMultiple});
        ChooseLord(Out, Now);
        return;
    }
    FCurrentSeat = Next;
    const std::int32_t Time = StartTurnClock(Next, TTemplateGameRuleMgr::RobLordTime, Now);
    Send(Out, TPacketAnswerRobLord{FState, Time, Seat, std::uint8_t(Rob), FRobMultiple});
    // Two messages: the answer just given, then whose turn it is now.
    Send(Out, TPacketAnswerGameState{FState, Time, Next});
}

// ---- The landlord and showing cards

void TDdzTable::ChooseLord(TDdzMessages& Out, TTime Now) {
    // The landlord's hand receives the bottom cards, and the lord info shows them to the whole
    // table.
    FLogic.AddCards(FBottomCards, FSeats[FLordSeat].GameInfo.HandCards);
    Send(Out, TPacketAnswerLordInfo{FLordSeat, FBaseScore, FBottomCards});
    FState = TGameState::ShowingCards;
    FCurrentSeat = FLordSeat;
    // Only the landlord decides whether to show his cards, on his own clock.
    const std::int32_t Time = StartTurnClock(FLordSeat, TTemplateGameRuleMgr::MingPaiTime, Now);
    Send(Out, TPacketAnswerMingPai{FState, Time, FLordSeat, 0});
}

TDdzMessages TDdzTable::MingPai(std::int32_t Seat, const TPacketQuestMingPai& Quest, TTime Now) {
    TDdzMessages Out;
    if (IsTurn(Seat, Quest.Seat, TGameState::ShowingCards)) AcceptMingPai(Seat, Quest.Show != 0, Out, Now);
    return Out;
}

void TDdzTable::AcceptMingPai(std::int32_t Seat, bool Show, TDdzMessages& Out, TTime Now) {
    FSeats[Seat].GameInfo.MingPaiFlag = Show ? 1 : 0;
    // 2 marks shown and 1 declined in the message.
    Send(Out, TPacketAnswerMingPai{FState, 0, Seat, Show ? 2 : 1});
    // The flag is set first, so HandsSeenBy now shows the landlord's hand, and both farmers get
    // their view sent again.
    if (Show) // the farmers now see the landlord's hand
        for (std::int32_t Viewer = 0; Viewer < 3; ++Viewer)
            if (Viewer != Seat) Send(Out, HandsSeenBy(Viewer, FState, 0), Viewer);
    // The landlord leads the first trick, and there is no type to beat.
    FTrickSeat = FCurrentSeat = FLordSeat;
    ClearCardType(FTrickType);
    DiscardTurn(Out, Now);
}

// ---- Plays

void TDdzTable::DiscardTurn(TDdzMessages& Out, TTime Now) {
    FState = TGameState::Discarding;
    // The first play of the game has its own time rule; the first accepted play clears FFirstPlay.
    const auto Rule = FFirstPlay ? TTemplateGameRuleMgr::FirstDiscardTime : TTemplateGameRuleMgr::DiscardTime;
    const std::int32_t Time = StartTurnClock(FCurrentSeat, Rule, Now);
    Send(Out, TPacketAnswerDiscardTurn{FState, Time, FCurrentSeat, FTrickSeat, FTrickType});
}

TDdzMessages TDdzTable::Discard(std::int32_t Seat, const TPacketQuestDiscard& Quest, TTime Now) {
    TDdzMessages Out;
    if (!IsTurn(Seat, Quest.Seat, TGameState::Discarding)) return Out;
    // Empty cards mean a pass. The leader's pass is ignored: no message is sent and his clock
    // keeps running.
    if (Quest.Cards.empty()) {
        if (FTrickSeat != Seat) AcceptPass(Seat, Out, Now); // the leader may not pass
        return Out;
    }
    // A sorted copy, so the analysis and the sent cards do not depend on the order the player
    // gave.
    TGameCardAry Cards = Quest.Cards;
    FLogic.SortCards(Cards);
    TCardTypeInfo Type;
    if (IsAcceptablePlay(Seat, Cards, Type)) AcceptDiscard(Seat, Cards, Type, Out, Now);
    return Out;
}

// A play must use only valid cards, all of them still in the seat's hand, form a valid type and
// beat the trick. The removal is tried on a copy, so a refused play changes nothing.
bool TDdzTable::IsAcceptablePlay(std::int32_t Seat, const TGameCardAry& Cards, TCardTypeInfo& Type) const {
    if (!std::all_of(Cards.begin(), Cards.end(), [this](TGameCard Card) { return FLogic.IsValidCard(Card); }))
        return false;
    TGameCardAry Hand = FSeats[Seat].GameInfo.HandCards;
    if (!FLogic.RemoveCards(Cards, Hand)) return false; // also refuses a card given twice
    Type = FLogic.AnalyseCards(Cards);
    return FLogic.IsValidType(Type) && FLogic.CanBeat(Type, FTrickType);
}

void TDdzTable::AcceptDiscard(std::int32_t Seat, const TGameCardAry& Cards, const TCardTypeInfo& Type,
                              TDdzMessages& Out, TTime Now) {
    TTemplateUserGameInfo& Game = FSeats[Seat].GameInfo;
    // Now the hand itself loses the cards that IsAcceptablePlay checked.
    FLogic.RemoveCards(Cards, Game.HandCards);
    Game.LastPlay = Cards;
    // These counts decide a spring or anti-spring in the settlement; passes are not counted.
    ++FPlayCounts[Seat];
    FFirstPlay = false;
    if (FTask && FTask->IsDoneBy(FLogic, Type)) FTaskDone[Seat] = true;
    if (FLogic.IsBomb(Type)) FPlayMultiple *= 2; // the rocket has the shape of a bomb too
    FTrickSeat = Seat;
    FTrickType = Type;
    const bool Won = Game.HandCards.empty();
    // Emptying the hand wins the game, so no seat takes the next turn.
    FCurrentSeat = Won ? NoSeat : NextSeat(Seat);
    Send(Out, TPacketAnswerDiscard{Seat, FCurrentSeat, Type, Cards, 1, FPlayMultiple});
    if (Won) {
        FWinnerSeat = Seat;
        FinishGame(Out, Now);
    } else {
        DiscardTurn(Out, Now);
    }
}

void TDdzTable::AcceptPass(std::int32_t Seat, TDdzMessages& Out, TTime Now) {
    TTemplateUserGameInfo& Game = FSeats[Seat].GameInfo;
    Game.LastPlay.clear();
    ++Game.PassCount;
    FCurrentSeat = NextSeat(Seat);
    Send(Out, TPacketAnswerDiscard{Seat, FCurrentSeat, TCardTypeInfo{}, {}, 1, FPlayMultiple});
    // Passes leave FTrickSeat alone. If seat 0 leads and seats 1 and 2 pass, the turn is back at
    // seat 0, whose next play needs to beat nothing.
    if (FCurrentSeat == FTrickSeat) ClearCardType(FTrickType); // both others passed: a new trick
    DiscardTurn(Out, Now);
}

// ---- Result

void TDdzTable::FinishGame(TDdzMessages& Out, TTime Now) {
    // MultipleFactor keeps its default of 1, matching the scene.
    TDdzResult::TInput Input;
    Input.LordSeat = FLordSeat;
    Input.WinnerSeat = FWinnerSeat;
    Input.BaseScore = FBaseScore;
    Input.PlayMultiple = FPlayMultiple;
    Input.RobMultiple = FRobMultiple;
    Input.LordShowedCards = FSeats[FLordSeat].GameInfo.MingPaiFlag != 0;
    Input.PlayCounts = FPlayCounts;
    const TDdzResult Result = TDdzResult::Settle(Input);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        FSeats[Seat].ScoreInfo.GameScore = Result.ScoreChanges[Seat];
        FSeats[Seat].ScoreInfo.TotalScore += Result.ScoreChanges[Seat];
        // Ready flags are cleared, so the next game again needs all three seats to call Ready.
        FSeats[Seat].ReadyFlag = 0;
    }
    // Kept for the next bidding, where WinnerDeclaresFirst may use it.
    FLastWinner = FWinnerSeat;
    FSpringKind = Result.SpringKind;
    FState = TGameState::ShowResult;
    // When this clock runs out, Tick turns back to waiting for ready.
    StartClock(RuleValue(TTemplateGameRuleMgr::ResultTime), Now);
    // Sent per seat, because each result carries that seat's task flag.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) // each seat learns whether it finished the task
        Send(Out,
             TPacketAnswerGameResult{FState, FWinnerSeat, FBaseScore, 1, FPlayMultiple, Result.SpringKind,
                                     std::uint8_t(FTaskDone[Seat]), FSeats},
             Seat);
}

// ---- Trustee and time

TDdzMessages TDdzTable::Trust(std::int32_t Seat, const TPacketQuestTrust& Quest, TTime Now) {
    TDdzMessages Out;
    // This relies on the order of the states. A player can switch trustee only from bidding
    // through plays, while Abandon also covers dealing.
    const bool InGame = FState >= TGameState::Declaring && FState <= TGameState::Discarding;
    if (!InGame || !IsValidSeat(Seat) || Quest.Seat != Seat) return Out;
    const std::uint8_t Current = FSeats[Seat].GameInfo.TrustState;
    const std::uint8_t Wanted = Quest.Trust ? 1 : 0;
    // A locked trustee, set by Abandon or by time-outs, cannot be turned off by the player; only
    // the next game resets it.
    if (Current == 2 || Current == Wanted) return Out; // locked, or nothing to change
    SetTrust(Seat, Wanted, Out);
    HurryTrustee(Seat, Now);
    return Out;
}

TDdzMessages TDdzTable::Abandon(std::int32_t Seat, bool Locked, TTime Now) {
    TDdzMessages Out;
    const bool InGame = FState >= TGameState::Dealing && FState <= TGameState::Discarding;
    if (!InGame || !IsValidSeat(Seat)) return Out;
    // Abandon only raises the trust state: an unlocked trustee can become locked, never the
    // reverse.
    const std::uint8_t Wanted = Locked ? 2 : 1;
    if (FSeats[Seat].GameInfo.TrustState >= Wanted) return Out;
    SetTrust(Seat, Wanted, Out);
    HurryTrustee(Seat, Now);
    return Out;
}

void TDdzTable::HurryTrustee(std::int32_t Seat, TTime Now) {
    const std::uint8_t Trust = FSeats[Seat].GameInfo.TrustState;
    // Only the seat whose turn it is, while the clock runs, gets a sooner deadline. std::min never
    // lengthens it: with 15 s left and a trustee rule of 1 s, the move comes in 1 s.
    if (Trust == 0 || Seat != FCurrentSeat || !FClockRunning) return; // the trustee answers at its own pace
    const auto Rule = Trust == 2 ? TTemplateGameRuleMgr::TimeoutTrustDiscardTime
                                 : TTemplateGameRuleMgr::UserTrustDiscardTime;
    FDeadline = std::min(FDeadline, Now + TTime(RuleValue(Rule)) * 1000);
}

void TDdzTable::SetTrust(std::int32_t Seat, std::uint8_t State, TDdzMessages& Out) {
    FSeats[Seat].GameInfo.TrustState = State;
    Send(Out, TPacketAnswerTrust{Seat, State});
}

TDdzMessages TDdzTable::Tick(TTime Now) {
    TDdzMessages Out;
    // A deadline equal to Now is already due.
    if (!FClockRunning || Now < FDeadline) return Out;
    switch (FState) {
    case TGameState::Dealing:
        StartDeclaring(Out, Now);
        break;
    case TGameState::Declaring:
    case TGameState::RobbingLord:
    case TGameState::ShowingCards:
    case TGameState::Discarding:
        // The time-out is counted before the default decision, so a seat that becomes locked
        // trustee here gets the trustee's short clock on its next turn.
        CountTimeout(FCurrentSeat, Out);
        DefaultDecision(Out, Now);
        break;
    case TGameState::ShowResult:
        Out = WaitReady(Now);
        break;
    default: // the ready countdown: whom to stand up is the table's decision
        FClockRunning = false;
        break;
    }
    return Out;
}

void TDdzTable::CountTimeout(std::int32_t Seat, TDdzMessages& Out) {
    if (FSeats[Seat].GameInfo.TrustState != 0) return; // the trustee's own pace is no time-out
    // Time-outs add up over the whole game and are reset only by Ready. With TimeoutsToTrust at 2,
    // the second time-out locks the seat into trustee.
    if (++FTimeouts[Seat] >= RuleValue(TTemplateGameRuleMgr::TimeoutsToTrust)) SetTrust(Seat, 2, Out);
}

// The default decision is to pass in bidding, decline to rob, not show cards, and in plays take
// the hint.
void TDdzTable::DefaultDecision(TDdzMessages& Out, TTime Now) {
    const std::int32_t Seat = FCurrentSeat;
    switch (FState) {
    case TGameState::Declaring:
        AcceptDeclare(Seat, 0, Out, Now);
        break;
    case TGameState::RobbingLord:
        AcceptRob(Seat, false, Out, Now);
        break;
    case TGameState::ShowingCards:
        AcceptMingPai(Seat, false, Out, Now);
        break;
    case TGameState::Discarding: {
        // The first play the hint offers; without one a pass, or the lowest card when leading.
        const TGameCardAry& Hand = FSeats[Seat].GameInfo.HandCards;
        TTemplateHintCycle Hint(FLogic);
        TGameCardAry Cards;
        TCardTypeInfo Type;
        Hint.Next(FTrickType, Hand, Cards);
        // The hint may offer nothing, or a play that the checks refuse.
        if (Cards.empty() || !IsAcceptablePlay(Seat, Cards, Type)) {
            if (FTrickSeat != Seat) {
                AcceptPass(Seat, Out, Now);
                break;
            }
            // The leader's hand is never empty here, because emptying a hand ends the game.
            Cards = {Hand.back()};
            Type = FLogic.AnalyseCards(Cards);
        }
        AcceptDiscard(Seat, Cards, Type, Out, Now);
        break;
    }
    default:
        break;
    }
}

// ---- Helpers

TDdzMessages TDdzTable::Apply(std::int32_t Seat, const TDdzQuest& Quest, TTime Now) {
    // Dispatches on the decision's type; Trust is the one alternative left for the else branch.
    return std::visit(
        [&](const auto& Packet) -> TDdzMessages {
            using T = std::decay_t<decltype(Packet)>;
            if constexpr (std::is_same_v<T, TPacketQuestDeclare>)
                return Declare(Seat, Packet, Now);
            else if constexpr (std::is_same_v<T, TPacketQuestRobLord>)
                return RobLord(Seat, Packet, Now);
            else if constexpr (std::is_same_v<T, TPacketQuestMingPai>)
                return MingPai(Seat, Packet, Now);
            else if constexpr (std::is_same_v<T, TPacketQuestDiscard>)
                return Discard(Seat, Packet, Now);
            else
                return Trust(Seat, Packet, Now);
        },
        Quest);
}

TDdzMessages TDdzTable::Receive(std::int32_t Seat, std::span<const std::uint8_t> Data, TTime Now) {
    // Unknown or malformed bytes change nothing and produce no messages.
    const std::optional<TDdzQuest> Quest = ReadQuest(Data);
    return Quest ? Apply(Seat, *Quest, Now) : TDdzMessages{};
}

bool TDdzTable::IsTurn(std::int32_t Seat, std::int32_t QuestSeat, std::uint8_t State) const {
    // The quest must name the seat that sends it, and that seat must hold the turn in the expected
    // state; anything else is ignored.
    return FState == State && IsValidSeat(Seat) && QuestSeat == Seat && Seat == FCurrentSeat;
}

// A trustee's times replace the step's own time. The value returned is the one the turn message
// announces.
std::int32_t TDdzTable::StartTurnClock(std::int32_t Seat, TTemplateGameRuleMgr::TIntRule Rule, TTime Now) {
    std::int32_t Time = RuleValue(Rule);
    if (FSeats[Seat].GameInfo.TrustState == 1) Time = RuleValue(TTemplateGameRuleMgr::UserTrustDiscardTime);
    if (FSeats[Seat].GameInfo.TrustState == 2)
        Time = RuleValue(TTemplateGameRuleMgr::TimeoutTrustDiscardTime);
    StartClock(Time, Now);
    return Time;
}

void TDdzTable::StartClock(std::int32_t Seconds, TTime Now) {
    FClockRunning = true;
    // Seconds become the clock's milliseconds: 15 seconds gives a deadline of Now + 15000.
    FDeadline = Now + TTime(Seconds) * 1000;
}

std::int32_t TDdzTable::RuleValue(TTemplateGameRuleMgr::TIntRule Rule) const {
    // A negative rule value counts as 0, making that step due at the next Tick.
    return std::max<std::int32_t>(0, FRules.IntRules()[Rule].Value);
}

TPacketAnswerDealCard TDdzTable::HandsSeenBy(std::int32_t Viewer, std::uint8_t State,
                                             std::int32_t Time) const {
    TPacketAnswerDealCard Packet{State, Time, {}};
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TTemplateUserGameInfo& Game = FSeats[Seat].GameInfo;
        // A viewer that is no seat sees only a landlord's shown hand; everyone else's hand stays
        // hidden from him.
        const bool Visible = Seat == Viewer || (Seat == FLordSeat && Game.MingPaiFlag);
        // Hidden cards become as many card backs, so card counts stay visible.
        Packet.Cards[Seat] = Visible ? Game.HandCards : TGameCardAry(Game.HandCards.size(), CardBack);
    }
    return Packet;
}

void TDdzTable::Send(TDdzMessages& Out, TDdzAnswer Packet, std::int32_t Seat) const {
    Out.push_back(TDdzMessage{Seat, std::move(Packet)});
}
