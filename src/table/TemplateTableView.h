// The table view: every control that shows the game on the game client, and the view's reactions to the
// game messages. Each message has written the records when the view reacts: the sounds, the deal, the
// animations, the hints and the flashing of the window come around the client's refresh, and the refresh
// brings every control in line with the records. No control keeps game state of its own beyond what it
// shows. The timer thread that drives every animation of the table, and its window, are the view's.
#pragma once

#include "game/TemplateGameView.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"
#include "table/TemplateTableControls.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class TJPEGImage;
class TTemplateGameClient;
class TTemplateImageResMgr;
class TTemplatePicConfigMgr;
class TTemplateSoundPlayer;
class TTemplateUserConfigMgr;

class TTemplateTableView : public TTemplateGameView {
public:
    // Creates every control hidden on the client and becomes the client's view.
    explicit TTemplateTableView(TTemplateGameClient& Client);
    // Stops being the client's view and takes the controls away.
    ~TTemplateTableView() override;
    TTemplateTableView(const TTemplateTableView&) = delete;
    TTemplateTableView& operator=(const TTemplateTableView&) = delete;

    // The form's managers (not owned; they outlive the view), once, after the skin is loaded: every control
    // takes its pictures and places.
    void Configure(const TTemplateImageResMgr& Images, const TTemplatePicConfigMgr& Layout,
                   TTemplateUserConfigMgr& UserConfig, TTemplateSoundPlayer& Sounds);
    // The table cloth drawn under everything (copied; null removes it).
    void SetBackground(const TJPEGImage* Cloth);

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
    // Queued on the bulletin banner.
    void ShowBulletinText(const std::string& Text) override;
    // The match tips' record: [23][enabled][match number, int32][level, int32], little-endian; the tips are
    // configured from an enabled record, and anything shorter is ignored.
    void SetRushTips(std::span<const std::uint8_t> Packet) override;
    // The room's users, for the history panel.
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;

    // Flashes the window when the local player is to act: to get ready, or on his turn.
    void Flash();
    // How many times the window was flashed.
    int FlashCount() const { return FFlashCount; }

    TTemplateTableControls& Controls() { return *FControls; }
    TPluginThreadTimerMgr& Timers() { return FTimers; }

private:
    // The local player's seat record; none while the records do not hold him or the client is gone.
    const TTemplateUserInfo* LocalRecord() const;
    std::uint8_t VoiceOf(std::int32_t Seat) const;
    // Refresh, by group of controls.
    void RefreshLabelsAndButtons(std::uint8_t State, const TTemplateUserInfo& Local);
    void RefreshReady(std::uint8_t State, const TTemplateUserInfo& Local);
    void RefreshCountdown(std::uint8_t State, const TTemplateUserInfo& Local);
    void RefreshAnimations(std::uint8_t State, std::int32_t LocalSeat);
    void RefreshRobAndShowCards(std::uint8_t State, const TTemplateUserInfo& Local);
    void RefreshTask(std::uint8_t State);
    // The play's animation and its sound, once the table shows the play.
    void ShowPlay(const TPacketAnswerDiscard& Packet);
    // Tells the local player, on his turn to follow, when nothing in his hand beats the trick.
    void CheckNoBiggerCard(const TPacketAnswerDiscardTurn& Packet);
    void ConnectButtons();

    QPointer<TTemplateGameClient> FClient;
    TFormThreadSynForm FTickWindow;
    TPluginThreadTimerMgr FTimers;
    std::unique_ptr<TTemplateTableControls> FControls;
    const TTemplatePicConfigMgr* FLayout = nullptr;
    TTemplateSoundPlayer* FSounds = nullptr;
    int FFlashCount = 0;
};
