#include "room/DdzRoom.h"

#include "base/GbkText.h"
#include "frames/PluginFrameWriter.h"
#include "room/DdzClientFrame.h"

#include <string>

namespace {

constexpr std::int64_t FirstPersonID = 10001; // ids up to 10000 are the chat's line kinds

// The user's record as his host describes him; the table sets his seat.
STRU_PLUGIN_USERINFO UserInfoOf(const TDdzLogin& Login) {
    STRU_PLUGIN_USERINFO Info =
        MakeUserInfo(Login.UserID, 0, 0, "user" + std::to_string(Login.UserID), Login.NickName);
    Info.Sex = Login.Sex;
    Info.Face = Login.Face;
    Info.FaceIndex = Login.Face;
    Info.Beans = Login.Beans;
    return Info;
}

} // namespace

TDdzRoom::TDdzRoom(TDdzRoomOptions Options, TDdzPlayerRecords* Records)
    : FOptions(std::move(Options)), FRecords(Records, FOptions.StartBeans) {
    for (std::int32_t Number = 0; Number < FOptions.TableCount; ++Number)
        FTables.push_back(std::make_unique<TDdzRoomTable>(Number, FOptions, FRecords));
}

const TDdzRoomUser* TDdzRoom::UserOf(const TDdzLinkPeer& Peer) const {
    const auto Found = FConnections.find(const_cast<TDdzLinkPeer*>(&Peer));
    return Found == FConnections.end() ? nullptr : Found->second.User.get();
}

void TDdzRoom::Opened(TDdzLinkPeer& Peer) {
    FConnections[&Peer].OpenedAt = FNow;
}

// ---- Login

bool TDdzRoom::IsOnline(std::int64_t UserID) const {
    for (const auto& [Peer, Connection] : FConnections)
        if (Connection.User && Connection.User->ID() == UserID) return true;
    return false;
}

std::optional<std::string> TDdzRoom::RefusalOf(const TDdzLogin& Login) const {
    if (Login.UserID < FirstPersonID || Login.UserID >= TDdzRoomUser::FirstBotID) return "用户号无效";
    if (Login.Table < 0 || Login.Table >= TableCount()) return "没有这张桌子";
    if (Login.Seat != TDdzLogin::AnySeat && !IsValidSeat(Login.Seat)) return "没有这个位置";
    if (IsOnline(Login.UserID)) return "该用户已经在房间中";
    return std::nullopt;
}

std::unique_ptr<TDdzRoomUser> TDdzRoom::TakeBack(std::int64_t UserID, std::int32_t& Table) {
    for (const auto& Candidate : FTables)
        if (auto User = Candidate->TakeBack(UserID)) {
            Table = Candidate->Number();
            return User;
        }
    return nullptr;
}

void TDdzRoom::Refuse(TDdzLinkPeer& Peer, const std::string& Reason) {
    Peer.AnswerLogin(TDdzLoginAnswer{TDdzLoginAnswer::Refused, Reason});
    Drop(Peer, FConnections[&Peer]);
}

void TDdzRoom::Drop(TDdzLinkPeer& Peer, TConnection& Connection) {
    if (Connection.Closing) return;
    Connection.Closing = true;
    Peer.Close();
}

void TDdzRoom::Login(TDdzLinkPeer& Peer, const TDdzLogin& Login) {
    TConnection& Connection = FConnections[&Peer];
    if (Connection.User) return Strike(Peer, Connection); // one login per link
    if (const auto Reason = RefusalOf(Login)) return Refuse(Peer, *Reason);
    STRU_PLUGIN_USERINFO Info = UserInfoOf(Login);
    if (!FRecords.Enter(Info)) return Refuse(Peer, "暂时无法读取玩家记录，请稍后再试");

    std::int32_t Table = Login.Table;
    std::unique_ptr<TDdzRoomUser> User = TakeBack(Login.UserID, Table); // back at his running game
    if (!User) {
        const std::int32_t Seat = Login.Watch ? std::max(Login.Seat, 0) : FTables[Table]->SeatFor(Login.Seat);
        if (Seat < 0) return Refuse(Peer, Login.Seat == TDdzLogin::AnySeat ? "桌子已满" : "该位置已经有人");
        User = std::make_unique<TDdzRoomUser>();
        User->Info = Info;
        FTables[Table]->Join(*User, Seat, Login.Watch, FNow);
    }
    User->Peer = &Peer;
    User->Entered = false;
    Connection.User = std::move(User);
    Connection.Table = Table;
    Peer.AnswerLogin(TDdzLoginAnswer{TDdzLoginAnswer::Accepted, {}});
}

// ---- Frames

void TDdzRoom::Frame(TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t> Bytes) {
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
        if (!FTables[Connection.Table]->Handle(User, *Frame, FNow)) Strike(Peer, Connection);
        break;
    }
}

void TDdzRoom::Strike(TDdzLinkPeer& Peer, TConnection& Connection) {
    if (++Connection.Strikes >= FOptions.MaxStrikes) Drop(Peer, Connection);
}

void TDdzRoom::Shout(const TDdzRoomUser& User, const std::string& Text) const {
    const auto Frame = TPluginFrameWriter::TableText(User.ID(), TPluginFrame::Shout, Text);
    for (const auto& Table : FTables)
        Table->Broadcast(Frame);
}

void TDdzRoom::LeaveRoom(TConnection& Connection, bool Disconnected) {
    if (!Connection.User) return;
    FTables[Connection.Table]->Leave(std::move(Connection.User), Disconnected, FNow);
    Connection.Table = -1;
}

void TDdzRoom::Closed(TDdzLinkPeer& Peer) {
    const auto Found = FConnections.find(&Peer);
    if (Found == FConnections.end()) return;
    LeaveRoom(Found->second, true);
    FConnections.erase(Found);
}

void TDdzRoom::Tick(std::uint64_t NowMs) {
    if (!FStartMs) FStartMs = NowMs;
    FNow = NowMs - *FStartMs;
    for (const auto& Table : FTables)
        Table->Tick(FNow);
    DropIdleLinks();
}

void TDdzRoom::DropIdleLinks() {
    for (auto& [Peer, Connection] : FConnections)
        if (!Connection.User && FNow - Connection.OpenedAt >= FOptions.LoginTimeoutMs)
            Drop(*Peer, Connection);
}
