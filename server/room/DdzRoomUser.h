// One user of the room: a person at a lobby host, or a computer player that a table seats itself.
#pragma once

#include "bots/DdzBotPlayer.h"
#include "frames/PluginUserInfo.h"
#include "link/DdzLinkService.h"
#include "rules/DdzTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct TDdzRoomUser {
    // Computer players take ids from here on; a person's id lies between 10001 and this.
    static constexpr std::int64_t FirstBotID = 1'000'000'000'000;

    STRU_PLUGIN_USERINFO Info{}; // Seat and Seated as the table sees him
    // The link to his host; none for a computer player and for a player who left during a game.
    TDdzLinkPeer* Peer = nullptr;
    // His table asked to enter: from now on it receives the table's frames.
    bool Entered = false;
    std::int32_t Strikes = 0; // malformed frames so far
    std::int32_t GamesPlayed = 0;
    // When his last shout went out; none before his first.
    std::optional<TDdzTable::TTime> LastShoutAt;

    // A computer player's mind and what it will do next, when.
    std::unique_ptr<TDdzBotPlayer> Bot;
    std::optional<TDdzQuest> Pending;
    bool ReadyPending = false;
    TDdzTable::TTime DueAt = 0;

    std::int64_t ID() const { return Info.UserID; }
    bool IsSeated() const { return Info.Seated != 0; }
    std::int32_t Seat() const { return Info.Seat; }
    bool IsPerson() const { return !Bot; }
    void Deliver(std::span<const std::uint8_t> Frame) const {
        if (Peer && Entered) Peer->DeliverFrame(Frame);
    }
    void DeliverBatch(const TDdzDeliveryBatch& Batch) const {
        if (Peer && Entered) Peer->DeliverBatch(Batch);
    }
};
