// The user list panel's contract with the share hub.
#pragma once

#include "controls/LovelyPanel.h"
#include "frames/PluginResultEntry.h"
#include "frames/PluginUserInfo.h"
#include "plugin/PluginPanel.h"

#include <string>

class TCustomPluginUser : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    explicit TCustomPluginUser(QWidget* Parent = nullptr);

    std::uint8_t WatcherFlag() const { return FWatcherFlag; }
    std::uint8_t HideUserInfo() const { return FHideUserInfo; }

    virtual void SetWatcherFlag(std::uint8_t Value) { FWatcherFlag = Value; }
    virtual void SetHideUserInfo(std::uint8_t Value) { FHideUserInfo = Value; }
    virtual std::int64_t GetSelectedUserID() { return 0; }
    virtual void SelectUser(std::int64_t UserID) {}
    virtual void OnUserState(std::uint8_t State, std::int64_t UserID) {}
    virtual void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {}
    // A user who comes to the own seat while the own user sits gets the watcher flag, when it is set.
    virtual void OnUserEnter(const STRU_PLUGIN_USERINFO& User);
    virtual void OnUserLeave(std::int64_t UserID) {}
    // Same watcher rule for a changed seat.
    virtual void OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                            std::int64_t UserID);
    virtual void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {}
    virtual void OnUserValue(std::int32_t Value, std::int64_t UserID) {}
    virtual void SendUserFlag(std::uint8_t Value, std::int64_t UserID);
    virtual void SetChatInput(const std::string& Text, bool Append);
    virtual void Refresh() {}
    virtual void PlaySound(const std::string& Name);
    virtual void ShowUserMenu(std::int64_t UserID);

    std::string LevelName(std::int64_t Beans, std::int64_t Score) const;

private:
    void FlagWatcher(std::uint8_t Seat, std::int64_t UserID);

    std::uint8_t FWatcherFlag = 0;
    std::uint8_t FHideUserInfo = 0;
};
