/*
 * Drives a room the way its links would and records what it sends back. Rebuild makes a fresh room
 * from Options and Records. Connect, LogIn and Enter add peers and walk them through the login and
 * the table entry. Send and Tick feed the room frames and time, and PlayUntil lets auto players
 * answer each recorded frame until a condition holds. Peers live in a deque so the references
 * handed out stay valid as more are added.
 */
#include "server/room/RoomFixture.h"

#include "base/ByteStream.h"
#include "frames/PluginFrameWriter.h"

using W = TPluginFrameWriter;

// Sub below zero matches on the main type alone. A frame shorter than the table header never
// matches a sub type.
std::vector<TFrameBytes> TRecordingPeer::Of(std::uint8_t Main, int Sub) const {
    std::vector<TFrameBytes> Found;
    for (const TFrameBytes& Frame : Frames)
        if (!Frame.empty() && Frame[0] == Main &&
            (Sub < 0 || (Frame.size() >= TPluginFrame::TableHeader && Frame[9] == Sub)))
            Found.push_back(Frame);
    return Found;
}

std::vector<TDdzAnswer> TRecordingPeer::GameMessages() const {
    std::vector<TDdzAnswer> Found;
    // Frames whose payload after the table header does not decode as an answer are skipped
    // silently.
    for (const TFrameBytes& Frame : Of(TPluginFrame::TableMain, TPluginFrame::GameDataIn))
        if (auto Answer = ReadAnswer(std::span(Frame).subspan(TPluginFrame::TableHeader)))
            Found.push_back(*Answer);
    return Found;
}

RoomFixture::RoomFixture() {
    Options.TableCount = 3;
    Options.Bots = false;
    Options.BotThinkMs = 0;
    // A derived fixture that changes Options afterwards must call Rebuild again, or the room keeps
    // these defaults.
    Rebuild();
}

void RoomFixture::Rebuild() {
    // Auto players hold read positions into frames of the previous room, so they are dropped;
    // peers stay in the deque but the new room never hears of them.
    FAutoPlayers.clear();
    Room = std::make_unique<TDdzRoom>(Options, Records);
    // Gives the new room the fixture's clock (1000 by default) before any peer reaches it.
    Room->Tick(Now);
}

TRecordingPeer& RoomFixture::Connect() {
    TRecordingPeer& Peer = Peers.emplace_back();
    Room->Opened(Peer);
    return Peer;
}

TRecordingPeer& RoomFixture::LogIn(std::int64_t UserID, std::int32_t Table, std::int32_t Seat, bool Watch) {
    TRecordingPeer& Peer = Connect();
    TDdzLogin Login;
    Login.UserID = UserID;
    // E.g. user 20001 is "玩家20001" with 1000 beans; game tests rely on those 1000 beans.
    Login.NickName = "玩家" + std::to_string(UserID);
    Login.Beans = 1000;
    Login.Table = Table;
    Login.Seat = Seat;
    Login.Watch = Watch;
    Room->Login(Peer, Login);
    return Peer;
}

TRecordingPeer& RoomFixture::Enter(std::int64_t UserID, std::int32_t Table, std::int32_t Seat, bool Watch) {
    TRecordingPeer& Peer = LogIn(UserID, Table, Seat, Watch);
    EXPECT_EQ(Peer.Answers.size(), 1u);
    EXPECT_EQ(Peer.Answers.at(0).Code, TDdzLoginAnswer::Accepted) << Peer.Answers.at(0).Text;
    Send(Peer, EnterTableFrame(UserID));
    return Peer;
}

void RoomFixture::Send(TRecordingPeer& Peer, const TFrameBytes& Frame) {
    Room->Frame(Peer, 0, Frame);
}

void RoomFixture::Tick(std::uint64_t Ms) {
    // Time only moves forward, by Ms each call.
    Now += Ms;
    Room->Tick(Now);
}

void RoomFixture::AutoPlay(TRecordingPeer& Peer, std::int64_t UserID) {
    // Following starts at frame 0, so frames delivered before this call, such as the table entry,
    // are answered too; a peer already registered keeps its player, as map emplace does not
    // replace.
    FAutoPlayers.emplace(&Peer, TAutoPlayed{THostAutoPlayer(UserID, std::uint32_t(UserID)), 0});
}

bool RoomFixture::PlayUntil(const std::function<bool()>& Done, int Steps) {
    for (int Step = 0; Step < Steps; ++Step) {
        if (Done()) return true;
        bool Answered = false;
        // Answers sent here can deliver more frames to any peer; the while loop catches those of
        // the same peer within this step.
        for (auto& [Peer, Auto] : FAutoPlayers)
            while (Auto.Followed < Peer->Frames.size()) {
                // Copied, not referenced: Send may append to Peer->Frames and reallocate it.
                const TFrameBytes Frame = Peer->Frames[Auto.Followed++];
                for (const TFrameBytes& Answer : Auto.Player.Follow(Frame)) {
                    Send(*Peer, Answer);
                    Answered = true;
                }
            }
        // The clock moves 100 ms only in a step where nobody answered, so every reaction at one
        // moment happens before time passes.
        if (!Answered) Tick(100);
    }
    return Done();
}

TFrameBytes EnterTableFrame(std::int64_t UserID) {
    return W::TableFrame(UserID, TPluginFrame::EnterTable);
}

TFrameBytes GameDataFrame(std::int64_t UserID, const TDdzQuest& Quest) {
    return W::TableFrame(UserID, TPluginFrame::GameDataOut, QuestBytes(Quest));
}

std::vector<TPluginResultEntry> ResultEntriesOf(const TFrameBytes& Frame) {
    TByteReader Reader(Frame.data(), Frame.size());
    // Skips the main type byte; then a kind byte, an int32 count and that many packed entries.
    Reader.Skip(1);
    EXPECT_EQ(Reader.Read<std::uint8_t>(), 1) << "a result of a game";
    std::vector<TPluginResultEntry> Entries(std::size_t(Reader.Read<std::int32_t>()));
    for (TPluginResultEntry& Entry : Entries)
        Entry = Reader.Read<TPluginResultEntry>();
    return Entries;
}
