// The room's social frames: chat to the table, shouts to every table, asking a watcher to leave, user
// flags to one user.
#include "frames/PluginFrameWriter.h"
#include "server/room/RoomFixture.h"

namespace {

using W = TPluginFrameWriter;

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

TEST_F(RoomFixture, AShoutReachesEveryTableAndComesBackToItsSender) {
    TRecordingPeer& Shouter = Enter(20001, 0, 0);
    TRecordingPeer& Elsewhere = Enter(20003, 2, 0);
    Shouter.Frames.clear();
    Elsewhere.Frames.clear();
    const auto Shout = W::TableText(20001, TPluginFrame::Shout, "[玩家20001]:快来玩");
    Send(Shouter, Shout);
    EXPECT_EQ(Shouter.Frames, std::vector<TFrameBytes>{Shout});
    EXPECT_EQ(Elsewhere.Frames, std::vector<TFrameBytes>{Shout});
}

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
