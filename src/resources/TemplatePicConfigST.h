// The picture layout of a skin ("GameImage.ini"): plain records grouped by the control they configure.
// Positions and sizes are pixels relative to the parent control; colours are platform colour values (red in
// the lowest byte, then green, then blue); times are milliseconds unless a name says seconds. Frame lists
// are "index:value" pairs separated by commas ("0:12,1:14"). Texts are UTF-8. Every integer is 0 unless a
// default is given here; a default-constructed record is what a file without any key yields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---- Groups: each reads its keys with a prefix in front (see TemplatePicConfigKeys.h) ----

struct TConfigPos {
    std::int32_t Left = 0, Top = 0;
    bool operator==(const TConfigPos&) const = default;
};

struct TConfigRect {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TConfigRect&) const = default;
};

struct TConfigColumn {
    std::int32_t Left = 0, Width = 0;
    bool operator==(const TConfigColumn&) const = default;
};

struct TConfigFont {
    std::int32_t FontColor = 0, FontSize = 0;
    bool IsBold = false;
    bool operator==(const TConfigFont&) const = default;
};

// One point per seat 0, 1, 2 (keys Left00, Top00, Left01, ...).
struct TConfigSeatPos {
    std::array<TConfigPos, 3> Seat{};
    bool operator==(const TConfigSeatPos&) const = default;
};

// Tile size and the gap between tiles of a picture list.
struct TConfigTileSize {
    std::int32_t SmallWidth = 0, SmallHeight = 0, Interval = 0;
    bool operator==(const TConfigTileSize&) const = default;
};

// A platform image list; TransColor is drawn transparent.
struct TConfigImageList {
    std::int32_t TransColor = 0, SmallWidth = 0, SmallHeight = 0, Interval = 0;
    bool operator==(const TConfigImageList&) const = default;
};

struct TConfigPngButton {
    TConfigTileSize TileSize;
    TConfigPos Pos;
    std::string Hint; // tooltip
    bool operator==(const TConfigPngButton&) const = default;
};

// Frame timing of an animation whose frames are the pictures in order. FrameInterval below 1 becomes 10.
struct TConfigPngFrame {
    std::int32_t FrameInterval = 10;
    std::string FrameLeft, FrameTop, FramePlayCount; // frame lists
    bool operator==(const TConfigPngFrame&) const = default;
};

struct TConfigPngAnimation {
    TConfigTileSize TileSize;
    TConfigPngFrame Frame;
    bool operator==(const TConfigPngAnimation&) const = default;
};

// An animation whose frames are chosen from the pictures by FramePicIndex.
struct TConfigAlterPngAnimation {
    TConfigTileSize TileSize;
    std::int32_t TotalFrameCount = 0;
    std::int32_t FrameInterval = 10;
    std::string FramePicIndex, FrameLeft, FrameTop, FramePlayCount; // frame lists
    bool operator==(const TConfigAlterPngAnimation&) const = default;
};

// A number drawn with digit pictures: Decimal is the minimum number of digits, PicInterval the pixels
// between two digit pictures.
struct TConfigPicNumber {
    TConfigPos Pos;
    TConfigTileSize TileSize;
    std::int32_t Decimal = 0, PicInterval = 0;
    bool operator==(const TConfigPicNumber&) const = default;
};

struct TConfigNumStyle {
    TConfigTileSize TileSize;
    std::int32_t Decimal = 0, PicInterval = 0;
    bool operator==(const TConfigNumStyle&) const = default;
};

// A label picture with a number (the number's keys carry the extra prefix "Num").
struct TConfigLabelNumber {
    TConfigRect Rect;
    TConfigPicNumber Num;
    std::int32_t NumAlign = 0;
    bool operator==(const TConfigLabelNumber&) const = default;
};

struct TConfigLabel {
    std::string HeaderStr;
    TConfigRect Rect;
    TConfigFont Font;
    bool operator==(const TConfigLabel&) const = default;
};

struct TConfigTextBox {
    TConfigRect Rect;
    TConfigFont Font;
    std::int32_t LineInterval = 0, ShowBoxMs = 0;
    bool operator==(const TConfigTextBox&) const = default;
};

// One seat of the card-count display (prefix + "00", "01", "02").
struct TConfigCardCountSeat {
    TConfigPos Pos;
    TConfigPicNumber Num;   // prefix + seat + "Num"
    TConfigPicNumber BgNum; // prefix + seat + "BgNum"
    bool operator==(const TConfigCardCountSeat&) const = default;
};

struct TConfigCardCount {
    std::array<TConfigCardCountSeat, 3> Seat{};
    bool operator==(const TConfigCardCount&) const = default;
};

// No prefix.
struct TConfigCenter {
    std::int32_t CenterX = 0, CenterY = 0, TransparentColor = 0;
    bool operator==(const TConfigCenter&) const = default;
};

// No prefix.
struct TConfigMargins {
    std::int32_t ViewLeftSpace = 0, ViewTopSpace = 0, ViewRightSpace = 0, ViewBottomSpace = 0;
    bool operator==(const TConfigMargins&) const = default;
};

struct TConfigPanel {
    TConfigRect Rect;
    TConfigCenter Center;
    std::int32_t FontColor = 0, FontSize = 0;
    std::string Caption;
    std::int32_t TitleColor = 0, TitleLeft = 0, TitleTop = 0, TitleRight = 0, TitleHeight = 0,
                 TitleShadowColor = 0;
    std::int32_t ButtonBottomSpace = 0, CloseRight = 0, CloseTop = 0;
    bool operator==(const TConfigPanel&) const = default;
};

struct TConfigSettingCheckBox {
    TConfigRect Rect;
    std::string Caption;
    std::int32_t Color = 0, FontColor = 0;
    bool operator==(const TConfigSettingCheckBox&) const = default;
};

// Card pictures and spacings of one hand; the five spacings are always greater than 0.
struct TConfigCardLayout {
    TConfigTileSize CardImageList; // prefix + "CardImageList"
    std::int32_t CardIntervalHorizontal = 0, CardIntervalVertical = 0;
    std::int32_t BackIntervalHorizontal = 0, BackIntervalVertical = 0;
    std::int32_t SelectedInterval = 0;
    bool operator==(const TConfigCardLayout&) const = default;
};

// A point and an animation.
struct TConfigPosPngAnimation {
    TConfigPos Pos;
    TConfigPngAnimation Animation;
    bool operator==(const TConfigPosPngAnimation&) const = default;
};

// A point per seat and an animation.
struct TConfigSeatPngAnimation {
    TConfigSeatPos Pos;
    TConfigPngAnimation Animation;
    bool operator==(const TConfigSeatPngAnimation&) const = default;
};

// A point and a frame-table animation.
struct TConfigPosAlterPngAnimation {
    TConfigPos Pos;
    TConfigAlterPngAnimation Animation;
    bool operator==(const TConfigPosAlterPngAnimation&) const = default;
};

// ---- Sections ----

struct TConfigMainFrame {
    std::int32_t TransColor = 0, BorderTop = 0, BorderBottom = 0, BorderLeft = 0, BorderRight = 0;
    bool operator==(const TConfigMainFrame&) const = default;
};

struct TConfigTableBack {
    std::int32_t TableBackCount = 1; // number of table-cloth pictures, at least 1
    bool operator==(const TConfigTableBack&) const = default;
};

// The ten colours of the user list and the history list.
struct TConfigListColors {
    std::int32_t HeaderFontColor = 0, UserListColor = 0, ListItemBackColor = 0, ListItemFontColor = 0;
    std::int32_t SelectBackColor = 0, SelectFontColor = 0, SelfInfoBackColor = 0, SelfInfoFontColor = 0;
    std::int32_t SelfSelectBackColor = 0, SelfSelectFontColor = 0;
    bool operator==(const TConfigListColors&) const = default;
};

struct TConfigUserList {
    TConfigPos BtnHide, BtnUp, PngBack;
    TConfigRect List;
    TConfigListColors Colors;
    std::int32_t ColUserIDWidth = 50, ColNickNameWidth = 50, ColLevelWidth = 50, ColBeanWidth = 50;
    std::int32_t ColScoreWidth = 50, ColGoldWidth = 50;
    bool operator==(const TConfigUserList&) const = default;
};

struct TConfigHistoryList {
    TConfigPos BtnHide, BtnUp, PngBack;
    TConfigRect List;
    TConfigListColors Colors;
    std::int32_t ColUserIDWidth = 0, ColNickNameWidth = 50, ColLastIncWidth = 50, ColTotalIncWidth = 50;
    bool operator==(const TConfigHistoryList&) const = default;
};

struct TConfigSelectUserInfo {
    TConfigRect Rect;
    TConfigRect Face;
    std::int32_t FontColor = 0, FontSize = 0;
    TConfigRect UserID, NickName, Level, Bean, Score, Gold;
    bool operator==(const TConfigSelectUserInfo&) const = default;
};

struct TConfigScrollBar {
    std::int32_t MainColor = 0, LightColor = 0, DarkColor = 0, ArrowColor = 0, BackBarColor = 0,
                 CornerColor = 0;
    bool operator==(const TConfigScrollBar&) const = default;
};

// Distances of a chat button from the right and bottom edges.
struct TConfigChatButtonSpace {
    std::int32_t RightSpace = 0, BottomSpace = 0;
    bool operator==(const TConfigChatButtonSpace&) const = default;
};

struct TConfigPluginChat {
    TConfigPos BtnHide, BtnUp, PngBack;
    TConfigRect Chat;
    TConfigCenter Center;
    std::int32_t ViewColor = 0;
    TConfigMargins Margins;
    std::int32_t InputColor = 0, InputLeftSpace = 0, InputRightSpace = 0, InputHeight = 0,
                 InputBottomSpace = 0;
    TConfigChatButtonSpace Send, Emotion, Shout, Action;
    std::array<std::int32_t, 12> TextColor{}; // TextColor00 .. TextColor11
    bool operator==(const TConfigPluginChat&) const = default;
};

struct TConfigPluginMenu {
    TConfigCenter Center;
    TConfigMargins Margins;
    std::int32_t CommonTextColor = 0, LineColor = 0, SelectColor = 0, SelectTextColor = 0;
    bool operator==(const TConfigPluginMenu&) const = default;
};

struct TConfigPluginAction {
    TConfigPanel Panel;
    TConfigMargins Margins;
    std::int32_t EditorBackColor = 0, EditorFontColor = 0;
    bool operator==(const TConfigPluginAction&) const = default;
};

struct TConfigImageListEmotionPic {
    TConfigImageList ImageList;
    std::string HintMsg; // comma text, one hint per emotion picture
    bool operator==(const TConfigImageListEmotionPic&) const = default;
};

struct TConfigGameUserInfo {
    TConfigSeatPos BackAry;
    TConfigPos FaceBack;
    TConfigRect Face;
    TConfigLabel NickName, Bean, GameCount, Ranking;
    bool operator==(const TConfigGameUserInfo&) const = default;
};

struct TConfigGameUserCard {
    std::int32_t DealCardSec = 0; // seconds
    TConfigCardLayout SelfCard, OtherCard, RemainCard;
    TConfigCardCount CardCount;
    TConfigSeatPos HandCardPos, DiscardPos;
    TConfigPos RemainCardPos, RemainCardBackPos;
    TConfigSeatPos ShowCardPos, TrustPos, NotDiscardPos;
    std::int32_t ShowLastTurnMs = 0;
    bool operator==(const TConfigGameUserCard&) const = default;
};

struct TConfigDeclareInfo {
    std::array<TConfigPngButton, 4> Declare{}; // Declare0 .. Declare3
    TConfigSeatPos ImageScore;
    bool operator==(const TConfigDeclareInfo&) const = default;
};

struct TConfigDiscardButton {
    TConfigPngButton BtnDiscard, BtnPass, BtnHint, BtnOnlyDiscard;
    bool operator==(const TConfigDiscardButton&) const = default;
};

struct TConfigLabelBaseScore {
    TConfigLabelNumber BaseScore, Multi;
    bool operator==(const TConfigLabelBaseScore&) const = default;
};

struct TConfigUserOperateBtn {
    TConfigPngButton TrustBtn, UnTrustBtn, SortBtn, LastTurnBtn;
    bool operator==(const TConfigUserOperateBtn&) const = default;
};

struct TConfigTopListDlg {
    TConfigPos Pos;
    TConfigPngButton BtnClose;
    std::int32_t ItemTop = 0, ItemInterval = 0;
    TConfigFont Item;
    TConfigColumn Place, UserName, Score, Prize;
    TConfigFont LabelComm, LabelHover, LabelSelect;
    TConfigPos RefreshTime, SelfPlace;
    TConfigRect SelfScore;
    std::int32_t LabelHeight = 0;
    TConfigPos LabelRefresh, LabelHint, LabelPage;
    std::int32_t PageInterval = 0, PageMarkLeft = 0, PageMarkInterval = 0;
    TConfigPos LabelMoreTopList;
    bool operator==(const TConfigTopListDlg&) const = default;
};

struct TConfigHistoryScore {
    TConfigPos HidePos, ShowPos;
    std::int32_t MoveStepCount = 0, MoveTimerInterval = 0, ItemTop = 0, ItemInterval = 0;
    TConfigFont Item;
    TConfigColumn NickName, LastScore, TotalScore;
    bool operator==(const TConfigHistoryScore&) const = default;
};

struct TConfigImageGameScore {
    TConfigPos Pos;
    TConfigPngButton BtnClose;
    TConfigPos Title, LabelMultiNamePos;
    std::int32_t MultiItemInterval = 0;
    TConfigPos MultiNumPos;
    TConfigNumStyle MultiNumCfg;
    TConfigPos NickName;
    std::int32_t NickNameWidth = 0;
    TConfigFont NickNameFont, SelfNickNameFont;
    TConfigPos IsWinOrLosePos, ScorePos;
    std::int32_t ItemInterval = 0;
    TConfigNumStyle ScoreNumCfg;
    TConfigLabelNumber RecentPlayCount;
    TConfigPos RecentWinFlagPos;
    std::int32_t RecentWinFlagInterval = 0;
    TConfigPos FarmerWinPos, LordWinPos;
    TConfigPngAnimation FarmerWin, LordWin;
    bool operator==(const TConfigImageGameScore&) const = default;
};

struct TConfigTimerNumber {
    TConfigPos Pos;
    TConfigPicNumber Num;
    std::array<TConfigPos, 3> SeatPos{}; // keys 0Left, 0Top, 1Left, ...
    bool operator==(const TConfigTimerNumber&) const = default;
};

struct TConfigUserAndSysCharBox {
    TConfigSeatPos UserChat;
    TConfigPos SysHint;
    TConfigTextBox UserChatCfg, SytHintCfg;
    TConfigTileSize BackImage;
    bool operator==(const TConfigUserAndSysCharBox&) const = default;
};

struct TConfigSysHintMsg {
    std::string CardTypeNotValid, CanNotCacelTrust;
    bool operator==(const TConfigSysHintMsg&) const = default;
};

struct TConfigTaskBox {
    TConfigPos Ini, End;
    TConfigRect Text;
    TConfigFont Font;
    std::int32_t LineInterval = 0, Interval = 0;
    bool operator==(const TConfigTaskBox&) const = default;
};

// The card-type animations, one section each.
struct TConfigAniCardType {
    TConfigPosAlterPngAnimation AniPlane, AniRocket;
    TConfigPosPngAnimation Ani1Series, Ani2Series, AniBomb, AniNoBiggerCard;
    bool operator==(const TConfigAniCardType&) const = default;
};

// The whole layout, one field per section in reading order (the last six sections form AniCardType).
struct TTemplatePicConfig {
    TConfigMainFrame MainFrame;
    TConfigRect PanelGameClient;
    TConfigRect PanelUserInfo;
    TConfigTableBack TableBack;
    TConfigUserList UserList;
    TConfigHistoryList HistoryList;
    TConfigSelectUserInfo SelectUserInfo;
    TConfigScrollBar ScrollBar;
    TConfigRect PanelGameAd;
    TConfigPluginChat PluginChat;
    TConfigPluginMenu PluginMenu;
    TConfigPanel PluginDialog;
    TConfigPanel PluginSetting;
    TConfigPluginAction PluginAction;
    TConfigSettingCheckBox CheckBoxHaveSound;
    TConfigSettingCheckBox CheckBoxHaveBackMusic;
    TConfigImageList ImageListChatSend;
    TConfigImageList ImageListChatEmotion;
    TConfigImageList ImageListChatShout;
    TConfigImageList ImageListChatAction;
    TConfigImageListEmotionPic ImageListEmotionPic;
    TConfigImageList ImageListDialogButton;
    TConfigImageList ImageListDialogClose;
    TConfigPos ButtonLogo;
    TConfigPngButton ButtonChangeSkin;
    TConfigPngButton ButtonSetting;
    TConfigPngButton ButtonSnapShot;
    TConfigPngButton ButtonFeedBack;
    TConfigPngButton ButtonMin;
    TConfigPngButton ButtonClose;
    TConfigPosPngAnimation ButtonReady;
    TConfigSeatPos CurUserHint;
    TConfigPngButton ButtonMingPai;
    TConfigPngButton ButtonRobLord;
    TConfigPngButton ButtonNoMingPai;
    TConfigPngButton ButtonNoRobLord;
    TConfigSeatPos ImageUserReady;
    TConfigGameUserInfo GameUserInfo;
    TConfigGameUserCard GameUserCard;
    TConfigDeclareInfo DeclareInfo;
    TConfigSeatPos ImageHintMingPai;
    TConfigSeatPos ImageHintRob;
    TConfigSeatPos ImageHintNoRob;
    TConfigDiscardButton DiscardButton;
    TConfigLabelBaseScore LabelBaseScore;
    TConfigUserOperateBtn UserOperateBtn;
    TConfigPngButton BtnTopList;
    TConfigTopListDlg TopListDialog;
    TConfigHistoryScore HistoryScore;
    TConfigImageGameScore ImageGameScore;
    TConfigTimerNumber TimerNumber;
    TConfigUserAndSysCharBox UserAndSysCharBox;
    TConfigSysHintMsg SysHintMsg;
    TConfigTaskBox TaskBox;
    TConfigSeatPngAnimation AniWarning;
    TConfigSeatPngAnimation AniUserState;
    TConfigAniCardType AniCardType;
    bool operator==(const TTemplatePicConfig&) const = default;
};
