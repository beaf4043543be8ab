/*
 * Decodes host command frames by their first byte and hands the fields to the share hub's Do
 * handlers. Dispatch checks each kind's minimum length, then calls the hub directly or a helper
 * that reads a sub-byte, a count or a text at fixed offsets. ReadAt counts every offset from the
 * start of the span it is given, so table payloads are read from their own start. Frames of
 * unknown kinds and sub-kinds are dropped.
 */
#include "plugin/PluginCommandDispatcher.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/PluginText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t MaxChatBytes = 200;

// Reads a T at Offset by skipping from the span's start; the callers check the length first, so
// the value lies inside the span.
template <typename T> T ReadAt(TBytes Packet, std::size_t Offset) {
    TByteReader Reader(Packet.data(), Packet.size());
    Reader.Skip(Offset);
    return Reader.Read<T>();
}

// The first Count records of type T from Offset, as many as the packet carries whole.
template <typename T>
std::vector<T> RecordsAt(TBytes Packet, std::size_t Offset, std::int64_t Count, std::size_t Limit) {
    // Counts whole records past Offset: 2.5 records' worth of bytes gives 2, and an Offset at or
    // past the end gives 0.
    const std::size_t Present = Packet.size() > Offset ? (Packet.size() - Offset) / sizeof(T) : 0;
    // A zero or negative Count gives none. Otherwise the result is the smallest of Count, what is
    // present and Limit, so Count 10 with 2 present gives 2.
    const std::size_t Taken = Count > 0 ? std::min({static_cast<std::size_t>(Count), Present, Limit}) : 0;
    std::vector<T> Records(Taken);
    // Records are copied byte for byte, so T has to be a plain record.
    if (Taken > 0) std::memcpy(Records.data(), Packet.data() + Offset, Taken * sizeof(T));
    return Records;
}

std::string_view Chars(TBytes Bytes) {
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}

} // namespace

void TPluginCommandDispatcher::Dispatch(TBytes Packet) {
    if (Packet.empty()) return;
    // A frame too short for its fixed fields is not handled at all.
    const auto Needs = [&](std::size_t Size) { return Packet.size() >= Size; };
    switch (Packet[0]) {
    case TPluginFrame::TableMain:
        if (Needs(TPluginFrame::TableHeader)) DispatchTableFrame(Packet);
        break;
    case TPluginFrame::ServerDataMain:
        DispatchServerData(Packet);
        break;
    case TPluginFrame::UserStateMain:
        // The user id is at bytes 1–8 and the state at byte 9.
        if (Needs(10)) FShare.DoUserState(Packet[9], ReadAt<std::int64_t>(Packet, 1));
        break;
    case TPluginFrame::UserListMain:
        if (Needs(5)) DispatchUserList(Packet);
        break;
    case TPluginFrame::UserEnterMain:
        if (Needs(1 + sizeof(STRU_PLUGIN_USERINFO)))
            FShare.DoUserEnter(ReadAt<STRU_PLUGIN_USERINFO>(Packet, 1));
        break;
    case TPluginFrame::UserLeaveMain:
        if (Needs(9)) FShare.DoUserLeave(ReadAt<std::int64_t>(Packet, 1));
        break;
    case TPluginFrame::UserSeatMain:
        // Bytes 9, 10 and 11 are seat, seated and changed; the id is at 1–8.
        if (Needs(12)) FShare.DoUserSeat(Packet[9], Packet[10], Packet[11], ReadAt<std::int64_t>(Packet, 1));
        break;
    case TPluginFrame::GameResultMain:
        if (Needs(6)) DispatchGameResult(Packet);
        break;
    case TPluginFrame::RushTipsMain:
        // These three handlers get the whole frame, with no length checked here.
        FShare.DoRushTips(Packet);
        break;
    case TPluginFrame::BulletinMain:
        FShare.DoBulletinText(Packet);
        break;
    case TPluginFrame::ShowTableMain:
        FShare.DoShowTable(Packet);
        break;
    case TPluginFrame::UserValueMain:
        // The value is at bytes 9–12 and the user id at 1–8.
        if (Needs(13)) FShare.DoUserValue(ReadAt<std::int32_t>(Packet, 9), ReadAt<std::int64_t>(Packet, 1));
        break;
    case TPluginFrame::UserChatMain:
        if (Needs(9)) DispatchUserChat(Packet);
        break;
    default:
        break;
    }
}

void TPluginCommandDispatcher::DispatchServerData(TBytes Packet) {
    // [4][sub][id][value][length][data]; notices need the value, data frames the whole data.
    if (Packet.size() < 14) return;
    const std::uint8_t Sub = Packet[1];
    const auto UserID = ReadAt<std::int64_t>(Packet, 2);
    const auto Value = ReadAt<std::int32_t>(Packet, 10);
    switch (Sub) {
    case TPluginFrame::ServerNotice0:
        FShare.DoServerNotice0(Value, UserID);
        break;
    case TPluginFrame::ServerNotice1:
        FShare.DoServerNotice1(Value, UserID);
        break;
    case TPluginFrame::ServerData: {
        if (Packet.size() < TPluginFrame::ServerDataHeader) return;
        const auto Length = ReadAt<std::int32_t>(Packet, 14);
        // A negative length is refused, and the length must fit what follows the header, so the
        // subspan never leaves the frame.
        if (Length < 0 || static_cast<std::size_t>(Length) > Packet.size() - TPluginFrame::ServerDataHeader)
            return;
        FShare.DoServerData(Value, Packet.subspan(TPluginFrame::ServerDataHeader, Length), UserID);
        break;
    }
    default:
        break;
    }
}

void TPluginCommandDispatcher::DispatchUserList(TBytes Packet) {
    // The count is at byte 1 and the records start at 5; at most TPluginFrame::MaxUsers are passed
    // on.
    const auto Count = ReadAt<std::int32_t>(Packet, 1);
    const std::vector<STRU_PLUGIN_USERINFO> Users =
        RecordsAt<STRU_PLUGIN_USERINFO>(Packet, 5, Count, TPluginFrame::MaxUsers);
    FShare.DoUserList(Users);
}

void TPluginCommandDispatcher::DispatchGameResult(TBytes Packet) {
    const std::uint8_t Kind = Packet[1];
    // The kind is at byte 1, the count at 2–5 and the entries from 6.
    const auto Count = ReadAt<std::int32_t>(Packet, 2);
    const std::vector<TPluginResultEntry> Entries =
        RecordsAt<TPluginResultEntry>(Packet, 6, Count, MaxResultEntries);
    FShare.DoGameResult(Kind, Entries);
}

void TPluginCommandDispatcher::DispatchUserChat(TBytes Packet) {
    // [31][sender][text up to the first NUL, at most 200 bytes]
    const auto Sender = ReadAt<std::int64_t>(Packet, 1);
    // Needs(9) in Dispatch keeps subspan(9) inside the frame; an empty rest gives an empty text.
    FShare.ShowChatText(GbkPrefix(UpToNul(Chars(Packet.subspan(9))), MaxChatBytes), Sender);
}

void TPluginCommandDispatcher::DispatchTableFrame(TBytes Packet) {
    const auto Sender = ReadAt<std::int64_t>(Packet, 1);
    const std::uint8_t Sub = Packet[9];
    const TBytes Payload = Packet.subspan(TPluginFrame::TableHeader);
    // Texts are the whole payload up to a NUL; an empty one is ignored.
    const bool CarriesText = Sub == TPluginFrame::SystemText || Sub == TPluginFrame::Shout ||
                             Sub == TPluginFrame::Chat || Sub == TPluginFrame::ColorText;
    // Only the four text kinds are decoded from GBK; for the others Text stays empty and unused.
    const std::string Text = CarriesText ? GbkToUtf8(UpToNul(Chars(Payload))) : "";
    switch (Sub) {
    case TPluginFrame::GameDataIn:
        FShare.DoGameData(Payload, Sender);
        break;
    case TPluginFrame::GameScene:
        FShare.DoGameScene(Payload);
        break;
    case TPluginFrame::UserReady:
        DispatchUserReady(Payload);
        break;
    case TPluginFrame::PropNotice:
        FShare.DoPropNotice(Payload);
        break;
    case TPluginFrame::BankResult:
        FShare.DoBankResult(Payload);
        break;
    case TPluginFrame::UserFlag:
        // The flag at payload byte 8 is taken only when the id at bytes 0–7 is the own user's.
        if (Payload.size() >= 9 && ReadAt<std::int64_t>(Payload, 0) == FShare.OwnUserID())
            FShare.DoUserFlag(Payload[8]);
        break;
    case TPluginFrame::GameStart:
        FShare.DoGameStart();
        break;
    case TPluginFrame::GameEnd:
        FShare.DoGameEnd();
        break;
    case TPluginFrame::SystemText:
        if (!Text.empty()) FShare.DoSystemText(Text);
        break;
    case TPluginFrame::Shout:
        // A shout is shown when the hub wants shouts or when it is the own user's.
        if (!Text.empty() && (FShare.NeedShout() || Sender == FShare.OwnUserID())) FShare.DoShout(Text);
        break;
    case TPluginFrame::Chat:
        // Own chat lines are not shown, nor lines from senders for whom BlockedSender hands back
        // the sender's own id.
        if (!Text.empty() && Sender != FShare.OwnUserID() && FShare.BlockedSender(Sender) != Sender)
            FShare.DoUserChat(Text, Sender);
        break;
    case TPluginFrame::ColorText:
        if (!Text.empty()) FShare.DoColorText(Text);
        break;
    default:
        break;
    }
}

void TPluginCommandDispatcher::DispatchUserReady(TBytes Payload) {
    // [user id][ready flag]
    if (Payload.size() < 9 || Payload[8] == 0) return;
    // The seat comes from the hub's copy of the user with this id.
    FShare.DoUserReady(FShare.CopyUser(ReadAt<std::int64_t>(Payload, 0)).Seat);
}
