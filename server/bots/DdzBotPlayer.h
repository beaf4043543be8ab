// A computer player at one seat. It follows the game through the messages its seat receives, exactly as
// a table would (its own hand in the clear, the others as counts), and when its seat owes a decision it
// chooses one: a bid by hand strength, whether to rob the landlord or show its cards, and a play that
// aims to win for its side. Its plays are always legal. A seed makes its choices reproducible.
#pragma once

#include "bots/DdzStrategy.h"
#include "rules/DdzMessage.h"

#include <cstdint>
#include <optional>
#include <span>

class TDdzBotPlayer {
public:
    TDdzBotPlayer(std::int32_t Seat, std::uint32_t Seed);

    std::int32_t Seat() const { return FSeat; }
    // A message for this seat or for the whole table, in the order the table sends them.
    void Observe(const TDdzAnswer& Message);
    // The decision the seat owes now, once per turn; nothing when it owes none.
    std::optional<TDdzQuest> Decide();

private:
    enum class TOwed { Nothing, Bid, Rob, Show, Play };

    void OnMessage(const TPacketAnswerDealCard& Packet);
    void OnMessage(const TPacketAnswerDeclareTurn& Packet);
    void OnMessage(const TPacketAnswerLordInfo& Packet);
    void OnMessage(const TPacketAnswerGameState& Packet);
    void OnMessage(const TPacketAnswerMingPai& Packet);
    void OnMessage(const TPacketAnswerDiscardTurn& Packet);
    void OnMessage(const TPacketAnswerDiscard& Packet);
    void OnMessage(const TPacketAnswerGameResult& Packet);
    // The others change nothing the player keeps, and owe it nothing new.
    template <typename TPacket> void OnMessage(const TPacket&) {}
    // Whatever the seat owed is settled or taken over when the turn moves elsewhere.
    void OweOnTurn(std::int32_t TurnSeat, TOwed Owed);
    // Cards seen in the player's own hand or played: nobody else can hold them.
    void Forget(std::span<const TGameCard> Cards);

    std::int32_t FSeat;
    TDdzStrategy FStrategy;
    TTemplateGameLogicProc FLogic;
    TDdzPlayView FView;
    TOwed FOwed = TOwed::Nothing;
    std::uint8_t FMinScore = 1;
};
