// Every picture of the table, loaded once at start-up from the skin's resource pack (and "Ad.png" and
// "Logo1.png" from the image folder) and held for the table's lifetime. Each public field is named after
// its pack file (without extension) or pack folder. Controls take copies or references of the pictures;
// copies share the decoded pixels (see TemplateImageGlobalST.h).
#pragma once

#include "resources/BitmapImageList.h"
#include "resources/CorvinBitmap.h"
#include "resources/JPEGImage.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplateImageLoader.h"
#include "resources/TemplatePicConfigMgr.h"

#include <array>
#include <string>

class TTemplateImageResMgr {
public:
    // PicConfig holds the layout and the pack reader; it must outlive the manager and have loaded its
    // configuration, with the pack still loaded, before LoadImages.
    explicit TTemplateImageResMgr(const TTemplatePicConfigMgr& PicConfig);

    // Raises "图片路径不存在" when ImageFolder is not a folder; then loads every pack picture in the order
    // of the skin (docs/skin-contents.md) and last "Ad.png" and "Logo1.png" from ImageFolder. The first
    // missing or malformed picture raises its message and ends the loading.
    void LoadImages(const std::string& ImageFolder);
    // Frees the pictures that only the start-up hands to the table form's controls.
    void ReleaseStartupPictures();

    const std::string& ImageFolder() const { return FImageFolder; }

    // Window frame and table cloths ("TableBack00.jpg" ...).
    TPngObject MainFrame;
    TJPEGImageAry TableBack;
    // User list, chat and history list panels.
    TPngObject UserListHeaderBgPic, UserListHeaderSplitterPic;
    TPngButtonPictures PopUserListBtn;
    TPngObject PopUserListBack;
    TPngObject ChatBack;
    TPngButtonPictures PopChatBtn;
    TPngObject PopChatBack;
    TPngObject HISTORYLISTHeaderBgPic, HISTORYLISTHeaderSplitterPic;
    TPngButtonPictures PopHistoryBtn;
    TPngObject PopHistoryBack;
    // Chat combo box and menu backgrounds; dialog, settings and action panels.
    TCorvinBitmap ChatComboBoxBack, PluginMenuBack;
    TPngObject PluginDialogBack, PluginSettingBack, PluginActionBack;
    // Image lists of the chat buttons (4 each), the emoticons (90) and the dialog buttons (4 each).
    TBitmapImageList ImageListChatSend, ImageListEmotion, ImageListShout, ImageListAction;
    TBitmapImageList ImageListEmotionPic;
    TBitmapImageList ImageListDialogButton, ImageListDialogClose;
    // Title-bar buttons.
    TPngButtonPictures ButtonChangeSkin, ButtonSetting, ButtonSnapShot, ButtonFeedBack, ButtonMin,
        ButtonClose;
    // Ready, show-cards and rob buttons and their marks.
    TPngButtonPictures ButtonReady, ButtonMingPai, ButtonRobLord, ButtonNoMingPai, ButtonNoRob;
    TPngObject ImageUserReady, CurUserHint, HintImageMingP, HintImageRobLord, HintImageNoRobLord;
    // Player boxes.
    TPngObject FaceInfoBack, FaceInfoPhotoBack;
    // Cards, card counters, trustee and pass marks, bottom-card back.
    TCardPictureBlock CardPictureBlock;
    // Bid buttons ("Button0Score" ... "Button3Score") and bid marks ("ImageScore", bids 0 ... 3).
    std::array<TPngButtonPictures, 4> ButtonScore;
    std::array<TPngObject, 4> ImageScore;
    // Play buttons.
    TPngButtonPictures ButtonDiscard, ButtonPass, ButtonHint;
    // Base score and multiple labels, both with digits cut from "LabelBaseScoreNum.png".
    TPngLabelDigits LabelBaseScore, LabelMulti;
    // Player operation buttons and the top list.
    TPngButtonPictures BtnTrust, BtnUnTrust, BtnSort, BtnLastTurn;
    TPngButtonPictures BtnTopList;
    TPngObject TopListBack;
    TPngButtonPictures TopListBtnClose;
    // Result panel.
    TGameScoreInfoSkin GameScoreInfoSkin;
    // Turn clock: background, one arrow per view position, digits 0 ... 9.
    TPngObject TimerNumberBack;
    std::array<TPngObject, 3> Arrow;
    TPngDigitPictures TimerNumber;
    // Chat bubbles: pictures 0 ... 2 one per view position, picture 3 the separate one.
    std::array<TPngObject, 4> UserChatBox;
    // Animations.
    TPngAnimationPic AnimationBtnReady, AniWarning, AniLandLordState, AniFarmerState;
    TPngAnimationPic AniPlane, AniRocket;
    TPngAnimationPic Ani1Series, Ani2Series, AniBomb, AniNoBiggerCard;
    // Task box.
    TPngObject TaskBox, FinishTask;
    // From the image folder: the advertisement and the logo button's four states.
    TPngObject Ad;
    TPngButtonPictures Logo1;

private:
    // The loading steps, in order.
    void LoadFrameAndPanels();
    void LoadImageLists();
    void LoadTableButtons();
    void LoadCardPictures();
    void LoadBidAndPlayPictures();
    void LoadResultPictures();
    void LoadTimerAndBubbles();
    void LoadAnimationsAndTaskBox();
    void LoadImageFolderPictures();

    const TTemplatePicConfigMgr& FPicConfig;
    TTemplateImageLoader FLoader;
    std::string FImageFolder;
};
