/*
 * Builds each host frame as a byte vector. Fixed-field frames go through Frame, table frames
 * through TableFrame, and server data frames through ServerData. Text is converted from UTF-8 to
 * GBK before it is written. Frames with a count of records first check that count with CheckCount,
 * and some frames are padded with zeros to a fixed size.
 */
#include "frames/PluginFrameWriter.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"

#include <stdexcept>
#include <string>

using TFrameBytes = TPluginFrameWriter::TFrameBytes;

namespace {

// A frame of fixed fields: the main type, then each field as it lies in memory.
template <typename... TField> TFrameBytes Frame(std::uint8_t Main, const TField&... Fields) {
    TByteWriter Writer;
    Writer.Write(Main);
    (Writer.Write(Fields), ...);
    return Writer.Release();
}

// A frame that cannot hold what it is asked to carry is a fault of the caller, not something to cut.
void CheckCount(std::size_t Count, std::size_t Limit, const char* What) {
    if (Count > Limit) throw std::length_error(std::string("too many ") + What + " for one frame");
}

} // namespace

// Gives [3][Sender, 8 bytes][Sub][payload]; the payload has no length field, so the frame size
// marks its end.
TFrameBytes TPluginFrameWriter::TableFrame(std::int64_t Sender, std::uint8_t Sub, TPayload Payload) {
    TByteWriter Writer;
    Writer.Write(std::uint8_t{TPluginFrame::TableMain}).Write(Sender).Write(Sub);
    return Writer.WriteBytes(Payload.data(), Payload.size()).Release();
}

TFrameBytes TPluginFrameWriter::TableText(std::int64_t Sender, std::uint8_t Sub, std::string_view Text) {
    // The GBK bytes go out with neither a terminator nor a length.
    const std::string Gbk = Utf8ToGbk(Text);
    return TableFrame(Sender, Sub, {reinterpret_cast<const std::uint8_t*>(Gbk.data()), Gbk.size()});
}

TFrameBytes TPluginFrameWriter::GameData(std::int64_t Sender, TPayload Message) {
    return TableFrame(Sender, TPluginFrame::GameDataIn, Message);
}

TFrameBytes TPluginFrameWriter::UserReady(std::int64_t UserID, std::uint8_t Flag) {
    // User-ready frames always carry sender 0; the user goes into the payload.
    return TableFrame(0, TPluginFrame::UserReady, TByteWriter().Write(UserID).Write(Flag).Bytes());
}

TFrameBytes TPluginFrameWriter::UserFlag(std::int64_t Sender, std::int64_t UserID, std::uint8_t Value) {
    return TableFrame(Sender, TPluginFrame::UserFlag, TByteWriter().Write(UserID).Write(Value).Bytes());
}

TFrameBytes TPluginFrameWriter::UserRequest(std::int64_t Sender, std::uint8_t Sub, std::int64_t UserID) {
    return TableFrame(Sender, Sub, TByteWriter().Write(UserID).Bytes());
}

TFrameBytes TPluginFrameWriter::ServerData(std::uint8_t Sub, std::int64_t UserID, std::int32_t Value,
                                           TPayload Data) {
    TByteWriter Writer;
    Writer.Write(std::uint8_t{TPluginFrame::ServerDataMain}).Write(Sub).Write(UserID).Write(Value);
    // The length field holds the real data size, even when the frame is later padded past it.
    Writer.Write(static_cast<std::int32_t>(Data.size()));
    return Writer.WriteBytes(Data.data(), Data.size()).Release();
}

TFrameBytes TPluginFrameWriter::ServerDataRequest(std::int64_t UserID, std::int32_t Seat, TPayload Data) {
    // Data of at most 65518 bytes always leaves at least one zero byte in the 65519-byte area.
    CheckCount(Data.size(), TPluginFrame::ServerDataArea - 1, "server data bytes");
    TFrameBytes Bytes = ServerData(TPluginFrame::ServerData, UserID, Seat, Data);
    // Every request has the same size, 18 + 65519 = 65537 bytes: 10 data bytes give 28 bytes, then
    // zeros.
    Bytes.resize(TPluginFrame::ServerDataHeader + TPluginFrame::ServerDataArea, 0);
    return Bytes;
}

TFrameBytes TPluginFrameWriter::SetupAck(std::int64_t UserID) {
    return Frame(TPluginFrame::SetupAckMain, UserID);
}

TFrameBytes TPluginFrameWriter::UserState(std::int64_t UserID, std::uint8_t State) {
    return Frame(TPluginFrame::UserStateMain, UserID, State);
}

TFrameBytes TPluginFrameWriter::UserList(const std::vector<STRU_PLUGIN_USERINFO>& Users) {
    CheckCount(Users.size(), TPluginFrame::MaxUsers, "users");
    TByteWriter Writer;
    Writer.Write(std::uint8_t{TPluginFrame::UserListMain}).Write(static_cast<std::int32_t>(Users.size()));
    // After an int32 count, the user records are copied exactly as they lie in memory.
    return Writer.WriteBytes(Users.data(), Users.size() * sizeof(STRU_PLUGIN_USERINFO)).Release();
}

TFrameBytes TPluginFrameWriter::UserEnter(const STRU_PLUGIN_USERINFO& User) {
    return Frame(TPluginFrame::UserEnterMain, User);
}

TFrameBytes TPluginFrameWriter::LeaveRoom(std::int64_t UserID) {
    return Frame(TPluginFrame::LeaveRoomMain, UserID);
}

TFrameBytes TPluginFrameWriter::UserLeave(std::int64_t UserID) {
    return Frame(TPluginFrame::UserLeaveMain, UserID);
}

TFrameBytes TPluginFrameWriter::SeatRequest(std::uint8_t Seat, std::uint8_t Seated) {
    return Frame(TPluginFrame::SeatRequestMain, Seat, Seated);
}

TFrameBytes TPluginFrameWriter::UserSeat(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                                         std::uint8_t Changed) {
    return Frame(TPluginFrame::UserSeatMain, UserID, Seat, Seated, Changed);
}

TFrameBytes TPluginFrameWriter::GameResult(std::uint8_t Kind,
                                           const std::vector<TPluginResultEntry>& Entries) {
    CheckCount(Entries.size(), MaxResultEntries, "result entries");
    TByteWriter Writer;
    Writer.Write(std::uint8_t{TPluginFrame::GameResultMain}).Write(Kind);
    Writer.Write(static_cast<std::int32_t>(Entries.size()));
    const std::size_t Used = Entries.size() * sizeof(TPluginResultEntry);
    Writer.WriteBytes(Entries.data(), Used);
    TFrameBytes Bytes = Writer.Release();
    // Zeros fill the entry area up to ResultBlockSize, so the frame size does not depend on the
    // number of entries.
    Bytes.resize(Bytes.size() + ResultBlockSize - Used, 0);
    return Bytes;
}

TFrameBytes TPluginFrameWriter::Bulletin(std::string_view Text) {
    // The text is cut with the limit 65535 before conversion; that is the most the 16-bit length
    // field can state.
    const std::string Gbk = Utf8ToGbk(CutToGbkBytes(Text, UINT16_MAX));
    TByteWriter Writer;
    Writer.Write(std::uint8_t{TPluginFrame::BulletinMain}).Write(static_cast<std::uint16_t>(Gbk.size()));
    return Writer.WriteBytes(Gbk.data(), Gbk.size()).Release();
}

TFrameBytes TPluginFrameWriter::ShowTable(std::uint8_t Flag) {
    return Frame(TPluginFrame::ShowTableMain, Flag);
}

TFrameBytes TPluginFrameWriter::UserValue(std::int64_t UserID, std::int32_t Value) {
    return Frame(TPluginFrame::UserValueMain, UserID, Value);
}

TFrameBytes TPluginFrameWriter::UserText(std::int64_t Sender, std::string_view Text) {
    const std::string Gbk = Utf8ToGbk(Text);
    TByteWriter Writer;
    Writer.Write(std::uint8_t{TPluginFrame::UserChatMain}).Write(Sender).WriteBytes(Gbk.data(), Gbk.size());
    // This frame has no length field, so the closing zero byte is what ends the text.
    return Writer.Write(std::uint8_t{0}).Release();
}

TFrameBytes TPluginFrameWriter::TableSetupMessage(const TPluginTableSetupMessage& Setup) {
    CheckCount(Setup.Players.size(), TPluginTableSetupMessage::MaxPlayers, "players");
    TByteWriter Writer;
    // The first byte is the game message type 255 rather than a main type, followed by a zero
    // byte.
    Writer.Write(std::uint8_t{TPluginFrame::TableSetupMessage}).Write(std::uint8_t{0});
    Writer.Write(Setup.SetupValues)
        .Write(Setup.TableSetup)
        .Write(static_cast<std::int32_t>(Setup.Players.size()));
    return Writer.WriteBytes(Setup.Players.data(), Setup.Players.size() * sizeof(TPluginPlayerEntry))
        .Release();
}
