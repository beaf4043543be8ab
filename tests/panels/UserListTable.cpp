/*
 * Builds a test table whose share hub has the real user list and a skinned user menu, and gives
 * helpers that read the list's rows and drive its view with synthetic mouse events. The
 * constructor writes the level options, shows the list so that row and header geometry is real,
 * and only then hands the list and the menu to the hub. CellPoint supplies the viewport points
 * that PressRow and DoubleClickRow click. TakeChatLines filters the shared call log and empties it
 * as it does so.
 */
#include "panels/UserListTable.h"

#include "cardview/RedSkin.h"
#include "controls/SkinFont.h"
#include "panels/UserListDressing.h"

#include <QCoreApplication>
#include <QHeaderView>

TUserListTable::TUserListTable() {
    // Level1 is given no score; the tests see a score of 50 shown as Bronze and 300 as Silver.
    WriteOptions("[Level]\nLevelCount=3\nLevel1Name=Bronze\nLevel2Score=200\nLevel2Name=Silver\n"
                 "Level3Score=500\nLevel3Name=gold\n");
    List.setFont(SkinFont(9, false));
    List.resize(400, 220);
    // Shown so that the view lays out its rows and header, which CellPoint and ClickHeader
    // measure.
    List.show();
    const TRedSkin& Skin = RedSkin();
    DressPluginMenu(MenuSkin, Skin.Layout.PluginMenu, Skin.Images.PluginMenuBack);
    Share.SetPluginUser(&List);
    Share.SetLovelyMenu(&MenuSkin);
}

std::vector<std::int64_t> TUserListTable::RowIDs() const {
    std::vector<std::int64_t> IDs;
    for (const TUserInfo& User : List.Users())
        IDs.push_back(User.UserID);
    // As a side effect, checks that the list's users and the view's rows agree in count, so every
    // test that reads the ids also catches a missing or extra row.
    EXPECT_EQ(static_cast<int>(IDs.size()), List.UserListView()->topLevelItemCount());
    return IDs;
}

std::vector<std::string> TUserListTable::RowTexts(int Row) const {
    std::vector<std::string> Texts;
    // topLevelItem returns null for a row past the end, so the loop then runs zero times and the
    // result is empty.
    const QTreeWidgetItem* Item = List.UserListView()->topLevelItem(Row);
    for (int Column = 0; Item && Column < List.UserListView()->columnCount(); ++Column)
        Texts.push_back(Item->text(Column).toStdString());
    return Texts;
}

QPoint TUserListTable::CellPoint(int Row, int Column) const {
    const TCardQenListView& View = *List.UserListView();
    const QRect Line = View.visualItemRect(View.topLevelItem(Row));
    // x is the middle of the column where it sits in the viewport after any horizontal scroll; y
    // is the middle of the row's rectangle, which is already in viewport coordinates.
    return {View.header()->sectionViewportPosition(Column) + View.columnWidth(Column) / 2, Line.center().y()};
}

void TUserListTable::ClickHeader(int Column) {
    QHeaderView& Header = *List.UserListView()->header();
    const QPoint At(Header.sectionViewportPosition(Column) + Header.sectionSize(Column) / 2,
                    Header.height() / 2);
    // The press and release go to the header's viewport, which receives the mouse input for its
    // sections, at the same point, so they make one click.
    SendMouse(*Header.viewport(), QEvent::MouseButtonPress, At);
    SendMouse(*Header.viewport(), QEvent::MouseButtonRelease, At);
}

void TUserListTable::PressRow(int Row, Qt::MouseButton Button) {
    QWidget& Viewport = *List.UserListView()->viewport();
    // CellPoint is called with its default column 0, so the press lands in the first column.
    SendMouse(Viewport, QEvent::MouseButtonPress, CellPoint(Row), Button);
    SendMouse(Viewport, QEvent::MouseButtonRelease, CellPoint(Row), Button);
}

void TUserListTable::DoubleClickRow(int Row) {
    QWidget& Viewport = *List.UserListView()->viewport();
    // Qt's double click arrives as press, release, double-click, release, so the first pair comes
    // from PressRow.
    PressRow(Row, Qt::LeftButton);
    SendMouse(Viewport, QEvent::MouseButtonDblClick, CellPoint(Row));
    SendMouse(Viewport, QEvent::MouseButtonRelease, CellPoint(Row));
    // The name goes into the chat once the double click is over.
    QCoreApplication::processEvents();
}

TCallLog TUserListTable::TakeChatLines() {
    TCallLog Lines;
    // TakeLog empties the whole log, so the calls that are not chat calls are dropped and not kept
    // for later checks.
    for (const std::string& Line : TakeLog())
        if (Line.starts_with("chat.")) Lines.push_back(Line);
    return Lines;
}

STRU_PLUGIN_USERINFO TUserListTable::Player(std::int64_t UserID, const std::string& NickName,
                                            std::int64_t Score, std::int64_t Beans, std::int64_t Coins,
                                            std::uint8_t Seat) {
    // Starts from the fixture's User record, with 0 as its third argument, then sets the three
    // totals.
    STRU_PLUGIN_USERINFO Record = User(UserID, Seat, 0, NickName);
    Record.Score = Score;
    Record.Beans = Beans;
    Record.Coins = Coins;
    return Record;
}
