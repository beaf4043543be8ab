// The share hub: the one object between the lobby host and everything at the table. It holds the host's
// request interface and the identity the host gave this table, receives every host command, keeps the
// table's user list, routes each message to the game client and the room panels, and wraps every
// outgoing message into the frame the host expects. It also owns the per-table option file, the level
// table, the user pop-up menu and the guard against two copies at one table.
//
// The chat rules, the questions asked before acting for the player, and the start and close of the table
// live in units of their own behind the hub (PluginChatRules, PluginConfirmations, PluginTableSession).
//
// The hub is a non-visual component owned by the table form. Panels are linked by the form; each link
// turns to null by itself when its panel is destroyed. Texts are UTF-8 here; they become GBK where they
// cross to the host or into a frame.
#pragma once

#include "Pellimor_C.h"
#include "controls/LovelyMenu.h"
#include "frames/PluginPlayerEntry.h"
#include "frames/PluginResultEntry.h"
#include "frames/PluginUserInfo.h"
#include "plugin/CustomPluginAction.h"
#include "plugin/CustomPluginAdvice.h"
#include "plugin/CustomPluginChat.h"
#include "plugin/CustomPluginClient.h"
#include "plugin/CustomPluginDialog.h"
#include "plugin/CustomPluginEvents.h"
#include "plugin/CustomPluginOption.h"
#include "plugin/CustomPluginScore.h"
#include "plugin/CustomPluginTip.h"
#include "plugin/CustomPluginUser.h"
#include "plugin/PluginChatRules.h"
#include "plugin/PluginConfirmations.h"
#include "plugin/PluginLevels.h"
#include "plugin/PluginUserList.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QWidget;
class TIniFile;
class TMarkerWindow;
class TPluginUserMenu;

class TCustomPluginShare : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TCustomPluginShare* Sender)>;
    using TChatTextEvent =
        std::function<void(TCustomPluginShare* Sender, std::int64_t From, const std::string& Text)>;
    using TCommandEvent = std::function<void(TCustomPluginShare* Sender, TBytes Packet)>;

    // Chat line categories: senders up to this value are kinds of lines, not users.
    static constexpr std::int64_t LastLineCategory = 10000;

    explicit TCustomPluginShare(QObject* Owner);
    ~TCustomPluginShare() override;

    // Panel links.
    TCustomPluginUser* PluginUser() const { return FPluginUser; }
    TCustomPluginChat* PluginChat() const { return FPluginChat; }
    TCustomPluginClient* PluginClient() const { return FPluginClient; }
    TCustomPluginScore* PluginScore() const { return FPluginScore; }
    TCustomPluginAction* PluginAction() const { return FPluginAction; }
    TCustomPluginDialog* PluginDialog() const { return FPluginDialog; }
    TCustomPluginOption* PluginOption() const { return FPluginOption; }
    TCustomPluginEvents* PluginEvents() const { return FPluginEvents; }
    TCustomPluginAdvice* PluginAdvice() const { return FPluginAdvice; }
    TCustomPluginTip* PluginTip() const { return FPluginTip; }
    virtual void SetPluginUser(TCustomPluginUser* Panel);
    virtual void SetPluginChat(TCustomPluginChat* Panel);
    virtual void SetPluginClient(TCustomPluginClient* Panel);
    virtual void SetPluginScore(TCustomPluginScore* Panel);
    virtual void SetPluginAction(TCustomPluginAction* Panel);
    virtual void SetPluginDialog(TCustomPluginDialog* Panel);
    virtual void SetPluginOption(TCustomPluginOption* Panel);
    virtual void SetPluginEvents(TCustomPluginEvents* Panel);
    virtual void SetPluginAdvice(TCustomPluginAdvice* Panel);
    virtual void SetPluginTip(TCustomPluginTip* Panel);
    // The skin the user menu is drawn with when it opens; without one it is the platform's menu.
    TLovelyMenu* LovelyMenu() const { return FLovelyMenu; }
    void SetLovelyMenu(TLovelyMenu* Skin);

    // Calls of the host, through the entry object.
    virtual void SetInterface(IVeylOpenInterfaceReq* Host);
    virtual void StartPlugin(const std::string& Title, const std::string& NickName, std::int64_t Cookie,
                             std::int64_t FormHandle, std::int64_t UserID, std::uint16_t Face);
    virtual void ClosePlugin();
    virtual void DoCommand(TBytes Packet);
    void UpdateUserInfo(std::int64_t UserID, const std::string& NickName, std::uint16_t Face);
    // The owner form asks to close: answers false (the form never closes itself) and closes the table
    // through ClosePlugin, after the player confirmed when leaving would cost him.
    virtual bool CloseQuery();
    // Dispatches the command that DoCommand handed to the form; run by the form.
    void DispatchCommand();

    // Handlers of the commands.
    virtual void DoServerNotice0(std::int32_t Value, std::int64_t UserID);
    virtual void DoServerNotice1(std::int32_t Value, std::int64_t UserID);
    virtual void DoServerData(std::int32_t Value, TBytes Data, std::int64_t UserID);
    virtual void DoGameData(TBytes Data, std::int64_t Sender);
    virtual void DoGameScene(TBytes Data);
    virtual void DoUserReady(std::uint8_t Seat);
    virtual void DoUserFlag(std::uint8_t Value);
    virtual void DoGameStart();
    virtual void DoGameEnd();
    virtual void DoSystemText(const std::string& Text);
    virtual void DoColorText(const std::string& Text);
    virtual void DoBulletinText(TBytes Packet);
    virtual void DoShowTable(TBytes Packet);
    virtual void DoRushTips(TBytes Packet);
    virtual void DoUserState(std::uint8_t State, std::int64_t UserID);
    virtual void DoUserList(std::span<const STRU_PLUGIN_USERINFO> Users);
    virtual void DoUserEnter(const STRU_PLUGIN_USERINFO& User);
    virtual void DoUserLeave(std::int64_t UserID);
    virtual void DoUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                            std::int64_t UserID);
    virtual void DoGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries);
    virtual void ShowEventText(const std::string& Text);
    virtual void ShowChatText(const std::string& Text, std::int64_t Sender);
    virtual void DoPropNotice(TBytes Payload);
    virtual void DoBankResult(TBytes Payload);
    virtual void DoUserValue(std::int32_t Value, std::int64_t UserID);
    virtual void DoUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                               std::int64_t UserID);
    virtual void DoUserStandUp(std::uint8_t Seat, std::int64_t UserID);
    virtual void DoUserChat(const std::string& Text, std::int64_t Sender);
    virtual void DoShout(const std::string& Text);

    // Requests of the table.
    virtual void RequestSeat(std::uint8_t Seat, std::uint8_t Seated);
    virtual void SendReady();
    virtual void SendGameData(TBytes Data, std::int64_t Target);
    virtual void SendServerData(TBytes Data);
    virtual void SendChat(const std::string& Text);
    virtual void SendTableByte(std::uint8_t Value);
    virtual void SendTableBlock(std::span<const std::uint8_t, 61> Data);
    virtual void SendKickRequest(std::int64_t UserID);
    virtual void SendVipRequest();
    virtual void SendSpaceRequest(std::int64_t UserID);
    virtual void SendUserFlag(std::uint8_t Value, std::int64_t UserID);
    // 0 when the broadcast was sent, 1 when it was refused.
    int SendBroadcast(const std::string& Text);
    void SendEnterTable();
    void SendSetupAck();
    void SendLeave();

    // Panels and room services.
    virtual void ShowSystemMessage(bool Flash, const std::string& Text);
    virtual void ShowActionPanel();
    virtual void ShowOptionPanel();
    virtual void OptionAccepted();
    virtual void ShowAdvicePanel();
    virtual void SetChatInput(const std::string& Text, bool Append);
    virtual void PlaySound(const std::string& Name);
    virtual void ShowUserMenu(std::int64_t UserID);
    virtual void LoadOptions();
    virtual void SaveOptions();
    void ShowPrompt(const std::string& Text);

    // Users.
    const STRU_PLUGIN_USERINFO* FindUser(std::int64_t UserID) const;
    const STRU_PLUGIN_USERINFO* FindLeftUser(std::int64_t UserID) const;
    // A copy of the user's record; all zero when he is not in the room.
    STRU_PLUGIN_USERINFO CopyUser(std::int64_t UserID) const;
    // The client's table-player entry of the user, or the id, nickname and seat of a user who left.
    TPluginPlayerEntry FindPlayer(std::int64_t UserID) const;
    std::string UserDisplayName(std::int64_t UserID) const;
    const std::vector<STRU_PLUGIN_USERINFO>& Users() const { return FUsers.Users(); }
    const std::vector<STRU_PLUGIN_USERINFO>& LeftUsers() const { return FUsers.LeftUsers(); }
    // The user panel's flag; without a user panel, the last flag the table set (hidden until it sets one).
    bool IsUserInfoHidden() const;
    void SetUserInfoHidden(std::uint8_t Value);
    void SetChatDisabled(std::uint8_t Value);
    std::string BeanName() const;
    std::string CoinName() const;
    std::string ScoreName() const;
    std::string LevelName(std::int64_t Beans, std::int64_t Score) const {
        return FLevels.LevelName(Beans, Score);
    }

    // State.
    std::int32_t InterfaceVersion() const { return 1; }
    IVeylOpenInterfaceReq* Host() const { return FHost; }
    std::int64_t Cookie() const { return FCookie; }
    std::int64_t OwnUserID() const { return FOwnUserID; }
    const std::string& OwnNickName() const { return FOwnNickName; }
    std::uint8_t OwnSeat() const { return FOwnSeat; }
    std::uint8_t OwnSeated() const { return FOwnSeated; }
    bool GameRunning() const { return FGameRunning; }
    bool Closed() const { return FClosed; }
    bool Blocked() const { return FBlocked; }
    bool HaveSound() const { return FHaveSound; }
    // The table form applies the player's sound setting.
    void SetHaveSound(bool Value) { FHaveSound = Value; }
    bool NeedShout() const { return FNeedShout; }
    bool MenuEnabled() const { return FMenuEnabled; }
    void SetMenuEnabled(bool Value) { FMenuEnabled = Value; }
    bool CloseQuerying() const;
    bool SetupAcknowledged() const { return FSetupAcknowledged; }
    void SetSetupAcknowledged(bool Value) { FSetupAcknowledged = Value; }
    const std::string& MarkerText() const { return FMarkerText; }
    const std::string& LastBroadcastText() const { return FChatRules.LastBroadcastText(); }
    IFaceImageList* FaceImages() const { return FFaceImages; }
    const GUID& ClassID() const { return FClassID; }
    const std::string& HostFolder() const { return FHostFolder; }
    const std::string& FaceBigFolder() const { return FFaceBigFolder; }
    const std::string& PluginFolder() const { return FPluginFolder; }
    // Where the option file and snapshots go: the plug-in folder, or the player's own where he may not
    // write there.
    const std::string& SettingsFolder() const { return FSettingsFolder; }
    const std::string& ImageFolder() const { return FImageFolder; }
    const std::string& SoundFolder() const { return FSoundFolder; }
    TIniFile* OptionFile() const { return FOptionFile.get(); }
    QWidget* OwnerForm() const { return FOwnerForm; }
    TPluginUserMenu* UserMenu() const { return FUserMenu.get(); }
    std::int64_t MenuUserID() const { return FMenuUserID; }
    // The user whose chat lines are blocked in the slot of UserID, or 0.
    std::int64_t BlockedSender(std::int64_t UserID) const { return FBlockTable[BlockSlot(UserID)]; }

    // Events.
    TNotifyEvent OnInitialize, OnFinialize, OnSetInterface, OnUserInfoUpdated;
    TChatTextEvent OnChatText;
    TCommandEvent OnPrepCommand;

    // The clock of the broadcast interval, in milliseconds (32-bit, wrapping); the system tick count
    // unless another is given.
    using TTickSource = TPluginChatRules::TTickSource;
    void SetTickSource(TTickSource Source) { FChatRules.SetTickSource(std::move(Source)); }
    // The folder the table's own files (options, sounds, pictures) are taken from at start; the module
    // file's folder unless another is given.
    void SetModuleFolder(std::string Folder) { FModuleFolder = std::move(Folder); }

private:
    friend class TPluginTableSession;

    template <typename TPanel> void Link(QPointer<TPanel>& Field, TPanel* Panel);
    // Runs a step of start-up or shut-down on the linked panels, in their fixed order.
    void ForEachPanel(void (TPluginPanel::*Step)());

    void SendFrame(std::int64_t Target, TBytes Frame);
    void SendTableFrame(std::uint8_t Sub, TBytes Payload, std::int64_t Target);
    // Adds a user to the room: a seated newcomer takes his seat from whoever held it. The own seat follows
    // the own user's record before his sit-down is reported (a user list) or after it (a user entering).
    void TakeUser(const STRU_PLUGIN_USERINFO& User, bool OwnSeatFirst);
    // The chat action of a typed text with the option file's templates and the room's names.
    bool RenderChatAction(std::string& Text) const;
    void UserMenuClick(int Item);
    void ToggleBlock();
    static std::size_t BlockSlot(std::int64_t UserID);

    QPointer<TCustomPluginUser> FPluginUser;
    QPointer<TCustomPluginChat> FPluginChat;
    QPointer<TCustomPluginClient> FPluginClient;
    QPointer<TCustomPluginScore> FPluginScore;
    QPointer<TCustomPluginAction> FPluginAction;
    QPointer<TCustomPluginDialog> FPluginDialog;
    QPointer<TCustomPluginOption> FPluginOption;
    QPointer<TCustomPluginEvents> FPluginEvents;
    QPointer<TCustomPluginAdvice> FPluginAdvice;
    QPointer<TCustomPluginTip> FPluginTip;
    QPointer<TLovelyMenu> FLovelyMenu;
    QPointer<QWidget> FOwnerForm;
    std::unique_ptr<TPluginUserMenu> FUserMenu;
    std::int64_t FMenuUserID = 0;
    std::unique_ptr<TMarkerWindow> FMarkerWindow;
    std::array<std::int64_t, 200> FBlockTable{};
    IFaceImageList* FFaceImages = nullptr;
    std::uint8_t FOwnSeat = 0;
    std::uint8_t FOwnSeated = 0;
    std::int64_t FOwnUserID = 0;
    std::string FOwnNickName;
    IVeylOpenInterfaceReq* FHost = nullptr;
    std::string FHostFolder, FFaceBigFolder, FPluginFolder, FSettingsFolder, FImageFolder, FSoundFolder;
    std::array<std::uint8_t, 8> FHostValue{};
    std::int64_t FCookie = 0;
    std::string FIconName;
    GUID FClassID{};
    bool FClosed = false;
    bool FGameRunning = false;
    bool FHaveSound = true;
    bool FNeedShout = true;
    bool FMenuEnabled = true;
    std::uint8_t FUserInfoHidden = 1;
    std::string FMarkerText;
    std::unique_ptr<TIniFile> FOptionFile;
    bool FBlocked = false;
    TPluginChatRules FChatRules;
    TPluginConfirmations FConfirmations;
    bool FSetupAcknowledged = false;
    TPluginUserList FUsers;
    TPluginLevels FLevels;
    std::int64_t FFormHandle = 0;
    TBytes FCommand;
    std::string FModuleFolder;
};
