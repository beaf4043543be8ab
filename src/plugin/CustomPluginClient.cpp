/*
 * Holds the game client's side of the table. It handles two game-data messages itself, a system
 * text shown as a prompt and a table setup record, and forwards every request of the game to the
 * share hub. The setup values, table setup and player list it decodes are kept here, and the hub's
 * rules for names, minimum games and result lines read them back through the services below. Every
 * forward and service checks for a linked hub first, so calls before linking do nothing or return
 * zero.
 */
#include "plugin/CustomPluginClient.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "plugin/CustomPluginChat.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/CustomPluginUser.h"
#include "plugin/PluginComServer.h"
#include "plugin/PluginText.h"

#include <algorithm>

// The palette change alone does not paint the widget; auto-fill makes the black window colour
// cover it.
TCustomPluginClient::TCustomPluginClient(QWidget* Parent) : QWidget(Parent) {
    QPalette Black = palette();
    Black.setColor(QPalette::Window, Qt::black);
    setPalette(Black);
    setAutoFillBackground(true);
}

// Empty text with true means the player may leave without a warning question.
bool TCustomPluginClient::GetLeaveWarning(std::string& Text) {
    Text.clear();
    return true;
}

void TCustomPluginClient::OnGameData(TBytes Data, std::int64_t Sender) {
    // Empty data has no message type byte to read.
    if (Data.empty()) return;
    if (Data[0] == TPluginFrame::SystemTextMessage) {
        // The text follows the type byte; it is taken up to the first NUL and then cut by
        // GbkPrefix to MaxSystemText before it becomes a prompt.
        const std::string_view Text(reinterpret_cast<const char*>(Data.data()) + 1, Data.size() - 1);
        ShowPrompt(GbkPrefix(UpToNul(Text), TPluginFrame::MaxSystemText));
    } else if (Data[0] == TPluginFrame::TableSetupMessage) {
        ReadTableSetup(Data);
    }
}

void TCustomPluginClient::ReadTableSetup(TBytes Data) {
    // [255][not read][setup values][setup block][player count][players]; a record too short for the setup
    // block is ignored, a player list is taken as far as whole entries are present.
    TByteReader Reader(Data.data(), Data.size());
    // The two leading bytes and both fixed records must be present, or nothing changes, the player
    // list included.
    if (Reader.Remaining() < 2 + sizeof(TPluginSetupValues) + sizeof(TPluginTableSetup)) return;
    Reader.Skip(2);
    FSetupValues = Reader.Read<TPluginSetupValues>();
    FTableSetup = Reader.Read<TPluginTableSetup>();

    // The hub gets the setup flags at once: hidden user info, disabled chat, and in match mode a
    // disabled menu and chat panel.
    if (TCustomPluginShare* Hub = Share()) {
        Hub->SetUserInfoHidden(FTableSetup.HideUserInfo);
        Hub->SetChatDisabled(FTableSetup.ChatDisabled);
        if (FTableSetup.MatchMode != 0) {
            Hub->SetMenuEnabled(false);
            if (TCustomPluginChat* Chat = Hub->PluginChat()) Chat->SetChatDisabled(1);
        }
        // The acknowledgement goes out only while the hub's flag is unset, so a repeated setup
        // record sends it once.
        if (!Hub->SetupAcknowledged()) {
            Hub->SendSetupAck();
            Hub->SetSetupAcknowledged(true);
        }
        if (TCustomPluginUser* User = Hub->PluginUser()) User->Refresh();
    }

    // Without a count the previous player list stays as it was; the same holds for a negative
    // count or one above MaxPlayers.
    if (Reader.Remaining() < sizeof(std::int32_t)) return;
    const auto Count = Reader.Read<std::int32_t>();
    if (Count < 0 || Count > static_cast<std::int32_t>(TPluginTableSetupMessage::MaxPlayers)) return;
    // Only whole entries count: with Count 4 and room for two and a half entries, Present is 2 and
    // the list shrinks to 2.
    const std::size_t Present = std::min<std::size_t>(Count, Reader.Remaining() / sizeof(TPluginPlayerEntry));
    FPlayers.resize(Present);
    if (Present > 0) Reader.ReadBytes(FPlayers.data(), Present * sizeof(TPluginPlayerEntry));
}

void TCustomPluginClient::Initialize() {
    FSetupValues = {1, 0, 1, 0, 0};
    if (Share())
        Share()->DoColorText("7@当前客户端版本为:" + TPluginComServer::VersionInformation().FileVersion);
}

void TCustomPluginClient::SendEnterTable() {
    if (Share()) Share()->SendEnterTable();
}
void TCustomPluginClient::RequestSeat(std::uint8_t Seat, std::uint8_t Seated) {
    if (Share()) Share()->RequestSeat(Seat, Seated);
}
void TCustomPluginClient::SendReady() {
    if (Share()) Share()->SendReady();
}
void TCustomPluginClient::SendGameData(TBytes Data, std::int64_t Target) {
    if (Share()) Share()->SendGameData(Data, Target);
}
void TCustomPluginClient::SendServerData(TBytes Data) {
    if (Share()) Share()->SendServerData(Data);
}
void TCustomPluginClient::SendChat(const std::string& Text) {
    if (Share()) Share()->SendChat(Text);
}
void TCustomPluginClient::SendTableByte(std::uint8_t Value) {
    if (Share()) Share()->SendTableByte(Value);
}
void TCustomPluginClient::SendTableBlock(std::span<const std::uint8_t, 61> Data) {
    if (Share()) Share()->SendTableBlock(Data);
}
void TCustomPluginClient::SendUserFlag(std::uint8_t Value, std::int64_t UserID) {
    if (Share()) Share()->SendUserFlag(Value, UserID);
}
void TCustomPluginClient::ShowActionPanel() {
    if (Share()) Share()->ShowActionPanel();
}
void TCustomPluginClient::ShowOptionPanel() {
    if (Share()) Share()->ShowOptionPanel();
}
void TCustomPluginClient::SetChatInput(const std::string& Text, bool Append) {
    if (Share()) Share()->SetChatInput(Text, Append);
}
void TCustomPluginClient::ShowSystemMessage(bool Flash, const std::string& Text) {
    if (Share()) Share()->ShowSystemMessage(Flash, Text);
}
void TCustomPluginClient::PlaySound(const std::string& Name) {
    if (Share()) Share()->PlaySound(Name);
}
void TCustomPluginClient::ShowUserMenu(std::int64_t UserID) {
    if (Share()) Share()->ShowUserMenu(UserID);
}
void TCustomPluginClient::ShowPrompt(const std::string& Text) {
    if (Share()) Share()->ShowPrompt(Text);
}

// Without a hub the game counts as not running, and the own id and seat read as zero.
bool TCustomPluginClient::IsGameRunning() const {
    return Share() && Share()->GameRunning();
}
std::int64_t TCustomPluginClient::OwnUserID() const {
    return Share() ? Share()->OwnUserID() : 0;
}
std::uint8_t TCustomPluginClient::OwnSeat() const {
    return Share() ? Share()->OwnSeat() : 0;
}

const TPluginPlayerEntry* TCustomPluginClient::FindPlayerPointer(std::int64_t UserID) const {
    // Ids of zero or below never match; among matching entries the first one wins.
    if (UserID <= 0) return nullptr;
    const auto Found = std::find_if(FPlayers.begin(), FPlayers.end(),
                                    [&](const TPluginPlayerEntry& Entry) { return Entry.UserID == UserID; });
    return Found == FPlayers.end() ? nullptr : &*Found;
}

TPluginPlayerEntry TCustomPluginClient::FindPlayerEntry(std::int64_t UserID) const {
    const TPluginPlayerEntry* Found = FindPlayerPointer(UserID);
    return Found ? *Found : TPluginPlayerEntry{};
}

std::string TCustomPluginClient::PlayerNickName(std::int64_t UserID) const {
    const TPluginPlayerEntry* Found = FindPlayerPointer(UserID);
    // The nickname is read as a GBK field of the entry's fixed size.
    return Found ? ReadGbkField(Found->NickName, sizeof Found->NickName) : "";
}

std::int32_t TCustomPluginClient::GamesPlayed(std::int64_t UserID) const {
    const TPluginPlayerEntry* Found = FindPlayerPointer(UserID);
    return Found ? Found->GamesPlayed : 0;
}

// A player counts when NoMinimum is zero, that is, when the minimum-games rule applies to them.
int TCustomPluginClient::CountChecked() const {
    return static_cast<int>(
        std::count_if(FPlayers.begin(), FPlayers.end(),
                      [](const TPluginPlayerEntry& Entry) { return Entry.NoMinimum == 0; }));
}

// True for unknown or exempt players and for those with no games or at least MinGames. A player
// below the minimum is held back only once MinPlayerCount checked players are present. With
// MinGames 10, MinPlayerCount 3 and a player at 4 games, 2 checked players give true and 3 give
// false.
bool TCustomPluginClient::HasPlayedEnough(std::int64_t UserID) const {
    const TPluginPlayerEntry* Found = FindPlayerPointer(UserID);
    if (!Found || Found->NoMinimum != 0) return true;
    if (Found->GamesPlayed <= 0 || Found->GamesPlayed >= MinGames()) return true;
    return CountChecked() < MinPlayerCount();
}

// The names are read by CountedString from the fixed fields of the last table setup record.
std::string TCustomPluginClient::CoinName() const {
    return CountedString(FTableSetup.CoinName, sizeof FTableSetup.CoinName);
}
std::string TCustomPluginClient::BeanName() const {
    return CountedString(FTableSetup.BeanName, sizeof FTableSetup.BeanName);
}
std::string TCustomPluginClient::ScoreName() const {
    return CountedString(FTableSetup.ScoreName, sizeof FTableSetup.ScoreName);
}
