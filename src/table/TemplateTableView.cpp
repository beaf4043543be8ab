/*
 * Turns the game client's state and messages into what the table controls show and play. The
 * constructor builds the controls on the client, wires panel gestures and button clicks to client
 * requests, and then registers itself as the client's view; the destructor unregisters. Refresh
 * reads the local player's record, the game state and the seat records, and sets each control's
 * visibility through a fixed sequence of helpers. Each game message handler is called before and
 * after the refresh (TReactionStep). The step before a refresh plays sounds and changes the hand;
 * the step after it flashes the window or runs play animations. Entry points that reach the client
 * or the controls first check FClient.
 */
#include "table/TemplateTableView.h"

#include "base/ByteStream.h"
#include "controls/PluginPictureButton.h"
#include "controls/TemplateAnimationButton.h"
#include "controls/TemplateChatBox.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateRushTips.h"
#include "controls/TemplateSinglePngImage.h"
#include "controls/TemplateTaskBox.h"
#include "controls/TemplateTimerNumber.h"
#include "game/TemplateGameClient.h"
#include "panels/PluginBulletin.h"
#include "platform/WindowFlash.h"
#include "plugin/CustomPluginShare.h"
#include "resources/JPEGImage.h"
#include "resources/TemplatePicConfigMgr.h"
#include "resources/TemplateSoundPlayer.h"
#include "resources/TemplateUserConfigMgr.h"
#include "scores/PluginHistoryScore.h"
#include "scores/TopListDialog.h"
#include "table/TablePanelFilter.h"
#include "table/TablePlayKind.h"

#include <QAbstractButton>

#include <functional>

namespace {

using TControls = TTemplateTableControls;

// The voice of a seat without a player: no voice line, only the effects.
constexpr std::uint8_t NoVoice = 2;
// The countdown's key while the local player is to get ready; on a turn it is the state x 256 + the seat.
constexpr std::int32_t ReadyKey = 256;
// RobState of a seat that declined and of one that robbed.
constexpr std::uint8_t Declined = 1;
constexpr std::uint8_t Robbed = 2;

// The states from declaring through discarding, inclusive, are the ones with a seat on turn; like
// the other comparisons here, this relies on the state values being ordered.
bool IsTurnState(std::uint8_t State) {
    return State >= TGameState::Declaring && State <= TGameState::Discarding;
}

// The button is the connection's context, so the connection goes when the button is deleted;
// clicked's bool argument is dropped.
void OnClick(QAbstractButton& Button, std::function<void()> Action) {
    QObject::connect(&Button, &QAbstractButton::clicked, &Button, [Action = std::move(Action)] { Action(); });
}

} // namespace

TTemplateTableView::TTemplateTableView(TTemplateGameClient& Client) : FClient(&Client) {
    // The timer manager needs its target window before the controls are made, because the animated
    // controls take their timers from it.
    FTimers.SetTargetWindow(&FTickWindow);
    FControls = std::make_unique<TTemplateTableControls>(Client, FTimers);
    // A double click on the panel drops the hand's selection, and a right press does whatever the
    // play buttons' default action is.
    FControls->Panel().OnDoubleClick = [this] { FControls->Hand().ClearSelection(); };
    FControls->Panel().OnRightPress = [this] { FControls->PlayButtons().DefaultAction(); };
    ConnectButtons();
    // Registered last, so any call back from the client finds the controls and their connections
    // already in place.
    Client.SetView(this);
}

TTemplateTableView::~TTemplateTableView() {
    // Skipped when the client has gone first; otherwise the client is left holding no pointer to
    // this view.
    if (FClient) FClient->SetView(nullptr);
}

void TTemplateTableView::ConnectButtons() {
    TControls& C = *FControls;
    // The request takes 1 to start trusting and 0 (the untrust button) to stop.
    OnClick(C.Button(TControls::CTrust), [this] { FClient->RequestTrust(1); });
    OnClick(C.Button(TControls::CUnTrust), [this] { FClient->RequestTrust(0); });
    OnClick(C.Button(TControls::CSort), [this] {
        TTemplateUserCard& Hand = FControls->Hand();
        // Toggles the sort: by value becomes by count, and any other mode becomes by value.
        Hand.SetSortMode(Hand.SortMode() == TTemplatePngCard::CSortByValue ? TTemplatePngCard::CSortByCount
                                                                           : TTemplatePngCard::CSortByValue);
    });
    // The discard handler turns this display off again, before the refresh of each play.
    OnClick(C.Button(TControls::CLastTurn), [this] { FControls->Hand().ShowLastTurn(true); });
    // The top-list button opens and closes the day's top list.
    OnClick(C.Button(TControls::CTopList), [this] { FControls->TopList().Toggle(); });
    OnClick(C.ReadyButton(), [this] { FClient->SendReady(); });
    OnClick(C.Button(TControls::CRob), [this] { FClient->SendRobAnswer(true); });
    OnClick(C.Button(TControls::CNoRob), [this] { FClient->SendRobAnswer(false); });
    OnClick(C.Button(TControls::CShowCards), [this] { FClient->SendShowCardsAnswer(true); });
    OnClick(C.Button(TControls::CNoShowCards), [this] { FClient->SendShowCardsAnswer(false); });
}

// ---- Set-up

void TTemplateTableView::Configure(const TTemplateImageResMgr& Images, const TTemplatePicConfigMgr& Layout,
                                   TTemplateUserConfigMgr& UserConfig, TTemplateSoundPlayer& Sounds) {
    // Without a client nothing is stored, so Refresh has no sounds and ShowSystemHint has no
    // layout.
    if (!FClient) return;
    FLayout = &Layout;
    FSounds = &Sounds;
    FClient->SetUserConfig(&UserConfig);
    FControls->Configure(Images, Layout, Sounds, FClient->GetBigFacePath());
    // The top list asks the address of the player's configuration for the player's own ranking.
    TTopListDialog& TopList = FControls->TopList();
    TopList.SetTopListURL(UserConfig.TopListURL());
    TopList.SetMoreTopListURL(UserConfig.MoreTopListURL());
    TopList.SetLoginID(FClient->OwnUserID());
}

void TTemplateTableView::SetBackground(const TJPEGImage* Cloth) {
    // The controls take the JPEG's image; a null cloth removes it.
    if (FClient) FControls->SetBackground(Cloth ? &Cloth->Image() : nullptr);
}

void TTemplateTableView::SetLocalSeat(std::int32_t Seat) {
    if (FClient) FControls->SetLocalSeat(Seat);
}

// ---- Refresh

const TTemplateUserInfo* TTemplateTableView::LocalRecord() const {
    // Null when the client is gone or the own user has no record, and then Refresh and Flash do
    // nothing.
    return FClient ? FClient->GameUserMgr().FindByUserID(FClient->OwnUserID()) : nullptr;
}

void TTemplateTableView::Refresh() {
    const TTemplateUserInfo* Local = LocalRecord();
    if (!Local) return;
    TControls& C = *FControls;
    const std::int32_t LocalSeat = FClient->LocalSeat();
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    const std::uint8_t State = Game.GameState();
    // Music runs only once the state is past waiting for ready.
    if (FSounds) FSounds->SetMusicActive(State > TGameState::WaitReady);
    const TCustomPluginShare* Share = FClient->Share();
    // Without a share object, user info counts as shown.
    const bool Hidden = Share && Share->IsUserInfoHidden();
    C.History().SetIsHideUserInfo(Hidden);
    C.UserInfo().Refresh(LocalSeat, Hidden);
    C.Hand().Refresh();
    C.Bids().Refresh();
    C.PlayButtons().Refresh();
    // The card and bid models are refreshed before the helpers below, which set only visibility
    // and animations.
    RefreshLabelsAndButtons(State, *Local);
    C.ScoreInfo().Refresh();
    C.RushTips().Clock(FClient->IsGameRunning());
    C.RushTips().SetRound(Game.GameNo(), Local->ScoreInfo.Ranking);
    RefreshReady(State, *Local);
    RefreshCountdown(State, *Local);
    RefreshAnimations(State, LocalSeat);
    RefreshRobAndShowCards(State, *Local);
    RefreshTask(State);
}

void TTemplateTableView::RefreshLabelsAndButtons(std::uint8_t State, const TTemplateUserInfo& Local) {
    TControls& C = *FControls;
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    // Both labels appear from the discarding state onward, including any later state such as the
    // result.
    const bool Scored = State >= TGameState::Discarding;
    C.NumberLabel(TControls::CBaseScore).SetValue(Game.BaseScore());
    C.NumberLabel(TControls::CBaseScore).setVisible(Scored);
    C.NumberLabel(TControls::CMultiple).SetValue(Game.TotalMultiple(FClient->GameUserMgr()));
    C.NumberLabel(TControls::CMultiple).setVisible(Scored);

    const bool Playing = IsTurnState(State);
    // Both buttons appear only on a turn. The trust button shows when TrustState is 0, and the
    // untrust button otherwise; for example, TrustState 1 in Discarding shows only untrust.
    const bool Trust = Playing && Local.GameInfo.TrustState == 0;
    C.Button(TControls::CTrust).setVisible(Trust);
    C.Button(TControls::CUnTrust).setVisible(Playing && !Trust);
    C.Button(TControls::CSort).setVisible(Playing);
    C.Button(TControls::CLastTurn).setVisible(Playing);
}

void TTemplateTableView::RefreshReady(std::uint8_t State, const TTemplateUserInfo& Local) {
    TControls& C = *FControls;
    // Waiting covers every state up to WaitReady. The button asks only a local player who is not
    // ready, while each occupied seat that is ready shows its sign.
    const bool Waiting = State <= TGameState::WaitReady;
    C.ReadyButton().setVisible(Waiting && Local.ReadyFlag == 0);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TTemplateUserInfo* User = FClient->GameUserMgr().OccupiedSeat(Seat);
        C.Sign(TControls::CReadySign, Seat).setVisible(Waiting && User && User->ReadyFlag != 0);
    }
}

void TTemplateTableView::RefreshCountdown(std::uint8_t State, const TTemplateUserInfo& Local) {
    TTemplateTimerNumber& Clock = FControls->Countdown();
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    const std::int32_t Time = Game.TimeLeft(), Turn = Game.CurrentSeat();
    // The ready count needs time left and a local player not yet ready. The turn count's key
    // changes with both the state and the seat on turn, so two consecutive turns never share a
    // key.
    if (State == TGameState::WaitReady && Local.ReadyFlag == 0 && Time > 0) {
        Clock.ShowTimer(Time, 0, TTemplateTimerNumber::CNumber, ReadyKey);
    } else if (IsTurnState(State) && Time > 0 && IsValidSeat(Turn)) {
        // The arrow points at the view position of the seat on turn, not at its seat number.
        Clock.ShowTimer(Time, 0, TTemplateTimerNumber::CNumberAndArrow, State * 256 + Turn,
                        FControls->ViewOf(Turn));
    } else {
        // Hidden only: a running count goes on.
        Clock.hide();
        // The arrow is a separate image and has to be hidden on its own.
        Clock.ArrowImage().hide();
    }
}

void TTemplateTableView::RefreshAnimations(std::uint8_t State, std::int32_t LocalSeat) {
    TControls& C = *FControls;
    const TTemplateGameUserMgr& Users = FClient->GameUserMgr();
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TTemplateUserInfo* User = Users.OccupiedSeat(Seat);
        const std::size_t Cards = User ? User->GameInfo.HandCards.size() : 0;
        // Only another player's seat warns, only while discarding, and only at one or two cards.
        // For example, a seat holding 2 cards warns, while the same seat at 3 cards or at 0 has
        // its warning stopped.
        if (User && Seat != LocalSeat && State == TGameState::Discarding && (Cards == 1 || Cards == 2))
            C.RunWarning(Seat);
        else
            C.Animation(TControls::CWarning, Seat).Stop(false);
    }
    const std::int32_t Lord = FClient->GameStateMgr().LordSeat();
    // Identities show from ShowingCards onward, once the lord seat is valid; each seat then gets
    // the landlord sign or the farmer sign.
    const bool Identities = State >= TGameState::ShowingCards && IsValidSeat(Lord);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        if (Identities)
            C.RunIdentity(Seat, Seat == Lord);
        else
            C.Animation(TControls::CIdentity, Seat).Stop(false);
    }
}

void TTemplateTableView::RefreshRobAndShowCards(std::uint8_t State, const TTemplateUserInfo& Local) {
    TControls& C = *FControls;
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    const TTemplateGameUserMgr& Users = FClient->GameUserMgr();
    const bool LocalTurn = Game.CurrentSeat() == FClient->LocalSeat();
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        // Every sign is hidden first and only those matching the current state are shown again, so
        // leaving a state clears its signs.
        C.Sign(TControls::CRobSign, Seat).hide();
        C.Sign(TControls::CNoRobSign, Seat).hide();
        C.Sign(TControls::CShowCardsSign, Seat).hide();
    }

    const bool Robbing = State == TGameState::RobbingLord;
    // The rob buttons ask only the local player, on his turn while robbing, and only before he has
    // answered (RobState 0).
    const bool AskRob = Robbing && LocalTurn && Local.GameInfo.RobState == 0;
    C.Button(TControls::CRob).setVisible(AskRob);
    C.Button(TControls::CNoRob).setVisible(AskRob);
    for (std::int32_t Seat = 0; Robbing && Seat < 3; ++Seat) {
        const TTemplateUserInfo* User = Users.OccupiedSeat(Seat);
        if (!User) continue;
        // A RobState other than Robbed or Declined shows neither sign.
        if (User->GameInfo.RobState == Robbed) C.Sign(TControls::CRobSign, Seat).show();
        if (User->GameInfo.RobState == Declined) C.Sign(TControls::CNoRobSign, Seat).show();
    }

    const bool Showing = State == TGameState::ShowingCards;
    const bool AskShow = Showing && LocalTurn && Local.GameInfo.MingPaiFlag == 0;
    C.Button(TControls::CShowCards).setVisible(AskShow);
    C.Button(TControls::CNoShowCards).setVisible(AskShow);
    const TTemplateUserInfo* Lord = Users.SeatRecord(Game.LordSeat());
    // Only the lord's seat can show the sign, and only once he has chosen to show his cards.
    if (Showing && Lord && Lord->GameInfo.MingPaiFlag != 0)
        C.Sign(TControls::CShowCardsSign, Game.LordSeat()).show();
}

void TTemplateTableView::RefreshTask(std::uint8_t State) {
    TControls& C = *FControls;
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    // While dealing with tasks on, the task text is shown; outside Dealing ... GameOver the box is
    // hidden. States in between, and dealing with tasks off, leave the box as it was.
    if (State == TGameState::Dealing && FClient->GameRuleMgr().IsRuleOn(TTemplateGameRuleMgr::TasksEnabled))
        C.TaskBox().ShowText(Game.TaskText());
    else if (State < TGameState::Dealing || State > TGameState::GameOver)
        C.TaskBox().hide();
    // The finished-task picture shows only on the result screen.
    C.FinishedTask().setVisible(State == TGameState::ShowResult && Game.TaskFinished() != 0);
}

// ---- Reactions

std::uint8_t TTemplateTableView::VoiceOf(std::int32_t Seat) const {
    const TTemplateUserInfo* User = FClient->GameUserMgr().SeatRecord(Seat);
    // A seat without a record speaks with NoVoice.
    return User ? User->Voice : NoVoice;
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerDealCard& Packet, TReactionStep Step) {
    // The hand is dealt before the refresh, so the refresh already shows the new cards.
    if (FClient && Step == TReactionStep::BeforeRefresh) FControls->Hand().Deal(Packet.Cards);
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerDeclareTurn&, TReactionStep Step) {
    // Flashed after the refresh, so Flash reads the new turn.
    if (Step == TReactionStep::AfterRefresh) Flash();
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerDeclare& Packet, TReactionStep Step) {
    // The bid is heard; the turn it passes on is not flashed.
    if (!FClient || !FSounds || Step != TReactionStep::BeforeRefresh) return;
    if (FClient->GameUserMgr().OccupiedSeat(Packet.Seat))
        FSounds->PlayBidSound(VoiceOf(Packet.Seat), Packet.Score);
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerLordInfo&, TReactionStep) {}

void TTemplateTableView::OnGameMessage(const TPacketAnswerDiscardTurn& Packet, TReactionStep Step) {
    if (!FClient) return;
    // Before the refresh, hints restart for the new trick. After it, the window flashes and the
    // local hand is checked for a beating play.
    if (Step == TReactionStep::BeforeRefresh) {
        FControls->Hand().HintReset();
        return;
    }
    Flash();
    CheckNoBiggerCard(Packet);
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerDiscard& Packet, TReactionStep Step) {
    if (!FClient) return;
    // After the refresh the play is shown and heard. Before it, the local player's selection is
    // cleared when he played, and the last-turn display closes.
    if (Step == TReactionStep::AfterRefresh) return ShowPlay(Packet);
    TTemplateUserCard& Hand = FControls->Hand();
    if (Packet.Seat == FClient->LocalSeat()) Hand.ClearSelection();
    Hand.ShowLastTurn(false);
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerGameResult&, TReactionStep Step) {
    // A result that does not seat the local player is no result of his; the history panel takes every
    // result.
    if (!FClient || Step != TReactionStep::BeforeRefresh) return;
    FControls->History().UpdateScores();
    // Only a result with the local player seated (seat 0 or above) is recorded in his score panel.
    if (FClient->LocalSeat() >= 0) FControls->ScoreInfo().RecordResult();
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerTrust&, TReactionStep) {}

void TTemplateTableView::OnGameMessage(const TPacketAnswerGameState&, TReactionStep Step) {
    if (Step == TReactionStep::AfterRefresh) Flash();
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerRobLord& Packet, TReactionStep Step) {
    if (!FClient) return;
    if (Step == TReactionStep::AfterRefresh) return Flash();
    // The sound tells a rob from a refusal by the packet's Robbed field.
    if (FSounds && IsValidSeat(Packet.Seat)) FSounds->PlayRobSound(VoiceOf(Packet.Seat), Packet.Robbed != 0);
}

void TTemplateTableView::OnGameMessage(const TPacketAnswerMingPai& Packet, TReactionStep Step) {
    if (!FClient) return;
    if (Step == TReactionStep::AfterRefresh) return Flash();
    const TTemplateUserInfo* User = FClient->GameUserMgr().SeatRecord(Packet.Seat);
    // Heard only when the answer is nonzero. The second argument reads the seat's flag as it was
    // before this refresh.
    if (FSounds && User && Packet.Answer != 0)
        FSounds->PlayShowCardsSound(User->Voice, User->GameInfo.MingPaiFlag != 0);
}

void TTemplateTableView::OnUserReady(std::int32_t Seat, TReactionStep Step) {
    if (!FClient) return;
    if (Step == TReactionStep::AfterRefresh) return Flash();
    if (FSounds && IsValidSeat(Seat)) FSounds->PlayStartVoice(VoiceOf(Seat));
    // The refresh shows the countdown where it is, instead of starting it again from the last time sent.
    FClient->GameStateMgr().SetTimeLeft(FControls->Countdown().CurrentValue());
}

void TTemplateTableView::OnGameStart() {
    if (!FClient) return;
    // The rush tips clock follows whether the game is running as it starts.
    FControls->RushTips().Clock(FClient->IsGameRunning());
    if (FSounds) FSounds->PlayGameStartSound();
}

void TTemplateTableView::OnGameEnd() {
    if (FSounds) FSounds->PlayGameEndSound();
}

// Runs after the refresh: the animation is placed around the centre of the cards the hand shows as
// played for the seat.
void TTemplateTableView::ShowPlay(const TPacketAnswerDiscard& Packet) {
    const TTablePlayKind Kind = TablePlayKind(Packet.CardType);
    FControls->RunPlay(Packet.Seat, Kind, FControls->Hand().PlayedCardsCentre(Packet.Seat));
    if (!FSounds) return;
    const TTemplateUserInfo* Player = FClient->GameUserMgr().OccupiedSeat(Packet.Seat);
    // Leading means the seat that played now holds the trick, as the refreshed state records it.
    const bool Leading = Packet.Seat == FClient->GameStateMgr().TrickSeat();
    // The local player knows how many cards he holds; the others' are told.
    const bool Told = Player && Packet.Seat != FClient->LocalSeat();
    // For example, the right-hand player left with 2 cards is told 2, while the local player's own
    // play passes 0.
    const int Remaining = Told ? static_cast<int>(Player->GameInfo.HandCards.size()) : 0;
    FSounds->PlayDiscardSound(Player ? Player->Voice : NoVoice, Leading, Remaining, static_cast<int>(Kind),
                              Packet.CardType);
}

// Checks only when the local player is seated, it is his turn to discard, and another valid seat
// holds the trick. It searches his hand for a play that beats the trick's type from its key card;
// a found play of no valid type runs the no-bigger animation.
void TTemplateTableView::CheckNoBiggerCard(const TPacketAnswerDiscardTurn& Packet) {
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    const std::int32_t LocalSeat = FClient->LocalSeat();
    const TTemplateUserInfo* Local = FClient->GameUserMgr().OccupiedSeat(LocalSeat);
    const std::int32_t Trick = Game.TrickSeat();
    if (!Local || Game.GameState() != TGameState::Discarding || Game.CurrentSeat() != LocalSeat ||
        !IsValidSeat(Trick) || Trick == LocalSeat)
        return;
    const TTemplateGameLogicProc& Logic = FClient->GameLogic();
    TCardTypeInfo Found;
    TGameCardAry Cards;
    Logic.FindBeatingPlay(Packet.TrickType, Local->GameInfo.HandCards, true, Packet.TrickType.KeyCard, Found,
                          Cards);
    if (!Logic.IsValidType(Found)) FControls->RunNoBiggerCard(LocalSeat);
}

// Flashes only when the local player must act, either to get ready or on his own turn; FFlashCount
// counts each flash.
void TTemplateTableView::Flash() {
    const TTemplateUserInfo* Local = LocalRecord();
    if (!Local) return;
    const TTemplateGameStateMgr& Game = FClient->GameStateMgr();
    const std::uint8_t State = Game.GameState();
    const bool GetReady = State <= TGameState::WaitReady && Local->ReadyFlag == 0;
    const bool OwnTurn = IsTurnState(State) && Game.CurrentSeat() == FClient->LocalSeat();
    if (!GetReady && !OwnTurn) return;
    FlashWindow(FClient);
    ++FFlashCount;
}

// ---- Texts and the room

void TTemplateTableView::ShowSystemHint(const std::string& Key) {
    // The hint needs an initialised client and the layout given to Configure; its text is read
    // under Key in the SysHintMsg section.
    if (!FClient || !FClient->Initialised() || !FLayout) return;
    FControls->Bubble(TControls::CHintBubble).ShowText(FLayout->ReadConfigStr("SysHintMsg", Key));
}

void TTemplateTableView::ShowChatText(std::int32_t Seat, const std::string& Text) {
    // The seat maps to bubbles 0 ... 2 by view position, which exists only once a local seat is
    // laid out.
    if (!FClient || !IsValidSeat(Seat) || FControls->LocalSeat() < 0) return;
    FControls->Bubble(FControls->ViewOf(Seat)).ShowText(Text);
}

void TTemplateTableView::ShowBulletinText(const std::string& Text) {
    if (FClient) FControls->Bulletin().AddBulletin(Text);
}

void TTemplateTableView::SetRushTips(std::span<const std::uint8_t> Packet) {
    // A record is 10 bytes: one skipped byte, an enabled byte, then the match number and the level
    // as two int32 values. Shorter packets are ignored.
    constexpr std::size_t RecordSize = 1 + 1 + 4 + 4;
    if (!FClient || Packet.size() < RecordSize) return;
    TByteReader Reader(Packet.data(), Packet.size());
    Reader.Skip(1);
    TRushTipsConfig Config;
    Config.Enabled = Reader.Read<std::uint8_t>() != 0;
    Config.MatchNumber = Reader.Read<std::int32_t>();
    Config.Level = Reader.Read<std::int32_t>();
    // A disabled configuration is not applied, so the rush tips keep whatever they had before.
    if (Config.Enabled) FControls->RushTips().Configure(Config);
}

void TTemplateTableView::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    // The history panel keeps the room's user list, fed here and by the enter and leave calls
    // below.
    if (FClient) FControls->History().AddUsers(Users);
}

void TTemplateTableView::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    if (FClient) FControls->History().AddUser(User);
}

void TTemplateTableView::OnUserLeave(std::int64_t UserID) {
    if (FClient) FControls->History().RemoveUser(UserID);
}
