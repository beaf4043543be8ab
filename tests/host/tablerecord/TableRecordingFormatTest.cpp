// The recording's format: every kind of record written and read back, and damaged recordings refused
// with the byte offset where they go wrong.
#include "host/tablerecord/RecordText.h"
#include "link/DdzLinkCodec.h"
#include "tablerecord/TableRecordingReader.h"
#include "tablerecord/TableRecordingWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using TBytes = std::vector<std::uint8_t>;

// A login with every field set. Beans is larger than 2^32 (4294967296), so a round trip that cut
// that field to 32 bits would show a different value.
TDdzLogin Login() {
    TDdzLogin Login;
    Login.UserID = 10001;
    Login.NickName = "玩家一";
    Login.Sex = 1;
    Login.Face = 7;
    Login.Beans = 123456789012;
    Login.Table = 3;
    Login.Seat = TDdzLogin::AnySeat;
    return Login;
}

// Copies the login and changes only Seat and Watch, so this case differs from the plain login in
// just those two fields.
TDdzLogin Watcher() {
    TDdzLogin Login = ::Login();
    Login.Seat = 2;
    Login.Watch = true;
    return Login;
}

// A short game: login, answer, a frame each way, the end.
std::vector<TTableRecord> ShortGame() {
    // Times are in milliseconds and never decrease. The answer and the table frame share time 3,
    // and the reader must accept that: it refuses only a time lower than the one before.
    return {{0, Login()},
            {3, TDdzLoginAnswer{TDdzLoginAnswer::Accepted, "欢迎"}},
            {3, TRecordedTableFrame{0, {3, 1, 2}}},
            {250, TRecordedServerFrame{{3, 0x11, 0x22}}},
            {900, TRecordedEnd{"连接已关闭"}}};
}

// Returns the message of an ETableRecordingError, or a fixed text when the read succeeds. A case
// that expects an error then fails its substring match instead of stopping the test. Any other
// exception type still propagates.
std::string ReadError(const TBytes& Bytes) {
    try {
        ReadTableRecording(Bytes);
    } catch (const ETableRecordingError& Error) {
        return Error.what();
    }
    return "read without error";
}

// The bytes with a little-endian value written over them at Offset.
template <typename T> TBytes Patched(TBytes Bytes, std::size_t Offset, T Value) {
    // Copies sizeof Value bytes of the value's object form at Offset, and Offset plus that size
    // must lie inside Bytes. Bytes is taken by value, so every case patches its own copy of Game.
    std::memcpy(Bytes.data() + Offset, &Value, sizeof Value);
    return Bytes;
}

TEST(TableRecordingFormat, EveryKindOfRecordComesBackAsItWasWritten) {
    // MaxTableFrame is the largest frame accepted. A frame one byte longer is refused, as
    // RefusesAFrameTheLinkCannotCarry shows.
    const TBytes LongestFrame(TDdzLinkCodec::MaxTableFrame, 0x5A);
    const struct {
        const char* Name;
        TTableRecordMessage Message;
    } Cases[] = {
        {"login", Login()},
        {"watcher's login", Watcher()},
        {"accepted login", TDdzLoginAnswer{TDdzLoginAnswer::Accepted, ""}},
        {"refused login", TDdzLoginAnswer{TDdzLoginAnswer::Refused, "这个座位已经有人了"}},
        {"table frame to the table", TRecordedTableFrame{0, {3, 1}}},
        {"table frame to a user", TRecordedTableFrame{-10002, {5}}},
        {"longest table frame", TRecordedTableFrame{7, LongestFrame}},
        {"server frame", TRecordedServerFrame{{3, 0, 0, 0, 0, 0, 0, 0, 0, 17, 9}}},
        {"longest server frame", TRecordedServerFrame{LongestFrame}},
        {"end", TRecordedEnd{"服务器关闭了连接"}},
        {"end without a reason", TRecordedEnd{""}},
    };
    for (const auto& Case : Cases) {
        // Each message is written second, after a login at 0. Its time, 4000000000, still fits 32
        // bits (the maximum is 4294967295) but uses the top bit.
        const std::vector<TTableRecord> Written = {{0, Login()}, {4000000000u, Case.Message}};
        // Equality is judged on the text form of each record, through RecordTexts.
        EXPECT_EQ(RecordTexts(ReadTableRecording(EncodeTableRecording(Written))), RecordTexts(Written))
            << Case.Name;
    }
}

TEST(TableRecordingFormat, StartsWithItsMagicAndVersionAndKeepsTheLinkBodies) {
    // Each byte of the time 0x01020304 differs, so its order in the file is visible: it comes out
    // as 4, 3, 2, 1.
    const TBytes Bytes = EncodeTableRecording({{0x01020304, Login()}});
    const TBytes LinkBody = TDdzLinkCodec::EncodeLogin(Login());
    // The layout is the magic "PTRC", version 1 in two bytes (1, 0), the kind byte, the time in
    // four bytes, the body length in four bytes, then the link body from its second byte on. Only
    // the length's low byte is set, so this holds while the body is under 256 bytes. The header is
    // 4 + 2 = 6 bytes, which matches the "6 bytes needed" error.
    TBytes Expected = {'P', 'T', 'R', 'C', 1, 0, 0x01, 4, 3, 2, 1, std::uint8_t(LinkBody.size() - 1),
                       0,   0,   0};
    Expected.insert(Expected.end(), LinkBody.begin() + 1, LinkBody.end());
    EXPECT_EQ(Bytes, Expected);
    // A header alone reads as zero records.
    EXPECT_TRUE(ReadTableRecording(EncodeTableRecordingHeader()).empty()) << "a recording of nothing";
}

TEST(TableRecordingFormat, CutsALongReasonToWholeCharacters) {
    std::string Reason;
    // "断" is 3 bytes in UTF-8, so Reason can reach MaxReason or go up to two bytes past it. With a
    // limit of 100 the kept reason would be 99 bytes, which is 33 whole characters.
    while (Reason.size() < TTableRecordingFormat::MaxReason)
        Reason += "断";
    const auto Read = ReadTableRecording(EncodeTableRecording({{0, TRecordedEnd{Reason}}}));
    const std::string& Kept = std::get<TRecordedEnd>(Read.at(0).Message).Reason;
    EXPECT_EQ(Kept.size(), TTableRecordingFormat::MaxReason / 3 * 3);
    EXPECT_TRUE(Reason.starts_with(Kept));
}

TEST(TableRecordingFormat, RefusesAFrameTheLinkCannotCarry) {
    // The empty frame and the frame one byte over the limit are both refused when encoding, in
    // both directions.
    for (const TBytes& Frame : {TBytes{}, TBytes(TDdzLinkCodec::MaxTableFrame + 1, 3)}) {
        EXPECT_THROW(EncodeTableRecord({0, TRecordedServerFrame{Frame}}), ETableRecordingError);
        EXPECT_THROW(EncodeTableRecord({0, TRecordedTableFrame{0, Frame}}), ETableRecordingError);
    }
}

TEST(TableRecordingFormat, DamagedRecordingsAreRefusedWithTheOffsetAndTheFault) {
    const TBytes Game = EncodeTableRecording(ShortGame());
    // Where the login and the login answer start.
    const std::size_t First = TTableRecordingFormat::HeaderSize;
    // The record header, then the login body, which is LoginSize - 1 bytes because the record
    // leaves out the link login's first byte, as the header test shows.
    const std::size_t Second = First + TTableRecordingFormat::RecordHeaderSize + TDdzLinkCodec::LoginSize - 1;
    TBytes AfterTheEnd = Game;
    const TBytes Extra = EncodeTableRecord({900, TRecordedServerFrame{{3}}});
    AfterTheEnd.insert(AfterTheEnd.end(), Extra.begin(), Extra.end());
    TBytes ShortLogin = EncodeTableRecordingHeader();
    // Kind, then time 0 in four bytes, length 2 in four bytes, then two body bytes. The error
    // offset 11 is 6 bytes of header plus 1 of kind plus 4 of time, which is where the length
    // field starts.
    const TBytes Record = {TTableRecordingFormat::TKind::Login, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2};
    ShortLogin.insert(ShortLogin.end(), Record.begin(), Record.end());

    const struct {
        const char* Name;
        TBytes Bytes;
        std::string Error;
    } Cases[] = {
        {"empty file", {}, "byte 0: truncated header (6 bytes needed, 0 left)"},
        {"wrong magic", Patched(Game, 0, 'X'), "byte 0: wrong magic: not a table recording"},
        {"other version", Patched(Game, 4, std::uint16_t(2)),
         "byte 4: version 2, but this program reads version 1"},
        {"unknown kind", Patched(Game, Second, std::uint8_t(0x7E)),
         "byte " + std::to_string(Second) + ": unknown record kind 126"},
        {"length past the end", Patched(Game, Second + 5, std::uint32_t(5000)),
         "byte " + std::to_string(Second + 5) + ": a login answer body length of 5000 bytes past the end"},
        {"length over the kind's limit", Patched(Game, Second + 5, std::uint32_t(0xFFFFFFFF)),
         "byte " + std::to_string(Second + 5) + ": a login answer body of 4294967295 bytes (allowed 1 to"},
        {"login of the wrong size", ShortLogin, "byte 11: a login body of 2 bytes (allowed 48 to 48)"},
        {"time going backwards", Patched(Game, First + 1, std::uint32_t(10)),
         "byte " + std::to_string(Second + 1) +
             ": time going backwards: a login answer at 3 ms after a record "
             "at 10 ms"},
        {"record after the end", AfterTheEnd,
         "byte " + std::to_string(Game.size()) + ": a record after the end"},
    };
    for (const auto& Case : Cases)
        EXPECT_THAT(ReadError(Case.Bytes), HasSubstr(Case.Error)) << Case.Name;
}

// A recording cut anywhere, as a killed program may leave it: cut between records it holds the records
// before the cut; cut inside one, it is refused with an offset inside what is left, and never read past.
TEST(TableRecordingFormat, ARecordingCutAtAnyByteKeepsItsWholeRecordsOrIsRefusedWithAnOffset) {
    // Builds the recording record by record and maps each record boundary to the number of whole
    // records before it. The end of the header maps to 0.
    const std::vector<TTableRecord> Records = ShortGame();
    TBytes Game = EncodeTableRecordingHeader();
    std::map<std::size_t, std::size_t> RecordsAtBoundary = {{Game.size(), 0}};
    for (const TTableRecord& Record : Records) {
        const TBytes Encoded = EncodeTableRecord(Record);
        Game.insert(Game.end(), Encoded.begin(), Encoded.end());
        // Since C++17 the right side of an assignment is evaluated first, so size() counts the
        // keys before this one is added. For the first record: {6:0} has size 1, so that boundary
        // maps to 1.
        RecordsAtBoundary[Game.size()] = RecordsAtBoundary.size();
    }
    // A cut may only show as a truncation or a length past the end, with an offset. Any other
    // fault fails the ASSERT.
    const std::regex Refused("byte ([0-9]+): (truncated .*|.* past the end .*)");
    // Every length from 0 to the whole recording is tried, including cuts inside the header.
    for (std::size_t Size = 0; Size <= Game.size(); ++Size) {
        const TBytes Cut(Game.begin(), Game.begin() + std::ptrdiff_t(Size));
        if (const auto Boundary = RecordsAtBoundary.find(Size); Boundary != RecordsAtBoundary.end()) {
            const std::vector<TTableRecord> Kept(Records.begin(),
                                                 Records.begin() + std::ptrdiff_t(Boundary->second));
            EXPECT_EQ(RecordTexts(ReadTableRecording(Cut)), RecordTexts(Kept)) << "cut at " << Size;
            continue;
        }
        const std::string Error = ReadError(Cut);
        std::smatch Match;
        ASSERT_TRUE(std::regex_match(Error, Match, Refused)) << "cut at " << Size << ": " << Error;
        // The offset lies inside the bytes that are left, or at their end, never beyond.
        EXPECT_LE(std::stoul(Match[1].str()), Size) << Error;
    }
}

TEST(TableRecordingFormat, AFileIsNamedInItsErrors) {
    EXPECT_THAT([] { ReadTableRecordingFile("/nonexistent/game.rec"); },
                testing::ThrowsMessage<ETableRecordingError>(HasSubstr("/nonexistent/game.rec")));
    EXPECT_THAT([] { TTableRecordingWriter("/nonexistent/game.rec"); },
                testing::ThrowsMessage<ETableRecordingError>(
                    HasSubstr("cannot create the table recording /nonexistent/game.rec")));
    // /dev/full opens but every write fails, so this error can only appear if the constructor
    // itself writes to the file.
    EXPECT_THAT([] { TTableRecordingWriter("/dev/full"); },
                testing::ThrowsMessage<ETableRecordingError>(
                    HasSubstr("cannot write the table recording /dev/full")));
}

} // namespace
