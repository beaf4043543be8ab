/*
 * Checks, through GoogleTest expectations, that a loaded TTemplateImageResMgr holds every picture
 * its TTemplatePicConfig layout calls for. The public function walks the manager's members group
 * by group. Single pictures and button picture arrays only need to be non-empty. Tile arrays and
 * image lists must have the layout's small width and height, and animations need frames, each
 * holding a picture that is played at least once. A label travels with every check so that a
 * failure names the picture, and apart from the table cloth count no failure stops the remaining
 * checks.
 */
#include "resources/SkinPictureChecks.h"

#include <gtest/gtest.h>

namespace {

// Name is only streamed into the failure message; it plays no part in the check itself.
void ExpectPresent(const TPngObject& Picture, const std::string& Name) {
    EXPECT_FALSE(Picture.Empty()) << Name;
}

// Checks size, not presence. N comes from the array type, so every slot of the array is compared
// against the one tile size the layout gives.
template <std::size_t N>
void ExpectTiles(const std::array<TPngObject, N>& Tiles, const TConfigTileSize& Size,
                 const std::string& Name) {
    for (std::size_t Index = 0; Index < N; ++Index)
        EXPECT_EQ(QSize(Size.SmallWidth, Size.SmallHeight), Tiles[Index].Image().size())
            << Name << " " << Index;
}

// Presence only, for picture arrays whose size the layout does not fix.
template <std::size_t N>
void ExpectAllPresent(const std::array<TPngObject, N>& Pictures, const std::string& Name) {
    for (std::size_t Index = 0; Index < N; ++Index)
        ExpectPresent(Pictures[Index], Name + " " + std::to_string(Index));
}

// Count comes from the caller, not the layout. The per-image loop follows the list's own count, so
// a short list is reported once by the count check rather than once for each missing image.
void ExpectImageList(const TBitmapImageList& List, const TConfigImageList& Layout, int Count,
                     const std::string& Name) {
    EXPECT_EQ(Count, List.Count()) << Name;
    EXPECT_EQ(Layout.SmallWidth, List.Width()) << Name;
    EXPECT_EQ(Layout.SmallHeight, List.Height()) << Name;
    for (int Index = 0; Index < List.Count(); ++Index)
        EXPECT_EQ(QSize(Layout.SmallWidth, Layout.SmallHeight), List.Image(Index).size())
            << Name << " " << Index;
}

// An empty frame list is reported once; otherwise every frame must hold a picture and have a play
// count of at least 1.
void ExpectAnimation(const TPngAnimationPic& Animation, const std::string& Name) {
    EXPECT_FALSE(Animation.Frames.empty()) << Name;
    for (const TPngAnimationFrame& Frame : Animation.Frames) {
        ExpectPresent(Frame.Picture, Name);
        EXPECT_GE(Frame.PlayCount, 1) << Name;
    }
}

} // namespace

void ExpectPicturesMatchLayout(const TTemplateImageResMgr& I, const TTemplatePicConfig& L) {
    // ASSERT rather than EXPECT: on a count mismatch the function returns here, and no other
    // picture is checked.
    ASSERT_EQ(static_cast<std::size_t>(L.TableBack.TableBackCount), I.TableBack.size());
    for (const auto& Cloth : I.TableBack)
        EXPECT_FALSE(Cloth->Empty()) << "TableBack";
    // These two are not in the Singles table below; only their emptiness is checked.
    EXPECT_FALSE(I.ChatComboBoxBack.Empty());
    EXPECT_FALSE(I.PluginMenuBack.Empty());

    // Pointer and label pairs let one loop check every single picture; a new picture is covered by
    // adding a row, and its label shows up on failure.
    const std::pair<const TPngObject*, const char*> Singles[] = {
        {&I.MainFrame, "MainFrame"},
        {&I.UserListHeaderBgPic, "UserListHeaderBgPic"},
        {&I.UserListHeaderSplitterPic, "UserListHeaderSplitterPic"},
        {&I.PopUserListBack, "PopUserListBack"},
        {&I.ChatBack, "ChatBack"},
        {&I.PopChatBack, "PopChatBack"},
        {&I.HISTORYLISTHeaderBgPic, "HISTORYLISTHeaderBgPic"},
        {&I.HISTORYLISTHeaderSplitterPic, "HISTORYLISTHeaderSplitterPic"},
        {&I.PopHistoryBack, "PopHistoryBack"},
        {&I.PluginDialogBack, "PluginDialogBack"},
        {&I.PluginSettingBack, "PluginSettingBack"},
        {&I.PluginActionBack, "PluginActionBack"},
        {&I.ImageUserReady, "ImageUserReady"},
        {&I.CurUserHint, "CurUserHint"},
        {&I.HintImageMingP, "HintImageMingP"},
        {&I.HintImageRobLord, "HintImageRobLord"},
        {&I.HintImageNoRobLord, "HintImageNoRobLord"},
        {&I.FaceInfoBack, "FaceInfoBack"},
        {&I.FaceInfoPhotoBack, "FaceInfoPhotoBack"},
        {&I.CardPictureBlock.LabelCardCountPic, "LabelCardCountPic"},
        {&I.CardPictureBlock.NumBgOne, "NumBgOne"},
        {&I.CardPictureBlock.ImageTrust, "ImageTrust"},
        {&I.CardPictureBlock.ImageNotDiscard, "ImageNotDiscard"},
        {&I.CardPictureBlock.RemainCardBack, "RemainCardBack"},
        {&I.LabelBaseScore.Label, "LabelBaseScore"},
        {&I.LabelMulti.Label, "LabelMulti"},
        {&I.TopListBack, "TopListBack"},
        {&I.GameScoreInfoSkin.GameScoreBack, "GameScoreBack"},
        {&I.GameScoreInfoSkin.ResultTitleWin, "ResultTitleWin"},
        {&I.GameScoreInfoSkin.ResultTitleLose, "ResultTitleLose"},
        {&I.GameScoreInfoSkin.GameMultiTotal, "GameMultiTotal"},
        {&I.GameScoreInfoSkin.GameMultiBomb, "GameMultiBomb"},
        {&I.GameScoreInfoSkin.GameMultiMingP, "GameMultiMingP"},
        {&I.GameScoreInfoSkin.GameMultiSpring, "GameMultiSpring"},
        {&I.GameScoreInfoSkin.GameMultiUnSpring, "GameMultiUnSpring"},
        {&I.GameScoreInfoSkin.WinOrLoseFlagLose, "WinOrLoseFlagLose"},
        {&I.GameScoreInfoSkin.WinOrLoseFlagWin, "WinOrLoseFlagWin"},
        {&I.GameScoreInfoSkin.SelfWinOrLoseFlagLose, "SelfWinOrLoseFlagLose"},
        {&I.GameScoreInfoSkin.SelfWinOrLoseFlagWin, "SelfWinOrLoseFlagWin"},
        {&I.GameScoreInfoSkin.RecentWinOrLoseBack, "RecentWinOrLoseBack"},
        {&I.GameScoreInfoSkin.RecentWinOrLoseFlagLose, "RecentWinOrLoseFlagLose"},
        {&I.GameScoreInfoSkin.RecentWinOrLoseFlagWin, "RecentWinOrLoseFlagWin"},
        {&I.TimerNumberBack, "TimerNumberBack"},
        {&I.TaskBox, "TaskBox"},
        {&I.FinishTask, "FinishTask"},
        {&I.Ad, "Ad"},
    };
    for (const auto& [Picture, Name] : Singles)
        ExpectPresent(*Picture, Name);

    // Each entry is a fixed-size picture array checked slot by slot for presence. The ButtonScore
    // labels follow the Button<N>Score naming rather than the member's name.
    const std::pair<const TPngButtonPictures*, const char*> FolderButtons[] = {
        {&I.PopUserListBtn, "PopUserListBtn"},
        {&I.PopChatBtn, "PopChatBtn"},
        {&I.PopHistoryBtn, "PopHistoryBtn"},
        {&I.ButtonReady, "ButtonReady"},
        {&I.ButtonMingPai, "ButtonMingPai"},
        {&I.ButtonRobLord, "ButtonRobLord"},
        {&I.ButtonNoMingPai, "ButtonNoMingPai"},
        {&I.ButtonNoRob, "ButtonNoRob"},
        {&I.ButtonScore[0], "Button0Score"},
        {&I.ButtonScore[1], "Button1Score"},
        {&I.ButtonScore[2], "Button2Score"},
        {&I.ButtonScore[3], "Button3Score"},
        {&I.ButtonDiscard, "ButtonDiscard"},
        {&I.ButtonPass, "ButtonPass"},
        {&I.ButtonHint, "ButtonHint"},
        {&I.BtnTrust, "BtnTrust"},
        {&I.BtnUnTrust, "BtnUnTrust"},
        {&I.BtnSort, "BtnSort"},
        {&I.BtnLastTurn, "BtnLastTurn"},
        {&I.BtnTopList, "BtnTopList"},
        {&I.TopListBtnClose, "TopListBtnClose"},
        {&I.GameScoreInfoSkin.GameScoreClose, "GameScoreClose"},
        {&I.Logo1, "Logo1"}};
    for (const auto& [Button, Name] : FolderButtons)
        ExpectAllPresent(*Button, Name);

    // The counts are fixed here: 4 for six of the lists and 90 for the emotion grid. The tile size
    // comes from the layout, whose member names differ from the manager's for the emotion and chat
    // lists.
    ExpectImageList(I.ImageListChatSend, L.ImageListChatSend, 4, "ImageListChatSend");
    ExpectImageList(I.ImageListEmotion, L.ImageListChatEmotion, 4, "ImageListEmotion");
    ExpectImageList(I.ImageListShout, L.ImageListChatShout, 4, "ImageListShout");
    ExpectImageList(I.ImageListAction, L.ImageListChatAction, 4, "ImageListAction");
    ExpectImageList(I.ImageListEmotionPic, L.ImageListEmotionPic.ImageList, 90, "ImageListEmotionPic");
    ExpectImageList(I.ImageListDialogButton, L.ImageListDialogButton, 4, "ImageListDialogButton");
    ExpectImageList(I.ImageListDialogClose, L.ImageListDialogClose, 4, "ImageListDialogClose");

    // The window buttons are held to their layout tile size, which also shows that each slot was
    // cut.
    ExpectTiles(I.ButtonChangeSkin, L.ButtonChangeSkin.TileSize, "ButtonChangeSkin");
    ExpectTiles(I.ButtonSetting, L.ButtonSetting.TileSize, "ButtonSetting");
    ExpectTiles(I.ButtonSnapShot, L.ButtonSnapShot.TileSize, "ButtonSnapShot");
    ExpectTiles(I.ButtonFeedBack, L.ButtonFeedBack.TileSize, "ButtonFeedBack");
    ExpectTiles(I.ButtonMin, L.ButtonMin.TileSize, "ButtonMin");
    ExpectTiles(I.ButtonClose, L.ButtonClose.TileSize, "ButtonClose");

    const TCardPictureBlock& Cards = I.CardPictureBlock;
    // Each card set is held to its own layout entry. The card count digits are checked against
    // seat 0's layout only, so every seat is assumed to share one digit size.
    ExpectTiles(Cards.CardImageSelf, L.GameUserCard.SelfCard.CardImageList, "CardImageSelf");
    ExpectTiles(Cards.CardImageOther, L.GameUserCard.OtherCard.CardImageList, "CardImageOther");
    ExpectTiles(Cards.LabelCardCountNumPic, L.GameUserCard.CardCount.Seat[0].Num.TileSize,
                "LabelCardCountNumPic");
    ExpectTiles(Cards.LabelCardCountBgNumPic, L.GameUserCard.CardCount.Seat[0].BgNum.TileSize,
                "LabelCardCountBgNumPic");

    ExpectAllPresent(I.ImageScore, "ImageScore");
    // LabelMulti's digits are measured against the Multi layout rather than BaseScore's, so the
    // two digit sets are held to separate sizes.
    ExpectTiles(I.LabelBaseScore.Digits, L.LabelBaseScore.BaseScore.Num.TileSize, "LabelBaseScoreNum");
    ExpectTiles(I.LabelMulti.Digits, L.LabelBaseScore.Multi.Num.TileSize, "LabelBaseScoreNum (multiple)");

    const TGameScoreInfoSkin& Score = I.GameScoreInfoSkin;
    // IncScoreNum and SelfIncScoreNum are both held to ScoreNumCfg.
    ExpectTiles(Score.GameMultiNum, L.ImageGameScore.MultiNumCfg.TileSize, "GameMultiNum");
    ExpectTiles(Score.IncScoreNum, L.ImageGameScore.ScoreNumCfg.TileSize, "IncScoreNum");
    ExpectTiles(Score.SelfIncScoreNum, L.ImageGameScore.ScoreNumCfg.TileSize, "SelfIncScoreNum");
    ExpectTiles(Score.RecentWinOrLoseNum, L.ImageGameScore.RecentPlayCount.Num.TileSize,
                "RecentWinOrLoseNum");
    // The win animations live in the score skin but get the same frame checks as the list below.
    ExpectAnimation(Score.AniFarmerWin, "AniFarmerWin");
    ExpectAnimation(Score.AniLordWin, "AniLordWin");

    ExpectAllPresent(I.Arrow, "Arrow");
    ExpectTiles(I.TimerNumber, L.TimerNumber.Num.TileSize, "TimerNumber");
    ExpectAllPresent(I.UserChatBox, "UserChatBox");

    const std::pair<const TPngAnimationPic*, const char*> Animations[] = {
        {&I.AnimationBtnReady, "AnimationBtnReady"},
        {&I.AniWarning, "AniWarning"},
        {&I.AniLandLordState, "AniLandLordState"},
        {&I.AniFarmerState, "AniFarmerState"},
        {&I.AniPlane, "AniPlane"},
        {&I.AniRocket, "AniRocket"},
        {&I.Ani1Series, "Ani1Series"},
        {&I.Ani2Series, "Ani2Series"},
        {&I.AniBomb, "AniBomb"},
        {&I.AniNoBiggerCard, "AniNoBiggerCard"}};
    for (const auto& [Animation, Name] : Animations)
        ExpectAnimation(*Animation, Name);
    // Only these two animations have their frame count held to the layout's TotalFrameCount; the
    // others only need a non-empty frame list.
    EXPECT_EQ(static_cast<std::size_t>(L.AniCardType.AniPlane.Animation.TotalFrameCount),
              I.AniPlane.Frames.size());
    EXPECT_EQ(static_cast<std::size_t>(L.AniCardType.AniRocket.Animation.TotalFrameCount),
              I.AniRocket.Frames.size());
}
