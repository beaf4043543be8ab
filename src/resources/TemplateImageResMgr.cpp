/*
 * Fills every public picture field in a fixed sequence. LoadImages checks and stores the image
 * folder, then runs nine private steps in turn. Each step fills one group of fields through
 * FLoader, which reads from the pack that the picture configuration exposes, and takes tile sizes
 * and counts from that configuration. Only the last step reads straight from disk, opening
 * "Ad.png" and "Logo1.png" in the stored folder. ReleaseStartupPictures later resets part of these
 * fields, so it is meant to run after LoadImages.
 */
#include "resources/TemplateImageResMgr.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

// The message LoadImages raises when its folder check fails.
const char* const SImageFolderMissing = "图片路径不存在";

// Formats the single int conversion in Pattern, so Pattern must hold exactly one. For example,
// "TableBack%.2d.jpg" with 3 gives "TableBack03.jpg", and "Button%dScore" with 2 gives
// "Button2Score". snprintf stops at 63 characters plus the terminator, so a longer result is cut
// off rather than overflowing Name.
std::string NumberedName(const char* Pattern, int Number) {
    char Name[64];
    std::snprintf(Name, sizeof Name, Pattern, Number);
    return Name;
}

// Reads a file straight from disk, not from the pack: the whole file goes into a memory stream,
// and the PNG is then decoded from that stream.
TPngObject LoadPngFile(const std::filesystem::path& FileName) {
    TMemoryStream Stream;
    Stream.LoadFromFile(FileName.string());
    TPngObject Picture;
    Picture.LoadFromStream(Stream);
    return Picture;
}

} // namespace

// FPicConfig is declared before FLoader, so members initialize in this order. The loader receives
// the configuration's pack reader once, here, and uses it for every pack picture.
TTemplateImageResMgr::TTemplateImageResMgr(const TTemplatePicConfigMgr& PicConfig)
    : FPicConfig(PicConfig), FLoader(PicConfig.PackMgr()) {}

void TTemplateImageResMgr::LoadImages(const std::string& ImageFolder) {
    // The check runs before any field is touched, so a bad folder leaves every picture as it was.
    // is_directory is false both for a missing path and for a path to a plain file.
    if (!std::filesystem::is_directory(ImageFolder)) throw std::runtime_error(SImageFolderMissing);
    // Stored before the steps because LoadImageFolderPictures builds its paths from FImageFolder.
    // If a later step throws, the new folder and the groups already loaded stay in place, while
    // later groups keep their earlier pictures.
    FImageFolder = ImageFolder;
    LoadFrameAndPanels();
    LoadImageLists();
    LoadTableButtons();
    LoadCardPictures();
    LoadBidAndPlayPictures();
    LoadResultPictures();
    LoadTimerAndBubbles();
    LoadAnimationsAndTaskBox();
    LoadImageFolderPictures();
}

void TTemplateImageResMgr::ReleaseStartupPictures() {
    // Assigning a default-constructed object drops this field's hold on the decoded pixels. Copies
    // the controls already took share those pixels and stay usable.
    for (TPngObject* Picture : {&MainFrame, &UserListHeaderBgPic, &UserListHeaderSplitterPic, &ChatBack,
                                &PluginDialogBack, &PluginSettingBack, &PluginActionBack})
        *Picture = TPngObject();
    // The two bitmaps are shrunk to 0 by 0 rather than replaced, so nine fields are released in
    // all.
    ChatComboBoxBack.SetSize(0, 0);
    PluginMenuBack.SetSize(0, 0);
}

void TTemplateImageResMgr::LoadFrameAndPanels() {
    MainFrame = FLoader.LoadPng("MainFrame.png");
    // Cleared first so that calling LoadImages again does not append a second set of cloths.
    TableBack.clear();
    // TableBackCount cloths are loaded, numbered from 0 with two digits. A count of 3 loads
    // "TableBack00.jpg", "TableBack01.jpg" and "TableBack02.jpg". Index 100 or more would give
    // three digits.
    for (int Index = 0; Index < FPicConfig.TableBack.TableBackCount; ++Index)
        TableBack.push_back(FLoader.LoadJpeg(NumberedName("TableBack%.2d.jpg", Index)));

    UserListHeaderBgPic = FLoader.LoadPng("UserListHeaderBgPic.png");
    UserListHeaderSplitterPic = FLoader.LoadPng("UserListHeaderSplitterPic.png");
    PopUserListBtn = FLoader.LoadButtonFromFolder("PopUserListBtn");
    PopUserListBack = FLoader.LoadPng("PopUserListBack.png");

    ChatBack = FLoader.LoadPng("ChatBack.png");
    PopChatBtn = FLoader.LoadButtonFromFolder("PopChatBtn");
    PopChatBack = FLoader.LoadPng("PopChatBack.png");

    HISTORYLISTHeaderBgPic = FLoader.LoadPng("HISTORYLISTHeaderBgPic.png");
    HISTORYLISTHeaderSplitterPic = FLoader.LoadPng("HISTORYLISTHeaderSplitterPic.png");
    PopHistoryBtn = FLoader.LoadButtonFromFolder("PopHistoryBtn");
    PopHistoryBack = FLoader.LoadPng("PopHistoryBack.png");

    ChatComboBoxBack = FLoader.LoadBmp("ChatComboBoxBack.bmp");
    PluginMenuBack = FLoader.LoadBmp("PluginMenuBack.bmp");

    PluginDialogBack = FLoader.LoadPng("PluginDialogBack.png");
    PluginSettingBack = FLoader.LoadPng("PluginSettingBack.png");
    PluginActionBack = FLoader.LoadPng("PluginActionBack.png");
}

void TTemplateImageResMgr::LoadImageLists() {
    const TTemplatePicConfig& C = FPicConfig;
    // The third argument is how many images each list holds. Each list takes its layout from the
    // configuration section of the matching name; the file "ImageListEmotion.bmp" is cut with the
    // ImageListChatEmotion layout.
    FLoader.LoadImageList("ImageListChatSend.bmp", C.ImageListChatSend, 4, ImageListChatSend);
    FLoader.LoadImageList("ImageListEmotion.bmp", C.ImageListChatEmotion, 4, ImageListEmotion);
    FLoader.LoadImageList("ImageListShout.bmp", C.ImageListChatShout, 4, ImageListShout);
    FLoader.LoadImageList("ImageListAction.bmp", C.ImageListChatAction, 4, ImageListAction);
    FLoader.LoadImageList("ImageListEmotionPic.bmp", C.ImageListEmotionPic.ImageList, 90,
                          ImageListEmotionPic);
    FLoader.LoadImageList("ImageListDialogButton.bmp", C.ImageListDialogButton, 4, ImageListDialogButton);
    FLoader.LoadImageList("ImageListDialogClose.bmp", C.ImageListDialogClose, 4, ImageListDialogClose);
}

void TTemplateImageResMgr::LoadTableButtons() {
    const TTemplatePicConfig& C = FPicConfig;
    // Strip buttons are cut from one PNG using the tile size in their configured button record.
    // The folder buttons below take no layout values.
    ButtonChangeSkin = FLoader.LoadButtonFromStrip("ButtonChangeSkin.png", C.ButtonChangeSkin);
    ButtonSetting = FLoader.LoadButtonFromStrip("ButtonSetting.png", C.ButtonSetting);
    ButtonSnapShot = FLoader.LoadButtonFromStrip("ButtonSnapShot.png", C.ButtonSnapShot);
    ButtonFeedBack = FLoader.LoadButtonFromStrip("ButtonFeedBack.png", C.ButtonFeedBack);
    ButtonMin = FLoader.LoadButtonFromStrip("ButtonMin.png", C.ButtonMin);
    ButtonClose = FLoader.LoadButtonFromStrip("ButtonClose.png", C.ButtonClose);

    ButtonReady = FLoader.LoadButtonFromFolder("ButtonReady");
    ButtonMingPai = FLoader.LoadButtonFromFolder("ButtonMingPai");
    ButtonRobLord = FLoader.LoadButtonFromFolder("ButtonRobLord");
    ButtonNoMingPai = FLoader.LoadButtonFromFolder("ButtonNoMingPai");
    ButtonNoRob = FLoader.LoadButtonFromFolder("ButtonNoRob");

    ImageUserReady = FLoader.LoadPng("ImageUserReady.png");
    CurUserHint = FLoader.LoadPng("CurUserHint.png");
    HintImageMingP = FLoader.LoadPng("HintImageMingP.png");
    HintImageRobLord = FLoader.LoadPng("HintImageRobLord.png");
    HintImageNoRobLord = FLoader.LoadPng("HintImageNoRobLord.png");

    FaceInfoBack = FLoader.LoadPng("FaceInfoBack.png");
    FaceInfoPhotoBack = FLoader.LoadPng("FaceInfoPhotoBack.png");
}

void TTemplateImageResMgr::LoadCardPictures() {
    const TConfigGameUserCard& Cards = FPicConfig.GameUserCard;
    TCardPictureBlock& B = CardPictureBlock;
    // Only the self and other layouts are used here. The remaining-card layout in the same record
    // is not read by this step.
    B.CardImageSelf = FLoader.LoadCardPictureSet("CardImageSelf", Cards.SelfCard);
    B.CardImageOther = FLoader.LoadCardPictureSet("CardImageOther", Cards.OtherCard);
    B.LabelCardCountPic = FLoader.LoadPng("LabelCardCountPic.png");
    B.NumBgOne = FLoader.LoadPng("NumBgOne.png");
    // One digit strip serves all three seats, so it is cut using seat 0's tile size only.
    B.LabelCardCountNumPic =
        FLoader.LoadDigits("LabelCardCountNumPic.png", Cards.CardCount.Seat[0].Num.TileSize);
    B.LabelCardCountBgNumPic =
        FLoader.LoadDigits("LabelCardCountBgNumPic.png", Cards.CardCount.Seat[0].BgNum.TileSize);
    B.ImageTrust = FLoader.LoadPng("ImageTrust.png");
    B.ImageNotDiscard = FLoader.LoadPng("ImageNotDiscard.png");
    B.RemainCardBack = FLoader.LoadPng("RemainCardBack.png");
}

void TTemplateImageResMgr::LoadBidAndPlayPictures() {
    const TTemplatePicConfig& C = FPicConfig;
    // Bids 0 to 3 map to folders "Button0Score" through "Button3Score". The cast turns the loop
    // int into the array's size_t index.
    for (int Bid = 0; Bid < 4; ++Bid)
        ButtonScore[static_cast<std::size_t>(Bid)] =
            FLoader.LoadButtonFromFolder(NumberedName("Button%dScore", Bid));
    ImageScore = FLoader.LoadFolderPictures<4>("ImageScore");

    ButtonDiscard = FLoader.LoadButtonFromFolder("ButtonDiscard");
    ButtonPass = FLoader.LoadButtonFromFolder("ButtonPass");
    ButtonHint = FLoader.LoadButtonFromFolder("ButtonHint");

    // Both labels cut their digits from the same "LabelBaseScoreNum.png", but each uses its own
    // label's tile size.
    LabelBaseScore = FLoader.LoadLabelWithDigits("LabelBaseScore.png", "LabelBaseScoreNum.png",
                                                 C.LabelBaseScore.BaseScore.Num.TileSize);
    LabelMulti = FLoader.LoadLabelWithDigits("LabelMulti.png", "LabelBaseScoreNum.png",
                                             C.LabelBaseScore.Multi.Num.TileSize);

    BtnTrust = FLoader.LoadButtonFromFolder("BtnTrust");
    BtnUnTrust = FLoader.LoadButtonFromFolder("BtnUnTrust");
    BtnSort = FLoader.LoadButtonFromFolder("BtnSort");
    BtnLastTurn = FLoader.LoadButtonFromFolder("BtnLastTurn");

    BtnTopList = FLoader.LoadButtonFromFolder("BtnTopList");

    TopListBack = FLoader.LoadPng("TopListBack.png");
    TopListBtnClose = FLoader.LoadButtonFromFolder("TopListBtnClose");
}

void TTemplateImageResMgr::LoadResultPictures() {
    const TConfigImageGameScore& Layout = FPicConfig.ImageGameScore;
    TGameScoreInfoSkin& S = GameScoreInfoSkin;
    S.GameScoreBack = FLoader.LoadPng("GameScoreBack.png");
    S.GameScoreClose = FLoader.LoadButtonFromFolder("GameScoreClose");
    S.ResultTitleWin = FLoader.LoadPng("ResultTitleWin.png");
    S.ResultTitleLose = FLoader.LoadPng("ResultTitleLose.png");
    S.GameMultiTotal = FLoader.LoadPng("GameMultiTotal.png");
    S.GameMultiBomb = FLoader.LoadPng("GameMultiBomb.png");
    S.GameMultiMingP = FLoader.LoadPng("GameMultiMingP.png");
    S.GameMultiSpring = FLoader.LoadPng("GameMultiSpring.png");
    S.GameMultiUnSpring = FLoader.LoadPng("GameMultiUnSpring.png");
    // The multiple number is cut with MultiNumCfg's tile size; both score-change strips below
    // share ScoreNumCfg's.
    S.GameMultiNum = FLoader.LoadTwelveTileNumber("GameMultiNum.png", Layout.MultiNumCfg.TileSize);
    S.WinOrLoseFlagLose = FLoader.LoadPng("WinOrLoseFlagLose.png");
    S.WinOrLoseFlagWin = FLoader.LoadPng("WinOrLoseFlagWin.png");
    S.SelfWinOrLoseFlagLose = FLoader.LoadPng("SelfWinOrLoseFlagLose.png");
    S.SelfWinOrLoseFlagWin = FLoader.LoadPng("SelfWinOrLoseFlagWin.png");
    S.IncScoreNum = FLoader.LoadTwelveTileNumber("IncScoreNum.png", Layout.ScoreNumCfg.TileSize);
    S.SelfIncScoreNum = FLoader.LoadTwelveTileNumber("SelfIncScoreNum.png", Layout.ScoreNumCfg.TileSize);
    // The label and its digits are loaded as one pair into a local, then moved into two separate
    // fields of the skin.
    TPngLabelDigits Recent = FLoader.LoadLabelWithDigits("RecentWinOrLoseBack.png", "RecentWinOrLoseNum.png",
                                                         Layout.RecentPlayCount.Num.TileSize);
    S.RecentWinOrLoseBack = std::move(Recent.Label);
    S.RecentWinOrLoseNum = std::move(Recent.Digits);
    S.RecentWinOrLoseFlagLose = FLoader.LoadPng("RecentWinOrLoseFlagLose.png");
    S.RecentWinOrLoseFlagWin = FLoader.LoadPng("RecentWinOrLoseFlagWin.png");
    S.AniFarmerWin = FLoader.LoadAnimation("AniFarmerWin", Layout.FarmerWin);
    S.AniLordWin = FLoader.LoadAnimation("AniLordWin", Layout.LordWin);
}

void TTemplateImageResMgr::LoadTimerAndBubbles() {
    TimerNumberBack = FLoader.LoadPng("TimerNumberBack.png");
    Arrow = FLoader.LoadFolderPictures<3>("Arrow");
    // The tile size comes from the TimerNumber section's Num keys.
    TimerNumber = FLoader.LoadLeadingDigits("TimerNumber.png", FPicConfig.TimerNumber.Num.TileSize);
    UserChatBox = FLoader.LoadFolderPictures<4>("UserChatBox");
}

void TTemplateImageResMgr::LoadAnimationsAndTaskBox() {
    const TTemplatePicConfig& C = FPicConfig;
    // AniLandLordState and AniFarmerState use one layout, AniUserState. The plane and rocket go
    // through LoadAlterAnimation because their configured records are the alternate animation
    // kind.
    AnimationBtnReady = FLoader.LoadAnimation("AnimationBtnReady", C.ButtonReady.Animation);
    AniWarning = FLoader.LoadAnimation("AniWarning", C.AniWarning.Animation);
    AniLandLordState = FLoader.LoadAnimation("AniLandLordState", C.AniUserState.Animation);
    AniFarmerState = FLoader.LoadAnimation("AniFarmerState", C.AniUserState.Animation);
    AniPlane = FLoader.LoadAlterAnimation("AniPlane", C.AniCardType.AniPlane.Animation);
    AniRocket = FLoader.LoadAlterAnimation("AniRocket", C.AniCardType.AniRocket.Animation);
    Ani1Series = FLoader.LoadAnimation("Ani1Series", C.AniCardType.Ani1Series.Animation);
    Ani2Series = FLoader.LoadAnimation("Ani2Series", C.AniCardType.Ani2Series.Animation);
    AniBomb = FLoader.LoadAnimation("AniBomb", C.AniCardType.AniBomb.Animation);
    AniNoBiggerCard = FLoader.LoadAnimation("AniNoBiggerCard", C.AniCardType.AniNoBiggerCard.Animation);

    TaskBox = FLoader.LoadPng("TaskBox.png");
    FinishTask = FLoader.LoadPng("FinishTask.png");
}

void TTemplateImageResMgr::LoadImageFolderPictures() {
    // Built from the folder that LoadImages checked and stored, so this step is valid only within
    // LoadImages.
    const std::filesystem::path Folder(FImageFolder);
    Ad = LoadPngFile(Folder / "Ad.png");
    // fill puts a copy of the same decoded "Logo1.png" into every state of the logo button.
    Logo1.fill(LoadPngFile(Folder / "Logo1.png"));
}
