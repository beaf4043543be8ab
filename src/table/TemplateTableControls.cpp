/*
 * Creates, owns and positions every control the table shows on the game client, from the logo and
 * picture buttons to the bulletin. The constructor makes all of them hidden, in stacking order,
 * and attaches the timed ones to the shared timer manager. Configure then gives them skin pictures
 * and layout, keeping copies of the pictures that controls only point to. SetLocalSeat moves the
 * controls that depend on a seat to that seat's view position. The Run methods start the per-seat
 * warning, identity and play animations. Most entry points return at once when Alive() is false,
 * and the destructor deletes only the controls the game client has not already deleted.
 */
#include "table/TemplateTableControls.h"

#include "controls/PictureButtonLayout.h"
#include "controls/PluginPictureButton.h"
#include "controls/TemplateAnimationButton.h"
#include "controls/TemplateChatBox.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateRushTips.h"
#include "controls/TemplateSinglePngImage.h"
#include "controls/TemplateTaskBox.h"
#include "controls/TemplateTimerNumber.h"
#include "game/TemplateGameClient.h"
#include "panels/PluginBulletin.h"
#include "resources/ConfigPoint.h"
#include "resources/TemplateImageResMgr.h"
#include "scores/HistoryListDressing.h"
#include "scores/PluginHistoryScore.h"
#include "scores/PopPluginHistory.h"
#include "scores/TopListDialog.h"
#include "table/TablePanelFilter.h"

namespace {

constexpr QPoint BulletinPos(1, 0);
constexpr int BulletinWidth = 931;

// The skin's pictures of each picture button.
const TPngButtonPictures& ButtonPictures(const TTemplateImageResMgr& Images,
                                         TTemplateTableControls::TButton Which) {
    using T = TTemplateTableControls;
    // The default branch serves CNoShowCards and any value not listed.
    switch (Which) {
    case T::CLogo:
        return Images.Logo1;
    case T::CTrust:
        return Images.BtnTrust;
    case T::CUnTrust:
        return Images.BtnUnTrust;
    case T::CSort:
        return Images.BtnSort;
    case T::CLastTurn:
        return Images.BtnLastTurn;
    case T::CTopList:
        return Images.BtnTopList;
    case T::CRob:
        return Images.ButtonRobLord;
    case T::CNoRob:
        return Images.ButtonNoRob;
    case T::CShowCards:
        return Images.ButtonMingPai;
    default:
        return Images.ButtonNoMingPai;
    }
}

// The layout of each picture button; the logo has only a place.
TConfigPngButton ButtonLayout(const TTemplatePicConfig& Layout, TTemplateTableControls::TButton Which) {
    using T = TTemplateTableControls;
    switch (Which) {
    case T::CLogo:
        // The logo takes no button layout and no extra settings: only its place, from ButtonLogo,
        // is filled in.
        return {{}, Layout.ButtonLogo, {}};
    case T::CTrust:
        return Layout.UserOperateBtn.TrustBtn;
    case T::CUnTrust:
        return Layout.UserOperateBtn.UnTrustBtn;
    case T::CSort:
        return Layout.UserOperateBtn.SortBtn;
    case T::CLastTurn:
        return Layout.UserOperateBtn.LastTurnBtn;
    case T::CTopList:
        return Layout.BtnTopList;
    case T::CRob:
        return Layout.ButtonRobLord;
    case T::CNoRob:
        return Layout.ButtonNoRobLord;
    case T::CShowCards:
        return Layout.ButtonMingPai;
    default:
        return Layout.ButtonNoMingPai;
    }
}

// Where each kind of sign stands, by view position.
const TConfigSeatPos& SignPlaces(const TTemplatePicConfig& Layout, TTemplateTableControls::TSign Which) {
    using T = TTemplateTableControls;
    // The default branch serves CShowCardsSign and any value not listed.
    switch (Which) {
    case T::CReadySign:
        return Layout.ImageUserReady;
    case T::CRobSign:
        return Layout.ImageHintRob;
    case T::CNoRobSign:
        return Layout.ImageHintNoRob;
    default:
        return Layout.ImageHintMingPai;
    }
}

} // namespace

// Each control is parented to the game client and starts hidden. The QPointer in FOwned becomes
// null if the client deletes the control first.
template <typename TControl> TControl* TTemplateTableControls::Own() {
    auto* Control = new TControl(FClient);
    Control->hide();
    FOwned.emplace_back(Control);
    return Control;
}

TPluginPictureButton* TTemplateTableControls::OwnButton(TButton Which) {
    // Named by their skin keys, so that a host or a test finds them on the table.
    static constexpr std::array<const char*, CButtonCount> Names = {
        "ButtonLogo", "TrustBtn",      "UnTrustBtn",      "SortBtn",       "LastTurnBtn",
        "BtnTopList", "ButtonRobLord", "ButtonNoRobLord", "ButtonMingPai", "ButtonNoMingPai"};
    FButtons[Which] = Own<TPluginPictureButton>();
    FButtons[Which]->setObjectName(Names[Which]);
    return FButtons[Which];
}

TTemplateTableControls::TSeatSigns TTemplateTableControls::OwnSigns() {
    // One sign for each of the three seats, indexed by seat.
    return {Own<TTemplateSinglePngImage>(), Own<TTemplateSinglePngImage>(), Own<TTemplateSinglePngImage>()};
}

// One animation per seat, all driven by the shared timers. Loop decides whether an animation
// repeats until it is stopped.
TTemplateTableControls::TSeatAnimations TTemplateTableControls::OwnAnimations(bool Loop) {
    TSeatAnimations Animations{};
    for (TTemplatePngAnimation*& Animation : Animations) {
        Animation = Own<TTemplatePngAnimation>();
        Animation->Attach(FTimers);
        Animation->SetLoop(Loop);
    }
    return Animations;
}

TTemplateTableControls::TTemplateTableControls(TTemplateGameClient& Client, TPluginThreadTimerMgr& Timers)
    : FClient(&Client), FTimers(Timers) {
    // In Qt, later siblings are drawn above earlier ones, so the order of the calls below is the
    // order in which the controls stack.
    FPanel = std::make_unique<TTablePanelFilter>(Client);
    OwnButton(CLogo);
    FUserInfo.Attach(&Client);
    FHand.Attach(&Client, Timers);
    FBids.Attach(&Client);
    FPlayButtons.Attach(&Client, &FHand);
    // The hand's default action, used when the player does nothing, is carried out by the play
    // buttons.
    FHand.OnDefaultAction = [this] { FPlayButtons.DefaultAction(); };
    for (TTemplateLabelPicNumber*& Label : FNumberLabels)
        Label = Own<TTemplateLabelPicNumber>();
    for (TButton Which : {CTrust, CUnTrust, CSort, CLastTurn, CTopList})
        OwnButton(Which);
    FHistory = Own<TPluginHistoryScore>();
    FHistory->setObjectName("HistoryList");
    FHistory->SetGameClient(&Client);
    // The pop object opens and closes the history list over the table.
    FPopHistory = std::make_unique<TPopPluginHistory>(&Client, FHistory);
    FReadyButton = Own<TTemplateAnimationButton>();
    FReadyButton->setObjectName("ButtonReady");
    FReadyButton->Attach(Timers);
    FSigns[CReadySign] = OwnSigns();
    FCountdown = Own<TTemplateTimerNumber>();
    FCountdown->setObjectName("TimerNumber");
    FCountdown->Attach(Timers);
    for (TTemplateChatBox*& Bubble : FBubbles) {
        Bubble = Own<TTemplateChatBox>();
        Bubble->Attach(Timers);
    }
    // Warnings and identities loop; a play animation runs once.
    FAnimations[CWarning] = OwnAnimations(true);
    FAnimations[CPlay] = OwnAnimations(false);
    FAnimations[CIdentity] = OwnAnimations(true);
    FScoreInfo.Attach(&Client, Timers);
    FTopList = Own<TTopListDialog>();
    FTopList->setObjectName("TopListDialog");
    OwnButton(CRob);
    OwnButton(CNoRob);
    FSigns[CRobSign] = OwnSigns();
    FSigns[CNoRobSign] = OwnSigns();
    OwnButton(CShowCards);
    OwnButton(CNoShowCards);
    FSigns[CShowCardsSign] = OwnSigns();
    FTaskBox = Own<TTemplateTaskBox>();
    FTaskBox->Attach(Timers);
    FFinishedTask = Own<TTemplateSinglePngImage>();
    FRushTips = Own<TTemplateRushTips>();
    FRushTips->Attach(Timers);
    // The bulletin lies over every other control of the table, along its top.
    FBulletin = Own<TPluginShowBlt>();
    FBulletin->SetBannerPos(BulletinPos);
    FBulletin->SetBannerWidth(BulletinWidth);

    // The bubbles, the clock and the task box pass the player's gestures on to the table.
    for (TTemplateChatBox* Bubble : FBubbles)
        FPanel->AddForwarder(*Bubble);
    FPanel->AddForwarder(*FCountdown);
    FPanel->AddForwarder(*FTaskBox);
}

TTemplateTableControls::~TTemplateTableControls() {
    // Deleting a null pointer does nothing, so controls the client already deleted are skipped.
    for (const QPointer<QWidget>& Control : FOwned)
        delete Control.data();
}

void TTemplateTableControls::Configure(const TTemplateImageResMgr& Images, const TTemplatePicConfig& Layout,
                                       TTemplateSoundPlayer& Sounds, const std::string& FaceFolder) {
    if (!Alive()) return;
    // The layout is kept, because SetLocalSeat and the Run methods place controls from it later.
    FLayout = Layout;
    for (int Which = 0; Which < CButtonCount; ++Which) {
        const auto Button = static_cast<TButton>(Which);
        // Each button keeps its skin in FButtonSkins, indexed like the buttons.
        ApplyPictureButtonLayout(*FButtons[Which], FButtonSkins[Which], ButtonPictures(Images, Button),
                                 ButtonLayout(Layout, Button));
    }
    // The logo and the top-list button stand on the table from the start.
    FButtons[CLogo]->show();
    FButtons[CTopList]->show();

    FTopList->Configure(Layout.TopListDialog, Images.TopListBack, Images.TopListBtnClose);
    DressHistoryList(*FHistory, Layout.HistoryList, Images.HISTORYLISTHeaderBgPic,
                     Images.HISTORYLISTHeaderSplitterPic);
    FPopHistory->Dress(Images, Layout.HistoryList);
    FUserInfo.Configure(FaceFolder, Images.FaceInfoBack, Images.FaceInfoPhotoBack, Layout.GameUserInfo);
    FHand.Configure(Images.CardPictureBlock, Layout.GameUserCard);
    FHand.SetSoundPlayer(&Sounds);
    FBids.Configure(Images, Layout.DeclareInfo);
    FPlayButtons.Configure(Images, Layout.DiscardButton);

    const std::array<std::pair<const TPngLabelDigits*, const TConfigLabelNumber*>, CNumberLabelCount> Labels =
        {{{&Images.LabelBaseScore, &Layout.LabelBaseScore.BaseScore},
          {&Images.LabelMulti, &Layout.LabelBaseScore.Multi}}};
    for (int Which = 0; Which < CNumberLabelCount; ++Which) {
        const auto& [Skin, Place] = Labels[Which];
        FNumberLabels[Which]->SetSkin(*Skin);
        FNumberLabels[Which]->SetLayout(*Place);
        // A negative width or height in the layout becomes 0.
        FNumberLabels[Which]->setGeometry(Place->Rect.Left, Place->Rect.Top, std::max(0, Place->Rect.Width),
                                          std::max(0, Place->Rect.Height));
    }

    FReadySkin.SetPictures(Images.ButtonReady);
    // The button is given a pointer, so the skin must be this member, which lives as long as the
    // controls.
    FReadyButton->SetSkin(&FReadySkin);
    FReadyButton->SetFrames(Images.AnimationBtnReady);
    FReadyButton->move(PointOf(Layout.ButtonReady.Pos));

    // The signs hold pointers into this array, whose order follows TSign: ready, rob, no rob, show
    // cards.
    FSignPictures = {Images.ImageUserReady, Images.HintImageRobLord, Images.HintImageNoRobLord,
                     Images.HintImageMingP};
    for (int Which = 0; Which < CSignCount; ++Which)
        for (TTemplateSinglePngImage* Sign : FSigns[Which])
            Sign->SetPicture(&FSignPictures[Which]);

    FCountdown->SetSkin({Images.TimerNumberBack, Images.Arrow, Images.TimerNumber});
    FCountdown->SetLayout(Layout.TimerNumber);

    const TConfigUserAndSysCharBox& Boxes = Layout.UserAndSysCharBox;
    // The bubbles are handed pointers, so the emoticons and bubble pictures are copied into
    // members first.
    FEmoticons = Images.ImageListEmotionPic;
    FBubblePictures = Images.UserChatBox;
    for (int Index = 0; Index < CBubbleCount; ++Index) {
        // The hint bubble uses the system hint's settings and fixed place. Every other bubble
        // takes the place of the seat with its own index.
        const bool Hint = Index == CHintBubble;
        FBubbles[Index]->Configure(&FEmoticons, &FBubblePictures[Index],
                                   Hint ? Boxes.SytHintCfg : Boxes.UserChatCfg);
        FBubbles[Index]->move(PointOf(Hint ? Boxes.SysHint : Boxes.UserChat.Seat[Index]));
    }

    FWarningPicture = Images.AniWarning;
    for (TTemplatePngAnimation* Warning : FAnimations[CWarning])
        Warning->SetFrames(FWarningPicture);
    FLandlordPicture = Images.AniLandLordState;
    FFarmerPicture = Images.AniFarmerState;
    // Indexed by TPlayPicture, so the order must follow that enum's order. The empty first entry
    // matches CNoPlay.
    FPlayPictures = {TPngAnimationPic(), Images.AniRocket,  Images.AniBomb,        Images.AniPlane,
                     Images.Ani1Series,  Images.Ani2Series, Images.AniNoBiggerCard};

    FScoreInfo.Configure(Images.GameScoreInfoSkin, Layout.ImageGameScore);

    FTaskBoxPicture = Images.TaskBox;
    FTaskBox->Configure(&FTaskBoxPicture, Layout.TaskBox);
    FFinishedTaskPicture = Images.FinishTask;
    FFinishedTask->SetPicture(&FFinishedTaskPicture);
    // The finished-task picture stands where the layout's task box ends.
    FFinishedTask->move(PointOf(Layout.TaskBox.End));

    // A seat set before this call is placed again with the new layout.
    if (FLocalSeat >= 0) SetLocalSeat(FLocalSeat);
}

void TTemplateTableControls::SetBackground(const QImage* Cloth) {
    // A null cloth is passed on as an empty image.
    FPanel->SetCloth(Cloth ? *Cloth : QImage());
}

void TTemplateTableControls::SetLocalSeat(std::int32_t Seat) {
    if (!Alive() || !IsValidSeat(Seat)) return;
    // Stored before any placing, because ViewOf reads it.
    FLocalSeat = Seat;
    PlaceSigns();
    FCountdown->move(PointOf(FLayout.TimerNumber.Pos));
    FHistory->SetLocalUser(FClient->OwnUserID());
    FUserInfo.SetLocalSeat(Seat);
    FHand.SetLocalSeat(Seat);
    FBids.SetLocalSeat(Seat);
    FPlayButtons.SetLocalSeat(Seat);
    FScoreInfo.SetLocalSeat(Seat);
}

void TTemplateTableControls::PlaceSigns() {
    for (int Which = 0; Which < CSignCount; ++Which) {
        const TConfigSeatPos& Places = SignPlaces(FLayout, static_cast<TSign>(Which));
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            FSigns[Which][Seat]->move(PointOf(Places.Seat[ViewOf(Seat)]));
    }
}

int TTemplateTableControls::ViewOf(std::int32_t Seat) const {
    // Until a local seat is set, seat 0 is taken as local.
    return ViewPosition(Seat, std::max(FLocalSeat, 0));
}

void TTemplateTableControls::RunWarning(std::int32_t Seat) {
    if (!Alive() || !IsValidSeat(Seat)) return;
    FAnimations[CWarning][Seat]->Start(PointOf(FLayout.AniWarning.Pos.Seat[ViewOf(Seat)]));
}

void TTemplateTableControls::RunIdentity(std::int32_t Seat, bool Landlord) {
    if (!Alive() || !IsValidSeat(Seat)) return;
    TTemplatePngAnimation& Identity = *FAnimations[CIdentity][Seat];
    const TPngAnimationPic* Picture = Landlord ? &FLandlordPicture : &FFarmerPicture;
    // If the same side's animation is already running, the call returns, so repeated calls do not
    // restart the loop. A change of side swaps the frames and starts again.
    if (Identity.IsRunning() && FIdentityShown[Seat] == Picture) return;
    Identity.Stop(false);
    Identity.SetFrames(*Picture);
    FIdentityShown[Seat] = Picture;
    Identity.Start(PointOf(FLayout.AniUserState.Pos.Seat[ViewOf(Seat)]));
}

void TTemplateTableControls::RunPlay(std::int32_t Seat, TTablePlayKind Kind, std::optional<QPoint> Centre) {
    if (!Alive() || !IsValidSeat(Seat)) return;
    const TConfigAniCardType& Places = FLayout.AniCardType;
    // The rocket and the airplane cross the table from fixed places; the others go around the cards played.
    switch (Kind) {
    case TTablePlayKind::Rocket:
        return RestartPlay(Seat, CRocket, PointOf(Places.AniRocket.Pos));
    case TTablePlayKind::Airplane:
        return RestartPlay(Seat, CAirplane, PointOf(Places.AniPlane.Pos));
    case TTablePlayKind::Bomb:
        // Bomb and straight animations need the centre of the cards played; without it nothing
        // starts. The layout position is an offset from that centre.
        if (Centre) RestartPlay(Seat, CBomb, *Centre + PointOf(Places.AniBomb.Pos));
        return;
    case TTablePlayKind::Straight:
        if (Centre) RestartPlay(Seat, CStraight, *Centre + PointOf(Places.Ani1Series.Pos));
        return;
    case TTablePlayKind::PairStraight:
        if (Centre) RestartPlay(Seat, CPairStraight, *Centre + PointOf(Places.Ani2Series.Pos));
        return;
    case TTablePlayKind::Plain:
        return;
    }
}

void TTemplateTableControls::RunNoBiggerCard(std::int32_t Seat) {
    if (!Alive() || !IsValidSeat(Seat)) return;
    RestartPlay(Seat, CNoBiggerCard, PointOf(FLayout.AniCardType.AniNoBiggerCard.Pos));
}

void TTemplateTableControls::RestartPlay(std::int32_t Seat, TPlayPicture Picture, QPoint Anchor) {
    // Any running play animation for the seat is stopped first, so a new play always replaces the
    // old one.
    TTemplatePngAnimation& Play = *FAnimations[CPlay][Seat];
    Play.Stop(false);
    Play.SetFrames(FPlayPictures[Picture]);
    // Recorded so that PlayShown can report which picture is running.
    FPlayShown[Seat] = Picture;
    Play.Start(Anchor);
}

TTemplateTableControls::TPlayPicture TTemplateTableControls::PlayShown(std::int32_t Seat) const {
    // CNoPlay also covers an invalid seat, a missing client and an animation that has ended.
    if (!Alive() || !IsValidSeat(Seat) || !FAnimations[CPlay][Seat]->IsRunning()) return CNoPlay;
    return FPlayShown[Seat];
}
