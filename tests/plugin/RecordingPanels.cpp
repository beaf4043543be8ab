/*
 * Recording test doubles for the plugin panels. Each one overrides the hooks it is given and
 * appends a line to a shared TCallLog under a prefix such as "client", "chat" or "dialog". A few
 * hooks also call the base class, so the tests see both the record and the real effect. Hex and
 * the ArgText overloads render bytes and record spans as text for those lines. The dialog keeps a
 * snapshot of each question, then answers it or lets it run out from inside its own modal run.
 */
#include "plugin/RecordingPanels.h"

#include <QTimer>

// Two lowercase hex digits per byte, high nibble first: {0x1A, 0x05} gives "1a05", and no bytes
// give "".
std::string Hex(TBytes Bytes) {
    static const char Digits[] = "0123456789abcdef";
    std::string Text;
    for (const std::uint8_t Byte : Bytes) {
        Text += Digits[Byte >> 4];
        Text += Digits[Byte & 15];
    }
    return Text;
}

namespace {

// Joins UserIDs with commas and no trailing comma, for example "30001,30003"; an empty span gives
// "".
template <typename T> std::string Ids(std::span<const T> Records) {
    std::string Text;
    for (const T& Record : Records)
        Text += (Text.empty() ? "" : ",") + std::to_string(Record.UserID);
    return Text;
}

} // namespace

// The two overloads let Record print user and result spans as ID lists.
std::string ArgText(std::span<const STRU_PLUGIN_USERINFO> Users) {
    return Ids(Users);
}
std::string ArgText(std::span<const TPluginResultEntry> Entries) {
    return Ids(Entries);
}

// ---- Client

TRecordingClient::TRecordingClient(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "client", Parent) {}

// Without a set warning the base decides. Otherwise the set text is handed back, and the quit
// tests expect it as the question once enough games are played.
bool TRecordingClient::GetLeaveWarning(std::string& Text) {
    if (!LeaveWarning) return TCustomPluginClient::GetLeaveWarning(Text);
    Text = *LeaveWarning;
    return false;
}

void TRecordingClient::OnServerNotice0(std::int32_t Value, std::int64_t UserID) {
    Record("OnServerNotice0", Value, UserID);
}
void TRecordingClient::OnServerNotice1(std::int32_t Value, std::int64_t UserID) {
    Record("OnServerNotice1", Value, UserID);
}
void TRecordingClient::OnServerData(std::int32_t Value, TBytes Data, std::int64_t UserID) {
    Record("OnServerData", Value, Data, UserID);
}
// Recorded, then passed to the base so its handling still takes place.
void TRecordingClient::OnGameData(TBytes Data, std::int64_t Sender) {
    Record("OnGameData", Data, Sender);
    TCustomPluginClient::OnGameData(Data, Sender);
}
void TRecordingClient::OnUserReady(std::uint8_t Seat) {
    Record("OnUserReady", Seat);
}
void TRecordingClient::OnOwnFlag(std::uint8_t Value) {
    Record("OnOwnFlag", Value);
}
void TRecordingClient::OnGameStart() {
    Record("OnGameStart");
}
void TRecordingClient::OnGameEnd() {
    Record("OnGameEnd");
}
// Sender before text, giving lines such as "client.OnChatText 30001 你好".
void TRecordingClient::OnChatText(const std::string& Text, std::int64_t Sender) {
    Record("OnChatText", Sender, Text);
}
void TRecordingClient::OnPropNotice0(TBytes Data) {
    Record("OnPropNotice0", Data);
}
void TRecordingClient::OnPropNotice1(TBytes Data) {
    Record("OnPropNotice1", Data);
}
void TRecordingClient::OnBankResult(TBytes Data, const std::string& Text) {
    Record("OnBankResult", Data, Text);
}
void TRecordingClient::OnSystemText(const std::string& Text) {
    Record("OnSystemText", Text);
}
void TRecordingClient::OnBulletinText(const std::string& Text) {
    Record("OnBulletinText", Text);
}
void TRecordingClient::OnShowTable(std::uint8_t Flag) {
    Record("OnShowTable", Flag);
}
void TRecordingClient::OnRushTips(TBytes Packet) {
    Record("OnRushTips", Packet);
}
void TRecordingClient::OnUserState(std::uint8_t State, std::int64_t UserID) {
    Record("OnUserState", State, UserID);
}
void TRecordingClient::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    Record("OnUserList", Users);
}
// Only the ID goes into the log, taken through Value().
void TRecordingClient::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    Record("OnUserEnter", Value(User.UserID));
}
void TRecordingClient::OnUserLeave(std::int64_t UserID) {
    Record("OnUserLeave", UserID);
}
void TRecordingClient::OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                                  std::int64_t UserID) {
    Record("OnUserSeat", Seat, Seated, Changed, UserID);
}
void TRecordingClient::OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {
    Record("OnGameResult", Kind, Entries);
}
void TRecordingClient::OnUserValue(std::int32_t Value, std::int64_t UserID) {
    Record("OnUserValue", Value, UserID);
}
void TRecordingClient::OnGameScene(TBytes Data) {
    Record("OnGameScene", Data);
}
void TRecordingClient::OnUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                                     std::int64_t UserID) {
    Record("OnUserSitDown", NickName, Face, Seat, UserID);
}
void TRecordingClient::OnUserStandUp(std::uint8_t Seat, std::int64_t UserID) {
    Record("OnUserStandUp", Seat, UserID);
}
void TRecordingClient::OnOptionAccepted() {
    Record("OnOptionAccepted");
}

// ---- User list

TRecordingUser::TRecordingUser(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "user", Parent) {}

void TRecordingUser::OnUserState(std::uint8_t State, std::int64_t UserID) {
    Record("OnUserState", State, UserID);
}
void TRecordingUser::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    Record("OnUserList", Users);
}
// Unlike most hooks here, this one and OnUserSeat also call the base.
void TRecordingUser::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    Record("OnUserEnter", Value(User.UserID));
    TCustomPluginUser::OnUserEnter(User);
}
void TRecordingUser::OnUserLeave(std::int64_t UserID) {
    Record("OnUserLeave", UserID);
}
void TRecordingUser::OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                                std::int64_t UserID) {
    Record("OnUserSeat", Seat, Seated, Changed, UserID);
    TCustomPluginUser::OnUserSeat(Seat, Seated, Changed, UserID);
}
void TRecordingUser::OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {
    Record("OnGameResult", Kind, Entries);
}
void TRecordingUser::OnUserValue(std::int32_t Value, std::int64_t UserID) {
    Record("OnUserValue", Value, UserID);
}
void TRecordingUser::Refresh() {
    Record("Refresh");
}

// ---- Chat

TRecordingChat::TRecordingChat(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "chat", Parent) {}

// Sender before text, matching the client's chat line.
void TRecordingChat::AddLine(const std::string& Text, std::int64_t Sender) {
    Record("AddLine", Sender, Text);
}
void TRecordingChat::SetInput(const std::string& Text, bool Append) {
    Record("SetInput", Text, Append);
}

// ---- Dialog

TRecordingDialog::TRecordingDialog(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "dialog", Parent) {}

// Snapshots mode, title, message, captions and life count before the dialog runs. The zero-delay
// timer fires only once the event loop turns, which the quit tests observe as happening while the
// dialog is on screen. It first runs WhileShown and then sets Answer, unless the dialog is silent.
int TRecordingDialog::ShowModal() {
    Shown.push_back(
        {Mode(), windowTitle().toStdString(), Message(), Button1Caption(), Button2Caption(), LifeCount()});
    Record("ShowModal", windowTitle().toStdString(), Message());
    // A silent dialog sets no result; a life count of 1 lets it run out instead.
    if (Silent) SetLifeCount(1);
    QTimer::singleShot(0, this, [this] {
        if (WhileShown) WhileShown();
        if (!Silent) SetModalResult(Answer);
    });
    return TCustomPluginDialog::ShowModal();
}

// ---- Other panels

TRecordingAction::TRecordingAction(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "action", Parent) {}
// These ShowPanel overrides only record and do not call the base.
void TRecordingAction::ShowPanel() {
    Record("ShowPanel");
}

TRecordingOption::TRecordingOption(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "option", Parent) {}
void TRecordingOption::ShowPanel() {
    Record("ShowPanel");
}

TRecordingScore::TRecordingScore(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "score", Parent) {}
void TRecordingScore::OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {
    Record("OnGameResult", Kind, Entries);
}

TRecordingEvents::TRecordingEvents(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "events", Parent) {}
void TRecordingEvents::ShowPanel() {
    Record("ShowPanel");
}

TRecordingAdvice::TRecordingAdvice(TCallLog& Log, QWidget* Parent) : TRecordingPanel(Log, "advice", Parent) {}
void TRecordingAdvice::ShowPanel() {
    Record("ShowPanel");
}
