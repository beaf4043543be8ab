/*
 * Checks the link codec byte for byte: sample messages encode to exact byte tables and decode
 * back, while truncated, unknown, overlong, empty and oversized input must throw. The tables show
 * the wire layout: a kind byte first, integers little-endian, the login's nickname in a fixed
 * twenty-byte field padded with zeros. Decoded table frames are copied into vectors with ToBytes
 * before comparison. The batch test rebuilds a batch's wire bytes by encoding each frame as a
 * delivery and framing it, in order.
 */
#include "link/DdzLinkCodec.h"

#include "base/ByteStream.h"
#include "link/DdzDeliveryBatch.h"
#include "link/DdzLinkError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

// Each field gets a value whose bytes differ, so a swapped or reversed field shows in the byte
// comparison.
TDdzLogin SampleLogin() {
    TDdzLogin Login;
    // Written as 08 07 ... 01 in the table: the lowest byte goes first.
    Login.UserID = 0x0102030405060708;
    Login.NickName = "玩家一";
    Login.Sex = 1;
    // 0x0203 appears as 03 02, again low byte first.
    Login.Face = 0x0203;
    // -2 as a 64-bit two's complement integer is 0xFE followed by seven 0xFF bytes.
    Login.Beans = -2;
    Login.Table = 5;
    // AnySeat appears in the table as four 0xFF bytes.
    Login.Seat = TDdzLogin::AnySeat;
    Login.Watch = true;
    return Login;
}

// The login has no length fields: every field has a fixed size, nickname last, so the whole
// message has one fixed length.
const TBytes LoginBytes = {
    0x01,                                                                               // kind
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,                                     // user id
    0x01,                                                                               // sex
    0x03, 0x02,                                                                         // face
    0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                                     // beans
    0x05, 0x00, 0x00, 0x00,                                                             // table
    0xFF, 0xFF, 0xFF, 0xFF,                                                             // seat
    0x01,                                                                               // watch
    0xCD, 0xE6, 0xBC, 0xD2, 0xD2, 0xBB, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // nickname
};
const TBytes TableFrame = {0x03, 0xAA, 0xBB};
// Kind 0x02, then the eight-byte target 10001, which is 0x2711 low byte first, then the table
// frame as it is.
const TBytes FrameBytes = {0x02, 0x11, 0x27, 0, 0, 0, 0, 0, 0, 0x03, 0xAA, 0xBB};
// Kind 0x81, code byte 0x01 for Refused, then the text taking the rest of the body.
const TBytes AnswerBytes = {0x81, 0x01, 0xD7, 0xF9, 0xCE, 0xBB, 0xD2, 0xD1, 0xC2, 0xFA};
// Kind 0x82 followed directly by the frame; a delivery carries no target.
const TBytes DeliveryBytes = {0x82, 0x03, 0xAA, 0xBB};

// Turns a span into a vector so it can be compared with the expected bytes.
TBytes ToBytes(std::span<const std::uint8_t> Span) {
    return {Span.begin(), Span.end()};
}

} // namespace

TEST(DdzLinkCodec, EncodesEveryMessageToItsBytes) {
    EXPECT_EQ(TDdzLinkCodec::EncodeLogin(SampleLogin()), LoginBytes);
    EXPECT_EQ(TDdzLinkCodec::EncodeFrame(10001, TableFrame), FrameBytes);
    EXPECT_EQ(TDdzLinkCodec::EncodeLoginAnswer({TDdzLoginAnswer::Refused, "座位已满"}), AnswerBytes);
    EXPECT_EQ(TDdzLinkCodec::EncodeDelivery(TableFrame), DeliveryBytes);
}

TEST(DdzLinkCodec, DecodesHostMessages) {
    const auto Login = std::get<TDdzLogin>(TDdzLinkCodec::DecodeHostMessage(LoginBytes));
    const TDdzLogin Expected = SampleLogin();
    EXPECT_EQ(Login.UserID, Expected.UserID);
    EXPECT_EQ(Login.NickName, Expected.NickName);
    EXPECT_EQ(Login.Sex, Expected.Sex);
    EXPECT_EQ(Login.Face, Expected.Face);
    EXPECT_EQ(Login.Beans, Expected.Beans);
    EXPECT_EQ(Login.Table, Expected.Table);
    EXPECT_EQ(Login.Seat, Expected.Seat);
    EXPECT_TRUE(Login.Watch);

    const auto Frame = std::get<TDdzTargetedFrame>(TDdzLinkCodec::DecodeHostMessage(FrameBytes));
    EXPECT_EQ(Frame.Target, 10001);
    EXPECT_EQ(ToBytes(Frame.Frame), TableFrame);
}

TEST(DdzLinkCodec, DecodesServerMessages) {
    const auto Answer = std::get<TDdzLoginAnswer>(TDdzLinkCodec::DecodeServerMessage(AnswerBytes));
    EXPECT_EQ(Answer.Code, TDdzLoginAnswer::Refused);
    EXPECT_EQ(Answer.Text, "座位已满");

    const auto Delivery = std::get<TDdzDelivery>(TDdzLinkCodec::DecodeServerMessage(DeliveryBytes));
    EXPECT_EQ(ToBytes(Delivery.Frame), TableFrame);
}

// The example is 1 + 10 × 2 = 21 bytes; cutting to 20 would split the last two-byte character, so
// it is dropped whole, leaving 19 bytes.
TEST(DdzLinkCodec, NickNameIsCutToTwentyGbkBytesOfWholeCharacters) {
    TDdzLogin Login = SampleLogin();
    Login.NickName = "A一二三四五六七八九十"; // 21 bytes in GBK: the last character does not fit
    const auto Decoded =
        std::get<TDdzLogin>(TDdzLinkCodec::DecodeHostMessage(TDdzLinkCodec::EncodeLogin(Login)));
    EXPECT_EQ(Decoded.NickName, "A一二三四五六七八九");
}

// Every body shorter than the smallest whole message of its kind is refused, without reading past its end.
TEST(DdzLinkCodec, RefusesEveryShortPrefix) {
    // Smallest is the shortest body taken as whole: the full fixed login, a frame header plus one
    // frame byte, or a kind byte plus the code or first frame byte.
    struct TCase {
        const char* Name;
        const TBytes& Body;
        std::size_t Smallest;
        bool FromHost;
    };
    const TCase Cases[] = {
        {"login", LoginBytes, LoginBytes.size(), true},
        {"frame", FrameBytes, TDdzLinkCodec::FrameHeader + 1, true},
        {"login answer", AnswerBytes, 2, false},
        {"delivery", DeliveryBytes, 2, false},
    };
    for (const TCase& Case : Cases) {
        // Size starts at 0, so an empty body is refused too.
        for (std::size_t Size = 0; Size < Case.Smallest; ++Size) {
            SCOPED_TRACE(std::string(Case.Name) + " cut to " + std::to_string(Size));
            // A copy of exactly Size bytes, so that a read past the end is caught by the sanitizers too.
            const TBytes Prefix(Case.Body.begin(), Case.Body.begin() + static_cast<std::ptrdiff_t>(Size));
            if (Case.FromHost) {
                EXPECT_THROW(TDdzLinkCodec::DecodeHostMessage(Prefix), EReadError);
            } else {
                EXPECT_THROW(TDdzLinkCodec::DecodeServerMessage(Prefix), EReadError);
            }
        }
    }
}

TEST(DdzLinkCodec, RefusesUnknownKindsAndOverlongLogins) {
    // The body after the kind is long enough, so the refusal comes from the kind; 0x01 and 0x02
    // are left out as host kinds, and server kinds must not pass the host decoder.
    for (const std::uint8_t Kind : {0x00, 0x03, 0x7F, 0x81, 0x82, 0xFF}) {
        SCOPED_TRACE(Kind);
        EXPECT_THROW(TDdzLinkCodec::DecodeHostMessage(TBytes{Kind, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     EDdzLinkError);
    }
    // Likewise 0x81 and 0x82 are left out here, and host kinds are refused by the server decoder.
    for (const std::uint8_t Kind : {0x00, 0x01, 0x02, 0x80, 0x83, 0xFF}) {
        SCOPED_TRACE(Kind);
        EXPECT_THROW(TDdzLinkCodec::DecodeServerMessage(TBytes{Kind, 0x03}), EDdzLinkError);
    }
    // A login must be exactly its fixed length: one trailing byte throws rather than being
    // ignored.
    TBytes Overlong = LoginBytes;
    Overlong.push_back(0);
    EXPECT_THROW(TDdzLinkCodec::DecodeHostMessage(Overlong), EDdzLinkError);
}

TEST(DdzLinkCodec, CarriesTableFramesUpToTheLimitOnly) {
    EXPECT_GE(TDdzLinkCodec::MaxTableFrame, 65537u); // the largest frame a table sends
    const TBytes Largest(TDdzLinkCodec::MaxTableFrame, 0x03);
    // A frame of exactly MaxTableFrame bytes, with its message header added, must still fit the
    // link frame's body limit.
    EXPECT_NO_THROW(TDdzLinkFrame::CheckBodySize(TDdzLinkCodec::EncodeFrame(1, Largest).size()));
    EXPECT_NO_THROW(TDdzLinkFrame::CheckBodySize(TDdzLinkCodec::EncodeDelivery(Largest).size()));
    const TBytes TooLarge(TDdzLinkCodec::MaxTableFrame + 1, 0x03);
    EXPECT_THROW(TDdzLinkCodec::EncodeFrame(1, TooLarge), EDdzLinkError);
    EXPECT_THROW(TDdzLinkCodec::EncodeDelivery(TooLarge), EDdzLinkError);
    // Empty frames are refused in both directions.
    EXPECT_THROW(TDdzLinkCodec::EncodeFrame(1, {}), EDdzLinkError);
    EXPECT_THROW(TDdzLinkCodec::EncodeDelivery({}), EDdzLinkError);
}

// A batch is the frames' framed Delivery bodies back to back, and gives the frames back in order.
TEST(DdzDeliveryBatch, HoldsEachFrameAsItTravelsAndGivesThemBack) {
    // The middle frame is of the largest size, so a batch must hold it as well as small ones.
    const std::vector<TBytes> Frames = {TableFrame, TBytes(TDdzLinkCodec::MaxTableFrame, 0x03), TBytes{0x0C}};
    const TDdzDeliveryBatch Batch(Frames);
    TBytes Expected;
    for (const TBytes& Frame : Frames) {
        const TBytes Framed = TDdzLinkFrame::Encode(TDdzLinkCodec::EncodeDelivery(Frame));
        Expected.insert(Expected.end(), Framed.begin(), Framed.end());
    }
    EXPECT_EQ(*Batch.Wire(), Expected);
    std::vector<TBytes> Given;
    Batch.ForEach(
        [&Given](std::span<const std::uint8_t> Frame) { Given.emplace_back(Frame.begin(), Frame.end()); });
    EXPECT_EQ(Given, Frames);

    // One bad frame makes the whole batch throw at construction, whether it is empty or one byte
    // over the limit.
    EXPECT_THROW(TDdzDeliveryBatch(std::vector<TBytes>{TableFrame, TBytes{}}), EDdzLinkError);
    EXPECT_THROW(TDdzDeliveryBatch(std::vector<TBytes>{TBytes(TDdzLinkCodec::MaxTableFrame + 1, 3)}),
                 EDdzLinkError);
}
