/*
 * Turns a colour scheme into the full set of skin files and writes them into a pack. The files are
 * the layout text plus the pictures that belong to it. The constructor builds the layout record
 * once. Build then sizes most pictures from that record's tile and rectangle sizes, so they match
 * the sizes written into the text, and draws them with art classes built from the same scheme. The
 * result is a TSkinPictureSet of named PNG, JPEG, BMP and text files and folders. WritePack
 * streams a set into a pack file stamped with the scheme's key and creation time.
 */
#include "skin-builder/SkinPackBuilder.h"

#include "base/GbkText.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/TemplatePicConfigText.h"
#include "skin-builder/AnimationArt.h"
#include "skin-builder/ButtonArt.h"
#include "skin-builder/CardArt.h"
#include "skin-builder/EmotionArt.h"
#include "skin-builder/NumberArt.h"
#include "skin-builder/PanelArt.h"
#include "skin-builder/ResultArt.h"
#include "skin-builder/SignArt.h"
#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinLayout.h"
#include "skin-builder/SkinPaint.h"
#include "skin-builder/TableArt.h"

#include <cstdio>

namespace {

using G = TSkinGeometry;

// Matches SMagenta in the layout, which the image-list records carry as their key.
const QColor SKey(255, 0, 255);

// Reads a width and height back from layout records, so picture sizes follow the layout.
QSize SizeOf(const TConfigTileSize& Tile) {
    return {Tile.SmallWidth, Tile.SmallHeight};
}
QSize SizeOf(const TConfigImageList& List) {
    return {List.SmallWidth, List.SmallHeight};
}
QSize SizeOf(const TConfigRect& Rect) {
    return {Rect.Width, Rect.Height};
}

// Fills a printf pattern with one int: ("TableBack%.2d.jpg", 1) gives "TableBack01.jpg". snprintf
// cuts names longer than 63 characters.
std::string Numbered(const char* Pattern, int Number) {
    char Name[64];
    std::snprintf(Name, sizeof Name, Pattern, Number);
    return Name;
}

} // namespace

// The layout is made once and kept in FLayout. Build both writes it as text and sizes pictures
// from it, so the two agree.
TSkinPackBuilder::TSkinPackBuilder(const TSkinScheme& Scheme)
    : FScheme(Scheme), FLayout(TSkinLayout::Make(Scheme)) {}

TSkinPictureSet TSkinPackBuilder::Build() const {
    const TTemplatePicConfig& L = FLayout;
    const TButtonArt Buttons(FScheme);
    const TSignArt Signs(FScheme);
    const TPanelArt Panels(FScheme);
    const TTableArt Table(FScheme);
    // TResultArt is the only art class here that also takes the layout.
    const TResultArt Result(FScheme, L);
    const TAnimationArt Animations(FScheme);
    // The image lists of the chat and the dialogs are bitmaps whose magenta is drawn transparent.
    const auto ImageList = [&](const std::vector<QImage>& Tiles, const TConfigImageList& List) {
        // Joins the tiles into one strip using the list's spacing, then passes it to KeyedBitmap
        // with the panel colour and SKey.
        return TSkinPaint::KeyedBitmap(TButtonArt::Strip(Tiles, List.Interval), FScheme.PanelBack, SKey);
    };
    const auto TitleStrip = [](const std::vector<QImage>& States, const TConfigPngButton& Button) {
        // Title strips use the button's own gap, StripGap from the layout, and are added as PNG,
        // not keyed bitmaps.
        return TButtonArt::Strip(States, Button.TileSize.Interval);
    };

    TSkinPictureSet Set;
    // The layout text comes from the same record the pictures below are sized from, passed through
    // Utf8ToGbk.
    Set.AddText("GameImage.ini", Utf8ToGbk(FormatPicConfig(L)));

    // Frame and cloths.
    Set.AddPng("MainFrame.png", Table.MainFrame());
    // One JPEG per cloth in the layout's count, which is 3: TableBack00.jpg to TableBack02.jpg.
    for (int I = 0; I < L.TableBack.TableBackCount; ++I)
        Set.AddJpeg(Numbered("TableBack%.2d.jpg", I), Table.Cloth(I));

    // User list, chat and history: header pictures, pop buttons and the frames behind the popped panels.
    Set.AddPng("UserListHeaderBgPic.png", Panels.HeaderBack());
    Set.AddPng("UserListHeaderSplitterPic.png", Panels.HeaderSplitter());
    Set.AddFolder("PopUserListBtn", Buttons.Tab(G::PopButton, QStringLiteral("用户列表")));
    Set.AddPng("PopUserListBack.png", Panels.PopBack(G::PopBack, QStringLiteral("用户列表")));
    // The chat back takes the chat rect's 240 x 202 size from the layout.
    Set.AddPng("ChatBack.png", Panels.ChatBack(SizeOf(L.PluginChat.Chat)));
    Set.AddFolder("PopChatBtn", Buttons.Tab(G::PopButton, QStringLiteral("聊天")));
    Set.AddPng("PopChatBack.png", Panels.PopBack(G::ChatPopBack, QStringLiteral("聊天")));
    Set.AddPng("HISTORYLISTHeaderBgPic.png", Panels.HeaderBack());
    Set.AddPng("HISTORYLISTHeaderSplitterPic.png", Panels.HeaderSplitter());
    Set.AddFolder("PopHistoryBtn", Buttons.Tab(G::PopButton, QStringLiteral("历史战绩")));
    Set.AddPng("PopHistoryBack.png", Panels.PopBack(G::PopBack, QStringLiteral("历史战绩")));

    // Room panels.
    Set.AddBmp("ChatComboBoxBack.bmp", Panels.ComboButton());
    Set.AddBmp("PluginMenuBack.bmp", Panels.MenuBack());
    // The three dialog backs follow their panel rects, for example 300 x 150 for PluginDialog.
    Set.AddPng("PluginDialogBack.png", Panels.DialogBack(SizeOf(L.PluginDialog.Rect)));
    Set.AddPng("PluginSettingBack.png", Panels.DialogBack(SizeOf(L.PluginSetting.Rect)));
    Set.AddPng("PluginActionBack.png", Panels.DialogBack(SizeOf(L.PluginAction.Panel.Rect)));
    Set.AddBmp("ImageListChatSend.bmp", ImageList(Buttons.ChatSend(), L.ImageListChatSend));
    Set.AddBmp("ImageListEmotion.bmp",
               ImageList(Buttons.ChatIcon(TChatIcon::Emotion), L.ImageListChatEmotion));
    Set.AddBmp("ImageListShout.bmp", ImageList(Buttons.ChatIcon(TChatIcon::Shout), L.ImageListChatShout));
    Set.AddBmp("ImageListAction.bmp", ImageList(Buttons.ChatIcon(TChatIcon::Action), L.ImageListChatAction));
    const TConfigImageList& Emotions = L.ImageListEmotionPic.ImageList;
    // The emotion grid takes its tile size and its spacing of 1 from the layout, and its 10
    // columns from the geometry.
    Set.AddBmp(
        "ImageListEmotionPic.bmp",
        TSkinPaint::KeyedBitmap(TEmotionArt::Grid(SizeOf(Emotions), G::EmotionColumns, Emotions.Interval),
                                FScheme.PanelBack, SKey));
    Set.AddBmp("ImageListDialogButton.bmp", ImageList(Buttons.DialogButton(), L.ImageListDialogButton));
    Set.AddBmp("ImageListDialogClose.bmp", ImageList(Buttons.DialogClose(), L.ImageListDialogClose));

    // Title-bar buttons.
    Set.AddPng("ButtonChangeSkin.png", TitleStrip(Buttons.Title(TTitleIcon::ChangeSkin), L.ButtonChangeSkin));
    Set.AddPng("ButtonSetting.png", TitleStrip(Buttons.Title(TTitleIcon::Setting), L.ButtonSetting));
    Set.AddPng("ButtonSnapShot.png", TitleStrip(Buttons.Title(TTitleIcon::SnapShot), L.ButtonSnapShot));
    Set.AddPng("ButtonFeedBack.png", TitleStrip(Buttons.Title(TTitleIcon::FeedBack), L.ButtonFeedBack));
    Set.AddPng("ButtonMin.png", TitleStrip(Buttons.Title(TTitleIcon::Min), L.ButtonMin));
    Set.AddPng("ButtonClose.png", TitleStrip(Buttons.Title(TTitleIcon::Close), L.ButtonClose));

    // Ready, robbing and showing cards.
    const std::vector<QImage> Ready =
        Buttons.Caption(G::ReadyButton, QStringLiteral("准备"), TButtonTone::Help);
    // Ready is kept because the ready animation below starts from Ready[0]. Caption must therefore
    // return at least one picture.
    Set.AddFolder("ButtonReady", Ready);
    const auto Caption = [&](const TConfigPngButton& Button, const char* Text, TButtonTone Tone) {
        // Button pictures take the tile size of the layout's button record, so each folder matches
        // the size written in the text.
        return Buttons.Caption(SizeOf(Button.TileSize), QString::fromUtf8(Text), Tone);
    };
    Set.AddFolder("ButtonMingPai", Caption(L.ButtonMingPai, "明牌", TButtonTone::Go));
    Set.AddFolder("ButtonRobLord", Caption(L.ButtonRobLord, "抢地主", TButtonTone::Go));
    Set.AddFolder("ButtonNoMingPai", Caption(L.ButtonNoMingPai, "不明牌", TButtonTone::Decline));
    Set.AddFolder("ButtonNoRob", Caption(L.ButtonNoRobLord, "不抢", TButtonTone::Decline));
    Set.AddPng("ImageUserReady.png", Signs.Word(QStringLiteral("准备"), TSignTone::Yes));
    Set.AddPng("CurUserHint.png", Signs.CurUserHint());
    Set.AddPng("HintImageMingP.png", Signs.Word(QStringLiteral("明牌"), TSignTone::Show));
    Set.AddPng("HintImageRobLord.png", Signs.Word(QStringLiteral("抢地主"), TSignTone::Bid));
    Set.AddPng("HintImageNoRobLord.png", Signs.Word(QStringLiteral("不抢"), TSignTone::No));

    // Seat boxes, cards and the card counters.
    Set.AddPng("FaceInfoBack.png", Signs.SeatBox());
    Set.AddPng("FaceInfoPhotoBack.png", Signs.PhotoFrame());
    const auto& Cards = L.GameUserCard;
    // The own and other card folders differ only in size: 96 x 132 and 66 x 90 from the layout.
    Set.AddFolder("CardImageSelf", TCardArt(FScheme, SizeOf(Cards.SelfCard.CardImageList)).Folder());
    Set.AddFolder("CardImageOther", TCardArt(FScheme, SizeOf(Cards.OtherCard.CardImageList)).Folder());
    // Seat 0 stands for all three seats, because the layout gives each seat the same digit tiles.
    const TConfigTileSize& CountDigit = Cards.CardCount.Seat[0].Num.TileSize;
    const TConfigTileSize& CountBigDigit = Cards.CardCount.Seat[0].BgNum.TileSize;
    Set.AddPng("LabelCardCountPic.png", Signs.CardCountBack());
    Set.AddPng("NumBgOne.png",
               TNumberArt::Glyph(SizeOf(CountBigDigit), QStringLiteral("1"), TDigitStyle::CardCountBig));
    Set.AddPng("LabelCardCountNumPic.png",
               TNumberArt::Digits(SizeOf(CountDigit), CountDigit.Interval, TDigitStyle::CardCount));
    Set.AddPng("LabelCardCountBgNumPic.png",
               TNumberArt::Digits(SizeOf(CountBigDigit), CountBigDigit.Interval, TDigitStyle::CardCountBig));
    Set.AddPng("ImageTrust.png", Signs.Trust());
    Set.AddPng("ImageNotDiscard.png", Signs.Word(QStringLiteral("不出"), TSignTone::No));
    Set.AddPng("RemainCardBack.png", Signs.RemainTray());

    // Bids and plays.
    const std::array<const char*, 4> Bids = {"不叫", "1分", "2分", "3分"};
    std::vector<QImage> BidMarks;
    for (int I = 0; I < 4; ++I) {
        const TButtonTone Tone = I == 0 ? TButtonTone::Decline : TButtonTone::Go;
        Set.AddFolder(Numbered("Button%dScore", I), Caption(L.DeclareInfo.Declare[I], Bids[I], Tone));
        BidMarks.push_back(Signs.Word(QString::fromUtf8(Bids[I]), I == 0 ? TSignTone::No : TSignTone::Bid));
    }
    Set.AddFolder("ImageScore", BidMarks);
    Set.AddFolder("ButtonDiscard", Caption(L.DiscardButton.BtnDiscard, "出牌", TButtonTone::Go));
    Set.AddFolder("ButtonPass", Caption(L.DiscardButton.BtnPass, "不出", TButtonTone::Decline));
    Set.AddFolder("ButtonHint", Caption(L.DiscardButton.BtnHint, "提示", TButtonTone::Help));

    // Base score and multiple.
    const TConfigTileSize& ScoreDigit = L.LabelBaseScore.BaseScore.Num.TileSize;
    // One digit strip serves both labels, since the multiple's digits share the base score's tiles
    // in the layout.
    Set.AddPng("LabelBaseScore.png", Signs.ScoreLabel(QStringLiteral("底分")));
    Set.AddPng("LabelMulti.png", Signs.ScoreLabel(QStringLiteral("倍数")));
    Set.AddPng("LabelBaseScoreNum.png",
               TNumberArt::Digits(SizeOf(ScoreDigit), ScoreDigit.Interval, TDigitStyle::Score));

    // The player's own buttons and the top list.
    const auto& Operate = L.UserOperateBtn;
    // Trust and untrust get separate folders even though the layout gives them one place.
    Set.AddFolder("BtnTrust", Caption(Operate.TrustBtn, "托管", TButtonTone::Table));
    Set.AddFolder("BtnUnTrust", Caption(Operate.UnTrustBtn, "取消托管", TButtonTone::Table));
    Set.AddFolder("BtnSort", Caption(Operate.SortBtn, "理牌", TButtonTone::Table));
    Set.AddFolder("BtnLastTurn", Caption(Operate.LastTurnBtn, "上一轮", TButtonTone::Table));
    Set.AddFolder("BtnTopList", Buttons.Tab(SizeOf(L.BtnTopList.TileSize), QStringLiteral("排行榜")));
    Set.AddPng("TopListBack.png", Result.TopListBack());
    Set.AddFolder("TopListBtnClose", Buttons.Close(SizeOf(L.TopListDialog.BtnClose.TileSize)));

    // The result panel.
    const auto& Score = L.ImageGameScore;
    Set.AddPng("GameScoreBack.png", Result.ScoreBack());
    Set.AddFolder("GameScoreClose", Buttons.Close(SizeOf(Score.BtnClose.TileSize)));
    Set.AddPng("ResultTitleWin.png", Result.Title(true));
    Set.AddPng("ResultTitleLose.png", Result.Title(false));
    Set.AddPng("GameMultiTotal.png", Result.MultiLabel(QStringLiteral("总倍数")));
    Set.AddPng("GameMultiBomb.png", Result.MultiLabel(QStringLiteral("炸弹")));
    Set.AddPng("GameMultiMingP.png", Result.MultiLabel(QStringLiteral("明牌")));
    Set.AddPng("GameMultiSpring.png", Result.MultiLabel(QStringLiteral("春天")));
    Set.AddPng("GameMultiUnSpring.png", Result.MultiLabel(QStringLiteral("反春")));
    Set.AddPng("GameMultiNum.png",
               TNumberArt::SignedDigits(SizeOf(Score.MultiNumCfg.TileSize),
                                        Score.MultiNumCfg.TileSize.Interval, TDigitStyle::Multiple));
    // The first argument follows Win in the file name, the second follows the Self prefix.
    Set.AddPng("WinOrLoseFlagLose.png", Result.Flag(false, false));
    Set.AddPng("WinOrLoseFlagWin.png", Result.Flag(true, false));
    Set.AddPng("SelfWinOrLoseFlagLose.png", Result.Flag(false, true));
    Set.AddPng("SelfWinOrLoseFlagWin.png", Result.Flag(true, true));
    const TConfigTileSize& ScoreNum = Score.ScoreNumCfg.TileSize;
    Set.AddPng("IncScoreNum.png",
               TNumberArt::SignedDigits(SizeOf(ScoreNum), ScoreNum.Interval, TDigitStyle::Change));
    // Same tiles as IncScoreNum; only the digit style differs for the own row.
    Set.AddPng("SelfIncScoreNum.png",
               TNumberArt::SignedDigits(SizeOf(ScoreNum), ScoreNum.Interval, TDigitStyle::SelfChange));
    const TConfigTileSize& RecentDigit = Score.RecentPlayCount.Num.TileSize;
    Set.AddPng("RecentWinOrLoseBack.png", Result.RecentBack());
    Set.AddPng("RecentWinOrLoseNum.png",
               TNumberArt::Digits(SizeOf(RecentDigit), RecentDigit.Interval, TDigitStyle::Recent));
    Set.AddPng("RecentWinOrLoseFlagLose.png", Result.RecentFlag(false));
    Set.AddPng("RecentWinOrLoseFlagWin.png", Result.RecentFlag(true));
    // Separate farmer and lord folders, though the layout gives both the same place and timing.
    Set.AddFolder("AniFarmerWin", Animations.Winner(false));
    Set.AddFolder("AniLordWin", Animations.Winner(true));

    // The clock.
    const TConfigTileSize& ClockDigit = L.TimerNumber.Num.TileSize;
    Set.AddPng("TimerNumberBack.png", Signs.ClockBack());
    Set.AddFolder("Arrow", Signs.Arrows());
    Set.AddPng("TimerNumber.png",
               TNumberArt::Digits(SizeOf(ClockDigit), ClockDigit.Interval, TDigitStyle::Clock));

    Set.AddFolder("UserChatBox", Signs.ChatBubbles());

    // Animations.
    Set.AddFolder("AnimationBtnReady", Animations.Ready(Ready[0]));
    Set.AddFolder("AniWarning", Animations.Warning());
    Set.AddFolder("AniLandLordState", Animations.UserState(true));
    Set.AddFolder("AniFarmerState", Animations.UserState(false));
    // The layout's frame lists cycle these pictures modulo 4, so each folder needs at least four
    // pictures.
    Set.AddFolder("AniPlane", Animations.Plane());
    Set.AddFolder("AniRocket", Animations.Rocket());
    Set.AddFolder("Ani1Series", Animations.Series(false));
    Set.AddFolder("Ani2Series", Animations.Series(true));
    Set.AddFolder("AniBomb", Animations.Bomb());
    Set.AddFolder("AniNoBiggerCard", Animations.NoBiggerCard());

    Set.AddPng("TaskBox.png", Signs.TaskBox());
    Set.AddPng("FinishTask.png", Signs.FinishTask());
    return Set;
}

// The key and creation time come from the scheme, so packs built from one scheme carry the same
// values. SavePack runs only after the set has added all its files.
void TSkinPackBuilder::WritePack(const TSkinPictureSet& Set, const std::string& FileName) const {
    TPackToolDoPackSteamMgr Writer;
    Writer.SetPackKey(FScheme.PackKey);
    Writer.SetCreateTime(FScheme.CreateTime);
    Set.AddTo(Writer);
    Writer.SavePack(FileName);
}
