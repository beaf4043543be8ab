// The replay link: the recorded server answers the table again, at the recorded pace times the speed.
#include "tablerecord/TableReplayLink.h"

#include "hostlink/InProcessHostLink.h"
#include "link/DdzLinkError.h"
#include "platform/TempFolder.h"
#include "server/link/RecordingLinkService.h"
#include "tablerecord/TableRecordingLink.h"
#include "tablerecord/TableRecordingWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TBytes = std::vector<std::uint8_t>;

constexpr std::uint32_t Minute = 60000;

class TableReplayLinkTest : public ::testing::Test {
protected:
    // Opens a replay of the records at Speed.
    void Replay(const std::vector<TTableRecord>& Records, double Speed) {
        const TBytes Bytes = EncodeTableRecording(Records);
        std::ofstream(File, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
        Open(Speed);
    }
    // Opens a replay of the file at Speed, its handlers noting what it hands the table.
    void Open(double Speed) {
        Link = OpenReplayLink(File, Speed);
        Link->OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) {
            Seen.push_back("answer " + Answer.Text);
        };
        Link->OnFrame = [this](std::span<const std::uint8_t> Frame) {
            Seen.push_back("frame " + std::to_string(Frame[1]));
        };
        Link->OnClosed = [this](const std::string& Reason) { Seen.push_back("closed " + Reason); };
    }
    void PollTimes(int Count) {
        for (int I = 0; I < Count; ++I)
            Link->Poll();
    }
    // Polls, a millisecond apart, until Done or two seconds have passed.
    void PollUntil(const std::function<bool()>& Done) {
        for (int Polls = 0; Polls < 2000 && !Done(); ++Polls) {
            Link->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A game whose server answers come at once after the login, then one a minute later.
    static std::vector<TTableRecord> Game() {
        return {{1000, TDdzLogin{}},
                {1002, TDdzLoginAnswer{TDdzLoginAnswer::Accepted, "欢迎"}},
                {1002, TRecordedTableFrame{0, {3, 9}}},
                {1003, TRecordedServerFrame{{3, 1}}},
                {1000 + Minute, TRecordedServerFrame{{3, 2}}},
                {1000 + Minute, TRecordedEnd{"连接已关闭"}}};
    }

    TTempFolder Folder;
    const std::string File = Folder.File("game.rec");
    std::unique_ptr<THostLink> Link;
    std::vector<std::string> Seen;
};

TEST_F(TableReplayLinkTest, AnswersTheLoginAndHandsTheFramesAtTheirTimeDividedByTheSpeed) {
    Replay(Game(), 1);
    PollTimes(3);
    EXPECT_TRUE(Seen.empty()) << "nothing before the login";
    Link->Login(TDdzLogin{});
    Link->SendFrame(0, TBytes{3, 7}); // accepted and dropped
    // The first answers are due a few milliseconds after the login, the last one a minute later.
    PollUntil([&] { return Seen.size() >= 2; });
    PollTimes(3);
    EXPECT_THAT(Seen, ElementsAre("answer 欢迎", "frame 1"));
    EXPECT_TRUE(Link->Connected());
}

TEST_F(TableReplayLinkTest, AtHighSpeedPlaysToTheEndOfTheRecording) {
    Replay(Game(), 1e6);
    Link->Login(TDdzLogin{});
    PollUntil([&] { return !Link->Connected(); });
    EXPECT_THAT(Seen, ElementsAre("answer 欢迎", "frame 1", "frame 2", "closed end of the recording"));
    EXPECT_FALSE(Link->Connected());
    EXPECT_THROW(Link->SendFrame(0, TBytes{3, 7}), EDdzLinkError);
    PollTimes(2);
    EXPECT_EQ(Seen.size(), 4u) << "closed once";
}

// A table that fell behind gets the frames that are due in portions, with time to paint between them.
TEST_F(TableReplayLinkTest, HandsAtMost64MessagesAtOnePoll) {
    std::vector<TTableRecord> Records(101); // a login, then 100 frames, all at once
    for (std::uint8_t Frame = 0; Frame < 100; ++Frame)
        Records[Frame + 1u].Message = TRecordedServerFrame{{3, Frame}};
    Replay(Records, 1);
    Link->Login(TDdzLogin{});
    Link->Poll();
    EXPECT_EQ(Seen.size(), 64u);
    Link->Poll();
    EXPECT_EQ(Seen.size(), 101u);
    EXPECT_EQ(Seen.back(), "closed end of the recording");
}

TEST_F(TableReplayLinkTest, CloseEndsItEarlyAndAHandlersErrorEndsItWithItsText) {
    Replay(Game(), 1e6);
    Link->OnFrame = [this](std::span<const std::uint8_t>) { Link->Close(); };
    Link->Login(TDdzLogin{});
    Link->Poll();
    EXPECT_THAT(Seen, ElementsAre("answer 欢迎", "closed the replay was closed"));

    Seen.clear();
    Replay(Game(), 1e6);
    Link->OnFrame = [](std::span<const std::uint8_t>) { throw std::runtime_error("牌面错误"); };
    Link->Login(TDdzLogin{});
    PollTimes(2);
    EXPECT_THAT(Seen, ElementsAre("answer 欢迎", "closed 牌面错误"));
}

TEST_F(TableReplayLinkTest, ChecksWhatTheTableSendsAsALinkWould) {
    Replay(Game(), 1);
    EXPECT_THROW(Link->SendFrame(0, TBytes{}), EDdzLinkError);
}

// What a recording link wrote while the table played is what the replay hands the table again.
TEST_F(TableReplayLinkTest, ReplaysWhatTheRecordingLinkWrote) {
    TRecordingLinkService Service;
    {
        auto Recording = OpenRecordingLink(std::make_unique<TInProcessHostLink>(Service), File);
        TDdzLogin Login;
        Login.NickName = "玩家三";
        Recording->Login(Login);
        Recording->SendFrame(0, TBytes{3, 4});
        Recording->SendFrame(0, TBytes{3, 5});
        Recording->Poll();
        Recording->Close();
        Recording->Poll();
    }
    EXPECT_EQ(RecordedLogin(File).NickName, "玩家三");
    Open(1e6);
    Link->Login(TDdzLogin{});
    PollUntil([&] { return !Link->Connected(); });
    EXPECT_THAT(Seen, ElementsAre("answer 欢迎玩家三", "frame 4", "frame 5", "closed end of the recording"));
}

TEST_F(TableReplayLinkTest, ARecordingWithoutALoginNamesNoPlayer) {
    const TBytes Bytes = EncodeTableRecording({{5, TRecordedServerFrame{{3, 1}}}});
    std::ofstream(File, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    EXPECT_THAT([&] { RecordedLogin(File); },
                testing::ThrowsMessage<ETableRecordingError>(HasSubstr(File + " holds no login")));
}

TEST_F(TableReplayLinkTest, RefusesABadRecordingOrSpeed) {
    std::ofstream(File, std::ios::binary) << "PTRC";
    EXPECT_THAT([&] { OpenReplayLink(File, 1); },
                testing::ThrowsMessage<ETableRecordingError>(HasSubstr(File + ", byte 0: truncated header")));
    for (const double Speed : std::vector<double>{0.0, -1.0, std::nan(""), INFINITY})
        EXPECT_THROW(OpenReplayLink(Folder.File("unread.rec"), Speed), std::invalid_argument) << Speed;
}

} // namespace
