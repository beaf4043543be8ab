/*
 * Encodes and decodes the link messages with TByteWriter and TByteReader, the first byte choosing
 * the kind. Every table frame passes CheckTableFrame both on the way out and on the way in. That
 * keeps a Frame body (kind, target, frame) within TDdzLinkFrame::MaxBody. Decoded frames are spans
 * into the body, so the body must outlive them.
 */
#include "link/DdzLinkCodec.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "link/DdzLinkError.h"

namespace {

std::span<const std::uint8_t> Rest(TByteReader& Reader) {
    const std::size_t Count = Reader.Remaining();
    // Takes everything left, possibly nothing; this is why the login answer's text may be empty.
    return {Reader.Take(Count), Count};
}

// A table frame read to the end of the body; an empty one is a short body.
std::span<const std::uint8_t> ReadTableFrame(TByteReader& Reader) {
    if (Reader.Remaining() == 0) throw EReadError();
    return Rest(Reader);
}

// The fields are read in the same order EncodeLogin writes them: 49 bytes with the kind byte, as
// LoginSize counts.
TDdzLogin ReadLogin(TByteReader& Reader) {
    TDdzLogin Login;
    Login.UserID = Reader.Read<std::int64_t>();
    Login.Sex = Reader.Read<std::uint8_t>();
    Login.Face = Reader.Read<std::uint16_t>();
    Login.Beans = Reader.Read<std::int64_t>();
    Login.Table = Reader.Read<std::int32_t>();
    Login.Seat = Reader.Read<std::int32_t>();
    Login.Watch = Reader.Read<std::uint8_t>() != 0;
    Login.NickName = ReadGbkField(Reader.Take(TDdzLinkCodec::NickNameSize), TDdzLinkCodec::NickNameSize);
    // A body longer than a login is refused rather than read in part.
    if (Reader.Remaining() != 0) throw EDdzLinkError("链路消息长度错误");
    return Login;
}

// Declared noreturn so that the decoding switches need no return after their default case.
[[noreturn]] void UnknownKind() {
    throw EDdzLinkError("未知的链路消息");
}

} // namespace

std::vector<std::uint8_t> TDdzLinkCodec::EncodeLogin(const TDdzLogin& Login) {
    std::uint8_t NickName[NickNameSize];
    // The nickname always takes NickNameSize bytes, which keeps the login at a fixed size.
    WriteGbkField(Login.NickName, NickName, NickNameSize);
    TByteWriter Writer;
    Writer.Write(TDdzLinkKind::Login)
        .Write(Login.UserID)
        .Write(Login.Sex)
        .Write(Login.Face)
        .Write(Login.Beans)
        .Write(Login.Table)
        .Write(Login.Seat)
        .Write(static_cast<std::uint8_t>(Login.Watch ? 1 : 0))
        .WriteBytes(NickName, NickNameSize);
    return Writer.Release();
}

std::vector<std::uint8_t> TDdzLinkCodec::EncodeFrame(std::int64_t Target,
                                                     std::span<const std::uint8_t> Frame) {
    // MaxTableFrame leaves room for the 9-byte header: 9 + 69991 makes exactly MaxBody, 70000.
    CheckTableFrame(Frame);
    TByteWriter Writer;
    Writer.Write(TDdzLinkKind::Frame).Write(Target).WriteBytes(Frame.data(), Frame.size());
    return Writer.Release();
}

std::vector<std::uint8_t> TDdzLinkCodec::EncodeLoginAnswer(const TDdzLoginAnswer& Answer) {
    const std::string Text = Utf8ToGbk(Answer.Text);
    TByteWriter Writer;
    Writer.Write(TDdzLinkKind::LoginAnswer).Write(Answer.Code).WriteBytes(Text.data(), Text.size());
    // The text has no limit of its own, so the whole body is checked once it is written.
    TDdzLinkFrame::CheckBodySize(Writer.Bytes().size());
    return Writer.Release();
}

std::vector<std::uint8_t> TDdzLinkCodec::EncodeDelivery(std::span<const std::uint8_t> Frame) {
    CheckTableFrame(Frame);
    TByteWriter Writer;
    Writer.Write(TDdzLinkKind::Delivery).WriteBytes(Frame.data(), Frame.size());
    return Writer.Release();
}

void TDdzLinkCodec::AppendFramedDelivery(std::vector<std::uint8_t>& Wire,
                                         std::span<const std::uint8_t> Frame) {
    CheckTableFrame(Frame);
    // The length counts the kind byte: a 10-byte frame travels as length 11, then 0x82, then the
    // frame, 15 bytes in all.
    const auto Length = static_cast<std::uint32_t>(Frame.size() + 1);
    const auto* LengthBytes = reinterpret_cast<const std::uint8_t*>(&Length);
    Wire.insert(Wire.end(), LengthBytes, LengthBytes + sizeof Length);
    Wire.push_back(TDdzLinkKind::Delivery);
    Wire.insert(Wire.end(), Frame.begin(), Frame.end());
}

TDdzHostMessage TDdzLinkCodec::DecodeHostMessage(std::span<const std::uint8_t> Body) {
    TByteReader Reader(Body.data(), Body.size());
    // A body without even its kind byte is a short body.
    switch (Reader.Read<std::uint8_t>()) {
    case TDdzLinkKind::Login:
        return ReadLogin(Reader);
    case TDdzLinkKind::Frame: {
        TDdzTargetedFrame Frame;
        Frame.Target = Reader.Read<std::int64_t>();
        // The frame is the rest of the body, a view into Body rather than a copy.
        Frame.Frame = ReadTableFrame(Reader);
        return Frame;
    }
    default:
        UnknownKind();
    }
}

TDdzServerMessage TDdzLinkCodec::DecodeServerMessage(std::span<const std::uint8_t> Body) {
    TByteReader Reader(Body.data(), Body.size());
    switch (Reader.Read<std::uint8_t>()) {
    case TDdzLinkKind::LoginAnswer: {
        TDdzLoginAnswer Answer;
        Answer.Code = Reader.Read<std::uint8_t>();
        const auto Text = Rest(Reader);
        Answer.Text = GbkToUtf8({reinterpret_cast<const char*>(Text.data()), Text.size()});
        return Answer;
    }
    case TDdzLinkKind::Delivery:
        return TDdzDelivery{ReadTableFrame(Reader)};
    default:
        UnknownKind();
    }
}

void TDdzLinkCodec::CheckTableFrame(std::span<const std::uint8_t> Frame) {
    // An empty frame is refused because a table frame must carry at least its main type byte.
    if (Frame.empty() || Frame.size() > MaxTableFrame) throw EDdzLinkError("链路帧长度错误");
}
