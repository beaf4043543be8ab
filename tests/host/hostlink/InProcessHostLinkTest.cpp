// The in-process link: the service runs only inside Poll, and the table is never called back from inside
// its own call.
#include "hostlink/InProcessHostLink.h"

#include "link/DdzLinkError.h"
#include "server/link/RecordingLinkService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

// The fixture records every answer, frame and close. OnFrame fails the test if it runs while the
// fixture is inside a host call.
class InProcessHostLinkTest : public ::testing::Test {
protected:
    InProcessHostLinkTest() {
        Link.OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) { Answers.push_back(Answer.Text); };
        Link.OnFrame = [this](std::span<const std::uint8_t> Frame) {
            EXPECT_FALSE(InHostCall) << "a frame delivered from inside a call of the host";
            Frames.emplace_back(Frame.begin(), Frame.end());
        };
        Link.OnClosed = [this](const std::string& Reason) { Closes.push_back(Reason); };
    }

    // Sends as the table does: the link must neither call the service nor deliver during the call.
    void SendFrame(std::int64_t Target, const TBytes& Frame) {
        // The link must only queue during SendFrame. InHostCall catches a delivery made during the
        // call, and the call-count check catches any call reaching the service.
        const std::size_t Calls = Service.Calls.size();
        InHostCall = true;
        Link.SendFrame(Target, Frame);
        InHostCall = false;
        EXPECT_EQ(Service.Calls.size(), Calls);
    }

    TRecordingLinkService Service;
    // Link is declared after Service, so it is destroyed first, while the service it reports to
    // still exists.
    TInProcessHostLink Link{Service};
    bool InHostCall = false;
    std::vector<std::string> Answers;
    std::vector<TBytes> Frames;
    std::vector<std::string> Closes;
};

} // namespace

// Nothing reaches the service before Poll. Poll then opens the service, passes the login, and
// passes both frames in the order sent with their targets.
TEST_F(InProcessHostLinkTest, HandsEverythingOverInOrderDuringPoll) {
    TDdzLogin Login;
    Login.NickName = "玩家二";
    Link.Login(Login);
    SendFrame(5, {3, 1});
    SendFrame(6, {3, 2});
    EXPECT_TRUE(Service.Calls.empty());

    Link.Poll();
    EXPECT_EQ(Service.Calls, (std::vector<std::string>{"Opened", "Login", "Frame", "Frame"}));
    EXPECT_EQ(Service.Frames[0].Target, 5);
    EXPECT_EQ(Service.Frames[1].Target, 6);
    EXPECT_EQ(Answers, std::vector<std::string>{"欢迎玩家二"});
    EXPECT_EQ(Frames, (std::vector<TBytes>{{3, 1}, {3, 2}}));
}

// A table that answers a frame from inside OnFrame reaches the service at the next Poll, not re-entrantly.
TEST_F(InProcessHostLinkTest, FramesSentFromAHandlerWaitForTheNextPoll) {
    // The handler replies with the next sub byte until it reaches 3. Each reply is queued during
    // delivery and reaches the service only at the next Poll, so each Poll moves exactly one frame
    // and four Polls end at {3, 3}.
    Link.OnFrame = [this](std::span<const std::uint8_t> Frame) {
        Frames.emplace_back(Frame.begin(), Frame.end());
        if (Frame[1] < 3) SendFrame(0, {3, static_cast<std::uint8_t>(Frame[1] + 1)});
    };
    SendFrame(0, {3, 0});
    for (std::size_t Polls = 1; Polls <= 4; ++Polls) {
        Link.Poll();
        EXPECT_EQ(Service.Frames.size(), Polls);
        EXPECT_EQ(Frames.size(), Polls);
    }
    EXPECT_EQ(Frames.back(), (TBytes{3, 3}));
}

TEST_F(InProcessHostLinkTest, EveryPollTicksTheServiceWithTheSteadyClock) {
    // Each Poll adds one tick. is_sorted allows equal times, so the ticks only need to be
    // non-decreasing.
    for (int Poll = 0; Poll < 3; ++Poll)
        Link.Poll();
    EXPECT_EQ(Service.Ticks.size(), 3u);
    EXPECT_TRUE(std::is_sorted(Service.Ticks.begin(), Service.Ticks.end()));
}

TEST_F(InProcessHostLinkTest, ServiceCloseDeliversWhatCameBeforeIt) {
    // The service delivers a frame, closes, then tries to deliver again. Only the first delivery
    // arrives. The second queued frame never reaches the service, OnClosed fires once, and a later
    // Poll reports no second close.
    Service.AnswerFrame = [](TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t> Frame) {
        Peer.DeliverFrame(Frame);
        Peer.Close();
        Peer.DeliverFrame(Frame); // after Close: dropped
    };
    SendFrame(0, {3, 1});
    SendFrame(0, {3, 2}); // sent before the close, never handed over
    Link.Poll();
    EXPECT_EQ(Frames, (std::vector<TBytes>{{3, 1}}));
    EXPECT_EQ(Service.Frames.size(), 1u);
    EXPECT_EQ(Closes, std::vector<std::string>{"服务器关闭了连接"});
    EXPECT_EQ(Service.ClosedCount, std::vector<int>{1});
    EXPECT_FALSE(Link.Connected());
    EXPECT_THROW(Link.SendFrame(0, TBytes{3}), EDdzLinkError);
    Link.Poll();
    EXPECT_EQ(Closes.size(), 1u);
}

TEST_F(InProcessHostLinkTest, HostCloseHandsOverWhatWasSentFirst) {
    // A Close by the host still hands over the frame queued before it, followed by the close. A
    // Login after Close throws at once.
    SendFrame(0, {3, 1});
    Link.Close();
    EXPECT_FALSE(Link.Connected());
    EXPECT_THROW(Link.Login({}), EDdzLinkError);
    Link.Poll();
    EXPECT_EQ(Service.Calls, (std::vector<std::string>{"Opened", "Frame", "Closed"}));
    EXPECT_EQ(Closes, std::vector<std::string>{"连接已关闭"});
}

TEST_F(InProcessHostLinkTest, ServiceRefusingAFrameEndsTheLinkWithItsText) {
    // An exception thrown while the service handles a frame ends the link, and the exception's
    // text becomes the close reason. The service is told it was closed once.
    Service.AnswerFrame = [](TDdzLinkPeer&, std::int64_t, std::span<const std::uint8_t>) {
        throw std::runtime_error("无效的桌子消息");
    };
    SendFrame(0, {3, 1});
    Link.Poll();
    EXPECT_EQ(Closes, std::vector<std::string>{"无效的桌子消息"});
    EXPECT_EQ(Service.ClosedCount, std::vector<int>{1});
}

TEST(InProcessHostLink, GoingAwayTellsTheServiceOnce) {
    // Two links poll: one is destroyed while open and one is closed by Close, and each is expected
    // to be counted once. The link that is never polled adds no entry.
    TRecordingLinkService Service;
    {
        TInProcessHostLink Link(Service);
        Link.Poll();
    }
    {
        TInProcessHostLink Link(Service);
        Link.Poll();
        Link.Close();
        Link.Poll();
    }
    { TInProcessHostLink NeverPolled(Service); }
    EXPECT_EQ(Service.ClosedCount, (std::vector<int>{1, 1}));
}

TEST(InProcessHostLink, RefusesFramesTheLinkCannotCarry) {
    TRecordingLinkService Service;
    TInProcessHostLink Link(Service);
    // Both an empty frame and one of 70000 bytes are refused when sent, not at Poll.
    EXPECT_THROW(Link.SendFrame(0, TBytes{}), EDdzLinkError);
    EXPECT_THROW(Link.SendFrame(0, TBytes(70000, 3)), EDdzLinkError);
}
