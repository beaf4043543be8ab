// What the game rules send: one decoded game message addressed to one seat or to the whole table; and
// what they take: one seat's decision.
#pragma once

#include "gamemodel/TemplateGamePacketST.h"

#include <cstdint>
#include <optional>
#include <span>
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

// A seat's decision: the quest messages a table sends during a game.
using TDdzQuest = std::variant<TPacketQuestDeclare, TPacketQuestRobLord, TPacketQuestMingPai,
                               TPacketQuestDiscard, TPacketQuestTrust>;

// The decision as it travels.
std::vector<std::uint8_t> QuestBytes(const TDdzQuest& Quest);
// The message in the bytes of a game message from the server; nothing for another id (the table setup and
// system texts included) or a malformed message.
std::optional<TDdzAnswer> ReadAnswer(std::span<const std::uint8_t> Data);
// The decision in the bytes of a quest message; nothing for an unknown id or a malformed message.
std::optional<TDdzQuest> ReadQuest(std::span<const std::uint8_t> Data);
