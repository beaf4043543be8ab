// The lobby's trace: a readable line for each frame the table sends and the server's raw result, read from
// what the frame writer writes.
#include "hosting/FrameDescription.h"

#include "frames/PluginFrameWriter.h"

#include <gtest/gtest.h>

namespace {

using W = TPluginFrameWriter;

TEST(FrameDescription, NamesWhatTheTableAsksFor) {
    // Each case holds a frame built by the writer, the target passed to DescribeFrame, and the
    // expected line. User ids appear as their little-endian bytes: 10002 is 0x2712, shown as "12
    // 27 00 ...". Only the kick request, which has a non-zero target, expects the "(to user ...)"
    // suffix.
    const struct {
        std::vector<std::uint8_t> Frame;
        std::int64_t Target;
        const char* Line;
    } Cases[] = {
        {W::TableFrame(10001, TPluginFrame::EnterTable), 0, "table frame from 10001: enter table"},
        {W::TableText(10001, TPluginFrame::Chat, "你好"), 0, "table frame from 10001: chat \"你好\""},
        {W::UserFlag(10001, 10002, 4), 0, "table frame from 10001: user flag [12 27 00 00 00 00 00 00 04]"},
        {W::UserRequest(10001, TPluginFrame::KickRequest, 10002), 10001,
         "table frame from 10001: kick request [12 27 00 00 00 00 00 00] (to user 10001)"},
        {W::TableFrame(10001, 99), 0, "table frame from 10001: sub type 99"},
        {W::ServerDataRequest(10001, 0, std::vector<std::uint8_t>{1}), 0, "server data, 65537 bytes"},
        {W::SetupAck(10001), 0, "table setup acknowledged by 10001"},
        {W::LeaveRoom(10001), 0, "leave room: 10001"},
        {W::SeatRequest(2, 1), 0, "seat request: seat 2, sit"},
        {W::SeatRequest(2, 0), 0, "seat request: seat 2, stand"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(DescribeFrame(Case.Target, Case.Frame), Case.Line);
}

TEST(FrameDescription, ShortOrUnknownFramesAreShownAsBytes) {
    // A frame that is too short or has an unknown leading byte is printed as upper-case hex in
    // brackets, and an empty frame gives "frame []".
    EXPECT_EQ(DescribeFrame(0, {13, 2}), "frame [0D 02]");
    EXPECT_EQ(DescribeFrame(0, {3, 1, 2}), "frame [03 01 02]");
    EXPECT_EQ(DescribeFrame(0, {99}), "frame [63]");
    EXPECT_EQ(DescribeFrame(0, {}), "frame []");
}

TEST(FrameDescription, TheServersResultShowsEachUsersFigures) {
    // Each entry carries five figures. The expected line shows the user id with the second and
    // fourth figures: {10001, -3, 97, -30, 970} gives "10001 -3 -30". A result with no users still
    // gives the bare prefix.
    const std::vector<std::uint8_t> Result =
        W::GameResult(1, {{10001, -3, 97, -30, 970}, {20002, 6, 6, 60, 60}});
    EXPECT_EQ(DescribeResultFrame(Result), "server result: 10001 -3 -30, 20002 6 60");
    EXPECT_EQ(DescribeResultFrame(W::GameResult(1, {})), "server result:");
    // 6 + 40 + 39 bytes looks like a head, one user's 40 bytes and all but one byte of the next. A
    // cut frame, a frame of another kind and an empty one all yield nullopt.
    EXPECT_EQ(DescribeResultFrame(std::span(Result).first(6 + 40 + 39)), std::nullopt) << "cut short";
    EXPECT_EQ(DescribeResultFrame(W::LeaveRoom(10001)), std::nullopt);
    EXPECT_EQ(DescribeResultFrame({}), std::nullopt);
}

} // namespace
