// Panels of the table that write every call the share hub makes on them into one call log, so that a
// test sees what reached which panel, in order. Handlers with a behaviour of their own in the contract
// (the game client's messages, the user panel's watcher rule) run it after recording.
#pragma once

#include "plugin/CustomPluginShare.h"

#include <optional>
#include <string>
#include <vector>

using TCallLog = std::vector<std::string>;

// A field of a packed record as a plain value: no reference ever binds to a misaligned field.
template <typename T> T Value(T Field) {
    return Field;
}

// "0a1bff" for the bytes 0x0a 0x1b 0xff.
std::string Hex(TBytes Bytes);

// The text of a call's argument in the log.
inline std::string ArgText(const std::string& Text) {
    return Text;
}
inline std::string ArgText(const char* Text) {
    return Text;
}
inline std::string ArgText(TBytes Bytes) {
    return Hex(Bytes);
}
inline std::string ArgText(std::int64_t Value) {
    return std::to_string(Value);
}
inline std::string ArgText(std::int32_t Value) {
    return std::to_string(Value);
}
inline std::string ArgText(std::uint16_t Value) {
    return std::to_string(Value);
}
inline std::string ArgText(std::uint8_t Value) {
    return std::to_string(Value);
}
inline std::string ArgText(bool Value) {
    return Value ? "true" : "false";
}
// The user ids of a list or a result block, comma-separated.
std::string ArgText(std::span<const STRU_PLUGIN_USERINFO> Users);
std::string ArgText(std::span<const TPluginResultEntry> Entries);

// A panel of the contract TPanel that records the calls of start-up and shut-down as "Name.Step".
template <typename TPanel> class TRecordingPanel : public TPanel {
public:
    TRecordingPanel(TCallLog& Log, std::string Name, QWidget* Parent)
        : TPanel(Parent), Log(Log), Name(std::move(Name)) {}

    void Initialize() override {
        Record("Initialize");
        TPanel::Initialize();
    }
    void Finalize() override {
        Record("Finalize");
        TPanel::Finalize();
    }
    void LoadOptions() override { Record("LoadOptions"); }
    void SaveOptions() override { Record("SaveOptions"); }

protected:
    // Logs "Name.Call arg arg ...".
    template <typename... TArgs> void Record(const std::string& Call, const TArgs&... Args) {
        std::string Line = Name + "." + Call;
        ((Line += " " + ArgText(Args)), ...);
        Log.push_back(Line);
    }

    TCallLog& Log;
    std::string Name;
};

class TRecordingClient : public TRecordingPanel<TCustomPluginClient> {
public:
    TRecordingClient(TCallLog& Log, QWidget* Parent);

    // What the client answers.
    bool LeaveFreely = false;
    std::optional<std::string> LeaveWarning; // set: asks with this text (GetLeaveWarning answers false)
    bool KickAllowed = true;

    std::string GetBigFacePath() override { return ""; }
    bool CanLeaveFreely() override { return LeaveFreely; }
    bool GetLeaveWarning(std::string& Text) override;
    bool CanKickPlayers() override { return KickAllowed; }

    void OnServerNotice0(std::int32_t Value, std::int64_t UserID) override;
    void OnServerNotice1(std::int32_t Value, std::int64_t UserID) override;
    void OnServerData(std::int32_t Value, TBytes Data, std::int64_t UserID) override;
    void OnGameData(TBytes Data, std::int64_t Sender) override;
    void OnUserReady(std::uint8_t Seat) override;
    void OnOwnFlag(std::uint8_t Value) override;
    void OnGameStart() override;
    void OnGameEnd() override;
    void OnChatText(const std::string& Text, std::int64_t Sender) override;
    void OnPropNotice0(TBytes Data) override;
    void OnPropNotice1(TBytes Data) override;
    void OnBankResult(TBytes Data, const std::string& Text) override;
    void OnSystemText(const std::string& Text) override;
    void OnBulletinText(const std::string& Text) override;
    void OnShowTable(std::uint8_t Flag) override;
    void OnRushTips(TBytes Packet) override;
    void OnUserState(std::uint8_t State, std::int64_t UserID) override;
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;
    void OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                    std::int64_t UserID) override;
    void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) override;
    void OnUserValue(std::int32_t Value, std::int64_t UserID) override;
    void OnGameScene(TBytes Data) override;
    void OnUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                       std::int64_t UserID) override;
    void OnUserStandUp(std::uint8_t Seat, std::int64_t UserID) override;
    void OnOptionAccepted() override;
};

class TRecordingUser : public TRecordingPanel<TCustomPluginUser> {
public:
    TRecordingUser(TCallLog& Log, QWidget* Parent);

    void OnUserState(std::uint8_t State, std::int64_t UserID) override;
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;
    void OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                    std::int64_t UserID) override;
    void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) override;
    void OnUserValue(std::int32_t Value, std::int64_t UserID) override;
    void Refresh() override;
};

class TRecordingChat : public TRecordingPanel<TCustomPluginChat> {
public:
    TRecordingChat(TCallLog& Log, QWidget* Parent);

    void AddLine(const std::string& Text, std::int64_t Sender) override;
    void SetInput(const std::string& Text, bool Append) override;
};

// A dialog the player answers: with Answer as soon as it is on screen, or not at all when Silent (then
// its life count, cut to one second, runs out). Each show is recorded with what it showed; it runs the
// contract's modal show, so the answer comes through the real modal loop.
class TRecordingDialog : public TRecordingPanel<TCustomPluginDialog> {
public:
    TRecordingDialog(TCallLog& Log, QWidget* Parent);

    struct TShown {
        std::uint8_t Mode;
        std::string Title, Message, Button1, Button2;
        int LifeCount;
    };
    std::vector<TShown> Shown;
    int Answer = 1;
    bool Silent = false;
    std::function<void()> WhileShown; // runs on screen, before the answer

    int ShowModal() override;
};

class TRecordingAction : public TRecordingPanel<TCustomPluginAction> {
public:
    TRecordingAction(TCallLog& Log, QWidget* Parent);
    void ShowPanel() override;
};

class TRecordingOption : public TRecordingPanel<TCustomPluginOption> {
public:
    TRecordingOption(TCallLog& Log, QWidget* Parent);
    void ShowPanel() override;
};

class TRecordingScore : public TRecordingPanel<TCustomPluginScore> {
public:
    TRecordingScore(TCallLog& Log, QWidget* Parent);
    void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) override;
};

class TRecordingEvents : public TRecordingPanel<TCustomPluginEvents> {
public:
    TRecordingEvents(TCallLog& Log, QWidget* Parent);
    void ShowPanel() override;
};

class TRecordingAdvice : public TRecordingPanel<TCustomPluginAdvice> {
public:
    TRecordingAdvice(TCallLog& Log, QWidget* Parent);
    void ShowPanel() override;
};
