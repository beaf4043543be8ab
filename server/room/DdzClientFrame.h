// A frame that a table sends to the server, as the room reads it. Only the sender's own frames are taken:
// a table frame that names another sender, or a room frame with another user id, is malformed like a frame
// too short for its fields or of an unknown type.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TDdzClientFrame {
    enum TKind {
        EnterTable,
        SetupAck,
        SeatRequest, // Seat, Value = seated
        Ready,
        GameData,  // Data = the game message
        Chat,      // Text
        Shout,     // Text
        LeaveSeat, // leaving the seat during a game
        LeaveRoom,
        Kick,     // UserID
        UserFlag, // UserID, Value
        Unserved, // well formed, but nothing this server offers (VIP, space, bank, table bytes)
    };
    // The longest chat or shout text taken, in GBK bytes: the table's 200 and a chat action's suffix.
    static constexpr std::size_t MaxTextBytes = 512;

    TKind Kind = Unserved;
    std::vector<std::uint8_t> Data;
    std::string Text; // UTF-8
    std::int64_t UserID = 0;
    std::uint8_t Seat = 0;
    std::uint8_t Value = 0;

    static std::optional<TDdzClientFrame> Read(std::span<const std::uint8_t> Frame, std::int64_t OwnUserID);
};
