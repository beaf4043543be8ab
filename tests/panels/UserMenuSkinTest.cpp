// The user menu as the share hub opens it: drawn with the skin's menu picture and shaped by it, its
// separators reduced and every shown item given a hot key of its own; the hot keys work.
#include "controls/ControlTestSupport.h"
#include "panels/UserListTable.h"
#include "plugin/PluginUserMenu.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using M = TPluginUserMenu;
using TTexts = std::vector<std::string>;

constexpr std::int64_t Zhang = 30001;

class UserMenuSkin : public TUserListTable {
protected:
    void SetUp() override {
        Start();
        STRU_PLUGIN_USERINFO Record = MakeUserInfo(Zhang, 1, 1, "zhangsan", "张三");
        Record.VipLevel = 2;
        Record.Beans = 1200;
        Record.Score = 150;
        Record.Wins = 1;
        Record.Losses = 2;
        Record.Escapes = 1;
        EnterUsers({Record});
        SetupTable(TPluginTableSetupMessage{});
        TakeLog();
    }
    void TearDown() override { Menu().hide(); }
    M& Menu() { return *Share.UserMenu(); }
    // The texts of the shown items ("-" for a separator).
    TTexts Shown() {
        TTexts Texts;
        for (QAction* Item : Menu().actions())
            if (Item->isVisible()) Texts.push_back(Item->isSeparator() ? "-" : Item->text().toStdString());
        return Texts;
    }
    void Type(char Key) {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_A + (Key - 'A'), Qt::NoModifier, QString(QChar(Key)));
        QCoreApplication::sendEvent(&Menu(), &Press);
    }
};

// The other user's menu, read top to bottom: the first item takes a letter of its own caption,
// Chinese captions get a key added in brackets, and the last separator stays because the block
// item is shown below it.
TEST_F(UserMenuSkin, AnotherUsersMenuHasAKeyForEveryItem) {
    Share.ShowUserMenu(Zhang);
    ASSERT_TRUE(Menu().isVisible());
    EXPECT_EQ(Shown(), (TTexts{"zhangsan[30001]，VIP(2)(&Z)", "昵称：张三(&U)", "游戏豆：1200(&1)", "-",
                               "胜率：33.33%  逃跑率：33.33%  断线率：0.00%(&3)",
                               "游戏等级：Bronze  积分：150(&B)", "-", "请他(她)离开(&W)", "成为VIP会员(&V)",
                               "进入他(她)的空间(&X)", "-", "屏蔽该玩家信息(&Y)"}));
    // Caption gives the text without the added key, so the key lives only in the shown text.
    EXPECT_EQ(Menu().Caption(M::BlockItem), "屏蔽该玩家信息") << "the caption itself has no key";
}

// The own menu shows neither the kick nor the block item, so the separator above the block item
// has nothing below it and is hidden.
TEST_F(UserMenuSkin, TheOwnMenuLosesItsLastSeparator) {
    Share.ShowUserMenu(OwnID);
    EXPECT_EQ(Shown(), (TTexts{"u20001[20001]，普通用户(&U)", "昵称：自己(&X)", "游戏豆：0  吧币：0(&0)", "-",
                               "胜率：0.00%  逃跑率：0.00%  断线率：0.00%(&Y)",
                               "游戏等级：Bronze  积分：0(&B)", "-", "成为VIP会员(&V)", "进入我的空间(&Z)"}));
    // The picture is saved to be looked at by eye; nothing is asserted on it.
    Grab(Menu(), Qt::black).save("/tmp/panels-users/usermenu-own.png");
}

// Y is the block item's key in the other user's menu, as the first test shows; the key closes the
// menu, blocks the user, writes one chat line, and the item reads marked when the menu opens
// again.
TEST_F(UserMenuSkin, AHotKeyClicksItsItem) {
    Share.ShowUserMenu(Zhang);
    TakeLog();
    Type('Y');
    EXPECT_FALSE(Menu().isVisible());
    EXPECT_EQ(Share.BlockedSender(Zhang), Zhang);
    EXPECT_THAT(TakeChatLines(), testing::ElementsAre("chat.AddLine 8 您已屏蔽玩家\"张三\"的信息"));
    Share.ShowUserMenu(Zhang);
    // The diamond in front marks the item as chosen, and the item keeps its key Y.
    EXPECT_EQ(Menu().Item(M::BlockItem)->text(), "◆屏蔽该玩家信息(&Y)");
}

// A linked skin takes the menu as its popup, gives it a mask cutting away the picture's 2 by 2
// rounded corner, and paints the active row in SelectColor.
TEST_F(UserMenuSkin, IsDrawnFromTheSkinAndShapedByIt) {
    Share.ShowUserMenu(Zhang);
    EXPECT_EQ(MenuSkin.PopupMenu(), static_cast<QMenu*>(&Menu()));
    EXPECT_FALSE(Menu().mask().isEmpty());
    const QRect Corner(0, 0, 2, 2);
    EXPECT_FALSE(Menu().mask().intersects(Corner)) << "the rounded corner of the picture is cut away";
    // The beans row is made active so its row gets the select colour, while the kick row nearby
    // stays plain for contrast.
    Menu().setActiveAction(Menu().Item(M::BeansItem));
    const QImage Shot = Grab(Menu(), Qt::black);
    Shot.save("/tmp/panels-users/usermenu.png");
    const QRect Selected = Menu().actionGeometry(Menu().Item(M::BeansItem));
    // The pixel is sampled one in from the row's left edge, at the row's middle height.
    EXPECT_EQ(Shot.pixelColor(Selected.left() + 1, Selected.center().y()), MenuSkin.SelectColor);
    const QRect Plain = Menu().actionGeometry(Menu().Item(M::KickItem));
    EXPECT_NE(Shot.pixelColor(Plain.left() + 1, Plain.center().y()), MenuSkin.SelectColor);
}

// Setting the lovely menu to null unlinks the skin: the skin holds no popup and the menu shown
// next has no mask.
TEST_F(UserMenuSkin, UnlinkingTheSkinGivesTheMenuBack) {
    Share.ShowUserMenu(Zhang);
    Menu().hide();
    Share.SetLovelyMenu(nullptr);
    EXPECT_EQ(MenuSkin.PopupMenu(), nullptr);
    Share.ShowUserMenu(Zhang);
    EXPECT_TRUE(Menu().mask().isEmpty());
}

// One case: the items hidden before RethinkLines and the separator indices expected to stay shown.
struct TLinesCase {
    const char* Name;
    std::vector<int> Hidden;
    std::vector<int> Separators; // the separators left shown
};

TEST(UserMenuLines, OnlySeparatorsBetweenShownItemsStay) {
    // Twelve entries with separators at 3, 6 and 10. For example, hiding 4 and 5 leaves separators
    // 3 and 6 with no shown item between them, and only the later one, 6, stays.
    const TLinesCase Cases[] = {
        {"all shown", {}, {3, 6, 10}},
        {"nothing above the first", {0, 1, 2}, {6, 10}},
        {"two in a row keep the last", {4, 5}, {6, 10}},
        {"nothing below the last", {11}, {3, 6}},
        {"a group gone in the middle", {7, 8, 9}, {3, 10}},
        {"nothing at all", {0, 1, 2, 4, 5, 7, 8, 9, 11}, {}},
    };
    for (const TLinesCase& Case : Cases) {
        M Menu;
        for (const int Item : Case.Hidden)
            Menu.Item(Item)->setVisible(false);
        // In the all shown case 10 still comes back shown, so RethinkLines decides from the items
        // alone.
        Menu.Item(M::BlockSeparator)->setVisible(false); // a separator's own visibility does not count
        Menu.RethinkLines();
        std::vector<int> Separators;
        for (int Item = 0; Item < M::ItemCount; ++Item)
            if (Menu.Item(Item)->isSeparator() && Menu.Item(Item)->isVisible()) Separators.push_back(Item);
        EXPECT_EQ(Separators, Case.Separators) << Case.Name;
    }
}

struct THotkeyCase {
    const char* Name;
    TTexts Captions; // of items 0, 1, 2; the other items hidden
    TTexts Texts;
};

// Only items 0 to 2 are shown, so all keys come from three captions. For example, Alpha takes A,
// alpine cannot use a and takes l, and b1 takes b. AB gives up A to the item that has nothing
// else. Captions with no usable character take keys from the end of the alphabet, put before a
// trailing "...". A literal & is doubled. The empty caption gets no key.
TEST(UserMenuHotkeys, EveryShownItemGetsAKeyOfItsOwn) {
    const THotkeyCase Cases[] = {
        {"first free character", {"Alpha", "alpine", "b1"}, {"&Alpha", "a&lpine", "&b1"}},
        {"the most items keep a key of their caption", {"AB", "A", ""}, {"A&B", "&A", ""}},
        {"Chinese captions show the key after them",
         {"打开...", "保存", "关闭x"},
         {"打开(&Y)...", "保存(&Z)", "关闭x(&X)"}},
        {"an ampersand is a character", {"&x", "a&b", "&"}, {"&&&x", "&a&&b", "&&"}},
        {"no key left for a plain caption", {"A", "a", "保存"}, {"&A", "a", "保存(&Z)"}},
    };
    for (const THotkeyCase& Case : Cases) {
        M Menu;
        for (int Item = 3; Item < M::ItemCount; ++Item)
            Menu.Item(Item)->setVisible(false);
        for (int Item = 0; Item < 3; ++Item)
            Menu.SetCaption(Item, Case.Captions[Item]);
        Menu.RethinkHotkeys();
        TTexts Texts;
        for (int Item = 0; Item < 3; ++Item)
            Texts.push_back(Menu.Item(Item)->text().toStdString());
        EXPECT_EQ(Texts, Case.Texts) << Case.Name;
    }
}

// Working bottom up, the nine items that are not separators take Z, Y, X, W, V, U, T, S, R. So the
// last item, BlockItem, gets Z and the first, UserNameItem, gets R.
TEST(UserMenuHotkeys, ItemsWithoutACharacterTakeKeysFromTheEndBottomUp) {
    M Menu;
    for (int Item = 0; Item < M::ItemCount; ++Item)
        if (!Menu.Item(Item)->isSeparator()) Menu.SetCaption(Item, "一");
    // Nine items of twelve are not separators: each takes a key from the end.
    Menu.RethinkHotkeys();
    EXPECT_EQ(Menu.Item(M::BlockItem)->text(), "一(&Z)");
    EXPECT_EQ(Menu.Item(M::UserNameItem)->text(), "一(&R)");
}

} // namespace
