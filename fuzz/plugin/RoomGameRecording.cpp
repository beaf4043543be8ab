/*
 * Drives one reference room through a peer that only captures what it is sent. RecordRoomGames
 * logs the player in and enters the table, then repeatedly feeds new frames to the auto player and
 * sends its answers back, advancing the room's clock only when nothing was answered.
 */
#include "plugin/RoomGameRecording.h"

#include "autoplay/HostAutoPlayer.h"
#include "frames/PluginFrameWriter.h"
#include "frames/TableFrameSub.h"
#include "room/DdzRoom.h"

#include <stdexcept>

namespace {

class TRecordingPeer final : public TDdzLinkPeer {
public:
    std::vector<TRecordedFrame> Frames;
    bool Accepted = false;

    void AnswerLogin(const TDdzLoginAnswer& Answer) override {
        Accepted = Answer.Code == TDdzLoginAnswer::Accepted;
    }
    void DeliverFrame(std::span<const std::uint8_t> Frame) override {
        Frames.emplace_back(Frame.begin(), Frame.end());
    }
    void Close() override {}
};

} // namespace

std::vector<TRecordedFrame> RecordRoomGames(std::int64_t UserID, std::int32_t Seat, int Games,
                                            std::uint32_t Seed) {
    TDdzRoomOptions Options;
    Options.TableCount = 1;
    Options.BotThinkMs = 0;
    Options.Seed = Seed;
    TDdzRoom Room(Options);
    // The time is simulated: it starts at 1000 and moves by 100 on each idle step.
    std::uint64_t Now = 1000;
    Room.Tick(Now);

    TRecordingPeer Peer;
    Room.Opened(Peer);
    TDdzLogin Login;
    Login.UserID = UserID;
    Login.NickName = "自己";
    Login.Sex = 1;
    Login.Face = 1;
    Login.Beans = 10000;
    Login.Seat = Seat;
    Room.Login(Peer, Login);
    if (!Peer.Accepted) throw std::runtime_error("the room refused the login");
    Room.Frame(Peer, 0, TPluginFrameWriter::TableFrame(UserID, TPluginFrame::EnterTable));

    THostAutoPlayer Player(UserID, Seed);
    std::size_t Followed = 0;
    int Ended = 0;
    // The cap of 100000 steps stops a room whose games never end; that case throws below.
    for (int Step = 0; Step < 100000 && Ended < Games; ++Step) {
        bool Answered = false;
        while (Followed < Peer.Frames.size() && Ended < Games) {
            const TRecordedFrame Frame = Peer.Frames[Followed++];
            if (IsTableFrame(Frame, TPluginFrame::GameEnd)) ++Ended;
            for (const auto& Answer : Player.Follow(Frame)) {
                Room.Frame(Peer, 0, Answer);
                Answered = true;
            }
        }
        if (!Answered) Room.Tick(Now += 100);
    }
    if (Ended < Games) throw std::runtime_error("the recorded games did not end");
    // Drops the frames that come after the last counted GameEnd.
    Peer.Frames.resize(Followed);
    return std::move(Peer.Frames);
}
