// What a player wants to read of his table, a line each, from the frames the lobby relays: who sits where,
// the deal, the bids and robs, the landlord and the bottom cards, each play in card letters
// (cards/CardText.h), the end of the game and the result with names and score changes, and every chat
// line and notice, its line breaks made lines of their own. The server's frames are the truth; of the
// table's own frames only its chat is told, since the server does not send that back to the sender. A
// frame that cannot be read gives no line.
#pragma once

#include "base/ByteStream.h"
#include "gamemodel/TemplateGamePacketST.h"
#include "narration/TablePeople.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TTableNarrator {
public:
    using TLines = std::vector<std::string>;

    explicit TTableNarrator(std::int64_t OwnUserID) : FPeople(OwnUserID) {}

    // A frame of the server to the table.
    TLines Received(std::span<const std::uint8_t> Frame);
    // A frame of the table to the server.
    TLines Sent(std::span<const std::uint8_t> Frame);

private:
    void ReadFrame(TByteReader& Reader, TLines& Lines);
    void ReadTableFrame(TByteReader& Reader, TLines& Lines);
    void ReadGameMessage(std::span<const std::uint8_t> Message, TLines& Lines);
    void Settle(std::span<const std::uint8_t> Frame, TLines& Lines) const;

    void Deal(const TPacketAnswerDealCard& Deal, TLines& Lines);
    void Lord(const TPacketAnswerLordInfo& Lord, TLines& Lines);
    void Play(const TPacketAnswerDiscard& Play, TLines& Lines);
    void GameOver(const TPacketAnswerGameResult& Result, TLines& Lines) const;

    TTablePeople FPeople;
    // The cards each seat holds, as counted since the deal; -1 before a deal was seen.
    std::array<int, 3> FCardsLeft{-1, -1, -1};
    std::int32_t FLordSeat = -1;
};
