/*
 * Checks the loader of the game-image layout. Each test writes INI text, converted to GBK, into a
 * pack as "GameImage.ini". It loads that pack into the manager's own pack manager and then calls
 * LoadPicConfig once. The fixture's Load runs these steps in order, and LoadError first replaces
 * the manager with a fresh one and then reports any exception as its message text. SCardSpacings
 * supplies the fifteen card spacings, because loading throws when any of them is below one or
 * missing. Other tests check the key list against a text file, the integer forms, the splitting of
 * the emotion hints, and a FormatPicConfig text that is read back into the same record.
 */
#include "resources/TemplatePicConfigMgr.h"

#include "base/GbkText.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/ResourceTestSupport.h"
#include "resources/TemplatePicConfigKeys.h"
#include "resources/TemplatePicConfigText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// Every card spacing at 1: the least a layout needs to load.
const std::string SCardSpacings = "[GameUserCard]\n"
                                  "SelfCardCardIntervalHorizontal=1\nSelfCardCardIntervalVertical=1\n"
                                  "SelfCardBackIntervalHorizontal=1\nSelfCardBackIntervalVertical=1\n"
                                  "SelfCardSelectedInterval=1\n"
                                  "OtherCardCardIntervalHorizontal=1\nOtherCardCardIntervalVertical=1\n"
                                  "OtherCardBackIntervalHorizontal=1\nOtherCardBackIntervalVertical=1\n"
                                  "OtherCardSelectedInterval=1\n"
                                  "RemainCardCardIntervalHorizontal=1\nRemainCardCardIntervalVertical=1\n"
                                  "RemainCardBackIntervalHorizontal=1\nRemainCardBackIntervalVertical=1\n"
                                  "RemainCardSelectedInterval=1\n";

// Reads a test-data file in binary mode so its UTF-8 bytes reach the caller unchanged.
std::string ReadUtf8(const std::string& Name) {
    std::ifstream In(std::string(RESOURCE_TEST_DATA) + "/" + Name, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

class PicConfig : public ::testing::Test {
protected:
    // Packs the layout text (as GBK "GameImage.ini") and loads it.
    void Load(const std::string& IniText) {
        TPackToolDoPackSteamMgr Writer;
        // The layout must sit at the top of the pack under exactly this name; the
        // FailsWithoutTheLayoutFile test shows that a copy inside a folder is not found.
        Writer.AddFile("GameImage.ini", BytesOf(Utf8ToGbk(IniText)));
        Writer.SavePack(Dir.File("Skin.dat"));
        // LoadPicConfig reads from the manager's own pack manager, so the pack has to be loaded
        // there before parsing.
        Mgr.PackMgr().LoadPack(Dir.File("Skin.dat"));
        Mgr.LoadPicConfig();
    }
    std::string LoadError(const std::string& IniText) {
        // A fresh manager is needed because a second LoadPicConfig on a loaded manager throws
        // std::logic_error.
        Mgr = TTemplatePicConfigMgr();
        try {
            Load(IniText);
            // An empty result means the load succeeded.
            return "";
        } catch (const std::exception& Error) {
            // Both the runtime_error for a missing file and the logic_error for bad values end up
            // here.
            return Error.what();
        }
    }

    TTempDir Dir;
    TTemplatePicConfigMgr Mgr;
};

// Each line of GameImageKeys.txt reads "Section: Key, Key, ...", and the expected list is built in
// file order.
TEST(PicConfigKeys, AreThe911KeysOf62SectionsInReadingOrder) {
    std::vector<TPicConfigKey> Expected;
    std::istringstream Lines(ReadUtf8("GameImageKeys.txt"));
    for (std::string Line; std::getline(Lines, Line);) {
        // The section is the text before ": ", and the keys are the text after it split on commas.
        const auto Colon = Line.find(": ");
        std::istringstream Keys(Line.substr(Colon + 2));
        // One leading space is dropped from each key, so ", Key" yields "Key".
        for (std::string Key; std::getline(Keys, Key, ',');)
            Expected.push_back({Line.substr(0, Colon), Key.substr(Key.front() == ' ' ? 1 : 0)});
    }
    const std::vector<TPicConfigKey> Keys = ListPicConfigKeys();
    // Asserting the size first stops the loop from indexing past the end of either list.
    ASSERT_EQ(Keys.size(), Expected.size());
    for (std::size_t I = 0; I < Keys.size(); ++I)
        EXPECT_EQ(Keys[I].Section + "/" + Keys[I].Key, Expected[I].Section + "/" + Expected[I].Key) << I;

    std::set<std::string> Sections;
    for (const TPicConfigKey& Key : Keys)
        Sections.insert(Key.Section);
    // The list holds 911 keys spread over 62 distinct sections.
    EXPECT_EQ(Keys.size(), 911u);
    EXPECT_EQ(Sections.size(), 62u);
}

TEST_F(PicConfig, ReadsAFullLayoutOfEveryGroupKind) {
    // The sample file sets at least one value for every kind of group the record holds.
    Load(ReadUtf8("GameImage.ini"));

    EXPECT_EQ(Mgr.MainFrame.TransColor, 0xFF00FF);
    EXPECT_EQ(Mgr.MainFrame.BorderTop, 16);
    EXPECT_EQ(Mgr.MainFrame.BorderBottom, 31);
    EXPECT_EQ(Mgr.MainFrame.BorderLeft, -4);
    EXPECT_EQ(Mgr.MainFrame.BorderRight, 0); // "8px" does not convert
    EXPECT_EQ(Mgr.PanelGameClient, (TConfigRect{10, 20, 800, 600}));
    EXPECT_EQ(Mgr.PanelUserInfo, (TConfigRect{810, 20, 200, 300}));
    EXPECT_EQ(Mgr.TableBack.TableBackCount, 3);

    EXPECT_EQ(Mgr.UserList.BtnHide, (TConfigPos{1, 2}));
    EXPECT_EQ(Mgr.UserList.BtnUp, (TConfigPos{3, 4}));
    EXPECT_EQ(Mgr.UserList.PngBack, (TConfigPos{5, 6}));
    EXPECT_EQ(Mgr.UserList.List, (TConfigRect{7, 8, 190, 250}));
    EXPECT_EQ(Mgr.UserList.Colors.SelectBackColor, 0xC08040);
    EXPECT_EQ(Mgr.UserList.Colors.SelfSelectFontColor, 255);
    EXPECT_EQ(Mgr.UserList.ColUserIDWidth, 40);
    EXPECT_EQ(Mgr.UserList.ColNickNameWidth, 90);
    EXPECT_EQ(Mgr.UserList.ColLevelWidth, 50);
    EXPECT_EQ(Mgr.UserList.ColGoldWidth, 50);
    EXPECT_EQ(Mgr.HistoryList.List.Width, 180);
    // This width is also 0 when the key is absent, as the rule test shows.
    EXPECT_EQ(Mgr.HistoryList.ColUserIDWidth, 0);
    EXPECT_EQ(Mgr.HistoryList.ColNickNameWidth, 70);
    EXPECT_EQ(Mgr.HistoryList.ColLastIncWidth, 45);
    EXPECT_EQ(Mgr.HistoryList.ColTotalIncWidth, 50);
    EXPECT_EQ(Mgr.SelectUserInfo.Rect.Width, 160);
    // Parts of a rectangle that the file leaves out read as 0.
    EXPECT_EQ(Mgr.SelectUserInfo.Face, (TConfigRect{4, 0, 0, 48}));
    EXPECT_EQ(Mgr.SelectUserInfo.FontSize, 9);
    EXPECT_EQ(Mgr.SelectUserInfo.NickName.Top, 30);
    EXPECT_EQ(Mgr.SelectUserInfo.Gold.Height, 16);
    EXPECT_EQ(Mgr.ScrollBar.CornerColor, 0xF0F0F0);
    EXPECT_EQ(Mgr.PanelGameAd, (TConfigRect{0, 700, 1024, 34}));

    EXPECT_EQ(Mgr.PluginChat.Chat, (TConfigRect{810, 0, 0, 280}));
    EXPECT_EQ(Mgr.PluginChat.Center, (TConfigCenter{40, 0, 0xFF00FF}));
    EXPECT_EQ(Mgr.PluginChat.Margins, (TConfigMargins{6, 0, 0, 40}));
    EXPECT_EQ(Mgr.PluginChat.InputHeight, 22);
    EXPECT_EQ(Mgr.PluginChat.Send.RightSpace, 5);
    EXPECT_EQ(Mgr.PluginChat.Action.BottomSpace, 7);
    EXPECT_EQ(Mgr.PluginChat.TextColor[0], 0x0000FF);
    EXPECT_EQ(Mgr.PluginChat.TextColor[11], 0x00FF00);
    EXPECT_EQ(Mgr.PluginMenu.Center.CenterY, 12);
    EXPECT_EQ(Mgr.PluginMenu.Margins.ViewTopSpace, 3);
    EXPECT_EQ(Mgr.PluginDialog.Rect, (TConfigRect{300, 0, 400, 200}));
    EXPECT_EQ(Mgr.PluginDialog.Caption, "系统提示");
    EXPECT_EQ(Mgr.PluginDialog.TitleShadowColor, 0x404040);
    EXPECT_EQ(Mgr.PluginDialog.CloseTop, 6);
    EXPECT_EQ(Mgr.PluginSetting.ButtonBottomSpace, 12);
    EXPECT_EQ(Mgr.PluginAction.Panel.Caption, "动作");
    EXPECT_EQ(Mgr.PluginAction.Margins.ViewRightSpace, 9);
    EXPECT_EQ(Mgr.PluginAction.EditorBackColor, 0xEEEEEE);
    EXPECT_EQ(Mgr.CheckBoxHaveSound, (TConfigSettingCheckBox{{30, 0, 0, 18}, "打开声音", 0xF0F0F0, 0x80}));
    EXPECT_EQ(Mgr.CheckBoxHaveBackMusic.Caption, "背景音乐");

    EXPECT_EQ(Mgr.ImageListChatSend, (TConfigImageList{0xFF00FF, 50, 22, 1}));
    EXPECT_EQ(Mgr.ImageListChatAction.Interval, 2);
    EXPECT_EQ(Mgr.ImageListEmotionPic.ImageList, (TConfigImageList{0x00FF00, 24, 24, 0}));
    // A quoted hint keeps its inner space, and an empty field between commas stays as an empty
    // hint.
    EXPECT_EQ(Mgr.EmotionHints(), (std::vector<std::string>{"微笑", "大 笑", "", "生气"}));
    EXPECT_EQ(Mgr.ButtonLogo, (TConfigPos{8, 4}));
    EXPECT_EQ(Mgr.ButtonChangeSkin, (TConfigPngButton{{20, 18, 1}, {900, 2}, "换肤"}));
    EXPECT_EQ(Mgr.ButtonClose.Hint, "关闭");
    EXPECT_EQ(Mgr.ButtonNoRobLord.Hint, "不抢");

    EXPECT_EQ(Mgr.ButtonReady.Pos, (TConfigPos{450, 400}));
    EXPECT_EQ(Mgr.ButtonReady.Animation, (TConfigPngAnimation{{90, 40, 0}, {10, "0:0", "", "0:5,1:5"}}));
    EXPECT_EQ(Mgr.CurUserHint.Seat[0], (TConfigPos{500, 560}));
    EXPECT_EQ(Mgr.CurUserHint.Seat[2], (TConfigPos{120, 200}));
    EXPECT_EQ(Mgr.ImageUserReady.Seat[1], (TConfigPos{800, 210}));

    const TConfigGameUserInfo& Info = Mgr.GameUserInfo;
    EXPECT_EQ(Info.BackAry.Seat[0].Left, 10);
    EXPECT_EQ(Info.BackAry.Seat[2].Top, 100);
    EXPECT_EQ(Info.FaceBack.Left, 4);
    EXPECT_EQ(Info.Face.Width, 60);
    EXPECT_EQ(Info.NickName, (TConfigLabel{"昵称：", {70, 0, 0, 0}, {0xFFFFFF, 0, true}}));
    EXPECT_EQ(Info.Bean.HeaderStr, "游戏豆：");
    EXPECT_FALSE(Info.Bean.Font.IsBold);
    EXPECT_EQ(Info.GameCount.Font.FontSize, 9);
    EXPECT_TRUE(Info.Ranking.Font.IsBold); // any value but 0

    const TConfigGameUserCard& Card = Mgr.GameUserCard;
    EXPECT_EQ(Card.DealCardSec, 3);
    // The first three numbers are the tile size; the last five are the card and back spacings and
    // the selected interval.
    EXPECT_EQ(Card.SelfCard, (TConfigCardLayout{{71, 96, 1}, 18, 20, 18, 20, 16}));
    EXPECT_EQ(Card.OtherCard.CardIntervalVertical, 14);
    EXPECT_EQ(Card.RemainCard.BackIntervalHorizontal, 20);
    EXPECT_EQ(Card.CardCount.Seat[0].Pos.Left, 100);
    EXPECT_EQ(Card.CardCount.Seat[1].Num.TileSize.SmallWidth, 14);
    EXPECT_EQ(Card.CardCount.Seat[1].Num.Decimal, 2);
    EXPECT_EQ(Card.CardCount.Seat[2].BgNum.PicInterval, -1);
    EXPECT_EQ(Card.HandCardPos.Seat[0].Left, 300);
    EXPECT_EQ(Card.DiscardPos.Seat[1].Top, 250);
    EXPECT_EQ(Card.RemainCardPos.Left, 440);
    EXPECT_EQ(Card.RemainCardBackPos.Top, 10);
    EXPECT_EQ(Card.ShowCardPos.Seat[2].Left, 60);
    EXPECT_EQ(Card.TrustPos.Seat[0].Top, 520);
    EXPECT_EQ(Card.NotDiscardPos.Seat[1].Left, 700);
    EXPECT_EQ(Card.ShowLastTurnMs, 3000);

    EXPECT_EQ(Mgr.DeclareInfo.Declare[0].Pos.Left, 350);
    EXPECT_EQ(Mgr.DeclareInfo.Declare[0].Hint, "不叫");
    EXPECT_EQ(Mgr.DeclareInfo.Declare[3].Hint, "3分");
    EXPECT_EQ(Mgr.DeclareInfo.ImageScore.Seat[1].Top, 180);
    EXPECT_EQ(Mgr.ImageHintMingPai.Seat[0].Left, 1);
    EXPECT_EQ(Mgr.ImageHintRob.Seat[1].Top, 2);
    EXPECT_EQ(Mgr.ImageHintNoRob.Seat[2].Left, 3);
    EXPECT_EQ(Mgr.DiscardButton.BtnDiscard.TileSize.SmallWidth, 80);
    EXPECT_EQ(Mgr.DiscardButton.BtnDiscard.Hint, "出牌");
    EXPECT_EQ(Mgr.DiscardButton.BtnPass.Pos.Top, 470);
    EXPECT_EQ(Mgr.DiscardButton.BtnHint.Hint, "提示");
    EXPECT_EQ(Mgr.DiscardButton.BtnOnlyDiscard.Pos.Left, 480);
    EXPECT_EQ(Mgr.LabelBaseScore.BaseScore,
              (TConfigLabelNumber{{20, 0, 60, 0}, {{40, 0}, {10, 0, 0}, 1, 0}, 2}));
    EXPECT_EQ(Mgr.LabelBaseScore.Multi.Num.PicInterval, 1);
    EXPECT_EQ(Mgr.LabelBaseScore.Multi.NumAlign, 1);
    EXPECT_EQ(Mgr.UserOperateBtn.TrustBtn.Hint, "托管");
    EXPECT_EQ(Mgr.UserOperateBtn.UnTrustBtn.Hint, "取消托管");
    EXPECT_EQ(Mgr.UserOperateBtn.SortBtn.TileSize.Interval, 2);
    EXPECT_EQ(Mgr.UserOperateBtn.LastTurnBtn.Pos.Top, 680);
    EXPECT_EQ(Mgr.BtnTopList.Pos.Left, 960);
    EXPECT_EQ(Mgr.BtnTopList.Hint, "排行榜");

    const TConfigTopListDlg& Top = Mgr.TopListDialog;
    EXPECT_EQ(Top.Pos, (TConfigPos{200, 100}));
    EXPECT_EQ(Top.BtnClose.Pos.Left, 380);
    EXPECT_EQ(Top.BtnClose.Hint, "关闭");
    EXPECT_EQ(Top.ItemTop, 60);
    EXPECT_EQ(Top.Item, (TConfigFont{0x202020, 0, true}));
    EXPECT_EQ(Top.Place, (TConfigColumn{0, 40}));
    EXPECT_EQ(Top.Prize.Left, 300);
    EXPECT_EQ(Top.LabelHover.FontColor, 0xFF);
    EXPECT_TRUE(Top.LabelSelect.IsBold);
    EXPECT_EQ(Top.SelfScore.Height, 20);
    EXPECT_EQ(Top.LabelHeight, 18);
    EXPECT_EQ(Top.LabelPage.Top, 330);
    EXPECT_EQ(Top.PageMarkInterval, 4);
    EXPECT_EQ(Top.LabelMoreTopList.Left, 320);

    EXPECT_EQ(Mgr.HistoryScore.HidePos.Left, -200);
    EXPECT_EQ(Mgr.HistoryScore.MoveStepCount, 10);
    EXPECT_EQ(Mgr.HistoryScore.MoveTimerInterval, 20);
    EXPECT_EQ(Mgr.HistoryScore.Item.FontSize, 9);
    EXPECT_EQ(Mgr.HistoryScore.TotalScore.Width, 60);

    const TConfigImageGameScore& Score = Mgr.ImageGameScore;
    EXPECT_EQ(Score.Pos.Left, 260);
    EXPECT_EQ(Score.BtnClose.Hint, "关闭");
    EXPECT_EQ(Score.Title.Top, 10);
    EXPECT_EQ(Score.MultiNumCfg.Decimal, 1);
    EXPECT_EQ(Score.NickNameWidth, 100);
    EXPECT_EQ(Score.NickNameFont.FontColor, 0xFFFFFF);
    EXPECT_TRUE(Score.SelfNickNameFont.IsBold);
    EXPECT_EQ(Score.ScoreNumCfg.PicInterval, -2);
    EXPECT_EQ(Score.RecentPlayCount.NumAlign, 1);
    EXPECT_EQ(Score.RecentWinFlagInterval, 14);
    EXPECT_EQ(Score.LordWinPos.Top, 40);
    EXPECT_EQ(Score.FarmerWin, (TConfigPngAnimation{{120, 0, 0}, {10, "0:0,1:4", "", ""}}));
    EXPECT_EQ(Score.LordWin.Frame, (TConfigPngFrame{80, "", "", "0:2"}));

    EXPECT_EQ(Mgr.TimerNumber.Num.Decimal, 2);
    EXPECT_EQ(Mgr.TimerNumber.Num.PicInterval, 1);
    EXPECT_EQ(Mgr.TimerNumber.SeatPos[0], (TConfigPos{480, 380}));
    EXPECT_EQ(Mgr.TimerNumber.SeatPos[2].Top, 150);
    const TConfigUserAndSysCharBox& Box = Mgr.UserAndSysCharBox;
    EXPECT_EQ(Box.UserChat.Seat[1].Left, 760);
    EXPECT_EQ(Box.SysHint.Top, 300);
    EXPECT_EQ(Box.UserChatCfg.Rect.Width, 150);
    EXPECT_TRUE(Box.UserChatCfg.Font.IsBold);
    EXPECT_EQ(Box.UserChatCfg.ShowBoxMs, 5000);
    EXPECT_EQ(Box.SytHintCfg.LineInterval, 2);
    EXPECT_EQ(Mgr.SysHintMsg.CardTypeNotValid, "您选择的牌不符合规则");
    EXPECT_EQ(Mgr.SysHintMsg.CanNotCacelTrust, "\"不能取消托管\""); // texts are taken unchanged
    EXPECT_EQ(Mgr.TaskBox.Ini.Left, 1024);
    EXPECT_EQ(Mgr.TaskBox.End.Left, 824);
    EXPECT_EQ(Mgr.TaskBox.Text.Width, 180);
    EXPECT_EQ(Mgr.TaskBox.Font, (TConfigFont{0x00FFFF, 0, true}));
    EXPECT_EQ(Mgr.TaskBox.LineInterval, 3);
    EXPECT_EQ(Mgr.TaskBox.Interval, 30);

    EXPECT_EQ(Mgr.AniWarning.Pos.Seat[0].Left, 560);
    EXPECT_EQ(Mgr.AniWarning.Pos.Seat[2].Top, 90);
    EXPECT_EQ(Mgr.AniWarning.Animation.Frame.FrameInterval, 120);
    EXPECT_EQ(Mgr.AniUserState.Pos.Seat[1].Left, 820);
    EXPECT_EQ(Mgr.AniUserState.Animation.TileSize.SmallHeight, 64);
    EXPECT_EQ(Mgr.AniUserState.Animation.Frame.FrameInterval, 10);
    const TConfigAniCardType& Ani = Mgr.AniCardType;
    EXPECT_EQ(Ani.AniPlane.Pos.Left, 200);
    EXPECT_EQ(Ani.AniPlane.Animation,
              (TConfigAlterPngAnimation{{0, 0, 0}, 12, 10, "0:0,1:1,2:0", "", "0:-10", ""}));
    EXPECT_EQ(Ani.AniRocket.Pos.Top, 100);
    EXPECT_EQ(Ani.AniRocket.Animation.FrameInterval, 40);
    EXPECT_EQ(Ani.Ani1Series.Animation.TileSize.SmallWidth, 300);
    EXPECT_EQ(Ani.Ani2Series.Animation.Frame.FrameLeft, "0:1");
    EXPECT_EQ(Ani.AniBomb.Animation.Frame.FramePlayCount, "0:3");
    EXPECT_EQ(Ani.AniNoBiggerCard.Pos.Left, 380);
    EXPECT_EQ(Ani.AniNoBiggerCard.Animation.Frame.FrameInterval, 200);
}

// Each case is written as key K<index> and read back with -99 as the default, so -99 marks a
// rejected value. Decimal takes an optional sign. The prefixes "$", "0x", "x" and "0X" mean
// hexadecimal, and a sign may come before them. "$FFFFFFFF" becomes -1 as a 32-bit pattern, while
// decimal past the int32 range and hex past 32 bits are rejected. Trailing text, empty text, a
// bare prefix, a space, a fraction, a second sign, a bad digit and a sign after the prefix all
// fall back to the default.
TEST_F(PicConfig, ReadConfigIntTakesDecimalAndThreeHexadecimalForms) {
    struct Case {
        const char* Text;
        std::int32_t Expected; // the default is -99
    };
    const Case Cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {"$10", 16},
        {"0x10", 16},
        {"x10", 16},
        {"0X1f", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"$100000000", -99},
        {"12abc", -99},
        {"", -99},
        {"$", -99},
        {"0x", -99},
        {"1 2", -99},
        {"1.5", -99},
        {"--1", -99},
        {"$1G", -99},
        {"0x-1", -99},
    };
    // The card spacings come first so that the load itself does not throw.
    std::string Ini = SCardSpacings + "[Numbers]\n";
    for (std::size_t I = 0; I < std::size(Cases); ++I)
        Ini += "K" + std::to_string(I) + "=" + Cases[I].Text + "\n";
    Load(Ini);
    for (std::size_t I = 0; I < std::size(Cases); ++I)
        EXPECT_EQ(Mgr.ReadConfigInt("Numbers", "K" + std::to_string(I), -99), Cases[I].Expected)
            << Cases[I].Text;
    // A missing key and a missing section both return the default given by the caller.
    EXPECT_EQ(Mgr.ReadConfigInt("Numbers", "Missing", 42), 42);
    EXPECT_EQ(Mgr.ReadConfigInt("Missing", "K0", -1), -1);
}

TEST_F(PicConfig, AppliesTheTableBackAndFrameIntervalRules) {
    // FrameInterval values 0, -7 and "x" all become 10, while 1 is kept, so only values of at
    // least 1 survive.
    Load(SCardSpacings + "[ButtonReady]\nFrameInterval=0\n[AniWarning]\nFrameInterval=1\n"
                         "[AniPlane]\nFrameInterval=-7\n[AniRocket]\nFrameInterval=x\n");
    // Without a TableBack section the count is 1.
    EXPECT_EQ(Mgr.TableBack.TableBackCount, 1);
    EXPECT_EQ(Mgr.ButtonReady.Animation.Frame.FrameInterval, 10);
    EXPECT_EQ(Mgr.AniWarning.Animation.Frame.FrameInterval, 1);
    EXPECT_EQ(Mgr.AniCardType.AniPlane.Animation.FrameInterval, 10);
    EXPECT_EQ(Mgr.AniCardType.AniRocket.Animation.FrameInterval, 10);
    EXPECT_EQ(Mgr.AniCardType.Ani1Series.Animation.Frame.FrameInterval, 10);
    // An absent score column width reads as 50.
    EXPECT_EQ(Mgr.UserList.ColScoreWidth, 50);
    EXPECT_EQ(Mgr.HistoryList.ColUserIDWidth, 0);
    EXPECT_TRUE(Mgr.EmotionHints().empty());

    // A count of 0 or below stops loading with this message.
    for (const char* Count : {"0", "-2"})
        EXPECT_EQ(LoadError(SCardSpacings + "[TableBack]\nTableBackCount=" + Count + "\n"),
                  "桌布数量配置错误");
    // An unreadable count does not stop loading.
    EXPECT_EQ(LoadError(SCardSpacings + "[TableBack]\nTableBackCount=junk\n"), "");
}

// For each of the fifteen spacing keys, a second copy with 0 and then -1 is appended after the
// full valid set, and every such load must throw std::logic_error.
TEST_F(PicConfig, EveryCardSpacingBelowOneStopsLoading) {
    int Checked = 0;
    std::istringstream Lines(SCardSpacings);
    for (std::string Line; std::getline(Lines, Line);) {
        // The section header line has no '=' and is skipped.
        if (Line.find('=') == std::string::npos) continue;
        const std::string Key = Line.substr(0, Line.find('='));
        for (const char* Value : {"0", "-1"}) {
            const std::string Broken = SCardSpacings + Key + "=" + Value + "\n"; // the later key wins
            EXPECT_THROW(
                {
                    Mgr = TTemplatePicConfigMgr();
                    Load(Broken);
                },
                std::logic_error)
                << Key;
        }
        ++Checked;
    }
    // All fifteen keys were tried, so none was skipped by the parsing above.
    EXPECT_EQ(Checked, 15);
    EXPECT_THROW(Load(""), std::logic_error); // no spacing at all
}

// Hints are separated by commas and also by spaces outside quotes. Quotes keep spaces, a doubled
// quote inside quotes stands for one quote, and spaces around a field are trimmed. An empty field
// between commas or after a trailing comma stays, and empty text yields no hints.
TEST_F(PicConfig, SplitsTheEmotionHints) {
    struct Case {
        std::string HintMsg;
        std::vector<std::string> Hints;
    };
    const std::vector<Case> Cases = {
        {"微笑,大笑,哭泣", {"微笑", "大笑", "哭泣"}},
        {"大 笑", {"大", "笑"}},
        {"\"大 笑\",哭", {"大 笑", "哭"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"  a , b  ", {"a", "b"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"", {}},
    };
    for (const Case& C : Cases) {
        // Each case needs its own manager because loading twice throws.
        Mgr = TTemplatePicConfigMgr();
        Load(SCardSpacings + "[ImageListEmotionPic]\nHintMsg=" + C.HintMsg + "\n");
        EXPECT_EQ(Mgr.EmotionHints(), C.Hints) << C.HintMsg;
    }
}

// The pack holds only Other.ini and a GameImage.ini inside a folder, so LoadPicConfig finds no
// layout file.
TEST_F(PicConfig, FailsWithoutTheLayoutFileAndLoadsOnce) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("Other.ini", BytesOf("x"));
    Writer.AddFolderFile("Folder", "GameImage.ini", BytesOf(SCardSpacings));
    Writer.SavePack(Dir.File("NoLayout.dat"));
    Mgr.PackMgr().LoadPack(Dir.File("NoLayout.dat"));
    try {
        Mgr.LoadPicConfig();
        // Reached only if LoadPicConfig returned without throwing.
        FAIL();
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "没有找到配置文件");
    }
    Mgr = TTemplatePicConfigMgr();
    Load(SCardSpacings);
    // A second LoadPicConfig on a manager that has already loaded throws std::logic_error.
    EXPECT_THROW(Mgr.LoadPicConfig(), std::logic_error);
}

// Gives every value of the record a different setting.
struct TDistinctValues {
    // Next starts at 1 and rises once per visited value, so every value gets a different setting
    // and Next ends at the value count plus one.
    int Next = 1;
    void Section(const std::string&) {}
    // The default and rule are ignored; the values 3, 6, 9 and so on are all at least 1, so they
    // pass the spacing, frame-interval and table-back rules.
    void Int(const std::string&, std::int32_t& Value, std::int32_t, TConfigRule) { Value = 3 * Next++; }
    // Gives true when Next is even, so the booleans alternate.
    void Bool(const std::string&, bool& Value) { Value = Next++ % 2 == 0; }
    void Text(const std::string&, std::string& Value) { Value = "值" + std::to_string(Next++); }
};

// The record filled with distinct values is formatted to text, loaded back, and must compare
// equal, so formatting and loading use the same sections, keys and value forms.
TEST_F(PicConfig, AFormattedLayoutReadsBackAsTheSameRecord) {
    TTemplatePicConfig Expected;
    TDistinctValues Values;
    // Visiting every value moves Next from 1 to 912, one step for each of the 911 keys.
    VisitPicConfig(Values, Expected);
    ASSERT_EQ(Values.Next, 912);

    const std::string Text = FormatPicConfig(Expected);
    std::size_t Headers = 0;
    // The first header is the first '[' in the text, and each later one is counted where it begins
    // a new line.
    for (std::size_t At = Text.find('['); At != std::string::npos; At = Text.find("\n[", At + 1))
        ++Headers;
    EXPECT_EQ(Headers, 62u); // ButtonReady's two parts share one section

    Load(Text);
    // Only the record part of the manager is compared with Expected.
    EXPECT_TRUE(static_cast<const TTemplatePicConfig&>(Mgr) == Expected);
    EXPECT_EQ(Mgr.ButtonReady, Expected.ButtonReady);
    EXPECT_EQ(Mgr.GameUserCard, Expected.GameUserCard);
    EXPECT_EQ(Mgr.AniCardType, Expected.AniCardType);
    // The formatted hint is a single "值N" text with no comma or space, so it splits into exactly
    // one hint.
    EXPECT_EQ(Mgr.EmotionHints(), std::vector<std::string>{Expected.ImageListEmotionPic.HintMsg});
}

} // namespace
