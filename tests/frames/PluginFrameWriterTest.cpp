// The frame writer against bytes spelled out by hand from the frame and record layouts. Built without Qt,
// as a game server uses it.
#include "frames/PluginFrameWriter.h"

#include "frames/MarkedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using W = TPluginFrameWriter;
using TFrameBytes = std::vector<std::uint8_t>;

// Pieces of a frame, in order.
TFrameBytes Join(std::initializer_list<TFrameBytes> Pieces) {
    // The pieces are appended in the order given, so Join({{9}, A, B}) is 9 followed by A's bytes
    // and then B's.
    TFrameBytes Bytes;
    for (const TFrameBytes& Piece : Pieces)
        Bytes.insert(Bytes.end(), Piece.begin(), Piece.end());
    return Bytes;
}

// A zeroed record of Size bytes with the given bytes at their offsets.
TFrameBytes Record(std::size_t Size, std::initializer_list<std::pair<std::size_t, TFrameBytes>> Fields) {
    // Every byte not named stays zero, so a writer that leaves stray bytes in padding or reserved
    // fields fails the comparison.
    TFrameBytes Bytes(Size, 0);
    for (const auto& [Offset, Field] : Fields)
        std::copy(Field.begin(), Field.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(Offset));
    return Bytes;
}

// 10001 is 0x2711, stored low byte first in eight bytes; 10002 is 0x2712.
const TFrameBytes Id10001 = {0x11, 0x27, 0, 0, 0, 0, 0, 0};
const TFrameBytes Id10002 = {0x12, 0x27, 0, 0, 0, 0, 0, 0};
const TFrameBytes NiHao = {0xC4, 0xE3, 0xBA, 0xC3}; // "你好" in GBK

// MarkedUser(10001, 2, "玩家").
const TFrameBytes MarkedUserBytes = Record(198, {{0, {2}},
                                                 {1, {1}},
                                                 {2, Id10001},
                                                 {10, {'u', 's', 'e', 'r'}},
                                                 {30, {0xCD, 0xE6, 0xBC, 0xD2}}, // "玩家"
                                                 {50, {1}},
                                                 {51, {0x5A}},
                                                 {79, {5, 0, 0, 0}},
                                                 {83, {7, 0}},
                                                 {85, {0x5A}},
                                                 {99, {0xE8, 0x03, 0, 0, 0, 0, 0, 0}},
                                                 {107, {8, 7, 6, 5, 4, 3, 2, 1}},
                                                 {115, {0x5A}},
                                                 {123, TFrameBytes(8, 0xFF)},
                                                 {131, {3, 0, 0, 0}},
                                                 {135, {4, 0, 0, 0}},
                                                 {139, {5, 0, 0, 0}},
                                                 {143, {6, 0, 0, 0}},
                                                 {147, {7, 0, 0, 0}},
                                                 {151, {2}},
                                                 {152, {0x5A}},
                                                 {193, {0xA5}},
                                                 {194, {4, 3, 2, 1}}});

TEST(PluginFrameWriter, UserRecordsInTheEnterAndListFrames) {
    // The enter frame is one code byte, 10, followed by the 198-byte record unchanged.
    EXPECT_EQ(W::UserEnter(MarkedUser(10001, 2, "玩家")), Join({{10}, MarkedUserBytes}));
    const STRU_PLUGIN_USERINFO Watcher = MakeUserInfo(10002, 0, 0, "", "");
    // A user made with empty names and seat 0 has only its id set; every other byte of its record
    // is zero.
    const TFrameBytes WatcherBytes = Record(198, {{2, Id10002}});
    EXPECT_EQ(W::UserList({MarkedUser(10001, 2, "玩家"), Watcher}),
              Join({{9, 2, 0, 0, 0}, MarkedUserBytes, WatcherBytes}));
    EXPECT_EQ(W::UserList({}), (TFrameBytes{9, 0, 0, 0, 0}));
}

TEST(PluginFrameWriter, ResultFrameCarriesTheWholeBlock) {
    // For the single entry, -5 is written as 0xFB followed by seven 0xFF bytes, and 995 (0x3E3) as
    // 0xE3 0x03.
    const TFrameBytes Frame = W::GameResult(1, {{10001, 10, 110, -5, 995}});
    const TFrameBytes Entry = Join({Id10001,
                                    {10, 0, 0, 0, 0, 0, 0, 0},
                                    {110, 0, 0, 0, 0, 0, 0, 0},
                                    {0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                    {0xE3, 0x03, 0, 0, 0, 0, 0, 0}});
    // The block is always 8000 bytes: one 40-byte entry, then 7960 zero bytes. The header is code
    // 16, the first argument 1, and the 32-bit count 1.
    EXPECT_EQ(Frame, Join({{16, 1, 1, 0, 0, 0}, Entry, TFrameBytes(8000 - 40, 0)}));
    // Two hundred 40-byte entries fill the 8000-byte block exactly, so the frame is still 6 + 8000
    // bytes.
    EXPECT_EQ(W::GameResult(2, std::vector<TPluginResultEntry>(200)).size(), 6u + 8000u);
}

TEST(PluginFrameWriter, TableSetupMessageOfAnOrdinaryTable) {
    TPluginTableSetupMessage Setup;
    Setup.TableSetup.MatchMode = 1;
    Setup.TableSetup.FreeLeave = 1;
    Setup.Players = {MakePlayerEntry(10001, "玩家", 2, 1, 9)};
    // The expected bytes name only the fields the writer must fill; the names in the trailing
    // comments are the layout's.
    const TFrameBytes Block = Record(129, {{4, {1, 0, 0, 0}},                             // ScoreLines
                                           {8, {1, 0, 0, 0}},                             // BeanLines
                                           {32, {3, 0, 0, 0}},                            // MinPlayerCount
                                           {40, {1}},                                     // MatchMode
                                           {44, {1}},                                     // FreeLeave
                                           {45, {4, 0xB0, 0xC9, 0xB1, 0xD2}},             // "吧币"
                                           {87, {6, 0xD3, 0xCE, 0xCF, 0xB7, 0xB6, 0xB9}}, // "游戏豆"
                                           {108, {4, 0xBB, 0xFD, 0xB7, 0xD6}}});          // "积分"
    const TFrameBytes Player = Record(
        63, {{0, Id10001}, {8, {0xCD, 0xE6, 0xBC, 0xD2}}, {28, {2, 0, 0, 0}}, {32, {1}}, {33, {9, 0, 0, 0}}});
    EXPECT_EQ(
        W::TableSetupMessage(Setup),
        Join({{255, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, Block, {1, 0, 0, 0}, Player}));
}

TEST(PluginFrameWriter, SmallFrames) {
    // Each case carries a name, so a failing comparison tells which frame differs.
    const struct {
        const char* Name;
        TFrameBytes Written;
        TFrameBytes Expected;
    } Cases[] = {
        {"chat", W::TableText(10001, TPluginFrame::Chat, "你好"), Join({{3}, Id10001, {67}, NiHao})},
        {"game data", W::GameData(0, TFrameBytes{5, 6}), Join({{3}, TFrameBytes(8, 0), {17, 5, 6}})},
        {"game start", W::TableFrame(0, TPluginFrame::GameStart), Join({{3}, TFrameBytes(8, 0), {49}})},
        {"ready", W::UserReady(10001), Join({{3}, TFrameBytes(8, 0), {19}, Id10001, {1}})},
        {"user flag", W::UserFlag(10001, 10002, 4), Join({{3}, Id10001, {33}, Id10002, {4}})},
        {"kick request", W::UserRequest(10001, TPluginFrame::KickRequest, 10002),
         Join({{3}, Id10001, {6}, Id10002})},
        {"server notice", W::ServerData(0, 10001, 7, {}), Join({{4, 0}, Id10001, {7, 0, 0, 0, 0, 0, 0, 0}})},
        {"setup acknowledgement", W::SetupAck(10001), Join({{7}, Id10001})},
        {"user state", W::UserState(10001, 3), Join({{8}, Id10001, {3}})},
        {"leave room", W::LeaveRoom(10001), Join({{11}, Id10001})},
        {"user leave", W::UserLeave(10001), Join({{12}, Id10001})},
        {"seat request", W::SeatRequest(2, 1), {13, 2, 1}},
        {"user seat", W::UserSeat(10001, 1, 0), Join({{14}, Id10001, {1, 0, 1}})},
        {"bulletin", W::Bulletin("你好"), Join({{25, 4, 0}, NiHao})},
        {"show table", W::ShowTable(1), {26, 1}},
        {"user value", W::UserValue(10001, -2), Join({{30}, Id10001, {0xFE, 0xFF, 0xFF, 0xFF}})},
        {"user text", W::UserText(10001, "你好"), Join({{31}, Id10001, NiHao, {0}})},
    };
    // Every case is checked even after one fails, since EXPECT_EQ does not stop the loop.
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Written, Case.Expected) << Case.Name;
}

TEST(PluginFrameWriter, ServerDataRequestFillsTheWholeDataArea) {
    const TFrameBytes Frame = W::ServerDataRequest(10001, 2, TFrameBytes{0xAA, 0xBB});
    // The frame is always 65537 bytes long, however little data is given.
    ASSERT_EQ(Frame.size(), 65537u);
    // The data starts at offset 18, after two bytes, the id and two 32-bit fields that each hold
    // the length 2. The two data bytes end at offset 20.
    EXPECT_EQ(TFrameBytes(Frame.begin(), Frame.begin() + 20),
              Join({{4, 2}, Id10001, {2, 0, 0, 0}, {2, 0, 0, 0}, {0xAA, 0xBB}}));
    // All 65517 bytes after the data are zero.
    EXPECT_EQ(std::count(Frame.begin() + 20, Frame.end(), 0), 65537 - 20);
    // 65518 data bytes still fit, and one more throws length_error.
    EXPECT_EQ(W::ServerDataRequest(10001, 0, TFrameBytes(65518, 1)).size(), 65537u);
    EXPECT_THROW(W::ServerDataRequest(10001, 0, TFrameBytes(65519, 1)), std::length_error);
}

TEST(PluginFrameWriter, TextsAreCutToTheirFieldsAtWholeCharacters) {
    // A counted string of 21 bytes holds 20 text bytes: "a" and nine characters.
    std::uint8_t Field[21];
    // A tenth character would need two more bytes, but only one text byte is left; it is dropped
    // whole rather than split.
    WriteCountedString("a游戏豆游戏豆游戏豆游戏豆", Field, sizeof Field);
    // The count byte is 19: "a" plus nine two-byte characters. The last byte stays 0.
    EXPECT_EQ(Field[0], 19);
    EXPECT_EQ(Field[20], 0);
    EXPECT_EQ(CountedString(Field, sizeof Field), "a游戏豆游戏豆游戏豆");

    // The bulletin's length field counts at most 65535 bytes.
    const TFrameBytes Bulletin = W::Bulletin(std::string(70000, 'a'));
    // 70000 bytes are cut to 65535, the largest value a two-byte length holds; the length field
    // then reads 0xFF 0xFF.
    EXPECT_EQ(Bulletin.size(), 3u + 65535u);
    EXPECT_EQ(TFrameBytes(Bulletin.begin(), Bulletin.begin() + 3), (TFrameBytes{25, 0xFF, 0xFF}));
}

TEST(PluginFrameWriter, RefusesListsLongerThanTheirFramesHold) {
    // 201 is one more than the 200 that fit in each of these frames, so each writer must throw
    // length_error instead of cutting the list.
    EXPECT_THROW(W::UserList(std::vector<STRU_PLUGIN_USERINFO>(201)), std::length_error);
    EXPECT_THROW(W::GameResult(1, std::vector<TPluginResultEntry>(201)), std::length_error);
    TPluginTableSetupMessage Setup;
    Setup.Players.resize(201);
    EXPECT_THROW(W::TableSetupMessage(Setup), std::length_error);
}

} // namespace
