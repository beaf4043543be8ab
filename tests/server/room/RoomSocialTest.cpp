// The room's social frames: chat to the table, shouts to every table, asking a watcher to leave, user
// flags to one user.
#include "frames/PluginFrameWriter.h"
#include "server/room/RoomFixture.h"

#include <algorithm>

namespace {

using W = TPluginFrameWriter;

// Neighbour watches table 0 and receives the line unchanged, while the speaker and the user at
// table 1 get nothing.
TEST_F(RoomFixture, AChatLineReachesTheOthersAtTheTableOnly) {
    TRecordingPeer& Speaker = Enter(20001, 0, 0);
    TRecordingPeer& Neighbour = Enter(20002, 0, 1, true);
    TRecordingPeer& Elsewhere = Enter(20003, 1, 0);
    for (TRecordingPeer* Peer : {&Speaker, &Neighbour, &Elsewhere})
        Peer->Frames.clear();
    const auto Line = W::TableText(20001, TPluginFrame::Chat, "大家好");
    Send(Speaker, Line);
    EXPECT_EQ(Neighbour.Frames, std::vector<TFrameBytes>{Line});
    EXPECT_TRUE(Speaker.Frames.empty()) << "his table shows his own line itself";
    EXPECT_TRUE(Elsewhere.Frames.empty());
}

// After ShoutSpreadTicks ticks, the shouter, a player at table 2 and a watcher at table 1 each
// hold the shout as their only frame. Each has exactly one batch, equal to the shouter's.
TEST_F(RoomFixture, AShoutReachesEveryTableAndComesBackToItsSenderInOneSharedBuffer) {
    TRecordingPeer& Shouter = Enter(20001, 0, 0);
    TRecordingPeer& Elsewhere = Enter(20003, 2, 0);
    TRecordingPeer& Watcher = Enter(20004, 1, 0, true);
    for (TRecordingPeer* Peer : {&Shouter, &Elsewhere, &Watcher})
        Peer->Frames.clear();
    const auto Shout = W::TableText(20001, TPluginFrame::Shout, "[玩家20001]:快来玩");
    Send(Shouter, Shout);
    for (std::size_t I = 0; I < Options.ShoutSpreadTicks; ++I)
        Tick();
    for (TRecordingPeer* Peer : {&Shouter, &Elsewhere, &Watcher}) {
        EXPECT_EQ(Peer->Frames, std::vector<TFrameBytes>{Shout});
        ASSERT_EQ(Peer->Batches.size(), 1u);
        EXPECT_EQ(Peer->Batches[0], Shouter.Batches[0]) << "encoded once for all its receivers";
    }
}

// Twenty persons sit at tables 0 to 19, and two shouts are sent before any tick. With the spread
// over 4 ticks, each tick reaches 5 more persons (5, 10, 15, 20), and every person gets both
// shouts.
TEST_F(RoomFixture, AShoutReachesTheRoomShareByShareAndTheShoutsOfAMomentTogether) {
    Options.TableCount = 100;
    Options.ShoutSpreadTicks = 4;
    Rebuild();
    std::vector<TRecordingPeer*> Crowd;
    for (std::int32_t Person = 0; Person < 20; ++Person)
        Crowd.push_back(&Enter(20001 + Person, Person, 0));
    Send(*Crowd[0], W::TableText(20001, TPluginFrame::Shout, "一"));
    Send(*Crowd[7], W::TableText(20008, TPluginFrame::Shout, "二"));
    // Counts the persons who have received any batch.
    const auto Reached = [&] {
        return std::count_if(Crowd.begin(), Crowd.end(),
                             [](const TRecordingPeer* Peer) { return !Peer->Batches.empty(); });
    };
    for (std::ptrdiff_t Share = 1; Share <= 4; ++Share) {
        Tick();
        EXPECT_EQ(Reached(), Share * 5);
    }
    for (const TRecordingPeer* Peer : Crowd)
        EXPECT_EQ(Peer->Of(TPluginFrame::TableMain, TPluginFrame::Shout).size(), 2u) << "both in one batch";
}

TEST_F(RoomFixture, AShoutWithinTheIntervalIsRefusedWithTheTablesWordsAndReachesNobody) {
    TRecordingPeer& Shouter = Enter(20001, 0, 0);
    TRecordingPeer& Listener = Enter(20002, 1, 0);
    const auto ShoutsHeard = [&Listener] {
        return Listener.Of(TPluginFrame::TableMain, TPluginFrame::Shout).size();
    };
    // Runs one tick more than the spread, so a shout that went out has reached everyone.
    const auto SpreadOut = [this] {
        for (std::size_t I = 0; I <= Options.ShoutSpreadTicks; ++I)
            Tick();
    };
    Send(Shouter, W::TableText(20001, TPluginFrame::Shout, "第一句"));
    SpreadOut();
    ASSERT_EQ(ShoutsHeard(), 1u);
    Shouter.Frames.clear();

    // This sum treats a bare Tick() as 20 ms and places the second shout 20 ms before the interval
    // ends. With an interval of 5000 and a spread of 3, the first SpreadOut takes 80 ms and this
    // tick 4900, 4980 ms in all.
    Tick(Options.ShoutIntervalMs - 20 - 20 * (Options.ShoutSpreadTicks + 1));
    Send(Shouter, W::TableText(20001, TPluginFrame::Shout, "太快了"));
    SpreadOut();
    EXPECT_EQ(Shouter.Frames,
              std::vector<TFrameBytes>{W::TableText(0, TPluginFrame::SystemText, "不能频繁发送广播信息!")});
    EXPECT_EQ(ShoutsHeard(), 1u);

    // The refused shout did not restart the interval. Another SpreadOut carries the time past it,
    // so this shout goes out.
    Send(Shouter, W::TableText(20001, TPluginFrame::Shout, "这次可以"));
    SpreadOut();
    EXPECT_EQ(ShoutsHeard(), 2u) << "the interval counts from the last shout that went out";
}

// A watcher's kick request and a player's request against another seated player are both ignored.
// Only a seated player's request against a watcher sends that watcher a user-leave frame for
// himself.
TEST_F(RoomFixture, OnlyASeatedPlayerMaySendAWatcherAwayAndOnlyAWatcher) {
    TRecordingPeer& Player = Enter(20001, 0, 0);
    TRecordingPeer& Other = Enter(20002, 0, 1);
    TRecordingPeer& Watcher = Enter(20003, 0, 0, true);
    for (TRecordingPeer* Peer : {&Player, &Other, &Watcher})
        Peer->Frames.clear();
    Send(Watcher, W::UserRequest(20003, TPluginFrame::KickRequest, 20001));
    Send(Player, W::UserRequest(20001, TPluginFrame::KickRequest, 20002));
    EXPECT_TRUE(Other.Frames.empty());
    EXPECT_TRUE(Player.Frames.empty());
    Send(Player, W::UserRequest(20001, TPluginFrame::KickRequest, 20003));
    EXPECT_EQ(Watcher.Frames, std::vector<TFrameBytes>{W::UserLeave(20003)}) << "his table closes itself";
}

// The flag goes unchanged to 20002 at the sender's table, and the one naming 20003 at table 1 is
// dropped.
TEST_F(RoomFixture, AUserFlagGoesToTheNamedUserAtTheSameTable) {
    TRecordingPeer& Sender = Enter(20001, 0, 0);
    TRecordingPeer& Named = Enter(20002, 0, 1);
    TRecordingPeer& Elsewhere = Enter(20003, 1, 1);
    for (TRecordingPeer* Peer : {&Sender, &Named, &Elsewhere})
        Peer->Frames.clear();
    Send(Sender, W::UserFlag(20001, 20002, 5));
    Send(Sender, W::UserFlag(20001, 20003, 5));
    EXPECT_EQ(Named.Frames, std::vector<TFrameBytes>{W::UserFlag(20001, 20002, 5)});
    EXPECT_TRUE(Elsewhere.Frames.empty());
}

} // namespace
