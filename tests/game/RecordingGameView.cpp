/*
 * Implements the recording view: each overridden callback appends one text line to Calls, and Take
 * returns the collected lines and leaves Calls empty. Most game messages go through Message, which
 * records the packet id and a seat with a prefix chosen by the reaction step. The deal message
 * records only its step and a fixed "1", with no seat. Ready notifications use their own pair of
 * prefixes.
 */
#include "game/RecordingGameView.h"

#include <utility>

namespace {

// Any step other than BeforeRefresh maps to "AfterRefresh ", including steps added later.
std::string StepName(TReactionStep Step) {
    return Step == TReactionStep::BeforeRefresh ? "OnGameMessage " : "AfterRefresh ";
}

} // namespace

// The uint8 id goes through to_string as a number; id 6, seat 1, before refresh gives
// "OnGameMessage 6 seat 1".
void TRecordingGameView::Message(std::uint8_t Id, std::int32_t Seat, TReactionStep Step) {
    Calls.push_back(StepName(Step) + std::to_string(Id) + " seat " + std::to_string(Seat));
}

void TRecordingGameView::SetLocalSeat(std::int32_t Seat) {
    Calls.push_back("SetLocalSeat " + std::to_string(Seat));
}
void TRecordingGameView::Refresh() {
    Calls.push_back("Refresh");
}
// The packet is not read, so the line is "OnGameMessage 1" or "AfterRefresh 1" with no seat part.
void TRecordingGameView::OnGameMessage(const TPacketAnswerDealCard& Packet, TReactionStep Step) {
    Calls.push_back(StepName(Step) + "1");
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerDeclareTurn& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerDeclare& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
// The seat recorded is the landlord's seat; for the game result it is the winner's seat.
void TRecordingGameView::OnGameMessage(const TPacketAnswerLordInfo& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.LordSeat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerDiscardTurn& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerDiscard& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerGameResult& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.WinnerSeat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerTrust& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerGameState& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerRobLord& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
void TRecordingGameView::OnGameMessage(const TPacketAnswerMingPai& Packet, TReactionStep Step) {
    Message(Packet.Id, Packet.Seat, Step);
}
// Seat 2 gives "OnUserReady 2" before the refresh and "AfterReady 2" after it.
void TRecordingGameView::OnUserReady(std::int32_t Seat, TReactionStep Step) {
    Calls.push_back((Step == TReactionStep::BeforeRefresh ? "OnUserReady " : "AfterReady ") +
                    std::to_string(Seat));
}
void TRecordingGameView::OnGameStart() {
    Calls.push_back("OnGameStart");
}
void TRecordingGameView::OnGameEnd() {
    Calls.push_back("OnGameEnd");
}
void TRecordingGameView::ShowSystemHint(const std::string& Key) {
    Calls.push_back("ShowSystemHint " + Key);
}
void TRecordingGameView::ShowChatText(std::int32_t Seat, const std::string& Text) {
    Calls.push_back("ShowChatText " + std::to_string(Seat) + " " + Text);
}
void TRecordingGameView::ShowBulletinText(const std::string& Text) {
    Calls.push_back("ShowBulletinText " + Text);
}
// Only the packet's length is recorded, not its bytes.
void TRecordingGameView::SetRushTips(std::span<const std::uint8_t> Packet) {
    Calls.push_back("SetRushTips " + std::to_string(Packet.size()));
}
// Records the user count only, e.g. "OnUserList 3".
void TRecordingGameView::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    Calls.push_back("OnUserList " + std::to_string(Users.size()));
}
void TRecordingGameView::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    Calls.push_back("OnUserEnter " + std::to_string(User.UserID));
}
void TRecordingGameView::OnUserLeave(std::int64_t UserID) {
    Calls.push_back("OnUserLeave " + std::to_string(UserID));
}

// std::exchange hands back the old lines and leaves an empty vector, so a second Take right after
// returns nothing.
std::vector<std::string> TRecordingGameView::Take() {
    return std::exchange(Calls, {});
}
