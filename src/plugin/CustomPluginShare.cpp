/*
 * Joins the table's panels, the host interface and the room state. The host hands commands to
 * DoCommand, which passes them through the owner form to the command dispatcher; the dispatcher
 * calls the Do handlers here, which update the user table and fan each event out to the game
 * client, the user panel, the chat panel and the others. Requests go the other way, from panels
 * through the Send methods into frames the host sends, many of them dropped while FBlocked is set
 * or no host is linked. Panels sit in QPointer fields that clear on destruction, so every use
 * checks them. Own id, seat and seated state, the running flag and the block table are shared by
 * handlers and send paths.
 */
#include "plugin/CustomPluginShare.h"

#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "frames/PluginFrameWriter.h"
#include "platform/ErrorReporter.h"
#include "platform/IniFile.h"
#include "platform/MarkerWindow.h"
#include "platform/ModulePath.h"
#include "platform/TickCount.h"
#include "platform/UiEvents.h"
#include "platform/WindowFlash.h"
#include "plugin/NumberedAlias.h"
#include "plugin/PluginComServer.h"
#include "plugin/PluginCommandDispatcher.h"
#include "plugin/PluginTableSession.h"
#include "plugin/PluginText.h"
#include "plugin/PluginUserMenu.h"
#include "plugin/RoomMessages.h"

#include <QCoreApplication>
#include <QCursor>

#include <algorithm>
#include <filesystem>

namespace {

// Bulletin texts are cut to at most this many bytes, whatever length the packet claims.
constexpr std::size_t MaxBulletinBytes = 2049;
// Line categories passed in the sender slot of AddLine and OnChatText; ShowChatText plays its
// information sound only for senders above LastLineCategory, that is, for user ids.
constexpr std::int64_t ResultLineCategory = 6;
constexpr std::int64_t SystemLineCategory = 7;
constexpr std::int64_t RoomMessageCategory = 8;
constexpr std::int64_t ShoutCategory = 10;

} // namespace

// The owner is kept as the form only when it is a widget; DoCommand needs that form, so a
// non-widget owner leaves commands undelivered. The chat rules take GetTickCount as their clock
// and the confirmations are bound back to this hub.
TCustomPluginShare::TCustomPluginShare(QObject* Owner)
    : QObject(Owner), FOwnerForm(qobject_cast<QWidget*>(Owner)),
      FUserMenu(std::make_unique<TPluginUserMenu>()), FChatRules(GetTickCount), FConfirmations(*this),
      FModuleFolder(ModuleFolder()) {
    // Menu clicks run inside ReportingCall and act on FMenuUserID, the user the menu was last
    // prepared for.
    FUserMenu->OnItemClick = [this](int Item) { ReportingCall([&] { UserMenuClick(Item); }); };
    FClassID = TPluginComServer::ClassID();
    FIconName = TPluginComServer::VersionInformation().InternalName;
}

TCustomPluginShare::~TCustomPluginShare() {
    // Drops the reference that SetInterface took.
    if (FHost) FHost->Release();
}

// ---- Panel links

template <typename TPanel> void TCustomPluginShare::Link(QPointer<TPanel>& Field, TPanel* Panel) {
    // The QPointer clears itself when the panel is destroyed, and the panel gets this hub back so
    // its own forwards reach it; a null panel just unlinks the field.
    Field = Panel;
    if (Panel) Panel->SetShare(this);
}

void TCustomPluginShare::SetPluginUser(TCustomPluginUser* Panel) {
    Link(FPluginUser, Panel);
}
void TCustomPluginShare::SetPluginChat(TCustomPluginChat* Panel) {
    Link(FPluginChat, Panel);
}
void TCustomPluginShare::SetPluginClient(TCustomPluginClient* Panel) {
    Link(FPluginClient, Panel);
}
void TCustomPluginShare::SetPluginScore(TCustomPluginScore* Panel) {
    Link(FPluginScore, Panel);
}
void TCustomPluginShare::SetPluginAction(TCustomPluginAction* Panel) {
    Link(FPluginAction, Panel);
}
void TCustomPluginShare::SetPluginDialog(TCustomPluginDialog* Panel) {
    Link(FPluginDialog, Panel);
}
void TCustomPluginShare::SetPluginOption(TCustomPluginOption* Panel) {
    Link(FPluginOption, Panel);
}
void TCustomPluginShare::SetPluginEvents(TCustomPluginEvents* Panel) {
    Link(FPluginEvents, Panel);
}
void TCustomPluginShare::SetPluginAdvice(TCustomPluginAdvice* Panel) {
    Link(FPluginAdvice, Panel);
}
void TCustomPluginShare::SetPluginTip(TCustomPluginTip* Panel) {
    Link(FPluginTip, Panel);
}

void TCustomPluginShare::SetLovelyMenu(TLovelyMenu* Skin) {
    // The user menu is taken off the old skin only when that skin still shows it, so setting the
    // same skin again keeps its menu.
    if (FLovelyMenu && FLovelyMenu != Skin && FLovelyMenu->PopupMenu() == FUserMenu.get())
        FLovelyMenu->SetPopupMenu(nullptr);
    FLovelyMenu = Skin;
}

void TCustomPluginShare::ForEachPanel(void (TPluginPanel::*Step)()) {
    // Visits seven panels in a fixed order, skipping unlinked ones; the events, advice and tip
    // panels are not visited.
    const auto Run = [Step](TPluginPanel* Panel) {
        if (Panel) (Panel->*Step)();
    };
    Run(FPluginUser);
    Run(FPluginChat);
    Run(FPluginClient);
    Run(FPluginScore);
    Run(FPluginAction);
    Run(FPluginDialog);
    Run(FPluginOption);
}

// ---- Calls of the host

void TCustomPluginShare::SetInterface(IVeylOpenInterfaceReq* Host) {
    // AddRef comes before Release so the count cannot reach zero when the same host is set again.
    if (Host) Host->AddRef();
    if (FHost) FHost->Release();
    FHost = Host;
    // OnSetInterface runs before the host value is read, and also when the host is being cleared.
    if (OnSetInterface) OnSetInterface(this);
    if (FHost) OleCheck(FHost->GetHostValue(FHostValue.data()));
}

void TCustomPluginShare::StartPlugin(const std::string& Title, const std::string& NickName,
                                     std::int64_t Cookie, std::int64_t FormHandle, std::int64_t UserID,
                                     std::uint16_t Face) {
    // A short-lived session object over this hub does the start work.
    TPluginTableSession(*this).Start(NickName, Cookie, FormHandle, UserID);
}

void TCustomPluginShare::ClosePlugin() {
    TPluginTableSession(*this).Close();
}

void TCustomPluginShare::DoCommand(TBytes Packet) {
    // Empty packets are dropped before anyone sees them; OnPrepCommand sees the rest even before
    // the table has started.
    if (Packet.empty()) return;
    if (OnPrepCommand) OnPrepCommand(this, Packet);
    // Before the table has started there is no window to hand the command to.
    if (FFormHandle == 0 || !FOwnerForm) return;
    // The packet sits in FCommand only while the synchronous event is handled; the owner form's
    // handler calls DispatchCommand, which reads it, and it is cleared once sendEvent returns.
    FCommand = Packet;
    TMessageEvent Event(TWindowMessage::Command);
    QCoreApplication::sendEvent(FOwnerForm, &Event);
    FCommand = {};
}

void TCustomPluginShare::DispatchCommand() {
    // A copy: a handler's modal loop may hand over further commands.
    const TBytes Packet = FCommand;
    TPluginCommandDispatcher(*this).Dispatch(Packet);
}

void TCustomPluginShare::UpdateUserInfo(std::int64_t UserID, const std::string& NickName,
                                        std::uint16_t Face) {
    // Unknown users are ignored; the nickname is written as a GBK field of the record's fixed
    // size.
    if (STRU_PLUGIN_USERINFO* User = FUsers.Find(UserID)) {
        User->Face = Face;
        WriteGbkField(NickName, User->NickName, sizeof User->NickName);
    }
}

bool TCustomPluginShare::CloseQuery() {
    // Always refuses the caller's close: when the player confirms, ClosePlugin does the closing
    // instead.
    if (FConfirmations.ConfirmQuit()) ClosePlugin();
    return false;
}

bool TCustomPluginShare::CloseQuerying() const {
    return FConfirmations.Querying();
}

void TCustomPluginShare::ShowPrompt(const std::string& Text) {
    FConfirmations.Prompt(Text);
}

// ---- Handlers of the commands

void TCustomPluginShare::DoServerNotice0(std::int32_t Value, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnServerNotice0(Value, UserID);
}

void TCustomPluginShare::DoServerNotice1(std::int32_t Value, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnServerNotice1(Value, UserID);
}

void TCustomPluginShare::DoServerData(std::int32_t Value, TBytes Data, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnServerData(Value, Data, UserID);
}

void TCustomPluginShare::DoGameData(TBytes Data, std::int64_t Sender) {
    // Game data is dropped while the hub is blocked; the other handlers still pass their events
    // on.
    if (!FBlocked && FPluginClient) FPluginClient->OnGameData(Data, Sender);
}

void TCustomPluginShare::DoGameScene(TBytes Data) {
    if (FPluginClient) FPluginClient->OnGameScene(Data);
}

void TCustomPluginShare::DoUserReady(std::uint8_t Seat) {
    PlaySound("Ready.wav");
    if (FPluginClient) FPluginClient->OnUserReady(Seat);
}

void TCustomPluginShare::DoUserFlag(std::uint8_t Value) {
    if (FPluginClient) FPluginClient->OnOwnFlag(Value);
}

void TCustomPluginShare::DoGameStart() {
    // The start line and sound come only on the change to running, so a repeated start notice
    // still reaches the client but stays silent.
    if (!FGameRunning) {
        ShowChatText(TRoomMessages::GameStartLine(), RoomMessageCategory);
        PlaySound("Start.wav");
    }
    FGameRunning = true;
    if (FPluginClient) FPluginClient->OnGameStart();
    // A score panel left from the last result is hidden once play starts.
    if (FPluginScore) FPluginScore->hide();
}

void TCustomPluginShare::DoGameEnd() {
    // The end line needs a running game, but the end sound plays on every end notice.
    if (FGameRunning) ShowChatText(TRoomMessages::GameEndLine(), RoomMessageCategory);
    PlaySound("GameOver.wav");
    FGameRunning = false;
    if (FPluginClient) FPluginClient->OnGameEnd();
}

void TCustomPluginShare::DoSystemText(const std::string& Text) {
    // Texts for the events panel start with "@$".
    if (Text.starts_with("@$")) {
        ShowEventText(Text);
        return;
    }
    if (FPluginClient) FPluginClient->OnSystemText(Text);
    if (FPluginChat) FPluginChat->AddLine(Text, SystemLineCategory);
}

void TCustomPluginShare::DoColorText(const std::string& Text) {
    // ColorText yields the line category and the text; a text it cannot read reaches neither the
    // client nor the chat.
    const auto Colored = TRoomMessages::ColorText(Text);
    if (!Colored) return;
    if (FPluginClient) FPluginClient->OnSystemText(Colored->second);
    if (FPluginChat) FPluginChat->AddLine(Colored->second, Colored->first);
}

void TCustomPluginShare::DoBulletinText(TBytes Packet) {
    // [25][16-bit length][text]; the length is lowered to 2049 and the text cut to the packet.
    if (Packet.size() < 3) return;
    // The length is little-endian: bytes 0x10 0x27 give 10000, lowered to 2049, and GbkPrefix then
    // cuts the text after the three header bytes to that length.
    const auto Length = std::min<std::size_t>(Packet[1] | Packet[2] << 8, MaxBulletinBytes);
    const std::string_view Text(reinterpret_cast<const char*>(Packet.data()) + 3, Packet.size() - 3);
    if (FPluginClient) FPluginClient->OnBulletinText(GbkPrefix(Text, Length));
}

void TCustomPluginShare::DoShowTable(TBytes Packet) {
    // The flag is the byte after the type; shorter packets are ignored.
    if (Packet.size() >= 2 && FPluginClient) FPluginClient->OnShowTable(Packet[1]);
}

void TCustomPluginShare::DoRushTips(TBytes Packet) {
    if (FPluginClient) FPluginClient->OnRushTips(Packet);
}

void TCustomPluginShare::DoUserState(std::uint8_t State, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnUserState(State, UserID);
    if (FPluginUser) FPluginUser->OnUserState(State, UserID);
}

void TCustomPluginShare::DoPropNotice(TBytes Payload) {
    if (Payload.empty() || !FPluginClient) return;
    // The first payload byte picks the handler, 0 or 1, which gets the rest without it; other
    // selectors are ignored.
    if (Payload[0] == 0) FPluginClient->OnPropNotice0(Payload.subspan(1));
    if (Payload[0] == 1) FPluginClient->OnPropNotice1(Payload.subspan(1));
}

void TCustomPluginShare::DoBankResult(TBytes Payload) {
    // [kind][direction][8 bytes][result code]
    if (Payload.size() < 11) return;
    // Bytes 0, 1 and 10 choose the text; the handler still gets the whole payload.
    const std::string Text = TRoomMessages::BankResultText(Payload[0], Payload[1], Payload[10]);
    if (FPluginClient) FPluginClient->OnBankResult(Payload, Text);
}

void TCustomPluginShare::DoUserValue(std::int32_t Value, std::int64_t UserID) {
    // The stored value changes before the panels hear of it, so they read the new value from the
    // table.
    if (STRU_PLUGIN_USERINFO* User = FUsers.Find(UserID)) User->ExtraValue = Value;
    if (FPluginClient) FPluginClient->OnUserValue(Value, UserID);
    if (FPluginUser) FPluginUser->OnUserValue(Value, UserID);
}

void TCustomPluginShare::DoUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                                       std::int64_t UserID) {
    PlaySound("Public_BeOn.wav");
    if (FPluginClient) FPluginClient->OnUserSitDown(NickName, Face, Seat, UserID);
}

void TCustomPluginShare::DoUserStandUp(std::uint8_t Seat, std::int64_t UserID) {
    PlaySound("Public_BeOff.wav");
    if (FPluginClient) FPluginClient->OnUserStandUp(Seat, UserID);
}

void TCustomPluginShare::DoUserChat(const std::string& Text, std::int64_t Sender) {
    ShowChatText(Text, Sender);
}

void TCustomPluginShare::DoShout(const std::string& Text) {
    if (FPluginClient) FPluginClient->OnChatText(Text, ShoutCategory);
    if (FPluginChat) FPluginChat->AddLine(Text, ShoutCategory);
}

void TCustomPluginShare::ShowEventText(const std::string& Text) {
    if (FPluginEvents) FPluginEvents->ShowPanel();
}

// ---- User table

const STRU_PLUGIN_USERINFO* TCustomPluginShare::FindUser(std::int64_t UserID) const {
    return FUsers.Find(UserID);
}

const STRU_PLUGIN_USERINFO* TCustomPluginShare::FindLeftUser(std::int64_t UserID) const {
    return FUsers.FindLeft(UserID);
}

STRU_PLUGIN_USERINFO TCustomPluginShare::CopyUser(std::int64_t UserID) const {
    const STRU_PLUGIN_USERINFO* User = FindUser(UserID);
    // An absent user gives an all-zero record.
    return User ? *User : STRU_PLUGIN_USERINFO{};
}

TPluginPlayerEntry TCustomPluginShare::FindPlayer(std::int64_t UserID) const {
    // The client's player entry comes first; when it does not carry the id, the record of a user
    // who left supplies id, nickname and seat. Otherwise the zero entry comes back, and its UserID
    // differs from a nonzero request, which DoGameResult uses to skip the user.
    TPluginPlayerEntry Entry = FPluginClient ? FPluginClient->FindPlayerEntry(UserID) : TPluginPlayerEntry{};
    if (Entry.UserID == UserID) return Entry;
    if (const STRU_PLUGIN_USERINFO* Left = FindLeftUser(UserID)) {
        Entry.UserID = Left->UserID;
        std::copy(std::begin(Left->NickName), std::end(Left->NickName), Entry.NickName);
        Entry.Seat = Left->Seat;
    }
    return Entry;
}

std::string TCustomPluginShare::UserDisplayName(std::int64_t UserID) const {
    const STRU_PLUGIN_USERINFO* User = FindUser(UserID);
    if (!User) return "";
    // With user info hidden, other players are named by their seat label; the own player always by
    // nickname.
    if (IsUserInfoHidden() && UserID != FOwnUserID) return TRoomMessages::SeatLabel(User->Seat);
    return ShownNickName(User->NickName);
}

void TCustomPluginShare::TakeUser(const STRU_PLUGIN_USERINFO& User, bool OwnSeatFirst) {
    // A seated newcomer first removes whoever holds that seat through DoUserLeave, so the seat
    // does not end up with two seated records.
    if (User.Seated != 0)
        if (const STRU_PLUGIN_USERINFO* Holder = FUsers.SeatHolder(User.Seat)) DoUserLeave(Holder->UserID);
    FUsers.Add(User);
    const auto TakeOwnSeat = [&] {
        if (User.UserID != FOwnUserID) return;
        FOwnSeat = User.Seat;
        FOwnSeated = User.Seated;
    };
    // OwnSeatFirst decides whether the own seat fields change before or after the sit-down
    // handlers run: before for the initial list, after for a single entering user.
    if (OwnSeatFirst) TakeOwnSeat();
    if (User.Seated != 0)
        DoUserSitDown(ReadGbkField(User.NickName, sizeof User.NickName), User.Face, User.Seat, User.UserID);
    if (!OwnSeatFirst) TakeOwnSeat();
}

void TCustomPluginShare::DoUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    // Users already in the table are skipped, so a repeated list adds no duplicates.
    for (const STRU_PLUGIN_USERINFO& User : Users)
        if (!FindUser(User.UserID)) TakeUser(User, true);
    if (FPluginClient) FPluginClient->OnUserList(Users);
    if (FPluginUser) FPluginUser->OnUserList(Users);
    // If the own player is still not seated after the list, a seat at the own seat number is
    // requested; RequestSeat still drops it while blocked.
    if (FOwnSeated == 0) RequestSeat(FOwnSeat, 1);
}

void TCustomPluginShare::DoUserEnter(const STRU_PLUGIN_USERINFO& User) {
    // A user entering again is processed as leaving first, so the old record moves to the left
    // list before the new one is added.
    if (FindUser(User.UserID)) DoUserLeave(User.UserID);
    TakeUser(User, false);
    ShowSystemMessage(false, TRoomMessages::EnteredRoom(UserDisplayName(User.UserID)));
    if (FPluginClient) FPluginClient->OnUserEnter(User);
    if (FPluginUser) FPluginUser->OnUserEnter(User);
    // No watching notice for the own player; for others, WatchedAt finds a user at the same seat
    // to name as the watched one.
    if (User.UserID == FOwnUserID) return;
    if (const STRU_PLUGIN_USERINFO* Watched = FUsers.WatchedAt(User.Seat, User.UserID))
        ShowSystemMessage(
            false, TRoomMessages::Watching(UserDisplayName(User.UserID), UserDisplayName(Watched->UserID)));
}

void TCustomPluginShare::DoUserLeave(std::int64_t UserID) {
    // Panels hear of the leave before the record is looked up and moved.
    if (FPluginClient) FPluginClient->OnUserLeave(UserID);
    if (FPluginUser) FPluginUser->OnUserLeave(UserID);
    if (const STRU_PLUGIN_USERINFO* Found = FUsers.FindLast(UserID)) {
        // A copy, since the stand-up handlers run in between and the record is moved to the left
        // list at the end.
        const STRU_PLUGIN_USERINFO User = *Found;
        if (User.Seated != 0) DoUserStandUp(User.Seat, UserID);
        const std::string Name =
            IsUserInfoHidden() ? TRoomMessages::SeatLabel(User.Seat) : ShownNickName(User.NickName);
        ShowSystemMessage(false, TRoomMessages::LeftRoom(Name));
        // The record stays findable through FindLeftUser, which FindPlayer uses for result lines.
        FUsers.MoveToLeft(UserID);
    }
    // The own leave closes the plugin even when no record was found.
    if (UserID == FOwnUserID) ClosePlugin();
}

void TCustomPluginShare::DoUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                                    std::int64_t UserID) {
    // Seat notices without a change are ignored entirely, panels included.
    if (Changed == 0) return;
    if (UserID == FOwnUserID) {
        FOwnSeat = Seat;
        FOwnSeated = Seated;
    }
    if (STRU_PLUGIN_USERINFO* Record = FUsers.Find(UserID)) {
        Record->Seat = Seat;
        Record->Seated = Seated;
        // The handlers below get a snapshot of the updated record.
        const STRU_PLUGIN_USERINFO User = *Record;
        if (Seated != 0)
            DoUserSitDown(ReadGbkField(User.NickName, sizeof User.NickName), User.Face, Seat, UserID);
        else
            DoUserStandUp(Seat, UserID);
    }
    if (FPluginClient) FPluginClient->OnUserSeat(Seat, Seated, Changed, UserID);
    if (FPluginUser) FPluginUser->OnUserSeat(Seat, Seated, Changed, UserID);
}

void TCustomPluginShare::DoGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {
    // Nothing happens without a game client, without entries or for kind zero.
    if (!FPluginClient || Entries.empty() || Kind == 0) return;
    std::string ScoreLines, BeanLines;
    // For kinds other than 2, headers are made only for the score and bean lines the setup
    // enables; with neither enabled the whole result is skipped, user table included.
    if (Kind != 2) {
        const TPluginTableSetup& Setup = FPluginClient->TableSetup();
        if (Setup.ScoreLines > 0) ScoreLines = TRoomMessages::ResultHeader(ScoreName());
        if (Setup.BeanLines > 0) BeanLines = TRoomMessages::ResultHeader(BeanName());
        if (ScoreLines.empty() && BeanLines.empty()) return;
    }
    // Wins, draws and losses are counted only for kind 1 with more than one entry.
    const bool CountsGames = Kind == 1 && Entries.size() > 1;
    for (const TPluginResultEntry& Entry : Entries) {
        const TPluginPlayerEntry Player = FindPlayer(Entry.UserID);
        // Entries whose player cannot be found are skipped for both the table and the lines.
        if (Player.UserID != Entry.UserID) continue;
        if (STRU_PLUGIN_USERINFO* User = FUsers.Find(Entry.UserID)) {
            User->Score = Entry.Score;
            User->Beans = Entry.Beans;
            if (CountsGames) {
                // The two changes are summed in 128 bits so the sum cannot overflow; score +5 and
                // beans -8 give -3, a loss.
                const __int128 Change = static_cast<__int128>(Entry.ScoreChange) + Entry.BeanChange;
                ++(Change < 0 ? User->Losses : Change == 0 ? User->Draws : User->Wins);
            }
        }
        // Result lines are built only for kind 1 and never for user id zero.
        if (Kind != 1 || Entry.UserID == 0) continue;
        const std::string Name = IsUserInfoHidden() && Entry.UserID != FOwnUserID
                                     ? TRoomMessages::SeatLabel(Player.Seat)
                                     : ShownNickName(Player.NickName);
        // Each line joins its header with a carriage return.
        if (!ScoreLines.empty()) ScoreLines += "\r" + TRoomMessages::ResultLine(Name, Entry.ScoreChange);
        if (!BeanLines.empty()) BeanLines += "\r" + TRoomMessages::ResultLine(Name, Entry.BeanChange);
    }
    // The client may keep result lines out of the chat; the panels still get the result.
    if (FPluginClient->ShowResultInChat()) {
        if (!ScoreLines.empty()) ShowChatText(ScoreLines, ResultLineCategory);
        if (!BeanLines.empty()) ShowChatText(BeanLines, ResultLineCategory);
    }
    if (FPluginClient) FPluginClient->OnGameResult(Kind, Entries);
    if (FPluginUser) FPluginUser->OnGameResult(Kind, Entries);
    if (FPluginScore) FPluginScore->OnGameResult(Kind, Entries);
    if (OnUserInfoUpdated) OnUserInfoUpdated(this);
}

// ---- Chat

void TCustomPluginShare::ShowChatText(const std::string& Text, std::int64_t Sender) {
    // Without a host nothing is shown, and the chat rules may reject the line outright.
    if (!FHost) return;
    std::optional<std::string> Line = TPluginChatRules::Filter(*FHost, FCookie, Text);
    if (!Line) return;
    // An action sound is looked up by name under ActionSound in the option file and played only
    // when a file name is found.
    if (const std::string Action = TPluginChatRules::TakeActionSound(*Line); !Action.empty()) {
        const std::string Sound = FOptionFile ? FOptionFile->ReadString("ActionSound", Action, "") : "";
        if (!Sound.empty()) PlaySound(Sound);
    }
    // The information sound marks lines from other users; categories and own lines stay silent.
    if (Sender > LastLineCategory && Sender != FOwnUserID) PlaySound("Public_Information.wav");
    if (FPluginClient) FPluginClient->OnChatText(*Line, Sender);
    if (FPluginChat) FPluginChat->AddLine(*Line, Sender);
}

bool TCustomPluginShare::RenderChatAction(std::string& Text) const {
    // Action text is rendered with the own nickname and with other users named as UserDisplayName
    // shows them.
    return TPluginChatRules::RenderAction(Text, FOptionFile.get(), FOwnNickName,
                                          [this](std::int64_t UserID) { return UserDisplayName(UserID); });
}

void TCustomPluginShare::SendChat(const std::string& Text) {
    if (FBlocked) return;
    std::string Rendered = Text;
    // The typed text of an action rides along, so receivers find its sound.
    const std::string Suffix = RenderChatAction(Rendered) ? Text : "";
    // Nothing is sent when rendering leaves no text or no host is linked.
    if (Rendered.empty() || !FHost) return;
    const std::string Line = TPluginChatRules::ChatLine(Rendered, Suffix);
    // Sent to target 0, then shown locally through the same ShowChatText path, filter included.
    SendFrame(0, TPluginFrameWriter::TableText(FOwnUserID, TPluginFrame::Chat, Line));
    if (OnChatText) OnChatText(this, FOwnUserID, Line);
    ShowChatText(Line, FOwnUserID);
}

int TCustomPluginShare::SendBroadcast(const std::string& Text) {
    // Returns 0 when the shout was sent and 1 when blocked, refused or when anything threw.
    try {
        if (FBlocked) return 1;
        std::string Line = Text;
        RenderChatAction(Line);
        // The rules use the tick clock given in the constructor and the host state; a refusal text
        // is shown as a system line even when nothing is sent.
        const TPluginChatRules::TBroadcast Broadcast = FChatRules.PrepareBroadcast(Line, FHost != nullptr);
        if (!Broadcast.Refusal.empty()) ShowChatText(Broadcast.Refusal, SystemLineCategory);
        if (!Broadcast.Accepted) return 1;
        SendFrame(0, TPluginFrameWriter::TableText(FOwnUserID, TPluginFrame::Shout,
                                                   "[" + FOwnNickName + "]:" + Broadcast.Line));
        return 0;
    } catch (...) {
        return 1;
    }
}

// ---- Sending

void TCustomPluginShare::SendFrame(std::int64_t Target, TBytes Frame) {
    if (!FHost) return;
    // The frame size is passed as a 32-bit count.
    OleCheck(FHost->SendData(FCookie, Target, static_cast<std::int32_t>(Frame.size()), Frame.data()));
}

void TCustomPluginShare::SendTableFrame(std::uint8_t Sub, TBytes Payload, std::int64_t Target) {
    SendFrame(Target, TPluginFrameWriter::TableFrame(FOwnUserID, Sub, Payload));
}

void TCustomPluginShare::RequestSeat(std::uint8_t Seat, std::uint8_t Seated) {
    if (FBlocked) return;
    // No request when the own state already matches; standing up needs the player's confirmation
    // first.
    if (Seated == FOwnSeated && Seat == FOwnSeat) return;
    if (Seated == 0 && !FConfirmations.ConfirmLeaveSeat()) return;
    SendFrame(0, TPluginFrameWriter::SeatRequest(Seat, Seated));
}

void TCustomPluginShare::SendReady() {
    if (FBlocked) return;
    if (FPluginScore) FPluginScore->hide();
    SendTableFrame(TPluginFrame::Ready, {}, 0);
}

void TCustomPluginShare::SendGameData(TBytes Data, std::int64_t Target) {
    if (!FBlocked) SendTableFrame(TPluginFrame::GameDataOut, Data, Target);
}

void TCustomPluginShare::SendServerData(TBytes Data) {
    // Only a seated player sends server data, and only data smaller than ServerDataArea.
    if (FOwnSeated == 0 || Data.size() >= TPluginFrame::ServerDataArea) return;
    SendFrame(0, TPluginFrameWriter::ServerDataRequest(FOwnUserID, FOwnSeat, Data));
}

void TCustomPluginShare::SendTableByte(std::uint8_t Value) {
    // Table byte and block frames are addressed to the own user id.
    SendTableFrame(TPluginFrame::TableByte, std::span(&Value, 1), FOwnUserID);
}

void TCustomPluginShare::SendTableBlock(std::span<const std::uint8_t, 61> Data) {
    SendTableFrame(TPluginFrame::TableBlock, Data, FOwnUserID);
}

void TCustomPluginShare::SendKickRequest(std::int64_t UserID) {
    // Kick and space requests go to the own user id, with the target id inside the frame.
    SendFrame(FOwnUserID, TPluginFrameWriter::UserRequest(FOwnUserID, TPluginFrame::KickRequest, UserID));
}

void TCustomPluginShare::SendVipRequest() {
    SendTableFrame(TPluginFrame::VipRequest, {}, FOwnUserID);
}

void TCustomPluginShare::SendSpaceRequest(std::int64_t UserID) {
    SendFrame(FOwnUserID, TPluginFrameWriter::UserRequest(FOwnUserID, TPluginFrame::SpaceRequest, UserID));
}

void TCustomPluginShare::SendUserFlag(std::uint8_t Value, std::int64_t UserID) {
    if (!FBlocked) SendFrame(0, TPluginFrameWriter::UserFlag(FOwnUserID, UserID, Value));
}

void TCustomPluginShare::SendEnterTable() {
    if (!FBlocked) SendTableFrame(TPluginFrame::EnterTable, {}, 0);
}

void TCustomPluginShare::SendSetupAck() {
    SendFrame(0, TPluginFrameWriter::SetupAck(FOwnUserID));
}

void TCustomPluginShare::SendLeave() {
    // The table-leave frame goes only for a seated player with a client or a running game; the
    // room-leave frame always follows.
    if (FOwnSeated != 0 && (FPluginClient || FGameRunning)) SendTableFrame(TPluginFrame::LeaveTable, {}, 0);
    SendFrame(0, TPluginFrameWriter::LeaveRoom(FOwnUserID));
}

// ---- Panels and room services

void TCustomPluginShare::ShowSystemMessage(bool Flash, const std::string& Text) {
    // The window flashes only when asked to and when the focus is outside the owner form; empty
    // text adds no chat line.
    if (Flash && FOwnerForm && !HasFocusInside(FOwnerForm)) FlashWindow(FOwnerForm);
    if (!Text.empty() && FPluginChat) FPluginChat->AddLine(Text, RoomMessageCategory);
}

void TCustomPluginShare::ShowActionPanel() {
    if (FPluginAction) FPluginAction->ShowPanel();
}

void TCustomPluginShare::ShowOptionPanel() {
    if (FPluginOption) FPluginOption->ShowPanel();
}

void TCustomPluginShare::OptionAccepted() {
    if (FPluginClient) FPluginClient->OnOptionAccepted();
}

void TCustomPluginShare::ShowAdvicePanel() {
    if (FPluginAdvice) FPluginAdvice->ShowPanel();
}

void TCustomPluginShare::SetChatInput(const std::string& Text, bool Append) {
    if (FPluginChat) FPluginChat->SetInput(Text, Append);
}

void TCustomPluginShare::PlaySound(const std::string& Name) {
    // Silent when sound is off or no sound folder is set. The name is appended to the folder as
    // text, so the folder needs its own trailing separator, and backslashes become slashes. A
    // missing Ready.wav is tried as Ready.mp3, which is not checked again.
    if (!FHaveSound || FSoundFolder.empty()) return;
    std::string Relative = Name;
    std::replace(Relative.begin(), Relative.end(), '\\', '/');
    std::filesystem::path File = FSoundFolder + Relative;
    std::error_code Error;
    if (!std::filesystem::exists(File, Error)) File.replace_extension(".mp3");
    PlayNumberedAlias(File.string());
}

void TCustomPluginShare::LoadOptions() {
    if (FOptionFile) {
        // Without an option file the previous values stay; missing keys read as true.
        FHaveSound = FOptionFile->ReadBool("Option", "HaveSound", true);
        FNeedShout = FOptionFile->ReadBool("Option", "NeedShout", true);
    }
    // Panels load after the hub's own options.
    ForEachPanel(&TPluginPanel::LoadOptions);
}

void TCustomPluginShare::SaveOptions() {
    ForEachPanel(&TPluginPanel::SaveOptions);
}

bool TCustomPluginShare::IsUserInfoHidden() const {
    // A linked user panel's flag wins over the hub's stored value.
    return (FPluginUser ? FPluginUser->HideUserInfo() : FUserInfoHidden) != 0;
}

void TCustomPluginShare::SetUserInfoHidden(std::uint8_t Value) {
    // Kept in the hub as well, so the answer holds while no user panel is linked.
    FUserInfoHidden = Value;
    if (FPluginUser) FPluginUser->SetHideUserInfo(Value);
}

void TCustomPluginShare::SetChatDisabled(std::uint8_t Value) {
    if (FPluginChat) FPluginChat->SetChatDisabled(Value);
    // The nickname menu item is shown only while chat is enabled.
    FUserMenu->Item(TPluginUserMenu::NickNameItem)->setVisible(Value == 0);
}

std::string TCustomPluginShare::BeanName() const {
    return FPluginClient ? FPluginClient->BeanName() : TRoomMessages::DefaultBeanName();
}
std::string TCustomPluginShare::CoinName() const {
    return FPluginClient ? FPluginClient->CoinName() : TRoomMessages::DefaultCoinName();
}
std::string TCustomPluginShare::ScoreName() const {
    return FPluginClient ? FPluginClient->ScoreName() : TRoomMessages::DefaultScoreName();
}

// ---- User pop-up menu

std::size_t TCustomPluginShare::BlockSlot(std::int64_t UserID) {
    // Maps any id, negative ones included, onto 200 slots: 207 gives 7 and -7 gives 193. Ids
    // sharing a slot replace each other, and a slot blocks only the id stored in it.
    return static_cast<std::size_t>((UserID % 200 + 200) % 200);
}

void TCustomPluginShare::ShowUserMenu(std::int64_t UserID) {
    // No menu without a client or while the menu is disabled, for unknown users, or for other
    // users while user info is hidden.
    if (!FPluginClient || !FMenuEnabled) return;
    const STRU_PLUGIN_USERINFO* User = FindUser(UserID);
    const bool Own = UserID == FOwnUserID;
    if (!User || (IsUserInfoHidden() && !Own)) return;
    // Later menu clicks act on this id.
    FMenuUserID = UserID;
    FUserMenu->Prepare(*User, {Own, FBlockTable[BlockSlot(UserID)] == UserID, FGameRunning,
                               FPluginClient->CanKickPlayers(), BeanName(), CoinName(), ScoreName(),
                               LevelName(User->Beans, User->Score)});
    // The skin, when set, is handed the menu before it pops up at the mouse position.
    if (FLovelyMenu) FLovelyMenu->SetPopupMenu(FUserMenu.get());
    FUserMenu->popup(QCursor::pos());
}

void TCustomPluginShare::UserMenuClick(int Item) {
    // Items other than the four listed do nothing here.
    switch (Item) {
    case TPluginUserMenu::KickItem:
        SendKickRequest(FMenuUserID);
        break;
    case TPluginUserMenu::VipItem:
        SendVipRequest();
        break;
    case TPluginUserMenu::SpaceItem:
        SendSpaceRequest(FMenuUserID);
        break;
    case TPluginUserMenu::BlockItem:
        ToggleBlock();
        break;
    default:
        break;
    }
}

void TCustomPluginShare::ToggleBlock() {
    // ToggleBlockMark returns the new state: the slot stores the id while blocked and 0 otherwise.
    const bool Blocking = FUserMenu->ToggleBlockMark();
    FBlockTable[BlockSlot(FMenuUserID)] = Blocking ? FMenuUserID : 0;
    const std::string Name = UserDisplayName(FMenuUserID);
    ShowSystemMessage(false, Blocking ? TRoomMessages::Blocked(Name) : TRoomMessages::Unblocked(Name));
}
