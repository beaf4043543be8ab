// The game client's contract with the share hub: every handler the hub calls, with defaults that do
// nothing, and the requests of the game, which go to the hub. The base also handles two messages of its
// own, the system text and the table setup, and keeps the table setup that the hub's rules read.
#pragma once

#include "frames/PluginPlayerEntry.h"
#include "frames/PluginResultEntry.h"
#include "frames/PluginTableSetup.h"
#include "frames/PluginTableSetupMessage.h"
#include "frames/PluginUserInfo.h"
#include "plugin/PluginPanel.h"

#include <QWidget>

#include <string>
#include <vector>

class TCustomPluginClient : public QWidget, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginClient(QWidget* Parent = nullptr);

    // Questions of the hub.
    virtual bool ShowResultInChat() { return true; }
    virtual bool CanLeaveFreely() { return false; }
    // Text: the warning to ask with; true leaves without asking.
    virtual bool GetLeaveWarning(std::string& Text);
    virtual bool CanKickPlayers() { return true; }
    virtual std::string GetBigFacePath() = 0;

    // Handlers of the hub.
    virtual void OnServerNotice0(std::int32_t Value, std::int64_t UserID) {}
    virtual void OnServerNotice1(std::int32_t Value, std::int64_t UserID) {}
    virtual void OnServerData(std::int32_t Value, TBytes Data, std::int64_t UserID) {}
    virtual void OnGameData(TBytes Data, std::int64_t Sender);
    virtual void OnUserReady(std::uint8_t Seat) {}
    virtual void OnOwnFlag(std::uint8_t Value) {}
    virtual void OnGameStart() {}
    virtual void OnGameEnd() {}
    virtual void OnChatText(const std::string& Text, std::int64_t Sender) {}
    virtual void OnPropNotice0(TBytes Data) {}
    virtual void OnPropNotice1(TBytes Data) {}
    virtual void OnBankResult(TBytes Data, const std::string& Text) {}
    virtual void OnSystemText(const std::string& Text) {}
    virtual void OnBulletinText(const std::string& Text) {}
    virtual void OnShowTable(std::uint8_t Flag) {}
    virtual void OnRushTips(TBytes Packet) {}
    virtual void OnUserState(std::uint8_t State, std::int64_t UserID) {}
    virtual void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {}
    virtual void OnUserEnter(const STRU_PLUGIN_USERINFO& User) {}
    virtual void OnUserLeave(std::int64_t UserID) {}
    virtual void OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                            std::int64_t UserID) {}
    virtual void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {}
    virtual void OnUserValue(std::int32_t Value, std::int64_t UserID) {}
    virtual void OnGameScene(TBytes Data) {}
    virtual void OnUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                               std::int64_t UserID) {}
    virtual void OnUserStandUp(std::uint8_t Seat, std::int64_t UserID) {}
    virtual void OnOptionAccepted() {}

    // Requests of the game, forwarded to the hub.
    virtual void SendEnterTable();
    virtual void RequestSeat(std::uint8_t Seat, std::uint8_t Seated);
    virtual void SendReady();
    virtual void SendGameData(TBytes Data, std::int64_t Target);
    virtual void SendServerData(TBytes Data);
    virtual void SendChat(const std::string& Text);
    virtual void SendTableByte(std::uint8_t Value);
    virtual void SendTableBlock(std::span<const std::uint8_t, 61> Data);
    virtual void SendUserFlag(std::uint8_t Value, std::int64_t UserID);
    virtual void ShowActionPanel();
    virtual void ShowOptionPanel();
    virtual void SetChatInput(const std::string& Text, bool Append);
    virtual void ShowSystemMessage(bool Flash, const std::string& Text);
    virtual void PlaySound(const std::string& Name);
    virtual void ShowUserMenu(std::int64_t UserID);

    // Resets the setup values and shows the client version in the chat.
    void Initialize() override;

    // Services.
    bool IsGameRunning() const;
    std::int64_t OwnUserID() const;
    std::uint8_t OwnSeat() const;
    // The first player entry of the user; all zero when there is none.
    TPluginPlayerEntry FindPlayerEntry(std::int64_t UserID) const;
    std::string PlayerNickName(std::int64_t UserID) const;
    std::int32_t GamesPlayed(std::int64_t UserID) const;
    std::int32_t MinGames() const { return FTableSetup.MinGames; }
    std::int32_t MinPlayerCount() const { return FTableSetup.MinPlayerCount; }
    // Players the minimum-games rule counts.
    int CountChecked() const;
    bool HasPlayedEnough(std::int64_t UserID) const;
    std::string CoinName() const;
    std::string BeanName() const;
    std::string ScoreName() const;
    void ShowPrompt(const std::string& Text);

    const TPluginSetupValues& SetupValues() const { return FSetupValues; }
    const TPluginTableSetup& TableSetup() const { return FTableSetup; }
    const std::vector<TPluginPlayerEntry>& Players() const { return FPlayers; }

private:
    const TPluginPlayerEntry* FindPlayerPointer(std::int64_t UserID) const;
    void ReadTableSetup(TBytes Data);

    TPluginSetupValues FSetupValues{};
    TPluginTableSetup FTableSetup{};
    std::vector<TPluginPlayerEntry> FPlayers;
};
