// Every control of the table view on the game client, made hidden in drawing order (later controls lie on
// top of earlier ones), given its pictures and places from the skin and laid out for the local seat. What
// the controls show, and when, is the table view's business; this object knows only where they go.
//
// The object owns the controls: they are the game client's children, and whichever goes first takes them
// with it; once the game client is gone the object does nothing. Pictures are kept as copies, which share
// the image manager's pixels, so no control ever draws from a picture freed elsewhere.
#pragma once

#include "cardview/TemplateDeclareInfo.h"
#include "cardview/TemplateDiscardButton.h"
#include "cardview/TemplateGameScoreInfo.h"
#include "cardview/TemplateUserCard.h"
#include "controls/PluginPictureButtonSkin.h"
#include "resources/BitmapImageList.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"
#include "table/TablePlayKind.h"
#include "table/TemplateGameUserInfo.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QWidget;
class TPluginPictureButton;
class TPluginHistoryScore;
class TPluginShowBlt;
class TPopPluginHistory;
class TTopListDialog;
class TPluginThreadTimerMgr;
class TTablePanelFilter;
class TTemplateAnimationButton;
class TTemplateChatBox;
class TTemplateGameClient;
class TTemplateImageResMgr;
class TTemplateLabelPicNumber;
class TTemplatePngAnimation;
class TTemplateRushTips;
class TTemplateSinglePngImage;
class TTemplateSoundPlayer;
class TTemplateTaskBox;
class TTemplateTimerNumber;

class TTemplateTableControls {
public:
    enum TButton {
        CLogo,
        CTrust,
        CUnTrust,
        CSort,
        CLastTurn,
        CTopList,
        CRob,
        CNoRob,
        CShowCards,
        CNoShowCards,
        CButtonCount
    };
    // The per-seat signs.
    enum TSign { CReadySign, CRobSign, CNoRobSign, CShowCardsSign, CSignCount };
    // The per-seat animations: warnings and identities loop, plays run once.
    enum TAnimation { CWarning, CPlay, CIdentity, CAnimationCount };
    enum TNumberLabel { CBaseScore, CMultiple, CNumberLabelCount };
    // What a seat's play animation shows: a play's kind, or that nothing beats the trick.
    enum TPlayPicture {
        CNoPlay,
        CRocket,
        CBomb,
        CAirplane,
        CStraight,
        CPairStraight,
        CNoBiggerCard,
        CPlayPictureCount
    };
    // Bubbles 0 ... 2 belong to the view positions, the last one shows the hints to the local player.
    static constexpr int CHintBubble = 3;
    static constexpr int CBubbleCount = 4;

    // Creates every control hidden on the client; the animated ones take their timers from Timers, which
    // must outlive this object.
    TTemplateTableControls(TTemplateGameClient& Client, TPluginThreadTimerMgr& Timers);
    ~TTemplateTableControls();
    TTemplateTableControls(const TTemplateTableControls&) = delete;
    TTemplateTableControls& operator=(const TTemplateTableControls&) = delete;

    // Every control takes its pictures and the places that do not depend on the local seat; the hand model
    // plays its deal sound on Sounds (not owned). Controls already laid out for a local seat are laid out
    // again with the new skin.
    void Configure(const TTemplateImageResMgr& Images, const TTemplatePicConfig& Layout,
                   TTemplateSoundPlayer& Sounds, const std::string& FaceFolder);
    // The table cloth under every control (copied; null removes it).
    void SetBackground(const QImage* Cloth);
    // Places every per-seat control by its view position and passes the seat to the card controls, the
    // seat boxes and the result panel. A seat outside 0 ... 2 is ignored.
    void SetLocalSeat(std::int32_t Seat);

    // False once the game client has gone with the controls.
    bool Alive() const { return FClient != nullptr; }
    // -1 until laid out for a local seat.
    std::int32_t LocalSeat() const { return FLocalSeat; }
    // The view position of a seat 0 ... 2 once the local seat is known.
    int ViewOf(std::int32_t Seat) const;
    const TTemplatePicConfig& Layout() const { return FLayout; }

    // The looping warning of a seat at its place.
    void RunWarning(std::int32_t Seat);
    // The looping landlord or farmer sign of a seat at its place; a sign of the other kind is replaced.
    void RunIdentity(std::int32_t Seat, bool Landlord);
    // The seat's play animation of the kind, started afresh at its fixed place or around Centre, the middle
    // of the cards just played; nothing for a plain play or without a centre where one is needed.
    void RunPlay(std::int32_t Seat, TTablePlayKind Kind, std::optional<QPoint> Centre);
    // The seat's play animation telling the local player that nothing in his hand beats the trick.
    void RunNoBiggerCard(std::int32_t Seat);
    // What the seat's play animation shows while it runs.
    TPlayPicture PlayShown(std::int32_t Seat) const;

    TTablePanelFilter& Panel() const { return *FPanel; }
    TTemplateGameUserInfo& UserInfo() { return FUserInfo; }
    TTemplateUserCard& Hand() { return FHand; }
    TTemplateDeclareInfo& Bids() { return FBids; }
    TTemplateDiscardButton& PlayButtons() { return FPlayButtons; }
    TTemplateGameScoreInfo& ScoreInfo() { return FScoreInfo; }
    TPluginPictureButton& Button(TButton Which) const { return *FButtons.at(Which); }
    TTemplateLabelPicNumber& NumberLabel(TNumberLabel Which) const { return *FNumberLabels.at(Which); }
    TTemplateAnimationButton& ReadyButton() const { return *FReadyButton; }
    TTemplateSinglePngImage& Sign(TSign Which, std::int32_t Seat) const { return *FSigns.at(Which).at(Seat); }
    TTemplateTimerNumber& Countdown() const { return *FCountdown; }
    TTemplateChatBox& Bubble(int Index) const { return *FBubbles.at(Index); }
    TTemplatePngAnimation& Animation(TAnimation Which, std::int32_t Seat) const {
        return *FAnimations.at(Which).at(Seat);
    }
    TTemplateTaskBox& TaskBox() const { return *FTaskBox; }
    TTemplateSinglePngImage& FinishedTask() const { return *FFinishedTask; }
    TTemplateRushTips& RushTips() const { return *FRushTips; }
    TPluginShowBlt& Bulletin() const { return *FBulletin; }
    TPluginHistoryScore& History() const { return *FHistory; }
    TPopPluginHistory& PopHistory() const { return *FPopHistory; }
    TTopListDialog& TopList() const { return *FTopList; }

private:
    using TSeatSigns = std::array<TTemplateSinglePngImage*, 3>;
    using TSeatAnimations = std::array<TTemplatePngAnimation*, 3>;

    // A control made hidden on the client, on top of those made before it.
    template <typename TControl> TControl* Own();
    TPluginPictureButton* OwnButton(TButton Which);
    TSeatSigns OwnSigns();
    TSeatAnimations OwnAnimations(bool Loop);
    void PlaceSigns();
    // Stops the seat's play animation and runs the picture from Anchor.
    void RestartPlay(std::int32_t Seat, TPlayPicture Picture, QPoint Anchor);

    QPointer<TTemplateGameClient> FClient;
    TPluginThreadTimerMgr& FTimers;
    TTemplatePicConfig FLayout;
    std::int32_t FLocalSeat = -1;

    // The pictures the controls show, kept here.
    std::array<TPluginPictureButtonSkin, CButtonCount> FButtonSkins;
    TPluginPictureButtonSkin FReadySkin;
    std::array<TPngObject, CSignCount> FSignPictures;
    TBitmapImageList FEmoticons;
    std::array<TPngObject, CBubbleCount> FBubblePictures;
    TPngAnimationPic FWarningPicture, FLandlordPicture, FFarmerPicture;
    std::array<TPngAnimationPic, CPlayPictureCount> FPlayPictures;
    TPngObject FTaskBoxPicture, FFinishedTaskPicture;
    // What each seat's identity and play animations run, as they were started.
    std::array<const TPngAnimationPic*, 3> FIdentityShown{};
    std::array<TPlayPicture, 3> FPlayShown{};

    // The controls, in drawing order; the plain objects own theirs.
    std::unique_ptr<TTablePanelFilter> FPanel;
    std::array<TPluginPictureButton*, CButtonCount> FButtons{};
    TTemplateGameUserInfo FUserInfo;
    TTemplateUserCard FHand;
    TTemplateDeclareInfo FBids;
    TTemplateDiscardButton FPlayButtons;
    std::array<TTemplateLabelPicNumber*, CNumberLabelCount> FNumberLabels{};
    TTemplateAnimationButton* FReadyButton = nullptr;
    std::array<TSeatSigns, CSignCount> FSigns{};
    TTemplateTimerNumber* FCountdown = nullptr;
    std::array<TTemplateChatBox*, CBubbleCount> FBubbles{};
    std::array<TSeatAnimations, CAnimationCount> FAnimations{};
    TTemplateGameScoreInfo FScoreInfo;
    TTemplateTaskBox* FTaskBox = nullptr;
    TTemplateSinglePngImage* FFinishedTask = nullptr;
    TTemplateRushTips* FRushTips = nullptr;
    TPluginShowBlt* FBulletin = nullptr;
    TPluginHistoryScore* FHistory = nullptr;
    std::unique_ptr<TPopPluginHistory> FPopHistory;
    TTopListDialog* FTopList = nullptr;

    // Every control made here; deleted with this object unless the game client deleted it first.
    std::vector<QPointer<QWidget>> FOwned;
};
