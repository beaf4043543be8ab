/*
 * Builds each server command frame by writing its main type byte and then its fields in order
 * through a byte writer. Table frames all go through TableFrame, and texts are converted from
 * UTF-8 to GBK just before they are written.
 */
#include "ServerFrames.h"

#include "platform/ByteStream.h"
#include "platform/GbkText.h"

#include <algorithm>

namespace {

constexpr std::size_t ResultBlockSize = 8000;

TFrame Bytes(const std::string& Text) {
    return TFrame(Text.begin(), Text.end());
}

} // namespace

TFrame TServerFrames::TableFrame(std::int64_t Sender, std::uint8_t Sub,
                                 const std::vector<std::uint8_t>& Payload) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(3).Write(Sender).Write(Sub).WriteBytes(Payload.data(), Payload.size());
    return Writer.Release();
}

TFrame TServerFrames::TableText(std::int64_t Sender, std::uint8_t Sub, const std::string& Text) {
    // The GBK text is the whole payload, with no length field or terminating zero, so its end is
    // the frame's end.
    return TableFrame(Sender, Sub, Bytes(Utf8ToGbk(Text)));
}

TFrame TServerFrames::UserReady(std::int64_t UserID, std::uint8_t Flag) {
    TByteWriter Payload;
    Payload.Write(UserID).Write(Flag);
    // Ready frames carry sender 0; the user is named in the payload instead.
    return TableFrame(0, Ready, Payload.Bytes());
}

TFrame TServerFrames::UserState(std::int64_t UserID, std::uint8_t State) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(8).Write(UserID).Write(State);
    return Writer.Release();
}

TFrame TServerFrames::UserList(const std::vector<TUserRecord>& Users) {
    TByteWriter Writer;
    // The count is written as 32 bits and is followed by one 198-byte record per user.
    Writer.Write<std::uint8_t>(9).Write(static_cast<std::int32_t>(Users.size()));
    for (const TUserRecord& User : Users)
        Writer.Write(User.Bytes());
    return Writer.Release();
}

TFrame TServerFrames::UserEnter(const TUserRecord& User) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(10).Write(User.Bytes());
    return Writer.Release();
}

TFrame TServerFrames::UserLeave(std::int64_t UserID) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(12).Write(UserID);
    return Writer.Release();
}

TFrame TServerFrames::UserSeat(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                               std::uint8_t Changed) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(14).Write(UserID).Write(Seat).Write(Seated).Write(Changed);
    return Writer.Release();
}

TFrame TServerFrames::GameResult(std::uint8_t Kind, const std::vector<TResultEntry>& Entries) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(16).Write(Kind).Write(static_cast<std::int32_t>(Entries.size()));
    for (const TResultEntry& Entry : Entries)
        Writer.Write(Entry.UserID)
            .Write(Entry.ScoreChange)
            .Write(Entry.Score)
            .Write(Entry.BeanChange)
            .Write(Entry.Beans);
    TFrame Frame = Writer.Release();
    // The header (type, kind and a 32-bit count) takes 6 bytes, and the frame is zero-padded to 6
    // + 8000 = 8006 bytes. For example, 3 entries fill 6 + 120 = 126 bytes and the rest is zeros;
    // max leaves a longer frame as it is.
    Frame.resize(std::max(Frame.size(), 6 + ResultBlockSize), 0);
    return Frame;
}

TFrame TServerFrames::Bulletin(const std::string& Text) {
    const std::string Gbk = Utf8ToGbk(Text);
    TByteWriter Writer;
    // The 16-bit length counts GBK bytes, not characters, and no terminating zero follows.
    Writer.Write<std::uint8_t>(25)
        .Write(static_cast<std::uint16_t>(Gbk.size()))
        .WriteBytes(Gbk.data(), Gbk.size());
    return Writer.Release();
}

TFrame TServerFrames::ShowTable(std::uint8_t Flag) {
    return {26, Flag};
}

TFrame TServerFrames::UserValue(std::int64_t UserID, std::int32_t Value) {
    TByteWriter Writer;
    Writer.Write<std::uint8_t>(30).Write(UserID).Write(Value);
    return Writer.Release();
}

TFrame TServerFrames::UserText(std::int64_t Sender, const std::string& Text) {
    const std::string Gbk = Utf8ToGbk(Text);
    TByteWriter Writer;
    // There is no length field, so the trailing zero byte marks where the text ends.
    Writer.Write<std::uint8_t>(31).Write(Sender).WriteBytes(Gbk.data(), Gbk.size()).Write<std::uint8_t>(0);
    return Writer.Release();
}
