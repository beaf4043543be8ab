// Frames from the server that are short or lie about their lengths: the table reads none of them past
// their end, reports and goes on; afterwards it still answers a chat line.
#include "integration/TableTest.h"

#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstring>
#include <random>

namespace {

using ::testing::ElementsAre;

// SetUp starts the table and calls FillRoom, so each bad frame reaches a running table;
// ExpectTableAnswers then checks that the table still relays a chat line afterwards.
class TBadFramesTest : public TTableTest {
protected:
    void SetUp() override {
        TTableTest::SetUp();
        StartTable();
        FillRoom();
    }
    // The table still works: a chat line from another player passes the filter.
    void ExpectTableAnswers(const std::string& Context) {
        // Forget comes first so that FilteredTexts holds only this one chat line and nothing left
        // from the bad frame before it.
        Forget();
        ASSERT_EQ(Send(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "还在吗")), S_OK)
            << Context;
        EXPECT_THAT(Host().FilteredTexts, ElementsAre("还在吗")) << Context;
    }
    // Sends the frame from an exactly sized heap buffer, so that a read past its end shows under
    // AddressSanitizer.
    HRESULT SendExact(const TFrame& Frame) {
        // At least one byte is allocated so an empty frame still gets a real pointer; DoCommand is
        // told only Frame.size(), so the spare byte is not part of the frame.
        const std::unique_ptr<std::uint8_t[]> Exact(new std::uint8_t[Frame.size() ? Frame.size() : 1]);
        // The copy is skipped for an empty frame, whose data() may be null, which memcpy must not
        // be given even with a size of zero.
        if (!Frame.empty()) std::memcpy(Exact.get(), Frame.data(), Frame.size());
        return Plugin->DoCommand(static_cast<std::int32_t>(Frame.size()), Exact.get());
    }
};

// Returns a copy of Frame resized to Size; the cases use it to end a frame partway through a
// record or field.
TFrame Cut(TFrame Frame, std::size_t Size) {
    Frame.resize(Size);
    return Frame;
}

// Overwrites four bytes at Offset in the machine's byte order, with no bounds check, so Offset + 4
// must lie within the frame; WithInt32(OneUser, 1, 3) rewrites bytes 1 to 4, which the cases treat
// as the user count.
TFrame WithInt32(TFrame Frame, std::size_t Offset, std::int32_t Value) {
    std::memcpy(Frame.data() + Offset, &Value, 4);
    return Frame;
}

// Same as WithInt32 for a two-byte value; the bulletin case writes 3000 at offset 1 as a length
// far past the frame's end.
TFrame WithUInt16(TFrame Frame, std::size_t Offset, std::uint16_t Value) {
    std::memcpy(Frame.data() + Offset, &Value, 2);
    return Frame;
}

// Each case is sent on its own, must still return S_OK, and must leave the table able to pass a
// chat line through the filter.
TEST_F(TBadFramesTest, ShortAndLyingFrames) {
    // OneUser holds one record, so Cut(OneUser, 5 + 100) keeps the type byte, the four count bytes
    // and only the first 100 bytes of that record.
    const TFrame OneUser = TPluginFrameWriter::UserList({User(20001, "某人", 1, 0)});
    // Three gives the result frames three entries, so counts of 201 or 0x7FFFFFFF and a cut at 6 +
    // 40 all claim more than the block holds.
    const std::vector<TPluginResultEntry> Three = {
        {OwnUserID, 1, 1, 1, 1}, {SecondUserID, 1, 1, 1, 1}, {ThirdUserID, 1, 1, 1, 1}};
    TPluginTableSetupMessage Setup;
    Setup.Players = {MakePlayerEntry(OwnUserID, OwnNickName, 0, 0, 0)};
    // SetupFrame carries one player, so writing 5 or 201 at 10 + 148, where the cases put the
    // player count, overstates it.
    const TFrame SetupFrame = TPluginFrameWriter::GameData(0, TPluginFrameWriter::TableSetupMessage(Setup));
    // A 22-byte server data frame of type bytes 4 and 2 followed by zeros; two cases write a
    // length at offset 14 that claims 1000 bytes or is negative.
    TFrame ServerData = {4, 2};
    ServerData.resize(22, 0);

    const struct {
        const char* Name;
        TFrame Frame;
    } Cases[] = {
        {"seat change of 5 bytes", {14, 1, 2, 3, 4}},
        {"seat change without its flags", Cut(TPluginFrameWriter::UserSeat(SecondUserID, 1, 1), 10)},
        {"user list counting more users than it holds", WithInt32(OneUser, 1, 3)},
        {"user list counting 201 users", WithInt32(OneUser, 1, 201)},
        {"user list with a negative count", WithInt32(OneUser, 1, -1)},
        {"user list with half a record", Cut(OneUser, 5 + 100)},
        {"user list without a count", {9, 1}},
        {"user enter with half a record", Cut(TPluginFrameWriter::UserEnter(User(20002, "某人", 1, 1)), 100)},
        {"user leave of 4 bytes", {12, 1, 2, 3}},
        {"user state without the state", Cut(TPluginFrameWriter::UserState(SecondUserID, 1), 9)},
        {"user value without the value", Cut(TPluginFrameWriter::UserValue(SecondUserID, 1), 11)},
        {"result block shorter than its count", Cut(TPluginFrameWriter::GameResult(1, Three), 6 + 40)},
        {"result counting 201 entries", WithInt32(TPluginFrameWriter::GameResult(1, Three), 2, 201)},
        {"result counting past the block",
         WithInt32(TPluginFrameWriter::GameResult(1, Three), 2, 0x7FFFFFFF)},
        {"result without a count", {16, 1, 3}},
        {"table frame of 9 bytes", Cut(TPluginFrameWriter::TableFrame(SecondUserID, 67), 9)},
        {"table frame of 1 byte", {3}},
        {"ready without its flag", Cut(TPluginFrameWriter::UserReady(SecondUserID), 10 + 5)},
        {"user flag without its value",
         Cut(TPluginFrameWriter::TableFrame(0, 33, std::vector<std::uint8_t>(9, 0)), 10 + 4)},
        {"bank result of 2 bytes", TPluginFrameWriter::TableFrame(0, TPluginFrame::BankResult, TFrame{1, 0})},
        {"prop notice without payload", TPluginFrameWriter::TableFrame(0, TPluginFrame::PropNotice)},
        {"empty game data", TPluginFrameWriter::GameData(0, {})},
        {"table setup cut short", Cut(SetupFrame, 10 + 60)},
        {"table setup counting more players than it holds", WithInt32(SetupFrame, 10 + 148, 5)},
        {"table setup counting 201 players", WithInt32(SetupFrame, 10 + 148, 201)},
        {"system text message without NUL", TPluginFrameWriter::GameData(0, TFrame{254, 'a', 'b'})},
        {"bulletin whose length passes the end",
         WithUInt16(TPluginFrameWriter::Bulletin("公告内容"), 1, 3000)},
        {"bulletin of 1 byte", {25}},
        {"bulletin of 2 bytes", {25, 9}},
        {"show table of 1 byte", {26}},
        {"user text of 5 bytes", {31, 1, 2, 3, 4}},
        {"user text without text", Cut(TPluginFrameWriter::UserText(SecondUserID, ""), 9)},
        {"server data without its header", {4, 2, 1}},
        {"server data longer than it is", WithInt32(ServerData, 14, 1000)},
        {"server data with a negative length", WithInt32(ServerData, 14, -1)},
        {"server notice without its value", {4, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    // ExpectTableAnswers runs after every case, so each case is checked on its own and a failure
    // is labelled with the case's name.
    for (const auto& Case : Cases) {
        EXPECT_EQ(SendExact(Case.Frame), S_OK) << Case.Name;
        ExpectTableAnswers(Case.Name);
    }
}

// Tries all 256 first bytes with every length from 1 to 64, 16384 frames in all; the fixed seed
// makes any failing frame reproducible, and only crashes, sanitizer reports and the final answer
// count, not the return values.
TEST_F(TBadFramesTest, RandomBytesOfEveryLengthForEveryMainType) {
    std::mt19937 Random(20240601);
    std::uniform_int_distribution<int> Byte(0, 255);
    for (int MainType = 0; MainType < 256; ++MainType) {
        for (std::size_t Length = 1; Length <= 64; ++Length) {
            TFrame Frame(Length);
            for (std::uint8_t& Each : Frame)
                Each = static_cast<std::uint8_t>(Byte(Random));
            // The random first byte is overwritten so every main type is tried with every length.
            Frame[0] = static_cast<std::uint8_t>(MainType);
            SendExact(Frame);
        }
    }
    ExpectTableAnswers("after random frames");
}

// 256 sub types with payloads of 0 to 54 bytes, 14080 frames; TableFrame writes a well-formed
// header, so only the payload is random.
TEST_F(TBadFramesTest, RandomPayloadsOfEveryLengthForEveryTableSubType) {
    std::mt19937 Random(20240602);
    std::uniform_int_distribution<int> Byte(0, 255);
    for (int Sub = 0; Sub < 256; ++Sub) {
        for (std::size_t Length = 0; Length <= 54; ++Length) {
            std::vector<std::uint8_t> Payload(Length);
            for (std::uint8_t& Each : Payload)
                Each = static_cast<std::uint8_t>(Byte(Random));
            SendExact(TPluginFrameWriter::TableFrame(SecondUserID, static_cast<std::uint8_t>(Sub), Payload));
        }
    }
    ExpectTableAnswers("after random table frames");
}

// 256 first bytes with 1 to 64 bytes each, 16384 messages, each wrapped in a well-formed GameData
// frame so only the game message itself is random.
TEST_F(TBadFramesTest, RandomGameMessagesOfEveryLengthForEveryFirstByte) {
    std::mt19937 Random(20240603);
    std::uniform_int_distribution<int> Byte(0, 255);
    for (int First = 0; First < 256; ++First) {
        for (std::size_t Length = 1; Length <= 64; ++Length) {
            std::vector<std::uint8_t> Message(Length);
            for (std::uint8_t& Each : Message)
                Each = static_cast<std::uint8_t>(Byte(Random));
            Message[0] = static_cast<std::uint8_t>(First);
            SendExact(TPluginFrameWriter::GameData(0, Message));
        }
    }
    ExpectTableAnswers("after random game messages");
}

// 10000 rounds each send a chat line and a bulletin, and every tenth round a shout and a colour
// text as well: 22000 frames in all.
TEST_F(TBadFramesTest, AFloodOfHostileChatAndBulletinsLeavesTheTableResponsive) {
    std::mt19937 Random(20240604);
    std::uniform_int_distribution<int> Byte(0, 255);
    std::uniform_int_distribution<std::size_t> Length(0, 300);
    // The last entry is built with an explicit length of 9 so its NULs stay in the string; built
    // from a plain C string it would be empty.
    const std::vector<std::string> Hostile = {"<script>alert(1)</script>",
                                              "<img src=x onerror=1>",
                                              "/0/08/089/090/1234",
                                              "%s%n%d%%",
                                              "javascript:alert(1)",
                                              "file:///etc/passwd",
                                              "\x07\x07",
                                              std::string(3000, '\x81'),
                                              std::string("\0\r\n\t\x1b[2J", 9)};
    for (int Round = 0; Round < 10000; ++Round) {
        // The nine hostile strings repeat in turn, so round 9 starts again from the first, and 0
        // to 300 random bytes are appended to each.
        std::string Text = Hostile[std::size_t(Round) % Hostile.size()];
        for (std::size_t Count = Length(Random); Count > 0; --Count)
            Text += static_cast<char>(Byte(Random));
        SendExact(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, Text));
        SendExact(TPluginFrameWriter::Bulletin(Text));
        if (Round % 10 == 0) {
            SendExact(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Shout, Text));
            // Prefixing the round number makes every colour text line differ from the others.
            SendExact(TPluginFrameWriter::TableText(0, TPluginFrame::ColorText,
                                                    std::to_string(Round) + "@" + Text));
        }
        // Letting events run every 100 rounds lets the window handle the lines during the flood
        // rather than all at once; the final call drains what is left before the window is
        // inspected.
        if (Round % 100 == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();

    // The chat keeps a bounded history, and the table goes on answering.
    QWidget* Window = nullptr;
    // If several visible windows inherit TFormPluginClient, the last one found is used.
    for (QWidget* Each : QApplication::topLevelWidgets())
        if (Each->isVisible() && Each->inherits("TFormPluginClient")) Window = Each;
    ASSERT_NE(Window, nullptr);
    const auto* View = Window->findChild<QTextBrowser*>();
    ASSERT_NE(View, nullptr);
    // About 22000 lines went in, yet at most 120 blocks may remain in the chat view.
    EXPECT_LE(View->document()->blockCount(), 120);
    ExpectTableAnswers("after a flood of chat lines and bulletins");
}

} // namespace
