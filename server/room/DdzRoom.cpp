/*
 * Routes each link through the room. Opened registers the link and queues it for the login
 * deadline. Login checks the request, enters the person's record, and either hands back the seat
 * he left in a running game or places him at his table. Frame then handles shouts and leaving
 * itself and passes everything else to his table, counting bad frames as strikes until the link is
 * dropped. Tick moves the room's clock, every table made so far, the crowd's shouts and the login
 * deadline, in that order; Close settles the tables and drops every link.
 */
#include "room/DdzRoom.h"

#include "base/GbkText.h"
#include "frames/PluginFrameWriter.h"
#include "room/DdzClientFrame.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using W = TPluginFrameWriter;

constexpr std::int64_t FirstPersonID = 10001; // ids up to 10000 are the chat's line kinds
// What the table says when a shout comes too soon after the last; the room answers an early shout with it.
const char* const ShoutTooOftenText = "不能频繁发送广播信息!";
const char* const ClosingText = "服务器正在关闭，请稍后再来";

// The user's record as his host describes him; the table sets his seat.
STRU_PLUGIN_USERINFO UserInfoOf(const TDdzLogin& Login) {
    // The account name comes from the id, so user 10001 is "user10001"; the nickname is the one
    // the login carries.
    STRU_PLUGIN_USERINFO Info =
        MakeUserInfo(Login.UserID, 0, 0, "user" + std::to_string(Login.UserID), Login.NickName);
    Info.Sex = Login.Sex;
    Info.Face = Login.Face;
    Info.FaceIndex = Login.Face;
    // The host's beans stand only without a store, since TDdzRoomRecords::Enter overwrites them
    // with the record's.
    Info.Beans = Login.Beans;
    return Info;
}

} // namespace

// FRecords and FCrowd read FOptions after it took Options, which holds because FOptions is
// declared before both.
TDdzRoom::TDdzRoom(TDdzRoomOptions Options, TDdzPlayerRecords* Records)
    : FOptions(std::move(Options)), FRecords(Records, FOptions.StartBeans, FOptions.OnRecordsFailure),
      FCrowd(FOptions.ShoutSpreadTicks) {}

const TDdzRoomTable& TDdzRoom::Table(std::int32_t Number) const {
    // TableAt does no bounds check of its own; this public look-up adds one.
    if (Number < 0 || Number >= TableCount()) throw std::out_of_range("no table " + std::to_string(Number));
    return TableAt(Number);
}

TDdzRoomTable& TDdzRoom::TableAt(std::int32_t Number) const {
    // operator[] leaves an empty pointer for a new number, which the next line fills, so a table
    // is built on its first use even through a const look-up.
    std::unique_ptr<TDdzRoomTable>& Table = FTables[Number];
    if (!Table) Table = std::make_unique<TDdzRoomTable>(Number, FOptions, FRecords);
    return *Table;
}

const TDdzRoomUser* TDdzRoom::UserOf(const TDdzLinkPeer& Peer) const {
    const auto Found = FConnections.find(const_cast<TDdzLinkPeer*>(&Peer));
    return Found == FConnections.end() ? nullptr : Found->second.User.get();
}

void TDdzRoom::Opened(TDdzLinkPeer& Peer) {
    // The entry and the queued opening carry the same time, which DropIdleLinks compares to tell
    // this link from a later one at the same address.
    FConnections[&Peer].OpenedAt = FNow;
    FAwaitingLogin.push_back({FNow, &Peer});
}

// ---- Login

std::optional<std::string> TDdzRoom::RefusalOf(const TDdzLogin& Login) const {
    // Checked in this order, so a closing room answers everyone with the closing words first;
    // person ids run from FirstPersonID to FirstBotID - 1, so no login claims a computer player's
    // id.
    if (FClosing) return ClosingText;
    if (Login.UserID < FirstPersonID || Login.UserID >= TDdzRoomUser::FirstBotID) return "用户号无效";
    if (Login.Table < 0 || Login.Table >= TableCount()) return "没有这张桌子";
    if (Login.Seat != TDdzLogin::AnySeat && !IsValidSeat(Login.Seat)) return "没有这个位置";
    if (FCrowd.IsOnline(Login.UserID)) return "该用户已经在房间中";
    return std::nullopt;
}

std::unique_ptr<TDdzRoomUser> TDdzRoom::TakeBack(std::int64_t UserID, std::int32_t& Table) {
    const auto Away = FAway.find(UserID);
    if (Away == FAway.end()) return nullptr;
    const std::int32_t Left = Away->second;
    // The away entry goes either way: when his table no longer keeps him, because his game was
    // settled meanwhile, the result is null, Table stays as asked and he joins as new.
    FAway.erase(Away);
    std::unique_ptr<TDdzRoomUser> User = TableAt(Left).TakeBack(UserID);
    if (User) Table = Left;
    return User;
}

void TDdzRoom::Refuse(TDdzLinkPeer& Peer, const std::string& Reason) {
    Peer.AnswerLogin(TDdzLoginAnswer{TDdzLoginAnswer::Refused, Reason});
    Drop(Peer, FConnections[&Peer]);
}

void TDdzRoom::Drop(TDdzLinkPeer& Peer, TConnection& Connection) {
    // Drop acts once per connection, though Strike, Refuse and Close may all reach the same link.
    if (Connection.Closing) return;
    Connection.Closing = true;
    Peer.Close();
}

void TDdzRoom::Login(TDdzLinkPeer& Peer, const TDdzLogin& Login) {
    TConnection& Connection = FConnections[&Peer];
    // A second login on a link that already has a user counts as a strike, not a refusal.
    if (Connection.User) return Strike(Peer, Connection); // one login per link
    if (const auto Reason = RefusalOf(Login)) return Refuse(Peer, *Reason);
    STRU_PLUGIN_USERINFO Info = UserInfoOf(Login);
    // Enter fills Info's score and beans from the record; a failing store refuses him before any
    // table sees him.
    if (!FRecords.Enter(Info)) return Refuse(Peer, "暂时无法读取玩家记录，请稍后再试");

    std::int32_t Table = Login.Table;
    // When he is taken back, Table becomes the table he left, whatever the login asked for.
    std::unique_ptr<TDdzRoomUser> User = TakeBack(Login.UserID, Table); // back at his running game
    if (!User) {
        TDdzRoomTable& Joined = TableAt(Table);
        // A watcher watches the seat asked for, a negative one becoming 0; a player gets SeatFor's
        // seat, -1 when none can be had.
        const std::int32_t Seat = Login.Watch ? std::max(Login.Seat, 0) : Joined.SeatFor(Login.Seat);
        if (Seat < 0) return Refuse(Peer, Login.Seat == TDdzLogin::AnySeat ? "桌子已满" : "该位置已经有人");
        User = std::make_unique<TDdzRoomUser>();
        User->Info = Info;
        Joined.Join(*User, Seat, Login.Watch, FNow);
    }
    // The user, new or taken back, must send EnterTable on this link before his table shows him.
    User->Peer = &Peer;
    User->Entered = false;
    FCrowd.Join(*User);
    Connection.User = std::move(User);
    Connection.Table = Table;
    Peer.AnswerLogin(TDdzLoginAnswer{TDdzLoginAnswer::Accepted, {}});
}

// ---- Frames

void TDdzRoom::Frame(TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t> Bytes) {
    // The target is not used: a frame goes either to the room or to the user's table.
    TConnection& Connection = FConnections[&Peer];
    if (!Connection.User) return Strike(Peer, Connection);
    TDdzRoomUser& User = *Connection.User;
    const std::optional<TDdzClientFrame> Frame = TDdzClientFrame::Read(Bytes, User.ID());
    if (!Frame) return Strike(Peer, Connection);
    switch (Frame->Kind) {
    case TDdzClientFrame::Shout:
        Shout(User, Frame->Text);
        break;
    case TDdzClientFrame::LeaveRoom:
        LeaveRoom(Connection, false);
        Drop(Peer, Connection);
        break;
    default:
        // The table answers false only for game data it cannot read.
        if (!TableAt(Connection.Table).Handle(User, *Frame, FNow)) Strike(Peer, Connection);
        break;
    }
}

void TDdzRoom::Strike(TDdzLinkPeer& Peer, TConnection& Connection) {
    // With MaxStrikes 10 the tenth bad frame closes the link; later ones find it closing already.
    if (++Connection.Strikes >= FOptions.MaxStrikes) Drop(Peer, Connection);
}

void TDdzRoom::Shout(TDdzRoomUser& User, const std::string& Text) {
    // The first shout always goes; with ShoutIntervalMs 3900, after a shout at 1000 one at 4800 is
    // refused and one at 4900 goes, and a refused shout leaves the time of the last one unchanged.
    if (User.LastShoutAt && FNow - *User.LastShoutAt < FOptions.ShoutIntervalMs)
        return User.Deliver(W::TableText(0, TPluginFrame::SystemText, ShoutTooOftenText));
    User.LastShoutAt = FNow;
    FCrowd.Shout(W::TableText(User.ID(), TPluginFrame::Shout, Text));
}

void TDdzRoom::LeaveRoom(TConnection& Connection, bool Disconnected) {
    if (!Connection.User) return;
    const std::int64_t UserID = Connection.User->ID();
    FCrowd.Leave(UserID);
    TDdzRoomTable& Table = TableAt(Connection.Table);
    // Taken before Leave, which owns the user from then on and may keep him for the game's
    // trustee.
    const bool KeptForTheGame = Connection.User->IsSeated() && Table.GameRunning();
    Table.Leave(std::move(Connection.User), Disconnected, FNow);
    // The away entry lets his next login take back the kept seat.
    if (KeptForTheGame) FAway[UserID] = Connection.Table;
    Connection.Table = -1;
}

void TDdzRoom::Closed(TDdzLinkPeer& Peer) {
    const auto Found = FConnections.find(&Peer);
    if (Found == FConnections.end()) return;
    LeaveRoom(Found->second, true);
    // Erased after LeaveRoom, so a later link at the same address starts with a fresh entry.
    FConnections.erase(Found);
}

void TDdzRoom::Tick(std::uint64_t NowMs) {
    if (!FStartMs) FStartMs = NowMs;
    // The clock counts from the first tick: a first NowMs of 5000 gives FNow 0, and a tick at 5250
    // gives 250.
    FNow = NowMs - *FStartMs;
    for (const auto& [Number, Table] : FTables)
        Table->Tick(FNow);
    FCrowd.Tick();
    DropIdleLinks();
}

std::size_t TDdzRoom::Close() {
    if (FClosing) return 0;
    FClosing = true;
    std::size_t Settled = 0;
    for (const auto& [Number, Table] : FTables)
        Settled += Table->Close(FNow) ? 1 : 0;
    // A link may be closed at once and leave the room while the next is looked at.
    std::vector<TDdzLinkPeer*> Peers;
    for (const auto& [Peer, Connection] : FConnections)
        Peers.push_back(Peer);
    for (TDdzLinkPeer* Peer : Peers) {
        // Looked up again because closing an earlier peer may already have erased this one.
        const auto Found = FConnections.find(Peer);
        if (Found == FConnections.end()) continue;
        if (const TDdzRoomUser* User = Found->second.User.get())
            User->Deliver(W::TableText(0, TPluginFrame::SystemText, ClosingText));
        Drop(*Peer, Found->second);
    }
    FAwaitingLogin.clear();
    return Settled;
}

void TDdzRoom::DropIdleLinks() {
    // Openings queue in the order they came, so the loop stops at the first one still within time;
    // with LoginTimeoutMs 30000 a link opened at 1000 goes from FNow 31000.
    while (!FAwaitingLogin.empty() && FNow - FAwaitingLogin.front().OpenedAt >= FOptions.LoginTimeoutMs) {
        const TOpening Opening = FAwaitingLogin.front();
        FAwaitingLogin.pop_front();
        // The peer may be gone, or its address taken by a later link, which has an entry of its own.
        const auto Found = FConnections.find(Opening.Peer);
        // A link that has logged in is left open.
        if (Found != FConnections.end() && Found->second.OpenedAt == Opening.OpenedAt && !Found->second.User)
            Drop(*Opening.Peer, Found->second);
    }
}
