// The table view as the game client sees it: everything the client asks of the controls that show the
// game. For each message the client changes the records first; then the view reacts in two steps around
// the client's refresh (which ends in Refresh here): what comes before the refresh (starting the deal, a
// bid's sound, clearing the local selection) and what comes after it (flashing the window, a play's
// animation and sound). Nothing here changes the records except where a reaction says so.
#pragma once

#include "frames/PluginUserInfo.h"
#include "gamemodel/TemplateGamePacketST.h"

#include <cstdint>
#include <span>
#include <string>

// Where a reaction runs: before the refresh that follows the record changes, or after it.
enum class TReactionStep { BeforeRefresh, AfterRefresh };

class TTemplateGameView {
public:
    virtual ~TTemplateGameView() = default;

    // Places every per-seat control for the local seat; once, on the first refresh that finds it.
    virtual void SetLocalSeat(std::int32_t Seat) = 0;
    // Brings every control in line with the records.
    virtual void Refresh() = 0;

    // Reactions to the game messages (sounds, animations, hints, flashing), each step once per message.
    virtual void OnGameMessage(const TPacketAnswerDealCard& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerDeclareTurn& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerDeclare& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerLordInfo& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerDiscardTurn& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerDiscard& Packet, TReactionStep Step) = 0;
    // The header of the result; the seat records already hold its seats.
    virtual void OnGameMessage(const TPacketAnswerGameResult& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerTrust& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerGameState& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerRobLord& Packet, TReactionStep Step) = 0;
    virtual void OnGameMessage(const TPacketAnswerMingPai& Packet, TReactionStep Step) = 0;

    // Reactions to the table's events. The ready reaction keeps the running countdown: before the refresh
    // it sets TimeLeft to the countdown's remaining seconds.
    virtual void OnUserReady(std::int32_t Seat, TReactionStep Step) = 0;
    virtual void OnGameStart() = 0;
    virtual void OnGameEnd() = 0;

    // The hint of the key in section "SysHintMsg" of the picture configuration, in the local hint bubble.
    virtual void ShowSystemHint(const std::string& Key) = 0;
    // A seated player's chat line in his bubble.
    virtual void ShowChatText(std::int32_t Seat, const std::string& Text) = 0;
    virtual void ShowBulletinText(const std::string& Text) = 0;
    virtual void SetRushTips(std::span<const std::uint8_t> Packet) = 0;
    // The room's users, for the history panel.
    virtual void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) = 0;
    virtual void OnUserEnter(const STRU_PLUGIN_USERINFO& User) = 0;
    virtual void OnUserLeave(std::int64_t UserID) = 0;
};
