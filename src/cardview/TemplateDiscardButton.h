// The local player's play buttons: play, pass and hint while he follows another seat's trick, and the single
// play button when the trick is his own to lead. A click runs the hand model's card action; the hand model
// and the card rules decide what is played. The object owns the buttons; their parent is the game client it
// is attached to. Should the game client go first, it takes the buttons with it: use the object no more.
#pragma once

#include "controls/PluginPictureButton.h"
#include "controls/PluginPictureButtonSkin.h"
#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigST.h"

#include <QPointer>

#include <array>
#include <cstdint>

class TTemplateGameClient;
class TTemplateUserCard;

class TTemplateDiscardButton {
public:
    enum TButton { Follow, Pass, Hint, Lead, ButtonCount };
    // The hand model's card action a click runs.
    enum class TAction { None, FollowPlay, Pass, Hint, LeadPlay };

    // The four buttons hidden and unparented; local seat 0.
    TTemplateDiscardButton();
    ~TTemplateDiscardButton();
    // The buttons' clicks call back into the object: it stays where it was made.
    TTemplateDiscardButton(const TTemplateDiscardButton&) = delete;
    TTemplateDiscardButton& operator=(const TTemplateDiscardButton&) = delete;

    // The buttons become children of Client and their clicks run UserCard's actions. Ignored unless both are
    // given; UserCard must outlive the object.
    void Attach(TTemplateGameClient* Client, TTemplateUserCard* UserCard);
    // Dresses the buttons: "ButtonDiscard", "ButtonPass" and "ButtonHint" at "BtnDiscard", "BtnPass" and
    // "BtnHint"; the lead button is "ButtonDiscard" at "BtnOnlyDiscard".
    void Configure(const TTemplateImageResMgr& Images, const TConfigDiscardButton& Layout);
    // A seat outside 0 ... 2 is ignored.
    void SetLocalSeat(std::int32_t Seat);
    std::int32_t LocalSeat() const { return FLocalSeat; }

    // Shows exactly the buttons whose click would run an action now.
    void Refresh();
    // What a click on the button runs now: while playing on the local turn, play, pass and hint when another
    // seat leads the trick, the lead button when the local seat does; nothing otherwise or unattached.
    TAction ActionOf(TButton Which) const;
    // The right mouse button's play: clicks the play button when shown, else the lead button when shown.
    // Returns the action it ran.
    TAction DefaultAction();

    TPluginPictureButton& Button(TButton Which) { return *FButtons.at(Which); }

private:
    // Runs the button's action; the action run.
    TAction Click(TButton Which);

    TTemplateGameClient* FClient = nullptr;
    TTemplateUserCard* FUserCard = nullptr;
    std::int32_t FLocalSeat = 0;
    std::array<TPluginPictureButtonSkin, ButtonCount> FSkins;
    std::array<QPointer<TPluginPictureButton>, ButtonCount> FButtons;
};
