/*
 * Asks the player through the hub's dialog panel and turns the answer into a yes or no for the
 * hub. ConfirmQuit is the one path with state: FQuerying marks that a quit question is on screen.
 * QuitQuestionText decides, from the client's table setup and the hub's state, which question to
 * ask, if any.
 */
#include "plugin/PluginConfirmations.h"

#include "plugin/CustomPluginClient.h"
#include "plugin/CustomPluginDialog.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/RoomMessages.h"

#include <QPointer>

bool TPluginConfirmations::ConfirmQuit() {
    TCustomPluginDialog* Dialog = FShare.PluginDialog();
    TCustomPluginClient* Client = FShare.PluginClient();
    if (!Dialog || !Client) return true;
    if (FQuerying || Dialog->Busy()) return false;
    const std::optional<std::string> Question = QuitQuestionText(*Client);
    if (!Question) return true;
    const QPointer<TCustomPluginShare> Alive(&FShare);
    // Set before the modal Ask, so that a second close request during it answers false instead of
    // asking twice.
    FQuerying = true;
    int Result = 0;
    try {
        Result = Dialog->Ask(TRoomMessages::QuitQuestion(*Question));
    } catch (...) {
        // Cleared after a raised Ask only while the hub lives, so a later quit can ask again.
        if (Alive) FQuerying = false;
        throw;
    }
    // A hub destroyed during Ask leaves the QPointer null; false is returned and FQuerying is not
    // written.
    if (!Alive) return false;
    FQuerying = false;
    return TCustomPluginDialog::Consented(Result);
}

bool TPluginConfirmations::ConfirmLeaveSeat() {
    TCustomPluginDialog* Dialog = FShare.PluginDialog();
    if (!Dialog) return true;
    if (Dialog->Busy()) return false;
    const QPointer<TCustomPluginShare> Alive(&FShare);
    const int Result = Dialog->Ask(TRoomMessages::LeaveSeatQuestion());
    return Alive && TCustomPluginDialog::Consented(Result);
}

void TPluginConfirmations::RefuseSecondCopy() {
    if (TCustomPluginDialog* Dialog = FShare.PluginDialog()) {
        FShare.PlaySound("Public_Error.wav");
        Dialog->Ask(TRoomMessages::SecondCopyQuestion());
    }
}

void TPluginConfirmations::Prompt(const std::string& Text) {
    TCustomPluginDialog* Dialog = FShare.PluginDialog();
    if (!Dialog || Dialog->Busy()) return;
    try {
        Dialog->Ask(TRoomMessages::Prompt(Text));
    } catch (...) {
        // A prompt that cannot be shown is not worth more than the prompt itself.
    }
}

std::optional<std::string> TPluginConfirmations::QuitQuestionText(TCustomPluginClient& Client) const {
    const TPluginTableSetup& Setup = Client.TableSetup();
    // Leaving is free when the own user is not seated, when the client allows it, or when there is
    // no match and neither leave rule is set.
    const bool Free = FShare.OwnSeated() == 0 || Client.CanLeaveFreely() ||
                      (Setup.MatchMode == 0 && Setup.LeaveRule1 == 0 && Setup.LeaveRule2 == 0);
    if (Free) return std::nullopt;
    if (Setup.MatchMode != 0) return TRoomMessages::QuitMatchText();
    if (FShare.GameRunning() && Setup.FreeLeave == 0)
        return TRoomMessages::QuitRunningGameText(FShare.ScoreName(), FShare.BeanName());
    const std::int64_t Own = FShare.OwnUserID();
    if (Client.HasPlayedEnough(Own)) {
        std::string Text = TRoomMessages::QuitPlainText();
        // A true answer from GetLeaveWarning lets the player go without a question.
        if (Client.GetLeaveWarning(Text)) return std::nullopt;
        return Text;
    }
    return TRoomMessages::QuitTooFewGamesText(Client.GamesPlayed(Own), Client.MinGames(), FShare.ScoreName(),
                                              FShare.BeanName());
}
