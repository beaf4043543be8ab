/*
 * Builds the scene one viewer receives, written through one writer in a fixed order: the state
 * block, the three seat records, then the rule block. Hidden cards appear as card backs, so counts
 * stay visible while faces do not. Time left is sent in whole seconds.
 */
#include "rules/DdzScene.h"

#include "gamemodel/TemplateGameStateMgr.h"
#include "gamemodel/TemplateGameWriter.h"

namespace {

// Whole seconds left on the table's clock, rounded up; -1 when no countdown runs.
std::int32_t SecondsLeft(const TDdzTable& Table, TDdzTable::TTime Now) {
    if (!Table.ClockRunning()) return -1;
    if (Table.Deadline() <= Now) return 0;
    // Rounds up: 1500 ms left gives (1500 + 999) / 1000 = 2 seconds, and 1 ms left still shows 1.
    return static_cast<std::int32_t>((Table.Deadline() - Now + 999) / 1000);
}

TTemplateGameStateMgr StateSeenBy(const TDdzTable& Table, std::int32_t Viewer, TDdzTable::TTime Now) {
    TTemplateGameStateMgr State;
    State.SetGameState(Table.GameState());
    State.SetCurrentSeat(Table.CurrentSeat());
    State.SetTimeLeft(SecondsLeft(Table, Now));
    State.SetLordSeat(Table.LordSeat());
    // The bottom cards stay face down until the landlord takes them.
    const bool BottomShown = Table.GameState() >= TGameState::ShowingCards;
    const TGameCardAry& Bottom = Table.BottomCards();
    State.SetBottomCards(BottomShown ? Bottom : TGameCardAry(Bottom.size(), CardBack));
    State.SetMinDeclare(Table.MinDeclare());
    State.SetBaseScore(Table.BaseScore());
    // The table keeps no multiple factor; the settlement in FinishGame also uses the default of 1.
    State.SetMultipleFactor(1);
    State.SetPlayMultiple(Table.PlayMultiple());
    State.SetSpringKind(Table.SpringKind());
    State.SetTrickSeat(Table.TrickSeat());
    State.SetTrickType(Table.TrickType());
    State.SetGameNo(Table.GameNo());
    State.SetWinnerSeat(Table.WinnerSeat());
    State.SetRobMultiple(Table.RobMultiple());
    State.SetTaskText(Table.Task() ? std::string(Table.Task()->Text) : std::string());
    State.SetTaskFinished(Table.TaskDone(Viewer) ? 1 : 0);
    return State;
}

} // namespace

std::vector<std::uint8_t> DdzSceneBytes(const TDdzTable& Table, std::int32_t Viewer, TDdzTable::TTime Now) {
    TTemplateGameWriter Writer;
    StateSeenBy(Table, Viewer, Now).WriteState(Writer);
    const TPacketAnswerDealCard Hands = Table.HandsSeenBy(Viewer, Table.GameState(), 0);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        // A copy of the seat record, so the table's own hand stays untouched when the viewer's
        // view of it replaces the cards.
        TTemplateUserInfo User = Table.Seats()[Seat];
        User.GameInfo.HandCards = Hands.Cards[Seat];
        Writer.Write(User);
    }
    Table.Rules().WriteRules(Writer);
    return Writer.Bytes();
}
