// What the game rules send: one decoded game message addressed to one seat or to the whole table.
#pragma once

#include "game/TemplateGamePacketST.h"

#include <cstdint>
#include <variant>
#include <vector>

using TDdzAnswer =
    std::variant<TPacketAnswerDealCard, TPacketAnswerDeclareTurn, TPacketAnswerDeclare, TPacketAnswerLordInfo,
                 TPacketAnswerDiscardTurn, TPacketAnswerDiscard, TPacketAnswerGameResult, TPacketAnswerTrust,
                 TPacketAnswerGameState, TPacketAnswerRobLord, TPacketAnswerMingPai>;

struct TDdzMessage {
    static constexpr std::int32_t AllSeats = -1;
    std::int32_t Seat = AllSeats; // the receiving seat, or AllSeats
    TDdzAnswer Packet;

    // The message as it travels.
    std::vector<std::uint8_t> Bytes() const;
};

using TDdzMessages = std::vector<TDdzMessage>;
