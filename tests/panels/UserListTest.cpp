// The user list at a started table: the rows the share hub's frames make, sorting by the header, anonymous
// tables, the mouse, results, the columns, and the names the hub gives players at open and anonymous
// tables.
#include "cardview/RedSkin.h"
#include "controls/ControlTestSupport.h"
#include "controls/PlatformColor.h"
#include "panels/UserListDressing.h"
#include "panels/UserListTable.h"
#include "plugin/PluginUserMenu.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QHeaderView>

namespace {

using F = TPluginFrameWriter;
using ::testing::ElementsAre;
using TIDs = std::vector<std::int64_t>;
using TTexts = std::vector<std::string>;

// 20001, as the own row's first cell shows.
constexpr std::int64_t Own = TShareFixture::OwnID;
// Bob has the lowest id, Carol the middle one and Alice the highest; the names differ in case, so
// the nickname sort shows whether case is ignored.
constexpr std::int64_t Bob = 30001, Carol = 30002, Alice = 30003;

// The own user and three others, whose every column orders them differently; the list gets them in the
// order carol, Bob, alice, the own user last.
class UserList : public TUserListTable {
protected:
    void SetUp() override {
        Start();
        // Scores: carol 10 (Bronze), alice 300 (Silver), Bob 900 (gold). Beans: Bob 100, alice
        // 300, carol 900. Coins: Bob 33 and the own user 7. The own user sits at seat 0.
        Command(F::UserList({Player(Carol, "carol", 10, 900), Player(Bob, "Bob", 900, 100, 33),
                             Player(Alice, "alice", 300, 300), Player(Own, "自己", 50, 500, 7, 0)}));
        // Drops the calls and frames that the start and the user list produced.
        TakeLog();
        TakeFrames();
    }
    int RowOf(std::int64_t UserID) const {
        const TIDs IDs = RowIDs();
        // Returns the row count when the user is absent, because find then yields the end.
        return static_cast<int>(std::find(IDs.begin(), IDs.end(), UserID) - IDs.begin());
    }
    // A setup whose only field set is HideUserInfo; the tests use 1 for an anonymous table and 0
    // for an open one.
    void Hide(std::uint8_t Value) {
        TPluginTableSetupMessage Setup;
        Setup.TableSetup.HideUserInfo = Value;
        SetupTable(Setup);
    }
};

TEST_F(UserList, OwnUserComesFirstAndIsSelected) {
    EXPECT_EQ(RowIDs(), (TIDs{Own, Carol, Bob, Alice}));
    EXPECT_EQ(List.GetSelectedUserID(), Own);
    // Column order: id, nickname, level, beans, score, coins.
    EXPECT_EQ(RowTexts(0), (TTexts{"20001", "自己", "Bronze", "500", "50", "7"}));
    EXPECT_EQ(RowTexts(2), (TTexts{"30001", "Bob", "gold", "100", "900", "****"}))
        << "coins are shown in the own row only";
}

struct TSortCase {
    const char* Name;
    int Tag;
    TIDs Ascending; // the others after the first click; the second click reverses them
};

void PrintTo(const TSortCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class UserListSort : public UserList, public testing::WithParamInterface<TSortCase> {};

TEST_P(UserListSort, FirstClickAscendsSecondDescendsOwnUserStaysFirst) {
    const TSortCase& Case = GetParam();
    // Bob is selected first, so the test can check that the selection follows him through both
    // sorts.
    PressRow(RowOf(Bob), Qt::LeftButton);
    ClickHeader(Case.Tag);
    TIDs Expected = {Own};
    Expected.insert(Expected.end(), Case.Ascending.begin(), Case.Ascending.end());
    EXPECT_EQ(RowIDs(), Expected);
    ClickHeader(Case.Tag);
    // The coins column leaves the rows in their arrival order on both clicks, so the expectation
    // is not reversed.
    if (Case.Tag != TPluginUser50::ColCoins) std::reverse(Expected.begin() + 1, Expected.end());
    EXPECT_EQ(RowIDs(), Expected);
    EXPECT_EQ(List.GetSelectedUserID(), Bob) << "the selection stays with its user";
    EXPECT_EQ(RowTexts(RowOf(Bob))[1], "Bob") << "the rows are refilled in their new order";
}

// Ignoring case, Bronze < gold < Silver, which gives carol, Bob, alice for the level column; by
// beans 100 < 300 < 900 gives Bob, alice, carol.
INSTANTIATE_TEST_SUITE_P(
    EachColumn, UserListSort,
    testing::Values(TSortCase{"id", TPluginUser50::ColUserID, {Bob, Carol, Alice}},
                    TSortCase{"nickname without case", TPluginUser50::ColNickName, {Alice, Bob, Carol}},
                    TSortCase{"level without case", TPluginUser50::ColLevel, {Carol, Bob, Alice}},
                    TSortCase{"beans", TPluginUser50::ColBeans, {Bob, Alice, Carol}},
                    TSortCase{"score", TPluginUser50::ColScore, {Carol, Alice, Bob}},
                    TSortCase{"coins keep the order", TPluginUser50::ColCoins, {Carol, Bob, Alice}}),
    [](const testing::TestParamInfo<TSortCase>& Info) { return std::to_string(Info.index); });

TEST_F(UserList, AnonymousTableShowsOnlyTheOwnRowAndDoesNotSort) {
    Hide(1);
    EXPECT_TRUE(Share.IsUserInfoHidden());
    EXPECT_EQ(RowTexts(0), (TTexts{"20001", "自己", "Bronze", "500", "50", "7"}));
    // Every cell of another user's row is masked, the id and nickname included.
    for (int Row = 1; Row < 4; ++Row)
        EXPECT_THAT(RowTexts(Row), ::testing::Each("****")) << "row " << Row;
    ClickHeader(TPluginUser50::ColUserID);
    // On an anonymous table the header click leaves the arrival order.
    EXPECT_EQ(RowIDs(), (TIDs{Own, Carol, Bob, Alice}));

    Hide(0);
    EXPECT_EQ(RowTexts(2), (TTexts{"30001", "Bob", "gold", "100", "900", "****"}));
    ClickHeader(TPluginUser50::ColUserID);
    // After the table opens again, the first click sorts by id ascending: Bob 30001, Carol 30002,
    // Alice 30003.
    EXPECT_EQ(RowIDs(), (TIDs{Own, Bob, Carol, Alice})) << "the first click after the table opened ascends";
}

TEST_F(UserList, UserEnteringTwiceKeepsOneRow) {
    Command(F::UserEnter(Player(30004, "dave", 0, 0)));
    Command(F::UserEnter(Player(30004, "dave2", 0, 0)));
    Command(F::UserList({Player(30004, "dave3", 0, 0), Player(Bob, "Bob", 900, 100)}));
    // dave gets one row, added at the end without sorting, and Bob, who is already known, adds
    // none.
    EXPECT_EQ(RowIDs(), (TIDs{Own, Carol, Bob, Alice, 30004}));
    // The second enter's name replaced the first, while the later user list did not replace it.
    EXPECT_EQ(RowTexts(4)[1], "dave2") << "the share hub keeps the record of a known user";
}

TEST_F(UserList, RemovingTheSelectedUserSelectsTheFirstRow) {
    PressRow(RowOf(Bob), Qt::LeftButton);
    ASSERT_EQ(List.GetSelectedUserID(), Bob);
    Command(F::UserLeave(Carol));
    EXPECT_EQ(List.GetSelectedUserID(), Bob) << "another user's leaving keeps the selection";
    Command(F::UserLeave(Bob));
    EXPECT_EQ(RowIDs(), (TIDs{Own, Alice}));
    EXPECT_EQ(List.GetSelectedUserID(), Own);
    // Exactly one item is selected after the fallback.
    EXPECT_EQ(List.UserListView()->selectedItems().size(), 1);
}

TEST_F(UserList, SelectingARowTellsTheForm) {
    int Changes = 0;
    List.OnSelectChange = [&](TPluginUser50&) { ++Changes; };
    PressRow(RowOf(Alice), Qt::LeftButton);
    EXPECT_EQ(Changes, 1);
    Hide(0);
    // The refresh counts as a change even though the same row stays selected.
    EXPECT_EQ(Changes, 2) << "the table setup refreshes the list";
}

TEST_F(UserList, RightClickOpensTheShareHubsMenuForTheUserOfTheRow) {
    PressRow(RowOf(Bob), Qt::RightButton);
    EXPECT_EQ(List.GetSelectedUserID(), Bob) << "the right button selects the row first";
    EXPECT_EQ(Share.MenuUserID(), Bob);
    EXPECT_TRUE(Share.UserMenu()->isVisible());
    EXPECT_EQ(MenuSkin.PopupMenu(), static_cast<QMenu*>(Share.UserMenu())) << "drawn with the skin";
    Share.UserMenu()->hide();

    Hide(1);
    PressRow(RowOf(Alice), Qt::RightButton);
    // On an anonymous table, a right click on another user's row opens no menu and leaves the
    // menu's user unchanged, while the own row still opens the menu.
    EXPECT_EQ(Share.MenuUserID(), Bob) << "no menu for a hidden user";
    EXPECT_FALSE(Share.UserMenu()->isVisible());
    PressRow(0, Qt::RightButton);
    EXPECT_EQ(Share.MenuUserID(), Own);
    Share.UserMenu()->hide();
}

TEST_F(UserList, DoubleClickPutsTheShownNameIntoTheChatInputAtTheCaret) {
    DoubleClickRow(RowOf(Bob));
    EXPECT_THAT(TakeChatLines(), ElementsAre("chat.SetInput Bob true"));
    Hide(1);
    TakeLog();
    DoubleClickRow(RowOf(Bob));
    DoubleClickRow(0);
    // The masked row inserts its shown text "****" and not the user's real nickname.
    EXPECT_THAT(TakeChatLines(), ElementsAre("chat.SetInput **** true", "chat.SetInput 自己 true"));
}

TEST_F(UserList, ResultsUpdateScoreBeansLevelAndLastChange) {
    // In these entries the third and fifth numbers become the new totals: the own score becomes
    // 210, which is Silver since it is at least 200, and the beans 495. The change 10 is shown as
    // "+10". The unknown user 99999 adds no row.
    Command(F::GameResult(2, {{Own, 10, 210, -5, 495}, {Carol, -10, 0, 5, 905}, {99999, 1, 1, 1, 1}}));
    ASSERT_EQ(RowIDs(), (TIDs{Own, Carol, Bob, Alice}));
    EXPECT_EQ(RowTexts(0), (TTexts{"20001", "自己", "Silver", "495", "210", "7"}));
    EXPECT_EQ(List.Users()[0].LastChange, "+10");
    EXPECT_EQ(List.Users()[1].LastChange, "-10");
    // Users() follows the row order, so entry 2 is Bob.
    EXPECT_EQ(List.Users()[2].LastChange, "") << "not in the result";

    const std::vector<TPluginResultEntry> Changes = {{Bob, -401, 0, 50, 0}, {99999, 1, 1, 1, 1}};
    // Through OnResultEntries the numbers are added instead: Bob's score becomes 900 - 401 = 499,
    // which is under 500 and so Silver, and his beans 100 + 50 = 150.
    List.OnResultEntries(1, Changes);
    EXPECT_EQ(RowTexts(2), (TTexts{"30001", "Bob", "Silver", "150", "499", "****"})) << "changes are added";
    EXPECT_EQ(List.Users()[2].LastChange, "-401");
}

TEST_F(UserList, SeatChangesAreKeptInTheRows) {
    Command(F::UserSeat(Alice, 2, 1));
    // Entry 3 is alice, the last row.
    EXPECT_EQ(List.Users()[3].Seat, 2);
    EXPECT_EQ(List.Users()[3].Seated, 1);
    Command(F::UserSeat(Alice, 0, 0, 0));
    EXPECT_EQ(List.Users()[3].Seat, 2) << "an unchanged seat tells nothing";
}

TEST_F(UserList, WatchersOfTheOwnSeatAreFlaggedUnlessTheOptionSaysNo) {
    const auto FlagFrames = [this] {
        int Flags = 0;
        for (const auto& Frame : TakeFrames())
            Flags += Frame.Data.size() > 9 && Frame.Data[0] == 3 && Frame.Data[9] == TPluginFrame::UserFlag;
        return Flags;
    };
    // The own user moves to seat 0 and eve enters at seat 0, so she watches the own seat; the
    // frames from the seat change are dropped so that only eve's flag is counted.
    Command(F::UserSeat(Own, 0, 1));
    TakeFrames();
    Command(F::UserEnter(Player(30005, "eve", 0, 0, 0, 0)));
    EXPECT_EQ(FlagFrames(), 1) << "\"CanLook\" is on unless the options say otherwise";

    WriteOptions("[Option]\nCanLook=0\n");
    Share.LoadOptions();
    EXPECT_EQ(List.WatcherFlag(), 0);
    // frank enters at the same seat, yet sends no flag frame once CanLook is 0.
    Command(F::UserEnter(Player(30006, "frank", 0, 0, 0, 0)));
    EXPECT_EQ(FlagFrames(), 0);
}

TEST_F(UserList, ColumnsAreAddressedByTheirTag) {
    // Tags stay fixed while view positions shift: with the id column removed, the nickname becomes
    // view column 0 and the beans column 2.
    List.RemoveColumn(TPluginUser50::ColUserID);
    List.SetColumnCaption(TPluginUser50::ColNickName, "昵称");
    List.SetColumnCaption(TPluginUser50::ColUserID, "ID"); // off: ignored
    List.SetColumnWidth(TPluginUser50::ColBeans, 70);
    // A width of 0, or ColumnCount as the tag, leaves the widths as they were, so the beans column
    // stays 70.
    List.SetColumnWidth(TPluginUser50::ColBeans, 0);
    List.SetColumnWidth(TPluginUser50::ColumnCount, 90);
    TCardQenListView& View = *List.UserListView();
    ASSERT_EQ(View.columnCount(), 5);
    EXPECT_EQ(View.headerItem()->text(0), "昵称");
    EXPECT_EQ(View.columnWidth(2), 70);
    EXPECT_EQ(RowTexts(2), (TTexts{"Bob", "gold", "100", "900", "****"}));
    // Removing a column that is already off changes nothing.
    List.RemoveColumn(TPluginUser50::ColUserID);
    EXPECT_EQ(View.columnCount(), 5);
}

TEST_F(UserList, DressedFromTheSkinAsAPlayerSeesIt) {
    const TRedSkin& Skin = RedSkin();
    const TConfigUserList& Layout = Skin.Layout.UserList;
    DressUserList(List, Layout, Skin.Images.UserListHeaderBgPic, Skin.Images.UserListHeaderSplitterPic);
    TCardQenListView& View = *List.UserListView();
    EXPECT_EQ(List.pos(), QPoint(Layout.List.Left, Layout.List.Top));
    EXPECT_EQ(List.size(), QSize(Layout.List.Width, Layout.List.Height));
    // The skin hides the id and the coins.
    ASSERT_FALSE(List.ColumnOn(TPluginUser50::ColUserID));
    ASSERT_FALSE(List.ColumnOn(TPluginUser50::ColCoins));
    // Nickname, level, beans and score remain, in that order.
    ASSERT_EQ(View.columnCount(), 4);
    const TTexts Captions = {"昵称", "等级", "游戏豆", "积分"};
    const int Widths[] = {Layout.ColNickNameWidth, Layout.ColLevelWidth, Layout.ColBeanWidth,
                          Layout.ColScoreWidth};
    for (int Column = 0; Column < 4; ++Column) {
        EXPECT_EQ(View.headerItem()->text(Column).toStdString(), Captions[Column]);
        EXPECT_EQ(View.columnWidth(Column), Widths[Column]);
    }
    EXPECT_EQ(RowTexts(2), (TTexts{"Bob", "gold", "100", "900"}));
    EXPECT_EQ(View.HeaderFontColor(), PlatformColor(Layout.Colors.HeaderFontColor));
    EXPECT_EQ(View.Color(), PlatformColor(Layout.Colors.UserListColor));
    EXPECT_EQ(List.RowColors().SelectBack, PlatformColor(Layout.Colors.SelectBackColor));

    PressRow(RowOf(Bob), Qt::LeftButton);
    const QImage Shot = Grab(List);
    Shot.save("/tmp/panels-users/userlist.png");
    const auto RowColour = [&](int Row) {
        // CellPoint is in viewport coordinates; adding the viewport's offset within the view
        // places the row in the grabbed image, at x = 1 inside the row.
        return Shot.pixelColor(1, CellPoint(Row).y() + View.viewport()->y());
    };
    EXPECT_EQ(RowColour(0), List.RowColors().SelfInfoBack);
    EXPECT_EQ(RowColour(1), List.RowColors().ListItemBack);
    EXPECT_EQ(RowColour(RowOf(Bob)), List.RowColors().SelectBack);
    // The header picture is stretched across the header, so pixel (1, 1) of the grab matches
    // column 0, row 1 of the picture.
    EXPECT_EQ(Shot.pixelColor(1, 1), Skin.Images.UserListHeaderBgPic.Image().pixelColor(0, 1))
        << "the header picture, stretched";
    EXPECT_EQ(Shot.pixelColor(List.width() - 1, View.viewport()->y() + View.viewport()->height() - 1),
              View.Color())
        << "below the rows: the list's colour";
}

// The names the share hub gives the players in the result lines.
TEST_F(UserList, NicknamesShowWhereTheTableIsNotAnonymous) {
    // Each case sets the table up again, with the own user at seat 0 and Bob at seat 1, then sends
    // a result; Bob's name in the chat line depends only on HideUserInfo, whether or not a user
    // list is set.
    struct TCase {
        const char* Name;
        bool UserList;
        std::uint8_t HideUserInfo;
        std::string Line;
    } Cases[] = {
        {"open table", true, 0, "本局积分:\r自己    : +12\rBob     : -12"},
        {"anonymous table", true, 1, "本局积分:\r自己    : +12\r方位2用户: -12"},
        {"open table without a user list", false, 0, "本局积分:\r自己    : +12\rBob     : -12"},
        {"anonymous table without a user list", false, 1, "本局积分:\r自己    : +12\r方位2用户: -12"},
    };
    for (const TCase& Case : Cases) {
        Share.SetPluginUser(Case.UserList ? &List : nullptr);
        TPluginTableSetupMessage Setup;
        Setup.TableSetup.BeanLines = 0;
        Setup.TableSetup.HideUserInfo = Case.HideUserInfo;
        Setup.Players = {MakePlayerEntry(Own, "自己", 0), MakePlayerEntry(Bob, "Bob", 1)};
        SetupTable(Setup);
        // Empties the log after the setup, so only the result's chat line is compared.
        TakeLog();
        Command(F::GameResult(1, {{Own, 12, 62, 0, 500}, {Bob, -12, 888, 0, 100}}));
        EXPECT_THAT(TakeChatLines(), ElementsAre("chat.AddLine 6 " + Case.Line)) << Case.Name;
        EXPECT_EQ(Share.UserDisplayName(Bob), Case.HideUserInfo ? "方位2用户" : "Bob") << Case.Name;
    }
}

using UserListHub = TUserListTable;

// Without a user list Bob gets the anonymous name straight after the start, with no table setup
// received.
TEST_F(UserListHub, WithoutAUserListHidesUsersUntilTheTableSaysOtherwise) {
    Share.SetPluginUser(nullptr);
    Start();
    EnterUsers({User(Bob, 1, 1, "Bob")});
    EXPECT_EQ(Share.UserDisplayName(Bob), "方位2用户");
}

TEST_F(UserList, TwoHundredUsers) {
    std::vector<STRU_PLUGIN_USERINFO> Users;
    // 196 extra users with the four from SetUp make 200; beans run from 2000 down to 1805 as the
    // ids rise, and the names run u199 down to u4.
    for (int Index = 0; Index < 196; ++Index)
        Users.push_back(Player(40000 + Index, "u" + std::to_string(199 - Index), Index, 2000 - Index));
    Command(F::UserList(Users));
    ASSERT_EQ(RowIDs().size(), 200u);
    EXPECT_EQ(RowIDs().front(), Own);
    ClickHeader(TPluginUser50::ColBeans);
    const TIDs IDs = RowIDs();
    EXPECT_EQ(IDs.front(), Own);
    // By beans ascending: Bob 100, alice 300, carol 900, then 40195 with 1805, and 40000 with 2000
    // last; the own user, with 500, stays first.
    EXPECT_EQ((TIDs{IDs[1], IDs[2], IDs[3], IDs[4]}), (TIDs{Bob, Alice, Carol, 40195}));
    EXPECT_EQ(IDs.back(), 40000);
    PressRow(5, Qt::RightButton);
    // The menu opens for the user sorted into row 5, so rows map to users in their sorted order.
    EXPECT_EQ(Share.MenuUserID(), IDs[5]);
    Share.UserMenu()->hide();
}

// Thirty users more than fill the 220-pixel list, so the viewport's last whole row has a part row
// below it.
TEST_F(UserList, SelectedLastWholeRowStopsTwoPixelsShort) {
    std::vector<STRU_PLUGIN_USERINFO> Users;
    for (int Index = 0; Index < 30; ++Index)
        Users.push_back(Player(40000 + Index, "u" + std::to_string(Index), 0, 0));
    Command(F::UserList(Users));
    TCardQenListView& View = *List.UserListView();
    const int Bottom = View.viewport()->height() - 1;
    int Last = 0;
    // Advances while the next row still ends inside the viewport, so Last ends as the lowest row
    // shown whole.
    while (View.visualItemRect(View.topLevelItem(Last + 1)).bottom() <= Bottom)
        ++Last;
    const QRect Row = View.visualItemRect(View.topLevelItem(Last));
    ASSERT_GT(Row.bottom() + Row.height(), Bottom);
    const auto Shot = [&](int Selected) {
        PressRow(Selected, Qt::LeftButton);
        return Grab(*View.viewport());
    };
    const QImage LastSelected = Shot(Last);
    for (const int Y : {Row.bottom(), Row.bottom() - 1})
        EXPECT_EQ(LastSelected.pixelColor(3, Y), View.Color()) << "y " << Y;
    EXPECT_EQ(LastSelected.pixelColor(3, Row.bottom() - 2), List.RowColors().SelectBack);
    const QRect Other = View.visualItemRect(View.topLevelItem(Last - 1));
    EXPECT_EQ(Shot(Last - 1).pixelColor(3, Other.bottom()), List.RowColors().SelectBack)
        << "other rows are selected whole";
}

using UserListEmpty = TUserListTable;

// With no users nothing is selected (0), and header clicks, a right click, a double click, the
// leave of an unknown user and selecting an unknown id leave it that way.
TEST_F(UserListEmpty, NoUsersNoRowsNothingToClick) {
    Start();
    Command(F::UserList({}));
    EXPECT_TRUE(RowIDs().empty());
    EXPECT_EQ(List.GetSelectedUserID(), 0);
    ClickHeader(TPluginUser50::ColNickName);
    QWidget& Viewport = *List.UserListView()->viewport();
    SendMouse(Viewport, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton);
    SendMouse(Viewport, QEvent::MouseButtonDblClick, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(Share.MenuUserID(), 0);
    EXPECT_TRUE(TakeChatLines().empty());
    Command(F::UserLeave(Bob));
    List.SelectUser(Bob);
    EXPECT_EQ(List.GetSelectedUserID(), 0);
}

} // namespace
