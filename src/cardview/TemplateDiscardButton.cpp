#include "cardview/TemplateDiscardButton.h"

#include "cardview/TemplateUserCard.h"
#include "controls/PictureButtonLayout.h"
#include "game/TemplateGameClient.h"

namespace {

using TAction = TTemplateDiscardButton::TAction;

// Whose trick the local player is in on his turn.
enum TTurn { NotOwnTurn, Following, Leading };

// The action of each button (play, pass, hint, lead) by turn.
constexpr TAction Actions[3][TTemplateDiscardButton::ButtonCount] = {
    {TAction::None, TAction::None, TAction::None, TAction::None},
    {TAction::FollowPlay, TAction::Pass, TAction::Hint, TAction::None},
    {TAction::None, TAction::None, TAction::None, TAction::LeadPlay},
};

bool IsSeat(std::int32_t Seat) {
    return Seat >= 0 && Seat < 3;
}

// A trick seat outside the table leaves the turn without buttons: neither a pass nor a lead is known to be
// legal then.
TTurn TurnOf(const TTemplateGameStateMgr& State, std::int32_t LocalSeat) {
    if (State.GameState() != TGameState::Discarding || State.CurrentSeat() != LocalSeat) return NotOwnTurn;
    if (State.TrickSeat() == LocalSeat) return Leading;
    return IsSeat(State.TrickSeat()) ? Following : NotOwnTurn;
}

} // namespace

TTemplateDiscardButton::TTemplateDiscardButton() {
    // Named by their skin keys, so that a host or a test finds them on the table.
    const std::array<const char*, ButtonCount> Names = {"BtnDiscard", "BtnPass", "BtnHint", "BtnOnlyDiscard"};
    for (int Which = 0; Which < ButtonCount; ++Which) {
        TPluginPictureButton* Button = FButtons[Which] = new TPluginPictureButton;
        Button->setObjectName(Names[Which]);
        Button->hide();
        // A double click arrives as a second click, so both reach the click handler.
        QObject::connect(Button, &QAbstractButton::clicked, Button,
                         [this, Which] { Click(static_cast<TButton>(Which)); });
    }
}

TTemplateDiscardButton::~TTemplateDiscardButton() {
    for (auto& Button : FButtons)
        delete Button;
}

void TTemplateDiscardButton::Attach(TTemplateGameClient* Client, TTemplateUserCard* UserCard) {
    if (!Client || !UserCard) return;
    FClient = Client;
    FUserCard = UserCard;
    for (auto& Button : FButtons)
        Button->setParent(Client);
}

void TTemplateDiscardButton::Configure(const TTemplateImageResMgr& Images,
                                       const TConfigDiscardButton& Layout) {
    const std::array<const TPngButtonPictures*, ButtonCount> Pictures = {
        &Images.ButtonDiscard, &Images.ButtonPass, &Images.ButtonHint, &Images.ButtonDiscard};
    const std::array<const TConfigPngButton*, ButtonCount> Places = {&Layout.BtnDiscard, &Layout.BtnPass,
                                                                     &Layout.BtnHint, &Layout.BtnOnlyDiscard};
    for (int Which = 0; Which < ButtonCount; ++Which)
        ApplyPictureButtonLayout(*FButtons[Which], FSkins[Which], *Pictures[Which], *Places[Which]);
}

void TTemplateDiscardButton::SetLocalSeat(std::int32_t Seat) {
    if (IsSeat(Seat)) FLocalSeat = Seat;
}

void TTemplateDiscardButton::Refresh() {
    for (int Which = 0; Which < ButtonCount; ++Which)
        FButtons[Which]->setVisible(ActionOf(static_cast<TButton>(Which)) != TAction::None);
}

TTemplateDiscardButton::TAction TTemplateDiscardButton::ActionOf(TButton Which) const {
    if (!FClient || Which < 0 || Which >= ButtonCount) return TAction::None;
    return Actions[TurnOf(FClient->GameStateMgr(), FLocalSeat)][Which];
}

TTemplateDiscardButton::TAction TTemplateDiscardButton::DefaultAction() {
    for (TButton Which : {Follow, Lead})
        if (!FButtons[Which]->isHidden()) return Click(Which);
    return TAction::None;
}

TTemplateDiscardButton::TAction TTemplateDiscardButton::Click(TButton Which) {
    const TAction Action = ActionOf(Which);
    switch (Action) {
    case TAction::FollowPlay:
        FUserCard->FollowPlay();
        break;
    case TAction::Pass:
        FUserCard->Pass();
        break;
    case TAction::Hint:
        FUserCard->Hint();
        break;
    case TAction::LeadPlay:
        FUserCard->LeadPlay();
        break;
    case TAction::None:
        break;
    }
    return Action;
}
