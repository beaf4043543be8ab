// The history list at a started table: rows made from the share hub's users and the seat records, the local
// user on top, results, users leaving, sorting by the header with the module's sort state, anonymous
// tables, columns, bad input, and the list dressed from the skin as a player sees it.
#include "cardview/RedSkin.h"
#include "controls/ControlTestSupport.h"
#include "controls/PlatformColor.h"
#include "controls/SkinFont.h"
#include "scores/HistoryListDressing.h"
#include "scores/HistoryTable.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QHeaderView>

namespace {

using F = TPluginFrameWriter;
using ::testing::Each;
using TIDs = std::vector<std::int64_t>;
using TTexts = std::vector<std::string>;
using THistory = TPluginHistoryScore;

// Left, Own and Right are the three seated users. Carol and Bob enter later, Bob with the larger
// id, so that ordering by id and by nickname differ.
constexpr std::int64_t Left = TGameTable::LeftID, Own = TGameTable::OwnID, Right = TGameTable::RightID;
constexpr std::int64_t Carol = 30004, Bob = 30005;

// Saves a picture for viewing by hand; no assertion reads the file.
void SaveHistoryShot(const QImage& Picture, const QString& Name) {
    QDir().mkpath("/tmp/scores-history");
    Picture.save("/tmp/scores-history/" + Name + ".png");
}

TEST_F(THistoryTable, TheUserListBeforeTheFirstSceneGetsTheLocalUserOnTopWithTheScene) {
    // Rows keep the share hub's order until the scene names the local user. That user then moves
    // to the top while the selection stays on Left.
    EXPECT_EQ(RowIDs(), (TIDs{Left, Own, Right})) << "the local user is not known yet";
    EXPECT_EQ(History.SelectedUserID(), Left) << "the first row was the only one";
    SendScene();
    EXPECT_EQ(History.LocalUser(), Own);
    EXPECT_EQ(RowIDs(), (TIDs{Own, Left, Right}));
    // Cells are id, nickname, last game and total; a user with no result shows 0 and 0.
    EXPECT_EQ(RowTexts(0), (TTexts{"30002", "自己", "0", "0"}));
    EXPECT_EQ(RowTexts(1), (TTexts{"30001", "左家", "0", "0"}));
    EXPECT_EQ(History.SelectedUserID(), Left) << "the selection stays with its user";
}

// The table after its first scene: the local user is known.
class HistoryList : public THistoryTable {
protected:
    // Every HistoryList test starts with the local user already known.
    void SetUp() override { SendScene(); }
};

// A list told its local user before any users are added puts that user on top and selects it,
// unlike a fresh table list, which selected its first row.
TEST_F(HistoryList, TheLocalUserKnownFirstIsInsertedOnTopAndSelected) {
    THistory Other(nullptr, Sort);
    Other.SetGameClient(&Client);
    Other.SetLocalUser(Own);
    Other.AddUsers(Share().Users());
    EXPECT_EQ(RowIDs(Other), (TIDs{Own, Left, Right}));
    EXPECT_EQ(Other.SelectedUserID(), Own);
}

TEST_F(HistoryList, AUserEnteringBeforeAnyGameHasNoScoresUntilHisFirstResult) {
    Enter(Carol, "carol");
    EXPECT_EQ(RowIDs(), (TIDs{Own, Left, Right, Carol}));
    EXPECT_EQ(RowTexts(3), (TTexts{"30004", "carol", "0", "0"}));
    // Each result entry is id, last-game score and total; a result without Carol leaves her zeros
    // untouched.
    SendResult({{{Left, -6, -6}, {Own, 12, 12}, {Right, -6, -6}}});
    EXPECT_EQ(RowTexts(3), (TTexts{"30004", "carol", "0", "0"})) << "he did not play";
    SendResult({{{Carol, 8, 8}, {Own, -16, -4}, {Right, 8, 2}}});
    EXPECT_EQ(RowTexts(3), (TTexts{"30004", "carol", "8", "8"}));
}

TEST_F(HistoryList, EveryResultUpdatesTheRowsOfItsSeats) {
    SendResult({{{Left, -24, -24}, {Own, 48, 48}, {Right, -24, -24}}});
    EXPECT_EQ(RowTexts(0), (TTexts{"30002", "自己", "48", "48"}));
    EXPECT_EQ(RowTexts(1), (TTexts{"30001", "左家", "-24", "-24"}));
    // Totals come from the record rather than a running sum: Own goes from 48 to 36 while its last
    // game is -12.
    SendResult({{{Left, 6, -18}, {Own, -12, 36}, {Right, 6, -18}}});
    EXPECT_EQ(RowTexts(0), (TTexts{"30002", "自己", "-12", "36"}));
    EXPECT_EQ(RowTexts(2), (TTexts{"30003", "右家", "6", "-18"}));
    EXPECT_EQ(History.Rows()[2].TotalScore, -18);
}

TEST_F(HistoryList, ALeavingUserTakesHisRowAndASelectedOneHandsTheSelectionToTheFirstRow) {
    // Right is selected first, so Left leaving shows that only the selected user's departure moves
    // the selection.
    ClickRow(RowOf(Right));
    ASSERT_EQ(History.SelectedUserID(), Right);
    Command(F::UserLeave(Left));
    EXPECT_EQ(RowIDs(), (TIDs{Own, Right}));
    EXPECT_EQ(History.SelectedUserID(), Right) << "another user's leaving keeps the selection";
    Command(F::UserLeave(Right));
    EXPECT_EQ(RowIDs(), (TIDs{Own}));
    EXPECT_EQ(History.SelectedUserID(), Own);
    // A result only updates existing rows; it never re-adds a user who left.
    SendResult({{{Left, 1, 1}, {Own, 2, 2}, {Right, 3, 3}}});
    EXPECT_EQ(RowIDs(), (TIDs{Own})) << "a result brings nobody back";
}

TEST_F(HistoryList, SelectingARowTellsWhoListens) {
    std::vector<THistory*> Senders;
    // The handler receives the list whose selection changed, once per click.
    History.OnSelectChange = [&](THistory& Sender) { Senders.push_back(&Sender); };
    ClickRow(RowOf(Right));
    EXPECT_THAT(Senders, ::testing::ElementsAre(&History));
}

// ---- Sorting

// Four other users whose every column orders them differently: by id Left, Right, Carol, Bob; by nickname
// Bob, carol, 右家, 左家 (the code page orders 右 before 左).
class HistorySorting : public HistoryList {
protected:
    // After these results the four others score Left 7/100, Right -3/50, Carol 20/-20 and Bob
    // -8/70 (last game/total), so every column orders them differently. Own scores 1/1.
    void SetUp() override {
        HistoryList::SetUp();
        Enter(Carol, "carol");
        Enter(Bob, "Bob");
        SendResult({{{Carol, 20, -20}, {Own, 0, 0}, {Bob, -8, 70}}});
        SendResult({{{Left, 7, 100}, {Own, 1, 1}, {Right, -3, 50}}});
    }
};

struct TSortCase {
    const char* Name;
    int Tag;
    TIDs Ascending; // the others after the first click; the second click reverses them
};

// Lets gtest print a case by its name; the generated test names use the index instead.
void PrintTo(const TSortCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class HistorySortTwice : public HistorySorting, public testing::WithParamInterface<TSortCase> {};

TEST_P(HistorySortTwice, AscendsThenDescendsWithTheLocalUserFirstAndTheSelectionKept) {
    const TSortCase& Case = GetParam();
    // Bob is selected first to show that sorting keeps the selection on its user, not on its row
    // position.
    ClickRow(RowOf(Bob));
    TIDs Expected = {Own};
    Expected.insert(Expected.end(), Case.Ascending.begin(), Case.Ascending.end());
    // Every flag starts at 1. The first click flips it to 0 and sorts ascending; the second flips
    // it back to 1 and sorts descending. Own stays first throughout.
    ClickHeader(Case.Tag);
    EXPECT_EQ(RowIDs(), Expected);
    EXPECT_EQ(Sort.Column, Case.Tag);
    EXPECT_EQ(Sort.Direction[Case.Tag], 0);
    ClickHeader(Case.Tag);
    std::reverse(Expected.begin() + 1, Expected.end());
    EXPECT_EQ(RowIDs(), Expected);
    EXPECT_EQ(Sort.Direction[Case.Tag], 1);
    EXPECT_EQ(History.SelectedUserID(), Bob);
    EXPECT_EQ(RowTexts(RowOf(Bob)), (TTexts{"30005", "Bob", "-8", "70"})) << "the rows are refilled in order";
    // A copy with the clicked column's flag set back to 1 checks that every other column still
    // holds its starting flag.
    std::array<std::uint8_t, 4> Others = Sort.Direction;
    Others[Case.Tag] = 1;
    EXPECT_EQ(Others, (std::array<std::uint8_t, 4>{1, 1, 1, 1})) << "the other columns' flags stay";
}

INSTANTIATE_TEST_SUITE_P(
    EachColumn, HistorySortTwice,
    testing::Values(TSortCase{"id", THistory::ColUserID, {Left, Right, Carol, Bob}},
                    TSortCase{"nickname", THistory::ColNickName, {Bob, Carol, Right, Left}},
                    TSortCase{"last game", THistory::ColLastInc, {Bob, Right, Left, Carol}},
                    TSortCase{"total", THistory::ColTotalInc, {Carol, Right, Bob, Left}}),
    [](const testing::TestParamInfo<TSortCase>& Info) { return std::to_string(Info.index); });

TEST_F(HistorySorting, TheModulesSortStateIsSharedByEveryList) {
    // Resets the module-wide state so flags left by earlier tests cannot change the directions.
    // First and Second are built without a state of their own, and the checks below show them
    // sharing the module's.
    THistorySortState::Module() = THistorySortState();
    THistory First, Second;
    for (THistory* List : {&First, &Second}) {
        List->setFont(SkinFont(9, false));
        List->show();
        List->SetGameClient(&Client);
        List->SetLocalUser(Own);
        List->AddUsers(Share().Users());
    }
    // Second's order is recorded to prove that the first click reorders only First.
    const TIDs Listed = RowIDs(Second);
    ClickHeader(First, THistory::ColUserID);
    EXPECT_EQ(RowIDs(First), (TIDs{Own, Left, Right, Carol, Bob}));
    EXPECT_EQ(RowIDs(Second), Listed) << "only the clicked list sorts";
    EXPECT_EQ(THistorySortState::Module().Direction[THistory::ColUserID], 0);
    // Second's click finds the flag First already flipped to 0, so it flips it to 1 and sorts
    // descending.
    ClickHeader(Second, THistory::ColUserID);
    EXPECT_EQ(RowIDs(Second), (TIDs{Own, Bob, Carol, Right, Left})) << "the first list's click flipped it";
    EXPECT_EQ(THistorySortState::Module().Direction[THistory::ColUserID], 1);
    EXPECT_EQ(Sort.Direction, (std::array<std::uint8_t, 4>{1, 1, 1, 1})) << "a list's own state stays apart";
}

// Flip returns true exactly when the flag becomes 1: a flag of 1 becomes 0, and any other value
// becomes 1. For example, 7 gives 1 and true.
TEST(HistorySortState, AFlagOfOneFlipsToZeroAnyOtherToOne) {
    const struct {
        std::uint8_t Flag;
        std::uint8_t Flipped;
    } Cases[] = {{1, 0}, {0, 1}, {7, 1}, {255, 1}};
    for (const auto& Case : Cases) {
        THistorySortState State;
        State.Direction[2] = Case.Flag;
        EXPECT_EQ(State.Flip(2), Case.Flipped == 1) << int(Case.Flag);
        EXPECT_EQ(State.Direction[2], Case.Flipped) << int(Case.Flag);
    }
    THistorySortState State;
    // Tags outside 0 to 3 return false and leave all four flags at their starting 1.
    for (const int Tag : {-1, 4, 1000})
        EXPECT_FALSE(State.Flip(Tag)) << Tag;
    EXPECT_EQ(State.Direction, (std::array<std::uint8_t, 4>{1, 1, 1, 1}));
}

// Once hidden, other users show **** and their seat number plus one, so Right at seat 2 reads
// 方位3用户. Carol's row takes the seat from her user record, which yields the same label as Left's.
TEST_F(HistorySorting, AnAnonymousTableShowsSeatsForOthersAndDoesNotSort) {
    Hide(1);
    EXPECT_TRUE(History.IsHideUserInfo());
    const TIDs Listed = {Own, Left, Right, Carol, Bob};
    ASSERT_EQ(RowIDs(), Listed);
    EXPECT_EQ(RowTexts(0), (TTexts{"30002", "自己", "1", "1"})) << "the local user sees his own data";
    EXPECT_EQ(RowTexts(1), (TTexts{"****", "方位1用户", "7", "100"}));
    EXPECT_EQ(RowTexts(2), (TTexts{"****", "方位3用户", "-3", "50"}));
    EXPECT_EQ(RowTexts(3), (TTexts{"****", "方位1用户", "20", "-20"})) << "the seat of his user record";
    SaveHistoryShot(Grab(History), "history-anonymous");
    // While anonymous, a header click records the column but flips no flag and keeps the order.
    ClickHeader(THistory::ColTotalInc);
    EXPECT_EQ(RowIDs(), Listed);
    EXPECT_EQ(Sort.Column, THistory::ColTotalInc) << "the click is remembered";
    EXPECT_EQ(Sort.Direction[THistory::ColTotalInc], 1) << "but flips nothing";

    // With names back, the next click flips that column's flag from 1 to 0 and sorts ascending by
    // total: Carol -20, Right 50, Bob 70, Left 100.
    Hide(0);
    EXPECT_EQ(RowTexts(1), (TTexts{"30001", "左家", "7", "100"}));
    ClickHeader(THistory::ColTotalInc);
    EXPECT_EQ(RowIDs(), (TIDs{Own, Carol, Right, Bob, Left})) << "the first sort ascends";
}

TEST_F(HistoryList, TwoHundredUsers) {
    std::vector<STRU_PLUGIN_USERINFO> Users;
    // 197 added users plus the three seated make 200; their seats cycle 0 to 2 and their nicknames
    // run from n1000 down to n804.
    for (int Index = 0; Index < 197; ++Index)
        Users.push_back(MakeUserInfo(40000 + Index, Index % 3, 0, "u", "n" + std::to_string(1000 - Index)));
    Command(F::UserList(Users));
    ASSERT_EQ(RowIDs().size(), 200u);
    EXPECT_EQ(RowIDs().front(), Own);
    SendResult({{{40100, 5, 5}, {Own, -10, -10}, {40196, 5, 5}}});
    EXPECT_EQ(RowTexts(RowOf(40100)), (TTexts{"40100", "n900", "5", "5"}));
    // Nicknames compare as text, so n1000 (id 40000) sorts before n804 (id 40196). n999 (id 40001)
    // is the last Latin name, followed by the two Chinese names.
    ClickHeader(THistory::ColNickName);
    const TIDs Sorted = RowIDs();
    EXPECT_EQ(Sorted.front(), Own);
    // "n1000" first, then "n804" to "n999"; the Chinese names after every Latin one.
    EXPECT_EQ((TIDs{Sorted[1], Sorted[2], Sorted[197], Sorted[198], Sorted[199]}),
              (TIDs{40000, 40196, 40001, Right, Left}));
    // Removing 150 of the added users leaves 47 of them plus the three seated, with Own still on
    // top.
    for (int Index = 0; Index < 150; ++Index)
        Command(F::UserLeave(40000 + Index));
    EXPECT_EQ(RowIDs().size(), 50u);
    EXPECT_EQ(RowIDs().front(), Own);
}

// ---- Columns

struct TColumnCase {
    // Removed holds tags in the order RemoveColumn is called; Captions and OwnRow are the header
    // texts and Own's cells that remain afterwards.
    const char* Name;
    std::vector<int> Removed; // tags, in order
    TTexts Captions, OwnRow;
};

void PrintTo(const TColumnCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class HistoryColumns : public HistoryList, public testing::WithParamInterface<TColumnCase> {};

TEST_P(HistoryColumns, RemovedColumnsLeaveTheOthersWithTheirTexts) {
    const TColumnCase& Case = GetParam();
    SendResult({{{Left, -3, -3}, {Own, 6, 6}, {Right, -3, -3}}});
    // Removal goes by tag, so {2, 1} drops the nickname and last-game columns regardless of order.
    // Removing a tag twice, or a tag outside 0 to 3, changes nothing.
    for (const int Tag : Case.Removed)
        History.RemoveColumn(Tag);
    const TCardQenListView& View = *History.UserListView();
    TTexts Captions;
    for (int Column = 0; Column < View.columnCount(); ++Column)
        Captions.push_back(View.headerItem()->text(Column).toStdString());
    EXPECT_EQ(Captions, Case.Captions);
    EXPECT_EQ(RowTexts(0), Case.OwnRow);
    for (const int Tag : Case.Removed)
        EXPECT_FALSE(History.ColumnOn(Tag)) << Tag;
    // A user entering after the removal gets only as many cells as there are columns left.
    Enter(Carol, "carol");
    EXPECT_EQ(RowTexts(3).size(), Case.OwnRow.size()) << "new rows fill the columns there are";
}

INSTANTIATE_TEST_SUITE_P(
    Removals, HistoryColumns,
    testing::Values(TColumnCase{"none", {}, {"ID", "昵称", "上一局", "总成绩"}, {"30002", "自己", "6", "6"}},
                    TColumnCase{"the id: the nickname is the caption column",
                                {THistory::ColUserID},
                                {"昵称", "上一局", "总成绩"},
                                {"自己", "6", "6"}},
                    TColumnCase{"the middle two", {2, 1}, {"ID", "总成绩"}, {"30002", "6"}},
                    TColumnCase{"one twice and tags that are none",
                                {3, 3, -1, 4},
                                {"ID", "昵称", "上一局"},
                                {"30002", "自己", "6"}},
                    TColumnCase{"all", {0, 1, 2, 3}, {}, {}}),
    [](const testing::TestParamInfo<TColumnCase>& Info) { return std::to_string(Info.index); });

TEST_F(HistoryList, ColumnsAreAddressedByTheirTag) {
    // With the id column gone, view columns shift left: nickname sits at 0, last game at 1 and
    // total at 2, while these calls still name tags.
    History.RemoveColumn(THistory::ColUserID);
    History.SetColumnCaption(THistory::ColUserID, "编号"); // off: ignored
    History.SetColumnCaption(THistory::ColTotalInc, "合计");
    History.SetColumnWidth(THistory::ColLastInc, 70);
    // A width of 0 is ignored, so the last-game column keeps 70; -5 and a tag past the last are
    // ignored too, leaving the nickname column at the default width.
    History.SetColumnWidth(THistory::ColLastInc, 0);
    History.SetColumnWidth(THistory::ColNickName, -5);
    History.SetColumnWidth(THistory::ColumnCount, 90);
    const TCardQenListView& View = *History.UserListView();
    EXPECT_EQ(View.headerItem()->text(2), "合计");
    EXPECT_EQ(View.columnWidth(1), 70);
    EXPECT_EQ(View.columnWidth(0), THistory::CDefaultColumnWidth);
    // View column 0 now holds the nickname tag, so the click sorts by nickname, ascending on its
    // first flip: 右家 before 左家.
    ClickHeader(0);
    EXPECT_EQ(Sort.Column, THistory::ColNickName) << "a click sorts by the tag of the column";
    EXPECT_EQ(RowIDs(), (TIDs{Own, Right, Left}));
}

// ---- Bad input

TEST_F(HistoryList, ResultsNamingUnknownUsersOrOneUserTwiceChangeOnlyListedRows) {
    // Ids 99999 and -5 are not listed, so only Own's row changes.
    SendResult({{{99999, 50, 50}, {Own, 10, 10}, {-5, 7, 7}}});
    EXPECT_EQ(RowIDs(), (TIDs{Own, Left, Right}));
    EXPECT_EQ(RowTexts(0), (TTexts{"30002", "自己", "10", "10"}));
    EXPECT_EQ(RowTexts(1), (TTexts{"30001", "左家", "0", "0"}));
    // Right appears twice, and only his first entry (4, 4) is applied.
    SendResult({{{Right, 4, 4}, {Own, 1, 11}, {Right, 9, 9}}});
    EXPECT_EQ(RowTexts(2), (TTexts{"30003", "右家", "4", "4"})) << "a user at two seats counts at the first";
    EXPECT_TRUE(Errors.empty());
}

TEST_F(HistoryList, SeatsOutOfRangeAndUnknownUsersAreHarmless) {
    // Seats 255 and 3 lie outside the three seats used here, yet their labels are still the seat
    // plus one.
    Enter(Carol, "carol", 255);
    Enter(Bob, "Bob", 3);
    Hide(1);
    EXPECT_EQ(RowTexts(3), (TTexts{"****", "方位256用户", "0", "0"}));
    EXPECT_EQ(RowTexts(4), (TTexts{"****", "方位4用户", "0", "0"}));

    // Users unknown to the share hub are not added, and removing one changes nothing.
    History.AddUser(MakeUserInfo(77777, 1, 1, "u", "stranger"));
    History.RemoveUser(88888);
    Command(F::UserLeave(88888));
    EXPECT_EQ(RowIDs(), (TIDs{Own, Left, Right, Carol, Bob})) << "the share hub does not know them";

    // Without SetGameClient the list finds no users, and with no rows the selection reads 0.
    THistory Alone(nullptr, Sort);
    Alone.AddUsers(Share().Users());
    Alone.UpdateScores();
    Alone.SetLocalUser(Own);
    EXPECT_TRUE(Alone.Rows().empty()) << "without a game client nobody is known";
    EXPECT_EQ(Alone.SelectedUserID(), 0);
    EXPECT_TRUE(Errors.empty());
}

// ---- As a player sees it

TEST_F(HistoryList, DressedFromTheSkinAsAPlayerSeesIt) {
    const TRedSkin& Skin = RedSkin();
    const TConfigHistoryList& Layout = Skin.Layout.HistoryList;
    // Dressing places and sizes the list from the layout and drops the id column, because the skin
    // gives it width 0; three columns remain.
    DressHistoryList(History, Layout, Skin.Images.HISTORYLISTHeaderBgPic,
                     Skin.Images.HISTORYLISTHeaderSplitterPic);
    SendResult({{{Left, -24, -24}, {Own, 48, 48}, {Right, -24, -24}}});
    Enter(Carol, "carol");
    EXPECT_EQ(History.pos(), QPoint(Layout.List.Left, Layout.List.Top));
    EXPECT_EQ(History.size(), QSize(Layout.List.Width, Layout.List.Height));
    const TCardQenListView& View = *History.UserListView();
    ASSERT_EQ(Layout.ColUserIDWidth, 0) << "the skin hides the id";
    ASSERT_EQ(View.columnCount(), 3);
    const TTexts Captions = {"昵称", "上一局", "总成绩"};
    const int Widths[] = {Layout.ColNickNameWidth, Layout.ColLastIncWidth, Layout.ColTotalIncWidth};
    for (int Column = 0; Column < 3; ++Column) {
        EXPECT_EQ(View.headerItem()->text(Column).toStdString(), Captions[Column]);
        EXPECT_EQ(View.columnWidth(Column), Widths[Column]);
    }
    EXPECT_EQ(RowTexts(1), (TTexts{"左家", "-24", "-24"}));
    EXPECT_EQ(View.HeaderFontColor(), PlatformColor(Layout.Colors.HeaderFontColor));
    EXPECT_EQ(View.Color(), PlatformColor(Layout.Colors.UserListColor));
    EXPECT_EQ(History.RowColors().SelfInfoBack, PlatformColor(Layout.Colors.SelfInfoBackColor));

    ClickRow(RowOf(Right));
    const QImage Shot = Grab(History);
    SaveHistoryShot(Shot, "history-list");
    // Samples x = 1 on a row, adding the viewport's top to the cell's y so the point lands in the
    // grabbed image's coordinates.
    const auto RowColour = [&](int Row) {
        return Shot.pixelColor(1, CellPoint(History, Row).y() + View.viewport()->y());
    };
    // Own's row has its own background, other rows the list item background, and the selected row
    // the select background.
    EXPECT_EQ(RowColour(0), History.RowColors().SelfInfoBack);
    EXPECT_EQ(RowColour(1), History.RowColors().ListItemBack);
    EXPECT_EQ(RowColour(RowOf(Right)), History.RowColors().SelectBack);
    EXPECT_EQ(Shot.pixelColor(1, 1), Skin.Images.HISTORYLISTHeaderBgPic.Image().pixelColor(0, 1))
        << "the header picture, stretched";
    // The viewport's bottom-right pixel lies below the last row and shows the list's own colour.
    EXPECT_EQ(Shot.pixelColor(History.width() - 1, View.viewport()->y() + View.viewport()->height() - 1),
              View.Color())
        << "below the rows: the list's colour";

    // A selected Own row uses SelfSelectBack, a colour separate from both Own's unselected
    // background and other selected rows.
    ClickRow(0);
    const QImage OwnSelected = Grab(History);
    SaveHistoryShot(OwnSelected, "history-list-own-selected");
    EXPECT_EQ(OwnSelected.pixelColor(1, CellPoint(History, 0).y() + View.viewport()->y()),
              History.RowColors().SelfSelectBack);
}

} // namespace
