// Every section and key of the picture layout, in reading order, as one walk over the record. The loader,
// the key list and the writer of layout files all walk it, so the names exist in one place only.
//
// A visitor provides:
//   void Section(const std::string& Name);                       // the keys that follow belong to it
//   void Int(const std::string& Key, std::int32_t& Value, std::int32_t Default, TConfigRule Rule);
//   void Bool(const std::string& Key, bool& Value);              // an integer, true when not 0
//   void Text(const std::string& Key, std::string& Value);
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <initializer_list>
#include <string>
#include <utility>

// What a loader must do with a value besides storing it.
enum class TConfigRule {
    // Stored as read, with no further check.
    Plain,
    // Given with default 10, so a missing key and a value below 1 both end up at 10.
    FrameInterval,  // below 1 becomes 10
    CardSpacing,    // must be greater than 0 (a broken skin stops loading)
    TableBackCount, // must be at least 1, else "桌布数量配置错误"
};

namespace PicConfigKeys {

// Seat and colour numbers in keys have two digits: "00", "01", ...
inline std::string TwoDigits(int Number) {
    // Builds the tens and units characters separately, so 7 gives "07" and 11 gives "11". It is
    // correct only for 0 to 99; callers here pass 0 to 11.
    return {static_cast<char>('0' + Number / 10), static_cast<char>('0' + Number % 10)};
}

// Lets most keys name only the key and the field, filling in default 0 and the Plain rule. The
// visitor decides what the default and the rule mean.
template <class V>
void Int(V& Visit, const std::string& Key, std::int32_t& Value, std::int32_t Default = 0,
         TConfigRule Rule = TConfigRule::Plain) {
    Visit.Int(Key, Value, Default, Rule);
}

// Keys are the prefix followed by "Left" and "Top". "FaceBack" gives "FaceBackLeft" and
// "FaceBackTop", and an empty prefix gives plain "Left" and "Top" for the section.
template <class V> void Pos(V& Visit, TConfigPos& R, const std::string& P) {
    Int(Visit, P + "Left", R.Left);
    Int(Visit, P + "Top", R.Top);
}

// Always four keys, in the order Left, Top, Width, Height. The empty prefix is used where a whole
// section describes one rectangle, such as "PanelGameClient".
template <class V> void Rect(V& Visit, TConfigRect& R, const std::string& P) {
    Int(Visit, P + "Left", R.Left);
    Int(Visit, P + "Top", R.Top);
    Int(Visit, P + "Width", R.Width);
    Int(Visit, P + "Height", R.Height);
}

// Horizontal placement only: a list column's left edge and width.
template <class V> void Column(V& Visit, TConfigColumn& R, const std::string& P) {
    Int(Visit, P + "Left", R.Left);
    Int(Visit, P + "Width", R.Width);
}

// Colour and size are integers. IsBold goes through Bool, so any non-zero value means bold.
template <class V> void Font(V& Visit, TConfigFont& R, const std::string& P) {
    Int(Visit, P + "FontColor", R.FontColor);
    Int(Visit, P + "FontSize", R.FontSize);
    Visit.Bool(P + "IsBold", R.IsBold);
}

// Seats are numbered 0 to 2, with Left and Top interleaved per seat. "TrustPos" gives
// "TrustPosLeft00", "TrustPosTop00", "TrustPosLeft01" and so on up to "TrustPosTop02".
template <class V> void SeatPos(V& Visit, TConfigSeatPos& R, const std::string& P) {
    for (int I = 0; I < 3; ++I) {
        Int(Visit, P + "Left" + TwoDigits(I), R.Seat[I].Left);
        Int(Visit, P + "Top" + TwoDigits(I), R.Seat[I].Top);
    }
}

// The size of one tile in a strip and the interval between tiles, all under the given prefix.
template <class V> void TileSize(V& Visit, TConfigTileSize& R, const std::string& P) {
    Int(Visit, P + "SmallWidth", R.SmallWidth);
    Int(Visit, P + "SmallHeight", R.SmallHeight);
    Int(Visit, P + "Interval", R.Interval);
}

// These keys have no prefix, so two image lists cannot share a section. That is why each image
// list below opens its own.
template <class V> void ImageList(V& Visit, TConfigImageList& R) {
    Int(Visit, "TransColor", R.TransColor);
    Int(Visit, "SmallWidth", R.SmallWidth);
    Int(Visit, "SmallHeight", R.SmallHeight);
    Int(Visit, "Interval", R.Interval);
}

// Tile-size keys come first, then position, then the hint text. "BtnPass" gives
// "BtnPassSmallWidth" through "BtnPassInterval", then "BtnPassLeft", "BtnPassTop" and
// "BtnPassHint".
template <class V> void PngButton(V& Visit, TConfigPngButton& R, const std::string& P) {
    TileSize(Visit, R.TileSize, P);
    Pos(Visit, R.Pos, P);
    Visit.Text(P + "Hint", R.Hint);
}

// Only the interval is an integer. The per-frame left, top and play-count values are kept as text,
// and this walk does not parse them.
template <class V> void PngFrame(V& Visit, TConfigPngFrame& R, const std::string& P) {
    Int(Visit, P + "FrameInterval", R.FrameInterval, 10, TConfigRule::FrameInterval);
    Visit.Text(P + "FrameLeft", R.FrameLeft);
    Visit.Text(P + "FrameTop", R.FrameTop);
    Visit.Text(P + "FramePlayCount", R.FramePlayCount);
}

// The tile size of the frames in the strip, followed by their frame timing and placement.
template <class V> void PngAnimation(V& Visit, TConfigPngAnimation& R, const std::string& P) {
    TileSize(Visit, R.TileSize, P);
    PngFrame(Visit, R.Frame, P);
}

// Written out rather than calling PngFrame because two keys fall inside that sequence.
// TotalFrameCount comes before the interval, and FramePicIndex sits between the interval and
// FrameLeft.
template <class V> void AlterPngAnimation(V& Visit, TConfigAlterPngAnimation& R, const std::string& P) {
    TileSize(Visit, R.TileSize, P);
    Int(Visit, P + "TotalFrameCount", R.TotalFrameCount);
    Int(Visit, P + "FrameInterval", R.FrameInterval, 10, TConfigRule::FrameInterval);
    Visit.Text(P + "FramePicIndex", R.FramePicIndex);
    Visit.Text(P + "FrameLeft", R.FrameLeft);
    Visit.Text(P + "FrameTop", R.FrameTop);
    Visit.Text(P + "FramePlayCount", R.FramePlayCount);
}

// The position and the tile size use the same prefix, so "Num" yields "NumLeft" as well as
// "NumSmallWidth".
template <class V> void PicNumber(V& Visit, TConfigPicNumber& R, const std::string& P) {
    Pos(Visit, R.Pos, P);
    TileSize(Visit, R.TileSize, P);
    Int(Visit, P + "Decimal", R.Decimal);
    Int(Visit, P + "PicInterval", R.PicInterval);
}

// Same as PicNumber without the position, for numbers placed by separate keys.
template <class V> void NumStyle(V& Visit, TConfigNumStyle& R, const std::string& P) {
    TileSize(Visit, R.TileSize, P);
    Int(Visit, P + "Decimal", R.Decimal);
    Int(Visit, P + "PicInterval", R.PicInterval);
}

// The label rectangle uses P, and its number uses P plus "Num". "BaseScore" gives "BaseScoreLeft"
// for the label, "BaseScoreNumLeft" and "BaseScoreNumSmallWidth" for the number, and
// "BaseScoreNumAlign".
template <class V> void LabelNumber(V& Visit, TConfigLabelNumber& R, const std::string& P) {
    Rect(Visit, R.Rect, P);
    PicNumber(Visit, R.Num, P + "Num");
    Int(Visit, P + "NumAlign", R.NumAlign);
}

template <class V> void Label(V& Visit, TConfigLabel& R, const std::string& P) {
    Visit.Text(P + "HeaderStr", R.HeaderStr);
    Rect(Visit, R.Rect, P);
    Font(Visit, R.Font, P);
}

template <class V> void TextBox(V& Visit, TConfigTextBox& R, const std::string& P) {
    Rect(Visit, R.Rect, P);
    Font(Visit, R.Font, P);
    Int(Visit, P + "LineInterval", R.LineInterval);
    Int(Visit, P + "ShowBoxMs", R.ShowBoxMs);
}

// Each seat has its own position, number and background number, under the prefix plus two digits.
// Seat 0 of "CardCount" reads "CardCount00Left", "CardCount00NumLeft" and
// "CardCount00BgNumSmallWidth".
template <class V> void CardCount(V& Visit, TConfigCardCount& R, const std::string& P) {
    for (int I = 0; I < 3; ++I) {
        Pos(Visit, R.Seat[I].Pos, P + TwoDigits(I));
        PicNumber(Visit, R.Seat[I].Num, P + TwoDigits(I) + "Num");
        PicNumber(Visit, R.Seat[I].BgNum, P + TwoDigits(I) + "BgNum");
    }
}

// The key names are fixed, so each section holds at most one centre.
template <class V> void Center(V& Visit, TConfigCenter& R) {
    Int(Visit, "CenterX", R.CenterX);
    Int(Visit, "CenterY", R.CenterY);
    Int(Visit, "TransparentColor", R.TransparentColor);
}

template <class V> void Margins(V& Visit, TConfigMargins& R) {
    Int(Visit, "ViewLeftSpace", R.ViewLeftSpace);
    Int(Visit, "ViewTopSpace", R.ViewTopSpace);
    Int(Visit, "ViewRightSpace", R.ViewRightSpace);
    Int(Visit, "ViewBottomSpace", R.ViewBottomSpace);
}

// The rectangle has an empty prefix, so a panel section uses plain "Left", "Top", "Width" and
// "Height" alongside its title and close-button keys.
template <class V> void Panel(V& Visit, TConfigPanel& R) {
    Rect(Visit, R.Rect, "");
    Center(Visit, R.Center);
    Int(Visit, "FontColor", R.FontColor);
    Int(Visit, "FontSize", R.FontSize);
    Visit.Text("Caption", R.Caption);
    Int(Visit, "TitleColor", R.TitleColor);
    Int(Visit, "TitleLeft", R.TitleLeft);
    Int(Visit, "TitleTop", R.TitleTop);
    Int(Visit, "TitleRight", R.TitleRight);
    Int(Visit, "TitleHeight", R.TitleHeight);
    Int(Visit, "TitleShadowColor", R.TitleShadowColor);
    Int(Visit, "ButtonBottomSpace", R.ButtonBottomSpace);
    Int(Visit, "CloseRight", R.CloseRight);
    Int(Visit, "CloseTop", R.CloseTop);
}

// A check box section: plain rectangle keys, its caption, and two colours.
template <class V> void SettingCheckBox(V& Visit, TConfigSettingCheckBox& R) {
    Rect(Visit, R.Rect, "");
    Visit.Text("Caption", R.Caption);
    Int(Visit, "Color", R.Color);
    Int(Visit, "FontColor", R.FontColor);
}

// The CardSpacing rule covers the five spacing values but not the CardImageList tile size.
// "SelfCard" reads "SelfCardCardImageListSmallWidth" and "SelfCardCardIntervalHorizontal".
template <class V> void CardLayout(V& Visit, TConfigCardLayout& R, const std::string& P) {
    TileSize(Visit, R.CardImageList, P + "CardImageList");
    Int(Visit, P + "CardIntervalHorizontal", R.CardIntervalHorizontal, 0, TConfigRule::CardSpacing);
    Int(Visit, P + "CardIntervalVertical", R.CardIntervalVertical, 0, TConfigRule::CardSpacing);
    Int(Visit, P + "BackIntervalHorizontal", R.BackIntervalHorizontal, 0, TConfigRule::CardSpacing);
    Int(Visit, P + "BackIntervalVertical", R.BackIntervalVertical, 0, TConfigRule::CardSpacing);
    Int(Visit, P + "SelectedInterval", R.SelectedInterval, 0, TConfigRule::CardSpacing);
}

// Fixed key names, so the user list and the history list each read them inside their own section.
template <class V> void ListColors(V& Visit, TConfigListColors& R) {
    Int(Visit, "HeaderFontColor", R.HeaderFontColor);
    Int(Visit, "UserListColor", R.UserListColor);
    Int(Visit, "ListItemBackColor", R.ListItemBackColor);
    Int(Visit, "ListItemFontColor", R.ListItemFontColor);
    Int(Visit, "SelectBackColor", R.SelectBackColor);
    Int(Visit, "SelectFontColor", R.SelectFontColor);
    Int(Visit, "SelfInfoBackColor", R.SelfInfoBackColor);
    Int(Visit, "SelfInfoFontColor", R.SelfInfoFontColor);
    Int(Visit, "SelfSelectBackColor", R.SelfSelectBackColor);
    Int(Visit, "SelfSelectFontColor", R.SelfSelectFontColor);
}

// The hide and restore buttons and the background picture of a side panel.
template <class V> void PanelButtons(V& Visit, TConfigPos& BtnHide, TConfigPos& BtnUp, TConfigPos& PngBack) {
    // Fixed prefixes, so each side panel's section holds exactly one set of these six keys.
    Pos(Visit, BtnHide, "BtnHide");
    Pos(Visit, BtnUp, "BtnUp");
    Pos(Visit, PngBack, "PngBack");
}

} // namespace PicConfigKeys

// Walks the whole record in file order, announcing each section before its keys. Every visitor
// sees the same sequence, so a reader and a writer agree on where each key lives. A section name
// can come twice; "ButtonReady" does.
template <class V> void VisitPicConfig(V& Visit, TTemplatePicConfig& C) {
    using namespace PicConfigKeys;

    Visit.Section("MainFrame");
    Int(Visit, "TransColor", C.MainFrame.TransColor);
    Int(Visit, "BorderTop", C.MainFrame.BorderTop);
    Int(Visit, "BorderBottom", C.MainFrame.BorderBottom);
    Int(Visit, "BorderLeft", C.MainFrame.BorderLeft);
    Int(Visit, "BorderRight", C.MainFrame.BorderRight);

    Visit.Section("PanelGameClient");
    Rect(Visit, C.PanelGameClient, "");
    Visit.Section("PanelUserInfo");
    Rect(Visit, C.PanelUserInfo, "");

    Visit.Section("TableBack");
    // Default 1, with the rule that refuses counts below 1. The image manager loads this many
    // numbered cloths.
    Int(Visit, "TableBackCount", C.TableBack.TableBackCount, 1, TConfigRule::TableBackCount);

    Visit.Section("UserList");
    PanelButtons(Visit, C.UserList.BtnHide, C.UserList.BtnUp, C.UserList.PngBack);
    Rect(Visit, C.UserList.List, "List");
    ListColors(Visit, C.UserList.Colors);
    // Every user-list column defaults to a width of 50.
    Int(Visit, "ColUserIDWidth", C.UserList.ColUserIDWidth, 50);
    Int(Visit, "ColNickNameWidth", C.UserList.ColNickNameWidth, 50);
    Int(Visit, "ColLevelWidth", C.UserList.ColLevelWidth, 50);
    Int(Visit, "ColBeanWidth", C.UserList.ColBeanWidth, 50);
    Int(Visit, "ColScoreWidth", C.UserList.ColScoreWidth, 50);
    Int(Visit, "ColGoldWidth", C.UserList.ColGoldWidth, 50);

    Visit.Section("HistoryList");
    PanelButtons(Visit, C.HistoryList.BtnHide, C.HistoryList.BtnUp, C.HistoryList.PngBack);
    Rect(Visit, C.HistoryList.List, "List");
    ListColors(Visit, C.HistoryList.Colors);
    // Unlike the user list, the history list's user ID column defaults to width 0.
    Int(Visit, "ColUserIDWidth", C.HistoryList.ColUserIDWidth, 0);
    Int(Visit, "ColNickNameWidth", C.HistoryList.ColNickNameWidth, 50);
    Int(Visit, "ColLastIncWidth", C.HistoryList.ColLastIncWidth, 50);
    Int(Visit, "ColTotalIncWidth", C.HistoryList.ColTotalIncWidth, 50);

    Visit.Section("SelectUserInfo");
    Rect(Visit, C.SelectUserInfo.Rect, "");
    Rect(Visit, C.SelectUserInfo.Face, "Face");
    Int(Visit, "FontColor", C.SelectUserInfo.FontColor);
    Int(Visit, "FontSize", C.SelectUserInfo.FontSize);
    Rect(Visit, C.SelectUserInfo.UserID, "UserID");
    Rect(Visit, C.SelectUserInfo.NickName, "NickName");
    Rect(Visit, C.SelectUserInfo.Level, "Level");
    Rect(Visit, C.SelectUserInfo.Bean, "Bean");
    Rect(Visit, C.SelectUserInfo.Score, "Score");
    Rect(Visit, C.SelectUserInfo.Gold, "Gold");

    Visit.Section("ScrollBar");
    Int(Visit, "MainColor", C.ScrollBar.MainColor);
    Int(Visit, "LightColor", C.ScrollBar.LightColor);
    Int(Visit, "DarkColor", C.ScrollBar.DarkColor);
    Int(Visit, "ArrowColor", C.ScrollBar.ArrowColor);
    Int(Visit, "BackBarColor", C.ScrollBar.BackBarColor);
    Int(Visit, "CornerColor", C.ScrollBar.CornerColor);

    Visit.Section("PanelGameAd");
    Rect(Visit, C.PanelGameAd, "");

    Visit.Section("PluginChat");
    PanelButtons(Visit, C.PluginChat.BtnHide, C.PluginChat.BtnUp, C.PluginChat.PngBack);
    Rect(Visit, C.PluginChat.Chat, "Chat");
    Center(Visit, C.PluginChat.Center);
    Int(Visit, "ViewColor", C.PluginChat.ViewColor);
    Margins(Visit, C.PluginChat.Margins);
    Int(Visit, "InputColor", C.PluginChat.InputColor);
    Int(Visit, "InputLeftSpace", C.PluginChat.InputLeftSpace);
    Int(Visit, "InputRightSpace", C.PluginChat.InputRightSpace);
    Int(Visit, "InputHeight", C.PluginChat.InputHeight);
    Int(Visit, "InputBottomSpace", C.PluginChat.InputBottomSpace);
    // Each pair names a chat button record and its key stem. "Send" gives "SendRightSpace" and
    // "SendBottomSpace".
    for (auto [Button, Name] :
         {std::pair{&C.PluginChat.Send, "Send"}, std::pair{&C.PluginChat.Emotion, "Emotion"},
          std::pair{&C.PluginChat.Shout, "Shout"}, std::pair{&C.PluginChat.Action, "Action"}}) {
        Int(Visit, std::string(Name) + "RightSpace", Button->RightSpace);
        Int(Visit, std::string(Name) + "BottomSpace", Button->BottomSpace);
    }
    // Twelve colours, keyed "TextColor00" through "TextColor11".
    for (int I = 0; I < 12; ++I)
        Int(Visit, "TextColor" + TwoDigits(I), C.PluginChat.TextColor[I]);

    Visit.Section("PluginMenu");
    Center(Visit, C.PluginMenu.Center);
    Margins(Visit, C.PluginMenu.Margins);
    Int(Visit, "CommonTextColor", C.PluginMenu.CommonTextColor);
    Int(Visit, "LineColor", C.PluginMenu.LineColor);
    Int(Visit, "SelectColor", C.PluginMenu.SelectColor);
    Int(Visit, "SelectTextColor", C.PluginMenu.SelectTextColor);

    Visit.Section("PluginDialog");
    Panel(Visit, C.PluginDialog);
    Visit.Section("PluginSetting");
    Panel(Visit, C.PluginSetting);
    Visit.Section("PluginAction");
    // The action panel reads the panel keys plus margins and editor colours in one section; their
    // key names do not overlap.
    Panel(Visit, C.PluginAction.Panel);
    Margins(Visit, C.PluginAction.Margins);
    Int(Visit, "EditorBackColor", C.PluginAction.EditorBackColor);
    Int(Visit, "EditorFontColor", C.PluginAction.EditorFontColor);

    Visit.Section("CheckBoxHaveSound");
    SettingCheckBox(Visit, C.CheckBoxHaveSound);
    Visit.Section("CheckBoxHaveBackMusic");
    SettingCheckBox(Visit, C.CheckBoxHaveBackMusic);

    Visit.Section("ImageListChatSend");
    ImageList(Visit, C.ImageListChatSend);
    Visit.Section("ImageListChatEmotion");
    ImageList(Visit, C.ImageListChatEmotion);
    Visit.Section("ImageListChatShout");
    ImageList(Visit, C.ImageListChatShout);
    Visit.Section("ImageListChatAction");
    ImageList(Visit, C.ImageListChatAction);
    Visit.Section("ImageListEmotionPic");
    ImageList(Visit, C.ImageListEmotionPic.ImageList);
    // The hint text belongs to the emoticon picture list's section, after its image-list keys.
    Visit.Text("HintMsg", C.ImageListEmotionPic.HintMsg);
    Visit.Section("ImageListDialogButton");
    ImageList(Visit, C.ImageListDialogButton);
    Visit.Section("ImageListDialogClose");
    ImageList(Visit, C.ImageListDialogClose);

    Visit.Section("ButtonLogo");
    // The logo button has a position only; its pictures come from the image folder, not the pack.
    Pos(Visit, C.ButtonLogo, "");
    // Each title-bar button opens a section named after it and reads unprefixed button keys, such
    // as "Left" under "ButtonMin".
    for (auto [Button, Name] :
         {std::pair{&C.ButtonChangeSkin, "ButtonChangeSkin"}, std::pair{&C.ButtonSetting, "ButtonSetting"},
          std::pair{&C.ButtonSnapShot, "ButtonSnapShot"}, std::pair{&C.ButtonFeedBack, "ButtonFeedBack"},
          std::pair{&C.ButtonMin, "ButtonMin"}, std::pair{&C.ButtonClose, "ButtonClose"}}) {
        Visit.Section(Name);
        PngButton(Visit, *Button, "");
    }
    Visit.Section("ButtonReady");
    Pos(Visit, C.ButtonReady.Pos, ""); // its animation is read after TaskBox
    Visit.Section("CurUserHint");
    SeatPos(Visit, C.CurUserHint, "");
    // Same pattern as the title-bar buttons: one section per button, unprefixed keys.
    for (auto [Button, Name] :
         {std::pair{&C.ButtonMingPai, "ButtonMingPai"}, std::pair{&C.ButtonRobLord, "ButtonRobLord"},
          std::pair{&C.ButtonNoMingPai, "ButtonNoMingPai"},
          std::pair{&C.ButtonNoRobLord, "ButtonNoRobLord"}}) {
        Visit.Section(Name);
        PngButton(Visit, *Button, "");
    }
    Visit.Section("ImageUserReady");
    SeatPos(Visit, C.ImageUserReady, "");

    Visit.Section("GameUserInfo");
    // The backgrounds are per seat; the face frame, face and labels below each have a single set
    // of keys.
    SeatPos(Visit, C.GameUserInfo.BackAry, "BackAry");
    Pos(Visit, C.GameUserInfo.FaceBack, "FaceBack");
    Rect(Visit, C.GameUserInfo.Face, "Face");
    Label(Visit, C.GameUserInfo.NickName, "NickName");
    Label(Visit, C.GameUserInfo.Bean, "Bean");
    Label(Visit, C.GameUserInfo.GameCount, "GameCount");
    Label(Visit, C.GameUserInfo.Ranking, "Ranking");

    Visit.Section("GameUserCard");
    TConfigGameUserCard& Card = C.GameUserCard;
    // An integer read first in the card section, before the three card layouts.
    Int(Visit, "DealCardSec", Card.DealCardSec);
    CardLayout(Visit, Card.SelfCard, "SelfCard");
    CardLayout(Visit, Card.OtherCard, "OtherCard");
    CardLayout(Visit, Card.RemainCard, "RemainCard");
    CardCount(Visit, Card.CardCount, "CardCount");
    SeatPos(Visit, Card.HandCardPos, "HandCardPos");
    SeatPos(Visit, Card.DiscardPos, "DiscardPos");
    Pos(Visit, Card.RemainCardPos, "RemainCardPos");
    Pos(Visit, Card.RemainCardBackPos, "RemainCardBackPos");
    SeatPos(Visit, Card.ShowCardPos, "ShowCardPos");
    SeatPos(Visit, Card.TrustPos, "TrustPos");
    SeatPos(Visit, Card.NotDiscardPos, "NotDiscardPos");
    Int(Visit, "ShowLastTurnMs", Card.ShowLastTurnMs);

    Visit.Section("DeclareInfo");
    // std::to_string gives single digits here, so the keys are "Declare0SmallWidth" to
    // "Declare3Hint", not two-digit forms.
    for (int I = 0; I < 4; ++I)
        PngButton(Visit, C.DeclareInfo.Declare[I], "Declare" + std::to_string(I));
    SeatPos(Visit, C.DeclareInfo.ImageScore, "ImageScore");

    Visit.Section("ImageHintMingPai");
    SeatPos(Visit, C.ImageHintMingPai, "");
    Visit.Section("ImageHintRob");
    SeatPos(Visit, C.ImageHintRob, "");
    Visit.Section("ImageHintNoRob");
    SeatPos(Visit, C.ImageHintNoRob, "");

    Visit.Section("DiscardButton");
    // Four play buttons with prefixed keys in one section; the last one shares the layout record
    // but is read like the others.
    PngButton(Visit, C.DiscardButton.BtnDiscard, "BtnDiscard");
    PngButton(Visit, C.DiscardButton.BtnPass, "BtnPass");
    PngButton(Visit, C.DiscardButton.BtnHint, "BtnHint");
    PngButton(Visit, C.DiscardButton.BtnOnlyDiscard, "BtnOnlyDiscard");

    Visit.Section("LabelBaseScore");
    // Fills the tile sizes that the image manager uses to cut the base score and multiple digits.
    LabelNumber(Visit, C.LabelBaseScore.BaseScore, "BaseScore");
    LabelNumber(Visit, C.LabelBaseScore.Multi, "Multi");

    Visit.Section("UserOperateBtn");
    PngButton(Visit, C.UserOperateBtn.TrustBtn, "TrustBtn");
    PngButton(Visit, C.UserOperateBtn.UnTrustBtn, "UnTrustBtn");
    PngButton(Visit, C.UserOperateBtn.SortBtn, "SortBtn");
    PngButton(Visit, C.UserOperateBtn.LastTurnBtn, "LastTurnBtn");

    Visit.Section("BtnTopList");
    PngButton(Visit, C.BtnTopList, "");

    Visit.Section("TopListDialog");
    TConfigTopListDlg& Top = C.TopListDialog;
    Pos(Visit, Top.Pos, "");
    // The close button's keys carry the "BtnClose" prefix, beside the dialog's unprefixed "Left"
    // and "Top".
    PngButton(Visit, Top.BtnClose, "BtnClose");
    Int(Visit, "ItemTop", Top.ItemTop);
    Int(Visit, "ItemInterval", Top.ItemInterval);
    Font(Visit, Top.Item, "Item");
    Column(Visit, Top.Place, "Place");
    Column(Visit, Top.UserName, "UserName");
    Column(Visit, Top.Score, "Score");
    Column(Visit, Top.Prize, "Prize");
    Font(Visit, Top.LabelComm, "LabelComm");
    Font(Visit, Top.LabelHover, "LabelHover");
    Font(Visit, Top.LabelSelect, "LabelSelect");
    Pos(Visit, Top.RefreshTime, "RefreshTime");
    Pos(Visit, Top.SelfPlace, "SelfPlace");
    Rect(Visit, Top.SelfScore, "SelfScore");
    Int(Visit, "LabelHeight", Top.LabelHeight);
    Pos(Visit, Top.LabelRefresh, "LabelRefresh");
    Pos(Visit, Top.LabelHint, "LabelHint");
    Pos(Visit, Top.LabelPage, "LabelPage");
    Int(Visit, "PageInterval", Top.PageInterval);
    Int(Visit, "PageMarkLeft", Top.PageMarkLeft);
    Int(Visit, "PageMarkInterval", Top.PageMarkInterval);
    Pos(Visit, Top.LabelMoreTopList, "LabelMoreTopList");

    Visit.Section("HistoryScore");
    TConfigHistoryScore& History = C.HistoryScore;
    Pos(Visit, History.HidePos, "HidePos");
    Pos(Visit, History.ShowPos, "ShowPos");
    // Integers read as stored, with default 0 and no rule.
    Int(Visit, "MoveStepCount", History.MoveStepCount);
    Int(Visit, "MoveTimerInterval", History.MoveTimerInterval);
    Int(Visit, "ItemTop", History.ItemTop);
    Int(Visit, "ItemInterval", History.ItemInterval);
    Font(Visit, History.Item, "Item");
    Column(Visit, History.NickName, "NickName");
    Column(Visit, History.LastScore, "LastScore");
    Column(Visit, History.TotalScore, "TotalScore");

    Visit.Section("ImageGameScore");
    TConfigImageGameScore& Score = C.ImageGameScore;
    Pos(Visit, Score.Pos, "");
    PngButton(Visit, Score.BtnClose, "BtnClose");
    Pos(Visit, Score.Title, "Title");
    Pos(Visit, Score.LabelMultiNamePos, "LabelMultiNamePos");
    Int(Visit, "MultiItemInterval", Score.MultiItemInterval);
    Pos(Visit, Score.MultiNumPos, "MultiNumPos");
    // MultiNumCfg's tile size cuts "GameMultiNum.png"; ScoreNumCfg below serves both score-change
    // strips.
    NumStyle(Visit, Score.MultiNumCfg, "MultiNumCfg");
    Pos(Visit, Score.NickName, "NickName");
    Int(Visit, "NickNameWidth", Score.NickNameWidth);
    Font(Visit, Score.NickNameFont, "NickNameFont");
    Font(Visit, Score.SelfNickNameFont, "SelfNickNameFont");
    Pos(Visit, Score.IsWinOrLosePos, "IsWinOrLosePos");
    Pos(Visit, Score.ScorePos, "ScorePos");
    Int(Visit, "ItemInterval", Score.ItemInterval);
    NumStyle(Visit, Score.ScoreNumCfg, "ScoreNumCfg");
    // Supplies the tile size for the recent-results digits.
    LabelNumber(Visit, Score.RecentPlayCount, "RecentPlayCount");
    Pos(Visit, Score.RecentWinFlagPos, "RecentWinFlagPos");
    Int(Visit, "RecentWinFlagInterval", Score.RecentWinFlagInterval);
    Pos(Visit, Score.FarmerWinPos, "FarmerWinPos");
    Pos(Visit, Score.LordWinPos, "LordWinPos");
    // The two result animations use prefixed keys, such as "FarmerWinFrameInterval" with its
    // default of 10.
    PngAnimation(Visit, Score.FarmerWin, "FarmerWin");
    PngAnimation(Visit, Score.LordWin, "LordWin");

    Visit.Section("TimerNumber");
    Pos(Visit, C.TimerNumber.Pos, "");
    PicNumber(Visit, C.TimerNumber.Num, "Num");
    // Per-seat clock positions keyed "0Left", "0Top" through "2Top", using single digits.
    for (int I = 0; I < 3; ++I)
        Pos(Visit, C.TimerNumber.SeatPos[I], std::to_string(I));

    Visit.Section("UserAndSysCharBox");
    SeatPos(Visit, C.UserAndSysCharBox.UserChat, "UserChat");
    Pos(Visit, C.UserAndSysCharBox.SysHint, "SysHint");
    TextBox(Visit, C.UserAndSysCharBox.UserChatCfg, "UserChatCfg");
    // The key stem is read exactly as written here; a layout file must use the same spelling.
    TextBox(Visit, C.UserAndSysCharBox.SytHintCfg, "SytHintCfg");
    // The bubble strip's tile size, with the "BackImage" prefix.
    TileSize(Visit, C.UserAndSysCharBox.BackImage, "BackImage");

    Visit.Section("SysHintMsg");
    Visit.Text("CardTypeNotValid", C.SysHintMsg.CardTypeNotValid);
    Visit.Text("CanNotCacelTrust", C.SysHintMsg.CanNotCacelTrust);

    Visit.Section("TaskBox");
    Pos(Visit, C.TaskBox.Ini, "Ini");
    Pos(Visit, C.TaskBox.End, "End");
    Rect(Visit, C.TaskBox.Text, "Text");
    // An empty prefix, so the keys are plain "FontColor", "FontSize" and "IsBold" in this section.
    Font(Visit, C.TaskBox.Font, "");
    Int(Visit, "LineInterval", C.TaskBox.LineInterval);
    Int(Visit, "Interval", C.TaskBox.Interval);

    // The second "ButtonReady" section in the walk. Its unprefixed animation keys follow the
    // position keys read earlier, after the task box.
    Visit.Section("ButtonReady");
    PngAnimation(Visit, C.ButtonReady.Animation, "");

    Visit.Section("AniWarning");
    SeatPos(Visit, C.AniWarning.Pos, "");
    PngAnimation(Visit, C.AniWarning.Animation, "");
    Visit.Section("AniUserState");
    SeatPos(Visit, C.AniUserState.Pos, "");
    PngAnimation(Visit, C.AniUserState.Animation, "");

    TConfigAniCardType& Ani = C.AniCardType;
    // The plane and rocket each get a section with an unprefixed position and the alternate
    // animation keys, including "FramePicIndex".
    for (auto [Item, Name] : {std::pair{&Ani.AniPlane, "AniPlane"}, std::pair{&Ani.AniRocket, "AniRocket"}}) {
        Visit.Section(Name);
        Pos(Visit, Item->Pos, "");
        AlterPngAnimation(Visit, Item->Animation, "");
    }
    // The other four card-type animations follow the same pattern with plain animation keys; this
    // loop ends the walk.
    for (auto [Item, Name] :
         {std::pair{&Ani.Ani1Series, "Ani1Series"}, std::pair{&Ani.Ani2Series, "Ani2Series"},
          std::pair{&Ani.AniBomb, "AniBomb"}, std::pair{&Ani.AniNoBiggerCard, "AniNoBiggerCard"}}) {
        Visit.Section(Name);
        Pos(Visit, Item->Pos, "");
        PngAnimation(Visit, Item->Animation, "");
    }
}
