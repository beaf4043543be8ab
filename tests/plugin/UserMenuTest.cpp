// The user pop-up menu: its captions for the user it is opened for, which items show, and its clicks.
#include "plugin/PluginUserMenu.h"
#include "plugin/ShareFixture.h"

namespace {

// SetUp writes the level options, starts the hub and enters the own user and user 30001. It then
// sets up the table and drains the frames sent so far, so each test sees only the frames its own
// steps cause.
class UserMenu : public TShareFixture {
protected:
    void SetUp() override {
        WriteOptions(
            "[Level]\nLevelCount=3\nLevel1Score=500\nLevel1Name=新手\nLevel2Score=100\nLevel2Name=熟手\n"
            "Level3Score=200\nLevel3Name=高手\n");
        Start();
        STRU_PLUGIN_USERINFO Zhang = MakeUserInfo(30001, 1, 1, "zhangsan", "张三");
        Zhang.VipLevel = 2;
        Zhang.Beans = 1200;
        Zhang.Coins = 30;
        Zhang.Score = 150;
        Zhang.Wins = 1;
        Zhang.Losses = 2;
        Zhang.Escapes = 1;
        STRU_PLUGIN_USERINFO Own = User(OwnID, 0, 1, "自己");
        Own.Beans = 10;
        Own.Coins = 20;
        EnterUsers({Own, Zhang});
        SetupTable(TPluginTableSetupMessage{});
        // Draining here is what lets ClicksSendTheRequests count only the frames its clicks
        // produce.
        TakeFrames();
    }
    TPluginUserMenu& Menu() { return *Share.UserMenu(); }
    std::string Caption(int Item) { return Menu().Caption(Item); }
    bool Visible(int Item) { return Menu().Item(Item)->isVisible(); }
};

TEST_F(UserMenu, CaptionsDescribeAnotherUser) {
    Share.ShowUserMenu(30001);
    EXPECT_EQ(Caption(TPluginUserMenu::UserNameItem), "zhangsan[30001]，VIP(2)");
    EXPECT_EQ(Caption(TPluginUserMenu::NickNameItem), "昵称：张三");
    EXPECT_EQ(Caption(TPluginUserMenu::BeansItem), "游戏豆：1200");
    // One win, two losses and one escape give 33.33% for both the win and escape rates, which fits
    // a denominator of three games.
    EXPECT_EQ(Caption(TPluginUserMenu::RatesItem), "胜率：33.33%  逃跑率：33.33%  断线率：0.00%");
    // A score of 150 passes Level2's threshold of 100 but not Level3's 200, so the name is 熟手.
    EXPECT_EQ(Caption(TPluginUserMenu::LevelItem), "游戏等级：熟手  积分：150");
    EXPECT_EQ(Caption(TPluginUserMenu::SpaceItem), "进入他(她)的空间");
    EXPECT_TRUE(Visible(TPluginUserMenu::KickItem));
    EXPECT_TRUE(Visible(TPluginUserMenu::BlockItem));
    EXPECT_TRUE(Menu().Item(TPluginUserMenu::KickItem)->isEnabled());
    Menu().hide();
}

TEST_F(UserMenu, CaptionsDescribeTheOwnUser) {
    Share.ShowUserMenu(OwnID);
    EXPECT_EQ(Caption(TPluginUserMenu::UserNameItem), "u20001[20001]，普通用户");
    EXPECT_EQ(Caption(TPluginUserMenu::BeansItem), "游戏豆：10  吧币：20");
    EXPECT_EQ(Caption(TPluginUserMenu::RatesItem), "胜率：0.00%  逃跑率：0.00%  断线率：0.00%");
    EXPECT_EQ(Caption(TPluginUserMenu::LevelItem), "游戏等级：新手  积分：0")
        << "the first level takes every score, whatever its threshold";
    EXPECT_EQ(Caption(TPluginUserMenu::SpaceItem), "进入我的空间");
    // The own user gets no kick or block entry, and the separator before block is hidden with
    // them.
    EXPECT_FALSE(Visible(TPluginUserMenu::KickItem));
    EXPECT_FALSE(Visible(TPluginUserMenu::BlockSeparator));
    EXPECT_FALSE(Visible(TPluginUserMenu::BlockItem));
    Menu().hide();
}

TEST_F(UserMenu, KickIsOnlyOfferedWhenAllowedAndWhileNoGameRuns) {
    Client->KickAllowed = false;
    Share.ShowUserMenu(30001);
    EXPECT_FALSE(Visible(TPluginUserMenu::KickItem));
    Client->KickAllowed = true;
    Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart));
    Share.ShowUserMenu(30001);
    EXPECT_FALSE(Menu().Item(TPluginUserMenu::KickItem)->isEnabled());
    Menu().hide();
}

TEST_F(UserMenu, OpensOnlyForKnownVisibleUsers) {
    Share.ShowUserMenu(99999);
    // An unknown ID opens nothing, so MenuUserID stays 0.
    EXPECT_EQ(Share.MenuUserID(), 0);
    UserPanel->SetHideUserInfo(1);
    Share.ShowUserMenu(30001);
    EXPECT_EQ(Share.MenuUserID(), 0) << "hidden users have no menu";
    Share.ShowUserMenu(OwnID);
    EXPECT_EQ(Share.MenuUserID(), OwnID);
    UserPanel->SetHideUserInfo(0);
    Share.SetMenuEnabled(false);
    Share.ShowUserMenu(30001);
    EXPECT_EQ(Share.MenuUserID(), OwnID) << "a match table has no menu";
    Menu().hide();
}

// Four items are triggered but only three frames come out, carrying 6, 7 and 8 at byte 9. So one
// of these four clicks sends no frame.
TEST_F(UserMenu, ClicksSendTheRequests) {
    Share.ShowUserMenu(30001);
    Menu().Item(TPluginUserMenu::KickItem)->trigger();
    Menu().Item(TPluginUserMenu::VipItem)->trigger();
    Menu().Item(TPluginUserMenu::SpaceItem)->trigger();
    Menu().Item(TPluginUserMenu::RatesItem)->trigger();
    std::vector<int> Subs;
    for (const auto& Frame : TakeFrames())
        Subs.push_back(Frame.Data.at(9));
    EXPECT_EQ(Subs, (std::vector<int>{6, 7, 8}));
    Menu().hide();
}

TEST_F(UserMenu, FailedClickIsReported) {
    Share.ShowUserMenu(30001);
    // The failure set under key 19 makes the VIP click's host call fail. The test checks that this
    // failure becomes exactly one entry in Errors.
    Host->Failures[19] = E_FAIL;
    Menu().Item(TPluginUserMenu::VipItem)->trigger();
    EXPECT_EQ(Errors.size(), 1u);
    Menu().hide();
}

TEST_F(UserMenu, LevelsCanFollowTheBeans) {
    WriteOptions(
        "[Level]\nLevelCount=3\nLevel2Score=1000\nLevel2Name=富翁\nLevel1Name=平民\nLevel3Score=很多\n"
        "Level3Name=怪\nLevelRelateScore=0\n");
    TFormPluginClient Other;
    Other.PluginShare()->SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    Other.PluginShare()->StartPlugin("斗地主", "自己", UniqueCookie(), 1, OwnID, 0);
    EXPECT_EQ(Other.PluginShare()->LevelName(-1, 5000), "平民");
    EXPECT_EQ(Other.PluginShare()->LevelName(5, 5000), "怪") << "a threshold that is not a number is 0";
    EXPECT_EQ(Share.LevelName(0, -100000), "新手");
}

} // namespace
