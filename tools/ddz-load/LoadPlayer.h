// One simulated player: logs in and sits down at his seat as a host does, enters the table, says ready,
// and answers his turns after a think time, choosing his plays among the legal ones of the bots' move
// generator. He follows his own hand and tells his table's check what he sees. On command he makes the
// faults: he drops his link and comes back, sends garbage, sends a frame whose length claims more than
// ever arrives, or stops reading for a while; a shouter shouts to the room, sooner than it allows.
#pragma once

#include "bots/DdzMoveGenerator.h"
#include "ddz-load/LoadConnection.h"
#include "ddz-load/LoadFigures.h"
#include "ddz-load/LoadOptions.h"
#include "ddz-load/LoadScheduler.h"
#include "ddz-load/LoadTableCheck.h"
#include "ddz-load/LoadViolations.h"
#include "rules/DdzMessage.h"

#include <asio.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>

// What every player of a run shares.
struct TLoadWorld {
    asio::io_context& Io;
    asio::ip::tcp::endpoint Server;
    const TLoadOptions& Options;
    TLoadScheduler& Scheduler;
    TLoadFigures& Figures;
    TLoadViolations& Violations;
    std::mt19937& Random;
    const TDdzMoveGenerator& Moves;
    // The play is over: no new games, no shouts, decisions at once.
    bool Draining = false;
    // The run is over: nobody comes back.
    bool Stopping = false;
};

class TLoadPlayer {
public:
    TLoadPlayer(TLoadWorld& World, std::int64_t UserID, std::int32_t Seat, TLoadTableCheck& Table,
                bool Shouter);
    TLoadPlayer(const TLoadPlayer&) = delete;
    TLoadPlayer& operator=(const TLoadPlayer&) = delete;

    // Connects for the first time.
    void Arrive();
    // At the table, and in none of the faults: one may be made.
    bool Settled() const;
    bool Entered() const { return FPhase == TPhase::Entered; }
    // Waiting for the connection to open, or for the answer to the login.
    bool Connecting() const { return FPhase == TPhase::Connecting; }
    bool LoggingIn() const { return FPhase == TPhase::LoggingIn; }

    // The faults.
    void Drop();
    void SendGarbage();
    void Lie();
    void Stall(std::uint64_t Ms);
    // Ends the link for good.
    void Leave();

private:
    enum class TPhase { Away, Connecting, LoggingIn, Entered };
    struct TPending {
        TDdzQuest Quest;
        std::uint64_t SentUs = 0;
        bool Disturbed = false; // the player stalled meanwhile: no fair sample
    };

    void Connect();
    std::optional<asio::ip::address> LocalAddress() const;
    void ComeBackLater();
    void OnEnded(const std::string& Reason);
    void OnBody(std::span<const std::uint8_t> Body);
    void OnLoginAnswer(bool Accepted, const std::string& Text);
    void OnFrame(std::span<const std::uint8_t> Frame);
    void OnTableFrame(std::int64_t Sender, std::uint8_t Sub, std::span<const std::uint8_t> Payload);
    void OnScene(std::span<const std::uint8_t> Scene);
    void OnGameMessage(std::span<const std::uint8_t> Message);

    void On(const TPacketAnswerDealCard& Packet);
    void On(const TPacketAnswerDeclareTurn& Packet);
    void On(const TPacketAnswerDeclare& Packet);
    void On(const TPacketAnswerLordInfo& Packet);
    void On(const TPacketAnswerDiscardTurn& Packet);
    void On(const TPacketAnswerDiscard& Packet);
    void On(const TPacketAnswerGameResult& Packet);
    void On(const TPacketAnswerTrust& Packet);
    void On(const TPacketAnswerGameState& Packet);
    void On(const TPacketAnswerRobLord& Packet);
    void On(const TPacketAnswerMingPai& Packet);

    // The decision owed for the turn under way, after a think time; dropped when the turn moves on.
    void Decide(TDdzQuest Quest);
    void DecidePlay();
    // The announcement of a seat's decision: the answer to ours, when it is ours.
    void Announced(std::int32_t Seat, const TDdzQuest& Decision);
    void PlanTakeOver();
    void SendQuest(const TDdzQuest& Quest);
    void PlanReady();
    void PlanShout();
    void SendFrame(std::span<const std::uint8_t> Frame);
    std::uint64_t ThinkMs();
    bool Chance(double Share);
    // The task runs after DelayMs unless the player's link changed meanwhile.
    void Later(std::uint64_t DelayMs, std::function<void()> Task);

    TLoadWorld& FWorld;
    const std::int64_t FUserID;
    const std::int32_t FSeat;
    TLoadTableCheck& FTable;
    const bool FShouter;

    std::shared_ptr<TLoadConnection> FLink;
    TPhase FPhase = TPhase::Away;
    std::uint32_t FSession = 0; // counts the links
    bool FSeated = true;
    bool FStalled = false;
    std::optional<std::uint64_t> FLieSentAt;
    bool FShoutsPlanned = false;
    std::uint64_t FLinkOpenedAt = 0;
    std::uint64_t FEchoes = 0; // own shouts that went out on this link

    // The game as the player knows it.
    bool FCaughtUp = false; // a deal or a scene told him the game since the link opened
    std::uint8_t FState = 0;
    TGameCardAry FHand;
    std::uint64_t FDeal = TLoadTableCheck::NoDeal;
    std::int32_t FPlaysSeen = 0;
    std::int32_t FTrickSeat = -1;
    TCardTypeInfo FTrick;
    std::uint32_t FTurn = 0; // counts the turns: a planned decision belongs to one
    std::optional<TPending> FPending;
};
