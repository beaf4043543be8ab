/*
 * Sends the user list panel's watcher flag to users who come to the own user's seat. It also
 * forwards sound, chat-input, menu, flag and level-name requests to the share hub. Each forwarder
 * does nothing, or gives an empty name, when the panel has no hub.
 */
#include "plugin/CustomPluginUser.h"

#include "plugin/CustomPluginShare.h"

TCustomPluginUser::TCustomPluginUser(QWidget* Parent) : TLovelyPanel(Parent) {}

// Sends only when all of these hold: a nonzero flag, a hub, the own user seated, and Seat equal to
// the own seat.
void TCustomPluginUser::FlagWatcher(std::uint8_t Seat, std::int64_t UserID) {
    const TCustomPluginShare* Hub = Share();
    if (FWatcherFlag != 0 && Hub && Hub->OwnSeated() != 0 && Seat == Hub->OwnSeat())
        SendUserFlag(FWatcherFlag, UserID);
}

void TCustomPluginUser::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    FlagWatcher(User.Seat, User.UserID);
}

void TCustomPluginUser::OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                                   std::int64_t UserID) {
    // Seated is not looked at; only a changed seat counts.
    if (Changed != 0) FlagWatcher(Seat, UserID);
}

void TCustomPluginUser::SendUserFlag(std::uint8_t Value, std::int64_t UserID) {
    if (Share()) Share()->SendUserFlag(Value, UserID);
}
void TCustomPluginUser::SetChatInput(const std::string& Text, bool Append) {
    if (Share()) Share()->SetChatInput(Text, Append);
}
void TCustomPluginUser::PlaySound(const std::string& Name) {
    if (Share()) Share()->PlaySound(Name);
}
void TCustomPluginUser::ShowUserMenu(std::int64_t UserID) {
    if (Share()) Share()->ShowUserMenu(UserID);
}

std::string TCustomPluginUser::LevelName(std::int64_t Beans, std::int64_t Score) const {
    return Share() ? Share()->LevelName(Beans, Score) : "";
}
