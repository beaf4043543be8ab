// Writes every command frame that passes between a game server, the lobby host and the table, and the two
// game messages that the game client's base reads (table setup, system text), from the packed records.
// Texts are given in UTF-8 and written in GBK. The share hub's dispatcher and the game client read what
// this writes; a game server and the host write with it, without Qt.
#pragma once

#include "frames/PluginFrame.h"
#include "frames/PluginResultEntry.h"
#include "frames/PluginTableSetupMessage.h"
#include "frames/PluginUserInfo.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class TPluginFrameWriter {
public:
    using TFrameBytes = std::vector<std::uint8_t>;
    using TPayload = std::span<const std::uint8_t>;

    // ---- Table frames: [3][sender][sub][payload]
    static TFrameBytes TableFrame(std::int64_t Sender, std::uint8_t Sub, TPayload Payload = {});
    // A text sub type (system text, shout, chat, coloured text): the payload is the GBK text.
    static TFrameBytes TableText(std::int64_t Sender, std::uint8_t Sub, std::string_view Text);
    // A game message for the table (sub 17).
    static TFrameBytes GameData(std::int64_t Sender, TPayload Message);
    // A user is ready (sub 19, from 0): [user id][flag]; a flag of 0 tells nothing.
    static TFrameBytes UserReady(std::int64_t UserID, std::uint8_t Flag = 1);
    // A flag for a user (sub 33): [user id][value].
    static TFrameBytes UserFlag(std::int64_t Sender, std::int64_t UserID, std::uint8_t Value);
    // A request about another user (kick, space): [user id].
    static TFrameBytes UserRequest(std::int64_t Sender, std::uint8_t Sub, std::int64_t UserID);

    // ---- Server data: [4][sub][user id][value][length][data]
    static TFrameBytes ServerData(std::uint8_t Sub, std::int64_t UserID, std::int32_t Value, TPayload Data);
    // What a seated player sends: sub 2 with the own seat as value and always the whole data area, of
    // which Data may fill at most TPluginFrame::ServerDataArea - 1 bytes.
    static TFrameBytes ServerDataRequest(std::int64_t UserID, std::int32_t Seat, TPayload Data);

    // ---- Room frames
    static TFrameBytes SetupAck(std::int64_t UserID);                      // [7][id]
    static TFrameBytes UserState(std::int64_t UserID, std::uint8_t State); // [8][id][state]
    // [9][count][records]; at most TPluginFrame::MaxUsers records.
    static TFrameBytes UserList(const std::vector<STRU_PLUGIN_USERINFO>& Users);
    static TFrameBytes UserEnter(const STRU_PLUGIN_USERINFO& User);         // [10][record]
    static TFrameBytes LeaveRoom(std::int64_t UserID);                      // [11][id]
    static TFrameBytes UserLeave(std::int64_t UserID);                      // [12][id]
    static TFrameBytes SeatRequest(std::uint8_t Seat, std::uint8_t Seated); // [13][seat][seated]
    // [14][id][seat][seated][changed]; nothing changes at the table when Changed is 0.
    static TFrameBytes UserSeat(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                                std::uint8_t Changed = 1);
    // [16][kind][count][the 8000-byte block]; at most MaxResultEntries entries, the rest of the block zero.
    static TFrameBytes GameResult(std::uint8_t Kind, const std::vector<TPluginResultEntry>& Entries);
    // [25][16-bit length][text]; a text longer than the length can count is cut.
    static TFrameBytes Bulletin(std::string_view Text);
    static TFrameBytes ShowTable(std::uint8_t Flag);                         // [26][flag]
    static TFrameBytes UserValue(std::int64_t UserID, std::int32_t Value);   // [30][id][value]
    static TFrameBytes UserText(std::int64_t Sender, std::string_view Text); // [31][sender][text][0]

    // ---- Game messages, the payload of a game data frame
    // [255][0][setup values][table setup block][count][players]; at most
    // TPluginTableSetupMessage::MaxPlayers players.
    static TFrameBytes TableSetupMessage(const TPluginTableSetupMessage& Setup);
};
