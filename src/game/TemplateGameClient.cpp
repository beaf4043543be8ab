/*
 * Runs the game panel on top of the plugin client base. Incoming game messages are dispatched on
 * their first byte, read into packet records, applied to the state, seat and rule managers, and
 * then shown through the view's steps around a refresh. The game scene fills all three managers at
 * once, and the refresh that first finds the local player's record sets FInitialised, which gates
 * the later game messages and table events. Decisions are checked against the current state and
 * seat and leave as game data with sender 0.
 */
#include "game/TemplateGameClient.h"

#include "game/TemplateGameView.h"
#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameWriter.h"
#include "plugin/CustomPluginShare.h"
#include "resources/TemplateUserConfigMgr.h"

namespace {

// RobState of a seat that answered.
constexpr std::uint8_t Declined = 1;
constexpr std::uint8_t Robbed = 2;
// Answer of a seat that showed its cards.
constexpr std::int32_t ShowedCards = 2;
// TrustState the player cannot switch off.
constexpr std::uint8_t TrustLocked = 2;

} // namespace

TTemplateGameClient::TTemplateGameClient(QWidget* Parent) : TCustomPluginClient(Parent) {}

TTemplateGameClient::~TTemplateGameClient() = default;

std::string TTemplateGameClient::GetBigFacePath() {
    // Empty when no share hub is attached.
    return Share() ? Share()->FaceBigFolder() : std::string();
}

// ---- Messages

void TTemplateGameClient::OnGameData(TBytes Data, std::int64_t Sender) {
    // The base sees every message first, even ones this client then drops.
    TCustomPluginClient::OnGameData(Data, Sender);
    // Before the first refresh that finds the local record, game messages only reach the base.
    if (!FInitialised || Data.empty()) return;
    TTemplateGameReader Reader(Data);
    // The first byte is the message id; an id not listed is ignored.
    switch (Data[0]) {
    case TPacketAnswerDealCard::Id:
        return Handle<TPacketAnswerDealCard>(Reader);
    case TPacketAnswerDeclareTurn::Id:
        return Handle<TPacketAnswerDeclareTurn>(Reader);
    case TPacketAnswerDeclare::Id:
        return Handle<TPacketAnswerDeclare>(Reader);
    case TPacketAnswerLordInfo::Id:
        return Handle<TPacketAnswerLordInfo>(Reader);
    case TPacketAnswerDiscardTurn::Id:
        return Handle<TPacketAnswerDiscardTurn>(Reader);
    case TPacketAnswerDiscard::Id:
        return Handle<TPacketAnswerDiscard>(Reader);
    case TPacketAnswerGameResult::Id:
        // The result takes its own path because its seat records are read straight into the seat
        // manager.
        return HandleGameResult(Reader);
    case TPacketAnswerTrust::Id:
        return Handle<TPacketAnswerTrust>(Reader);
    case TPacketAnswerGameState::Id:
        return Handle<TPacketAnswerGameState>(Reader);
    case TPacketAnswerRobLord::Id:
        return Handle<TPacketAnswerRobLord>(Reader);
    case TPacketAnswerMingPai::Id:
        return Handle<TPacketAnswerMingPai>(Reader);
    default:
        return;
    }
}

template <typename TPacket> void TTemplateGameClient::Handle(TTemplateGameReader& Reader) {
    TPacket Packet;
    Reader.Read(Packet);
    // A message whose Apply returns false gets no view reaction and no refresh.
    if (Apply(Packet)) React(Packet);
}

template <typename TPacket> void TTemplateGameClient::React(const TPacket& Packet) {
    // The view reacts twice: once before the table is refreshed from the records and once after.
    if (FView) FView->OnGameMessage(Packet, TReactionStep::BeforeRefresh);
    Refresh();
    if (FView) FView->OnGameMessage(Packet, TReactionStep::AfterRefresh);
}

void TTemplateGameClient::HandleGameResult(TTemplateGameReader& Reader) {
    // The seat records are replaced as they are read, before the header is applied: a short result leaves
    // the whole records read so far and none of the header.
    TPacketAnswerGameResult Header;
    Reader.ReadResultHeader(Header);
    FGameUserMgr.ReadSeats(Reader);
    // The header's fields are set only after all seat records are read.
    FGameStateMgr.SetGameState(Header.State);
    FGameStateMgr.SetWinnerSeat(Header.WinnerSeat);
    FGameStateMgr.SetBaseScore(Header.BaseScore);
    FGameStateMgr.SetMultipleFactor(Header.MultipleFactor);
    FGameStateMgr.SetPlayMultiple(Header.PlayMultiple);
    FGameStateMgr.SetSpringKind(Header.SpringKind);
    FGameStateMgr.SetTaskFinished(Header.TaskFinished);
    // A result is always shown; nothing in it can turn the reaction off.
    React(Header);
}

bool TTemplateGameClient::Apply(const TPacketAnswerDealCard& Packet) {
    FGameStateMgr.SetGameState(Packet.State);
    FGameStateMgr.SetTimeLeft(Packet.Time);
    FGameUserMgr.DealHands(Packet.Cards);
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerDeclareTurn& Packet) {
    FGameStateMgr.SetGameState(Packet.State);
    FGameStateMgr.SetTimeLeft(Packet.Time);
    FGameStateMgr.SetCurrentSeat(Packet.Seat);
    FGameStateMgr.SetMinDeclare(Packet.MinScore);
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerDeclare& Packet) {
    // An unoccupied seat loses only its score; the base score and the next seat are still set.
    if (TTemplateUserInfo* User = FGameUserMgr.OccupiedSeat(Packet.Seat))
        User->GameInfo.DeclareScore = Packet.Score;
    FGameStateMgr.SetBaseScore(Packet.BaseScore);
    FGameStateMgr.SetCurrentSeat(Packet.NextSeat);
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerLordInfo& Packet) {
    FGameStateMgr.SetLordSeat(Packet.LordSeat);
    FGameStateMgr.SetBaseScore(Packet.BaseScore);
    FGameStateMgr.SetBottomCards(Packet.BottomCards);
    // The bottom cards are always stored in the state, but reach a hand only when the lord's seat
    // is occupied.
    if (FGameUserMgr.OccupiedSeat(Packet.LordSeat))
        FGameUserMgr.AddBottomCards(Packet.LordSeat, Packet.BottomCards);
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerDiscardTurn& Packet) {
    FGameStateMgr.SetGameState(Packet.State);
    FGameStateMgr.SetTimeLeft(Packet.Time);
    FGameStateMgr.SetCurrentSeat(Packet.Seat);
    FGameStateMgr.SetTrickSeat(Packet.TrickSeat);
    FGameStateMgr.SetTrickType(Packet.TrickType);
    // The last play of the seat about to play becomes its previous play.
    if (TTemplateUserInfo* User = FGameUserMgr.OccupiedSeat(Packet.Seat))
        User->GameInfo.PrevPlay = User->GameInfo.LastPlay;
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerDiscard& Packet) {
    FGameStateMgr.SetCurrentSeat(Packet.NextSeat);
    FGameStateMgr.SetMultipleFactor(Packet.MultipleFactor);
    FGameStateMgr.SetPlayMultiple(Packet.PlayMultiple);
    // The multiples and the next seat change even when the playing seat is empty.
    if (FGameUserMgr.OccupiedSeat(Packet.Seat)) FGameUserMgr.ApplyPlay(Packet.Seat, Packet.Cards);
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerTrust& Packet) {
    TTemplateUserInfo* User = FGameUserMgr.OccupiedSeat(Packet.Seat);
    // The only message whose Apply can fail: a trust change for an unoccupied seat changes nothing
    // and gets no reaction.
    if (!User) return false;
    User->GameInfo.TrustState = Packet.TrustState;
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerGameState& Packet) {
    FGameStateMgr.SetGameState(Packet.State);
    FGameStateMgr.SetTimeLeft(Packet.Time);
    FGameStateMgr.SetCurrentSeat(Packet.Seat);
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerRobLord& Packet) {
    FGameStateMgr.SetGameState(Packet.State);
    FGameStateMgr.SetTimeLeft(Packet.Time);
    FGameStateMgr.SetRobMultiple(Packet.RobMultiple);
    if (TTemplateUserInfo* User = FGameUserMgr.SeatRecord(Packet.Seat))
        User->GameInfo.RobState = Packet.Robbed != 0 ? Robbed : Declined;
    return true;
}

bool TTemplateGameClient::Apply(const TPacketAnswerMingPai& Packet) {
    FGameStateMgr.SetGameState(Packet.State);
    FGameStateMgr.SetTimeLeft(Packet.Time);
    FGameStateMgr.SetCurrentSeat(Packet.Seat);
    TTemplateUserInfo* User = FGameUserMgr.SeatRecord(Packet.Seat);
    // Only an answer of 2 sets the flag; other answers leave it as it was.
    if (User && Packet.Answer == ShowedCards) User->GameInfo.MingPaiFlag = 1;
    return true;
}

void TTemplateGameClient::OnGameScene(TBytes Data) {
    // Each block is applied as it is read: a short scene keeps what was read and is not shown.
    TTemplateGameReader Reader(Data);
    // The three blocks are read in this order from one reader, so each starts where the previous
    // one ended.
    FGameStateMgr.ReadState(Reader);
    FGameUserMgr.ReadSeats(Reader);
    FGameRuleMgr.ReadRules(Reader);
    // This refresh is the one that normally finds the local seat and sets FInitialised.
    Refresh();
}

// ---- Table events

void TTemplateGameClient::OnUserReady(std::uint8_t Seat) {
    // A seat outside the valid range marks nobody ready and shows nothing.
    if (!IsValidSeat(Seat)) return;
    FGameUserMgr.SetReady(Seat);
    if (FView) FView->OnUserReady(Seat, TReactionStep::BeforeRefresh);
    Refresh();
    if (FView) FView->OnUserReady(Seat, TReactionStep::AfterRefresh);
}

void TTemplateGameClient::OnGameStart() {
    if (FView) FView->OnGameStart();
}

void TTemplateGameClient::OnGameEnd() {
    if (FView) FView->OnGameEnd();
}

void TTemplateGameClient::OnChatText(const std::string& Text, std::int64_t Sender) {
    // Dropped before initialisation, without a view, or when the sender id is not positive.
    if (!FInitialised || Sender <= 0 || !FView) return;
    if (const TTemplateUserInfo* User = FGameUserMgr.FindByUserID(Sender))
        FView->ShowChatText(static_cast<std::int32_t>(User - FGameUserMgr.Users().data()), Text);
}

void TTemplateGameClient::OnBulletinText(const std::string& Text) {
    if (FView) FView->ShowBulletinText(Text);
}

void TTemplateGameClient::OnShowTable(std::uint8_t Flag) {
    QWidget* Form = window();
    // window() is the widget itself when it has no top-level parent; then there is nothing to hide
    // or show.
    if (Form == this) return;
    // Only flags 0 and 1 act; hiding or showing happens only when the window is not already in
    // that state.
    if (Flag == 0 && Form->isVisible()) Form->hide();
    if (Flag == 1 && Form->isHidden()) Form->show();
}

void TTemplateGameClient::OnRushTips(TBytes Packet) {
    if (FView) FView->SetRushTips(Packet);
}

void TTemplateGameClient::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    if (FView) FView->OnUserList(Users);
}

void TTemplateGameClient::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    if (FView) FView->OnUserEnter(User);
}

void TTemplateGameClient::OnUserLeave(std::int64_t UserID) {
    if (FView) FView->OnUserLeave(UserID);
}

void TTemplateGameClient::OnUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                                        std::int64_t UserID) {
    // Seat changes only refresh the table once initialised; before that, the game scene's refresh
    // comes first.
    if (FInitialised) Refresh();
}

void TTemplateGameClient::OnUserStandUp(std::uint8_t Seat, std::int64_t UserID) {
    if (FInitialised) Refresh();
}

void TTemplateGameClient::Refresh() {
    const TTemplateUserInfo* Local = FGameUserMgr.FindByUserID(OwnUserID());
    // Without the local record nothing happens, FInitialised stays false, and game messages keep
    // being dropped.
    if (!Local) return;
    // A non-zero UserInfoRight shows user info and enables the menu on every refresh that finds
    // the record.
    if (Local->UserInfoRight != 0 && Share()) {
        Share()->SetUserInfoHidden(0);
        Share()->SetMenuEnabled(true);
    }
    // The view learns the local seat once, on the first refresh that finds the local record.
    if (!FInitialised) {
        FInitialised = true;
        if (FView) FView->SetLocalSeat(LocalSeat());
    }
    if (FView) FView->Refresh();
}

std::int32_t TTemplateGameClient::LocalSeat() const {
    // The record's place, which is its seat whatever its Seat field says.
    const TTemplateUserInfo* Local = FGameUserMgr.FindByUserID(OwnUserID());
    return Local ? static_cast<std::int32_t>(Local - FGameUserMgr.Users().data()) : -1;
}

// ---- Decisions

bool TTemplateGameClient::IsOwnTurnIn(std::uint8_t State) const {
    // The turn is judged by the state manager's current seat against the base's own seat.
    return FGameStateMgr.GameState() == State && FGameStateMgr.CurrentSeat() == OwnSeat();
}

template <typename TPacket> void TTemplateGameClient::Send(const TPacket& Packet) {
    // Every decision goes out as game data with sender 0.
    SendGameData(PacketBytes(Packet), 0);
}

void TTemplateGameClient::SendDeclare(std::uint8_t Score) {
    // Sent only while declaring and on the own turn; otherwise the score is dropped silently.
    if (IsOwnTurnIn(TGameState::Declaring)) Send(TPacketQuestDeclare{OwnSeat(), Score});
}

void TTemplateGameClient::SendDiscard(std::span<const TGameCard> Cards) {
    if (IsOwnTurnIn(TGameState::Discarding))
        Send(TPacketQuestDiscard{OwnSeat(), TGameCardAry(Cards.begin(), Cards.end())});
}

void TTemplateGameClient::SendRobAnswer(bool Rob) {
    // The rob and show-cards answers are sent without a state or turn check.
    Send(TPacketQuestRobLord{OwnSeat(), std::uint8_t(Rob ? 1 : 0)});
}

void TTemplateGameClient::SendShowCardsAnswer(bool Show) {
    Send(TPacketQuestMingPai{OwnSeat(), std::uint8_t(Show ? 1 : 0)});
}

void TTemplateGameClient::RequestTrust(std::uint8_t On) {
    const std::uint8_t State = FGameStateMgr.GameState();
    // Trust requests count only between the declaring and discarding states, both included.
    if (State < TGameState::Declaring || State > TGameState::Discarding) return;
    const TTemplateUserInfo* Local = FGameUserMgr.OccupiedSeat(OwnSeat());
    if (!Local) return;
    const std::uint8_t Trust = Local->GameInfo.TrustState;
    // With trust 1 and On 0 the request goes out; with trust 0 and On 0 nothing changes, so
    // nothing is sent.
    if (On != Trust && Trust < TrustLocked) Send(TPacketQuestTrust{OwnSeat(), On});
    // A locked trustee (2) sends nothing and shows the hint instead; a state above 2 neither sends
    // nor hints.
    if (Trust == TrustLocked) ShowLocalHint(TrustLockedHint);
}

void TTemplateGameClient::ShowLocalHint(const std::string& Key) {
    if (FView) FView->ShowSystemHint(Key);
}

// ---- Seat manager's owner

const STRU_PLUGIN_USERINFO* TTemplateGameClient::FindUser(std::int64_t UserID) const {
    // Without the share hub no user is found.
    return Share() ? Share()->FindUser(UserID) : nullptr;
}

std::uint8_t TTemplateGameClient::SecretSexSound() const {
    // Without a configuration the sound value is 0.
    return FUserConfig ? FUserConfig->SecretSexSound() : 0;
}
