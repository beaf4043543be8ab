// The game panel of the table: follows the server through each game and sends the player's decisions.
// Each incoming message writes a few fields of the state record and the seat records; then the table view
// reacts and the table is refreshed from the records. The client never advances the game by itself: a
// decision leaves as a message and takes effect when the server's answer comes back. Game messages are
// dropped until the first refresh that finds the local player's seat (normally the first game scene).
#pragma once

#include "cards/TemplateGameLogicProc.h"
#include "gamemodel/TemplateGamePacketST.h"
#include "gamemodel/TemplateGameRuleMgr.h"
#include "gamemodel/TemplateGameStateMgr.h"
#include "gamemodel/TemplateGameUserMgr.h"
#include "plugin/CustomPluginClient.h"

#include <cstdint>
#include <span>
#include <string>

class TTemplateGameReader;
class TTemplateGameView;
class TTemplateUserConfigMgr;

class TTemplateGameClient : public TCustomPluginClient, private TTemplateUserMgrOwner {
    Q_OBJECT
public:
    // Key of the hint shown when the player tries to leave a locked trustee.
    static constexpr const char* TrustLockedHint = "CanNotCacelTrust";

    explicit TTemplateGameClient(QWidget* Parent = nullptr);
    ~TTemplateGameClient() override;

    // The view that shows the game (not owned); set before the first game scene.
    void SetView(TTemplateGameView* View) { FView = View; }
    // The user configuration (not owned) that gives the voice of players who hide their sex.
    void SetUserConfig(const TTemplateUserConfigMgr* Config) { FUserConfig = Config; }

    std::string GetBigFacePath() override;
    void OnGameData(TBytes Data, std::int64_t Sender) override;
    void OnGameScene(TBytes Data) override;
    void OnUserReady(std::uint8_t Seat) override;
    void OnGameStart() override;
    void OnGameEnd() override;
    void OnChatText(const std::string& Text, std::int64_t Sender) override;
    void OnBulletinText(const std::string& Text) override;
    void OnShowTable(std::uint8_t Flag) override;
    void OnRushTips(TBytes Packet) override;
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;
    void OnUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                       std::int64_t UserID) override;
    void OnUserStandUp(std::uint8_t Seat, std::int64_t UserID) override;

    // The player's decisions; each is sent only in its state and, where it needs one, on the own turn.
    void SendDeclare(std::uint8_t Score);
    void SendDiscard(std::span<const TGameCard> Cards);
    void SendRobAnswer(bool Rob);
    void SendShowCardsAnswer(bool Show);
    // On: 1 switches trustee on, 0 off. Not while the server holds it locked, which the player is told.
    void RequestTrust(std::uint8_t On);
    // The hint of the key in section "SysHintMsg" in the local hint bubble.
    void ShowLocalHint(const std::string& Key);

    // Finds the local seat (nothing without it), lays the table out for it the first time, and refreshes
    // the view.
    void Refresh();

    bool Initialised() const { return FInitialised; }
    // The seat of the local player's record; -1 when no record holds him.
    std::int32_t LocalSeat() const;
    TTemplateGameStateMgr& GameStateMgr() { return FGameStateMgr; }
    TTemplateGameUserMgr& GameUserMgr() { return FGameUserMgr; }
    TTemplateGameRuleMgr& GameRuleMgr() { return FGameRuleMgr; }
    const TTemplateGameStateMgr& GameStateMgr() const { return FGameStateMgr; }
    const TTemplateGameUserMgr& GameUserMgr() const { return FGameUserMgr; }
    const TTemplateGameRuleMgr& GameRuleMgr() const { return FGameRuleMgr; }
    const TTemplateGameLogicProc& GameLogic() const override { return FGameLogic; }

private:
    const STRU_PLUGIN_USERINFO* FindUser(std::int64_t UserID) const override;
    std::uint8_t SecretSexSound() const override;

    // Reads the message, applies it to the records and lets the view react; then the refresh.
    template <typename TPacket> void Handle(TTemplateGameReader& Reader);
    // The view's reaction to a message whose record changes are made: its steps around the refresh.
    template <typename TPacket> void React(const TPacket& Packet);
    void HandleGameResult(TTemplateGameReader& Reader);
    // The record changes of each message; false when the message changes nothing and no reaction follows.
    bool Apply(const TPacketAnswerDealCard& Packet);
    bool Apply(const TPacketAnswerDeclareTurn& Packet);
    bool Apply(const TPacketAnswerDeclare& Packet);
    bool Apply(const TPacketAnswerLordInfo& Packet);
    bool Apply(const TPacketAnswerDiscardTurn& Packet);
    bool Apply(const TPacketAnswerDiscard& Packet);
    bool Apply(const TPacketAnswerTrust& Packet);
    bool Apply(const TPacketAnswerGameState& Packet);
    bool Apply(const TPacketAnswerRobLord& Packet);
    bool Apply(const TPacketAnswerMingPai& Packet);

    // Whether it is the local player's turn in the state.
    bool IsOwnTurnIn(std::uint8_t State) const;
    template <typename TPacket> void Send(const TPacket& Packet);

    TTemplateGameStateMgr FGameStateMgr;
    TTemplateGameUserMgr FGameUserMgr{this};
    TTemplateGameRuleMgr FGameRuleMgr;
    TTemplateGameLogicProc FGameLogic;
    bool FInitialised = false;
    TTemplateGameView* FView = nullptr;
    const TTemplateUserConfigMgr* FUserConfig = nullptr;
};
