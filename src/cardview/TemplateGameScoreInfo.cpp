/*
 * Shows the end-of-game result panel over the game client: background, title and close button, the
 * multiple rows, each seat's name, win or lose flag and score change, a strip of the local
 * player's recent results, and a looping win animation. Own makes each control hidden and
 * unparented and keeps it in FOwned. Attach moves the controls onto the client once; Configure
 * only stores skin and layout, and SetLocalSeat applies them, so it must follow Configure. Refresh
 * decides visibility from the game state and the close flag and fills the controls while shown;
 * RecordResult adds the local result to the recent strip.
 */
#include "cardview/TemplateGameScoreInfo.h"

#include "controls/PictureButtonLayout.h"
#include "controls/PluginPictureButton.h"
#include "controls/SkinLabel.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateSignedPicNumber.h"
#include "controls/TemplateSinglePngImage.h"
#include "game/TemplateGameClient.h"
#include "plugin/CustomPluginShare.h"
#include "resources/ConfigPoint.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace {

// A number sized to its digits, its right edge at Right.
void PlaceRightAligned(TTemplateSignedPicNumber& Number, int Right, int Top) {
    // Call this after SetValue, so the width read here is the one its digits gave; e.g. right edge
    // 300 and width 48 put the left edge at 252.
    Number.move(Right - Number.width(), Top);
}

} // namespace

template <typename TControl> TControl* TTemplateGameScoreInfo::Own() {
    // Hidden and without area until a picture or the layout sizes it: a control that lacks its pictures
    // neither shows nor covers the table.
    auto* Control = new TControl(nullptr);
    Control->hide();
    Control->resize(0, 0);
    // FOwned holds QPointers, so the destructor skips any control the client has already
    // destroyed.
    FOwned.emplace_back(Control);
    return Control;
}

TTemplateGameScoreInfo::TTemplateGameScoreInfo() {
    // Made bottom to top: the controls keep this stacking order on the game client.
    FBackground = Own<TTemplateSinglePngImage>();
    FBackground->setObjectName("ImageGameScore"); // the panel's skin key
    FTitle = Own<TTemplateSinglePngImage>();
    FCloseButton = Own<TPluginPictureButton>();
    QObject::connect(FCloseButton, &TPluginPictureButton::clicked, FCloseButton, [this] { Close(); });
    for (TTemplateSinglePngImage*& Label : FMultiLabels)
        Label = Own<TTemplateSinglePngImage>();
    for (TTemplateSignedPicNumber*& Number : FMultiNumbers)
        Number = Own<TTemplateSignedPicNumber>();
    for (QLabel*& Name : FNames) {
        Name = Own<QLabel>();
        Name->setTextFormat(Qt::PlainText);
        Name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (TTemplateSinglePngImage*& Flag : FFlags)
        Flag = Own<TTemplateSinglePngImage>();
    for (TTemplateSignedPicNumber*& Score : FScores)
        Score = Own<TTemplateSignedPicNumber>();
    FRecentCount = Own<TTemplateLabelPicNumber>();
    for (TTemplateSinglePngImage*& Image : FRecentImages)
        Image = Own<TTemplateSinglePngImage>();
    Reset();
}

TTemplateGameScoreInfo::~TTemplateGameScoreInfo() {
    for (const QPointer<QWidget>& Control : FOwned)
        delete Control.data();
}

void TTemplateGameScoreInfo::Reset() {
    FLocalSeat = 0;
    FClosed = false;
    FRecent.clear();
}

void TTemplateGameScoreInfo::Attach(TTemplateGameClient* Client, TPluginThreadTimerMgr& Timers) {
    // A second attach is ignored, so the controls are parented and the animation made only once.
    if (!Client || FClient) return;
    FClient = Client;
    for (const QPointer<QWidget>& Control : FOwned)
        if (Control) Control->setParent(Client);
    // It is made after the other controls are re-parented, so it stacks above them on the client.
    FAnimation = Own<TTemplatePngAnimation>();
    FAnimation->setParent(Client);
    FAnimation->Attach(Timers);
    FAnimation->SetLoop(true);
}

// Only stored here: nothing is applied until SetLocalSeat, which must come after.
void TTemplateGameScoreInfo::Configure(const TGameScoreInfoSkin& Skin, const TConfigImageGameScore& Layout) {
    FSkin = Skin;
    FLayout = Layout;
}

QPoint TTemplateGameScoreInfo::PanelPos() const {
    return PointOf(FLayout.Pos);
}

void TTemplateGameScoreInfo::SetLocalSeat(std::int32_t Seat) {
    FLocalSeat = Seat;
    FBackground->SetPicture(&FSkin.GameScoreBack);
    ApplyPictureButtonLayout(*FCloseButton, FCloseSkin, FSkin.GameScoreClose, FLayout.BtnClose);
    // Five pictures for the multiple rows: the last one, the no-spring label, shares the spring
    // row's place in Fill.
    const std::array<const TPngObject*, 5> Labels = {&FSkin.GameMultiTotal, &FSkin.GameMultiBomb,
                                                     &FSkin.GameMultiMingP, &FSkin.GameMultiSpring,
                                                     &FSkin.GameMultiUnSpring};
    for (std::size_t I = 0; I < Labels.size(); ++I)
        FMultiLabels[I]->SetPicture(Labels[I]);
    for (TTemplateSignedPicNumber* Number : FMultiNumbers)
        Number->SetSkinAndLayout(FSkin.GameMultiNum, FLayout.MultiNumCfg);

    const QPoint Panel = PanelPos();
    for (std::int32_t I = 0; I < 3; ++I) {
        const bool Self = I == Seat;
        QLabel& Name = *FNames[I];
        ApplySkinLabelFont(Name, Self ? FLayout.SelfNickNameFont : FLayout.NickNameFont);
        // Rows follow seat numbers, not view positions: seat 2's name sits two ItemIntervals below
        // seat 0's.
        const QPoint NameAt = Panel + PointOf(FLayout.NickName) + QPoint(0, I * FLayout.ItemInterval);
        // As high as the score digits, text centred, so that the name lines up with its score.
        Name.setGeometry(NameAt.x(), NameAt.y(), std::max(0, FLayout.NickNameWidth),
                         std::max(Name.fontMetrics().height(), FLayout.ScoreNumCfg.TileSize.SmallHeight));
        FScores[I]->SetSkinAndLayout(Self ? FSkin.SelfIncScoreNum : FSkin.IncScoreNum, FLayout.ScoreNumCfg);
    }

    const TConfigLabelNumber& Count = FLayout.RecentPlayCount;
    FRecentCount->SetSkin({FSkin.RecentWinOrLoseBack, FSkin.RecentWinOrLoseNum});
    FRecentCount->SetLayout(Count);
    FRecentCount->resize(std::max(0, Count.Rect.Width), std::max(0, Count.Rect.Height));
    // Each recent flag sits one lose-flag width plus the interval right of the previous; e.g.
    // width 20 and interval 4 put flag 3 at 72 px.
    const int Step = FSkin.RecentWinOrLoseFlagLose.Width() + FLayout.RecentWinFlagInterval;
    for (int K = 0; K < static_cast<int>(FRecentImages.size()); ++K)
        FRecentImages[K]->move(Panel + PointOf(FLayout.RecentWinFlagPos) + QPoint(K * Step, 0));
}

void TTemplateGameScoreInfo::RecordResult() {
    if (!FClient) return;
    const TTemplateUserInfo* Local = FClient->GameUserMgr().SeatRecord(FLocalSeat);
    if (!Local) return;
    // Keeps the latest CMaxRecent results, oldest first; a score of 0 counts as a win, as the
    // title in Fill does.
    if (FRecent.size() >= CMaxRecent) FRecent.erase(FRecent.begin());
    FRecent.push_back(Local->ScoreInfo.GameScore >= 0);
}

void TTemplateGameScoreInfo::Refresh() {
    if (!FClient) return;
    const TTemplateGameStateMgr& State = FClient->GameStateMgr();
    const bool InResult = State.GameState() == TGameState::ShowResult;
    // Leaving the result state clears the close flag, so the next game's result opens again.
    if (!InResult) FClosed = false;
    FShown = InResult && !FClosed;
    if (FShown) {
        Fill();
    } else if (FAnimation) {
        // Stops the looping animation while the panel is hidden; Fill starts it again.
        FAnimation->Stop(false);
    }
    // Runs whether shown or not, so closing or leaving the result hides every panel control.
    ShowControls(State.SpringKind());
}

void TTemplateGameScoreInfo::Close() {
    if (FClosed) return;
    FClosed = true;
    // A repeated close does nothing; Refresh then hides the panel until the state leaves
    // ShowResult.
    Refresh();
}

void TTemplateGameScoreInfo::Fill() {
    const TTemplateGameStateMgr& State = FClient->GameStateMgr();
    const TTemplateGameUserMgr& Users = FClient->GameUserMgr();
    const QPoint Panel = PanelPos();
    FBackground->move(Panel);
    FCloseButton->move(Panel + PointOf(FLayout.BtnClose.Pos));

    const TTemplateUserInfo* Local = Users.SeatRecord(FLocalSeat);
    const bool LocalLost = Local && Local->ScoreInfo.GameScore < 0;
    // Without a local record the title gets no picture; a score of 0 shows the win title.
    FTitle->SetPicture(!Local ? nullptr : LocalLost ? &FSkin.ResultTitleLose : &FSkin.ResultTitleWin);
    FTitle->move(Panel + PointOf(FLayout.Title));

    // The factors fit in 32 bits; their product does not: the total is the state's own TotalMultiple,
    // the same product in 64 bits, held at the int64 limit where it would overflow.
    const TTemplateUserInfo* Lord = Users.SeatRecord(State.LordSeat());
    const std::array<std::int64_t, CMultiRowCount> Multiples = {
        State.TotalMultiple(Users), State.RobMultiple(), Lord && Lord->GameInfo.MingPaiFlag != 0 ? 2 : 1,
        State.SpringKind() != 0 ? 2 : 1};
    const QPoint LabelAt = Panel + PointOf(FLayout.LabelMultiNamePos);
    const QPoint NumberAt = Panel + PointOf(FLayout.MultiNumPos);
    for (int Row = 0; Row < CMultiRowCount; ++Row) {
        const int Down = Row * FLayout.MultiItemInterval;
        FMultiLabels[Row]->move(LabelAt + QPoint(0, Down));
        FMultiNumbers[Row]->SetValue(Multiples[Row]);
        PlaceRightAligned(*FMultiNumbers[Row], NumberAt.x(), NumberAt.y() + Down);
    }
    // The no-spring label takes the spring row's place; ShowControls shows one of the two, the
    // no-spring one when SpringKind is 2.
    FMultiLabels[CUnSpringLabel]->move(FMultiLabels[CSpringRow]->pos());

    const TCustomPluginShare* Share = FClient->Share();
    const QPoint FlagAt = Panel + PointOf(FLayout.IsWinOrLosePos);
    const QPoint ScoreAt = Panel + PointOf(FLayout.ScorePos);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TTemplateUserInfo* Occupant = Users.OccupiedSeat(Seat);
        // An empty seat or a missing plugin share leaves the name blank.
        ShowElidedText(*FNames[Seat], Occupant && Share
                                          ? QString::fromStdString(Share->UserDisplayName(Occupant->UserID))
                                          : QString());
        const std::int64_t Change = Users.SeatRecord(Seat)->ScoreInfo.GameScore;
        const bool Self = Seat == FLocalSeat;
        const TPngObject& Win = Self ? FSkin.SelfWinOrLoseFlagWin : FSkin.WinOrLoseFlagWin;
        const TPngObject& Lose = Self ? FSkin.SelfWinOrLoseFlagLose : FSkin.WinOrLoseFlagLose;
        const int Down = Seat * FLayout.ItemInterval;
        // A change of 0 gets the win flag, -300 the lose flag, and +150 the win flag.
        FFlags[Seat]->SetPicture(Change < 0 ? &Lose : &Win);
        FFlags[Seat]->move(FlagAt + QPoint(0, Down));
        FScores[Seat]->SetValue(Change);
        PlaceRightAligned(*FScores[Seat], ScoreAt.x(), ScoreAt.y() + Down);
    }

    // Counts the recorded results; flags beyond that count get no picture.
    FRecentCount->SetValue(static_cast<std::int64_t>(FRecent.size()));
    FRecentCount->move(Panel + QPoint(FLayout.RecentPlayCount.Rect.Left, FLayout.RecentPlayCount.Rect.Top));
    for (std::size_t K = 0; K < FRecentImages.size(); ++K) {
        const TPngObject* Picture = nullptr;
        // Flag K shows the K-th oldest result.
        if (K < FRecent.size())
            Picture = FRecent[K] ? &FSkin.RecentWinOrLoseFlagWin : &FSkin.RecentWinOrLoseFlagLose;
        FRecentImages[K]->SetPicture(Picture);
    }

    // The animation starts only when not running, so each Refresh while shown leaves a playing
    // animation alone; it uses the farmers' frames and place whenever the winner is not the lord.
    if (FAnimation && !FAnimation->IsRunning()) {
        const bool FarmersWon = State.WinnerSeat() != State.LordSeat();
        FAnimation->SetFrames(FarmersWon ? FSkin.AniFarmerWin : FSkin.AniLordWin);
        FAnimation->Start(Panel + PointOf(FarmersWon ? FLayout.FarmerWinPos : FLayout.LordWinPos));
    }
}

void TTemplateGameScoreInfo::ShowControls(std::uint8_t SpringKind) {
    for (QWidget* Control : std::initializer_list<QWidget*>{FBackground, FCloseButton, FTitle})
        Control->setVisible(FShown);
    for (int Row = 0; Row < CMultiRowCount; ++Row) {
        // With SpringKind 2, the spring label gives way to the no-spring label at the same place.
        FMultiLabels[Row]->setVisible(FShown && (Row != CSpringRow || SpringKind != 2));
        FMultiNumbers[Row]->setVisible(FShown);
    }
    FMultiLabels[CUnSpringLabel]->setVisible(FShown && SpringKind == 2);
    for (std::size_t Seat = 0; Seat < 3; ++Seat) {
        FNames[Seat]->setVisible(FShown);
        FFlags[Seat]->setVisible(FShown);
        FScores[Seat]->setVisible(FShown);
    }
    // The strip and its count stay hidden until a result has been recorded.
    const bool ShowRecent = FShown && !FRecent.empty();
    FRecentCount->setVisible(ShowRecent);
    for (TTemplateSinglePngImage* Image : FRecentImages)
        Image->setVisible(ShowRecent);
}
