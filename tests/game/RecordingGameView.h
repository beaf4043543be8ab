// A table view that writes down what the game client asked of it, one line per call ("Refresh",
// "OnGameMessage 6 seat 1", "ShowSystemHint CanNotCacelTrust"), so that a test sees the reactions and
// refreshes in order. It changes no record.
#pragma once

#include "game/TemplateGameView.h"

#include <string>
#include <vector>

class TRecordingGameView : public TTemplateGameView {
public:
    void SetLocalSeat(std::int32_t Seat) override;
    void Refresh() override;
    void OnGameMessage(const TPacketAnswerDealCard& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerDeclareTurn& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerDeclare& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerLordInfo& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerDiscardTurn& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerDiscard& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerGameResult& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerTrust& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerGameState& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerRobLord& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerMingPai& Packet, TReactionStep Step) override;
    void OnUserReady(std::int32_t Seat, TReactionStep Step) override;
    void OnGameStart() override;
    void OnGameEnd() override;
    void ShowSystemHint(const std::string& Key) override;
    void ShowChatText(std::int32_t Seat, const std::string& Text) override;
    void ShowBulletinText(const std::string& Text) override;
    void SetRushTips(std::span<const std::uint8_t> Packet) override;
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;

    // The calls since the last time they were taken.
    std::vector<std::string> Take();

    std::vector<std::string> Calls;

private:
    // "OnGameMessage <id> seat <seat>" before the refresh, "AfterRefresh <id> seat <seat>" after it.
    void Message(std::uint8_t Id, std::int32_t Seat, TReactionStep Step);
};
