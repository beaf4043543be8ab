/*
 * Tracks the followed user's seat from user list and seat frames, and feeds table game data to a
 * computer player that is recreated at every deal. Follow returns the frames to send back: ready
 * when a scene or game state waits for players, and the player's move as outbound game data.
 * Nothing is answered while the user is not seated.
 */
#include "autoplay/HostAutoPlayer.h"

#include "base/ByteStream.h"
#include "frames/PluginFrameWriter.h"
#include "frames/PluginUserInfo.h"

namespace {

using W = TPluginFrameWriter;

bool OffersReady(std::uint8_t State) {
    return State == TGameState::Idle || State == TGameState::WaitReady || State == TGameState::ShowResult;
}

} // namespace

THostAutoPlayer::THostAutoPlayer(std::int64_t UserID, std::uint32_t Seed) : FUserID(UserID), FSeed(Seed) {}

std::vector<THostAutoPlayer::TFrameBytes> THostAutoPlayer::Follow(std::span<const std::uint8_t> Frame) {
    std::vector<TFrameBytes> Out;
    try {
        // If the frame runs out mid-read, users already followed keep their new seat and Out keeps
        // any frames queued so far.
        TByteReader Reader(Frame.data(), Frame.size());
        switch (Reader.Read<std::uint8_t>()) {
        case TPluginFrame::UserListMain: {
            const auto Count = Reader.Read<std::int32_t>();
            for (std::int32_t I = 0; I < Count; ++I) {
                const auto User = Reader.Read<STRU_PLUGIN_USERINFO>();
                // Records of other users are read only to step past them.
                FollowUser(User.UserID, User.Seat, User.Seated);
            }
            break;
        }
        case TPluginFrame::UserSeatMain: {
            const auto UserID = Reader.Read<std::int64_t>();
            const auto Seat = Reader.Read<std::uint8_t>();
            const auto Seated = Reader.Read<std::uint8_t>();
            // The last byte is the changed flag; a seat frame with a zero flag leaves the seat as
            // it was.
            if (Reader.Read<std::uint8_t>()) FollowUser(UserID, Seat, Seated);
            break;
        }
        case TPluginFrame::TableMain: {
            Reader.Skip(8);
            const auto Sub = Reader.Read<std::uint8_t>();
            // The payload is taken from the whole frame after the table header, not from the
            // reader's position.
            const std::span<const std::uint8_t> Payload = Frame.subspan(TPluginFrame::TableHeader);
            if (Sub == TPluginFrame::GameDataIn) FollowGameData(Payload, Out);
            // A scene starts with the game state: a table that waits for players.
            if (Sub == TPluginFrame::GameScene && !Payload.empty() && OffersReady(Payload[0]) && FSeated)
                Out.push_back(ReadyFrame());
            break;
        }
        default:
            break;
        }
    } catch (const EReadError&) {
        // a frame cut short says nothing more
    }
    return Out;
}

void THostAutoPlayer::FollowUser(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated) {
    if (UserID != FUserID) return;
    FSeat = Seat;
    FSeated = Seated != 0;
}

void THostAutoPlayer::FollowGameData(std::span<const std::uint8_t> Message, std::vector<TFrameBytes>& Out) {
    const std::optional<TDdzAnswer> Answer = ReadAnswer(Message);
    // Game data is ignored while the user is not seated. At a deal the new player is created
    // before the deal is observed, so the deal is the first thing it sees, and the seed grows by
    // one per game so that games differ.
    if (!Answer || !FSeated) return;
    // Every deal is a new game for the player (also a deal again after nobody bid).
    if (const auto* Deal = std::get_if<TPacketAnswerDealCard>(&*Answer);
        Deal && Deal->State == TGameState::Dealing)
        FPlayer = std::make_unique<TDdzBotPlayer>(FSeat, FSeed++);
    if (const auto* State = std::get_if<TPacketAnswerGameState>(&*Answer);
        State && State->State == TGameState::WaitReady)
        Out.push_back(ReadyFrame());
    // Until the first deal after sitting down there is no player, so earlier game data is skipped.
    if (!FPlayer) return;
    FPlayer->Observe(*Answer);
    if (const std::optional<TDdzQuest> Quest = FPlayer->Decide())
        Out.push_back(W::TableFrame(FUserID, TPluginFrame::GameDataOut, QuestBytes(*Quest)));
}

THostAutoPlayer::TFrameBytes THostAutoPlayer::ReadyFrame() const {
    return W::TableFrame(FUserID, TPluginFrame::Ready);
}
