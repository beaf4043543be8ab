/*
 * Wraps an in-process link to a room and inspects traffic in both directions. Outgoing frames that
 * begin with this user's game-data-out table header are parsed as quests and applied to a probe
 * copy of the table before being passed on. Incoming game-data-in frames are parsed as answers,
 * and those that announce a decision by the watched seat are counted. Poll discards the probe, so
 * the first quest after each hand-over takes a fresh copy of the room's table.
 */
#include "host/hostlink/RoomCheckingLink.h"

#include "frames/PluginFrame.h"
#include "frames/PluginFrameWriter.h"
#include "gamemodel/HexBytes.h"

#include <algorithm>

TRoomCheckingLink::TRoomCheckingLink(TDdzRoom& Room, std::int64_t UserID, std::int32_t Seat,
                                     std::int32_t Table)
    : FRoom(Room), FLink(Room), FUserID(UserID), FSeat(Seat), FTable(Table) {
    FLink.OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) { FireLoginAnswer(Answer); };
    // Follow runs before FireFrame, so Decided() already includes a frame by the time the host's
    // handler sees it.
    FLink.OnFrame = [this](std::span<const std::uint8_t> Frame) {
        Follow(Frame);
        FireFrame(Frame);
    };
    FLink.OnClosed = [this](const std::string& Reason) { FireClosed(Reason); };
}

void TRoomCheckingLink::SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) {
    // The header of a game-data-out frame with no body is used as a prefix. Only longer frames
    // that start with it carry a quest. Frames from other users or of other kinds pass through
    // unchecked.
    const auto GameData = TPluginFrameWriter::TableFrame(FUserID, TPluginFrame::GameDataOut);
    if (Frame.size() > GameData.size() && std::equal(GameData.begin(), GameData.end(), Frame.begin())) {
        if (const std::optional<TDdzQuest> Quest = ReadQuest(Frame.subspan(GameData.size()))) {
            Check(*Quest);
            if (OnQuest) OnQuest(*Quest);
        } else {
            // An unreadable quest is recorded but still sent on to the room.
            FRefused.push_back("unreadable: " + ToHex(Frame));
        }
    }
    FLink.SendFrame(Target, Frame);
}

void TRoomCheckingLink::Poll() {
    // The room takes the queued messages during this Poll, so the probe would no longer match the
    // room's state.
    FProbe.reset(); // the room takes what was sent
    FLink.Poll();
}

void TRoomCheckingLink::Check(const TDdzQuest& Quest) {
    ++FSent;
    // The copy is made at the first quest since the last Poll. Each later quest then advances the
    // same copy, so each is tried on the state the earlier queued quests leave.
    if (!FProbe) FProbe.emplace(FRoom.Table(FTable).Game());
    // An empty result from Apply is taken as the game refusing the quest. The refusal is described
    // with the probe's state and the quest's bytes.
    if (FProbe->Apply(FSeat, Quest, 0).empty())
        FRefused.push_back("refused in state " + std::to_string(int(FProbe->GameState())) + ": " +
                           ToHex(QuestBytes(Quest)));
}

void TRoomCheckingLink::Follow(std::span<const std::uint8_t> Frame) {
    // Frames that are not table-main game-data-in frames, including ones no longer than the table
    // header, carry no answer and are ignored.
    if (Frame.size() <= TPluginFrame::TableHeader || Frame[0] != TPluginFrame::TableMain ||
        Frame[9] != TPluginFrame::GameDataIn)
        return;
    const std::optional<TDdzAnswer> Answer = ReadAnswer(Frame.subspan(TPluginFrame::TableHeader));
    if (!Answer) return;
    // Counts 1 only for the watched seat, so other seats' decisions add nothing.
    const auto Own = [this](std::int32_t Seat) { return Seat == FSeat ? 1 : 0; };
    if (const auto* Bid = std::get_if<TPacketAnswerDeclare>(&*Answer)) FDecided += Own(Bid->Seat);
    if (const auto* Rob = std::get_if<TPacketAnswerRobLord>(&*Answer)) FDecided += Own(Rob->Seat);
    // A shown-cards answer counts only when its Answer is non-zero, unlike bids, rob answers and
    // plays.
    if (const auto* Show = std::get_if<TPacketAnswerMingPai>(&*Answer); Show && Show->Answer != 0)
        FDecided += Own(Show->Seat);
    if (const auto* Play = std::get_if<TPacketAnswerDiscard>(&*Answer)) FDecided += Own(Play->Seat);
    if (OnAnswer) OnAnswer(*Answer);
}
