/*
 * Feeds a history list from a test table's game client and gives tests ways to drive and read that
 * list. THistoryView passes each client callback to its recording base first, then hands the same
 * data to the list. THistoryTable builds the list and points the client at that view. It sends the
 * current user list, and its helpers push results, table setups and entering users through the
 * client's command and message paths. Other helpers read the list's widget rows or click its
 * header and rows with synthetic mouse events.
 */
#include "scores/HistoryTable.h"

#include "cardview/RedSkin.h"
#include "controls/SkinFont.h"
#include "plugin/CustomPluginShare.h"

#include <QHeaderView>

#include <algorithm>

THistoryView::THistoryView(TPluginHistoryScore& History, TTemplateGameClient& Client)
    : FHistory(History), FClient(Client) {}

// The seat itself goes only to the recording base; the list gets the client's own user id instead.
void THistoryView::SetLocalSeat(std::int32_t Seat) {
    TRecordingGameView::SetLocalSeat(Seat);
    FHistory.SetLocalUser(FClient.OwnUserID());
}

// A client without a share counts as not hidden, so the list then shows user info.
void THistoryView::Refresh() {
    TRecordingGameView::Refresh();
    const TCustomPluginShare* Share = FClient.Share();
    FHistory.SetIsHideUserInfo(Share && Share->IsUserInfoHidden());
}

// Scores are refreshed only on the BeforeRefresh step; every other step reaches only the recording
// base.
void THistoryView::OnGameMessage(const TPacketAnswerGameResult& Packet, TReactionStep Step) {
    TRecordingGameView::OnGameMessage(Packet, Step);
    if (Step == TReactionStep::BeforeRefresh) FHistory.UpdateScores();
}

void THistoryView::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    TRecordingGameView::OnUserList(Users);
    FHistory.AddUsers(Users);
}

void THistoryView::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    TRecordingGameView::OnUserEnter(User);
    FHistory.AddUser(User);
}

void THistoryView::OnUserLeave(std::int64_t UserID) {
    TRecordingGameView::OnUserLeave(UserID);
    FHistory.RemoveUser(UserID);
}

// SetView comes before the user-list command, so the users pass through HistoryView into the list
// rather than through the base view.
THistoryTable::THistoryTable() {
    History.setFont(SkinFont(9, false));
    History.show();
    History.SetGameClient(&Client);
    Client.SetView(&HistoryView);
    Command(TPluginFrameWriter::UserList(Share().Users()));
    HistoryView.Take();
}

THistoryTable::~THistoryTable() {
    // The form goes after the history's view.
    Client.SetView(&View);
}

// Starts from the scene's seat records, so fields not set here keep their scene values;
// Result.Seats must hold at least three entries. Example: Seats[1] = {10002, 4, 40} gives
// Result.Seats[1] user 10002, game score 4, total 40, state 1.
void THistoryTable::SendResult(const std::array<TSeatScore, 3>& Seats) {
    TPacketAnswerGameResult Result{.State = TGameState::ShowResult, .Seats = SceneSeats.Users()};
    for (std::size_t Seat = 0; Seat < Seats.size(); ++Seat) {
        TTemplateUserInfo& Record = Result.Seats[Seat];
        Record.UserState = 1;
        Record.UserID = Seats[Seat].UserID;
        Record.ScoreInfo.GameScore = Seats[Seat].GameScore;
        Record.ScoreInfo.TotalScore = Seats[Seat].TotalScore;
    }
    Message(Result);
}

void THistoryTable::Hide(std::uint8_t Value) {
    TPluginTableSetupMessage Setup;
    Setup.TableSetup.HideUserInfo = Value;
    Command(TPluginFrameWriter::GameData(0, TPluginFrameWriter::TableSetupMessage(Setup)));
    SendScene();
}

// The account name is derived from the id, so user 42 enters as "u42" with the given nickname.
void THistoryTable::Enter(std::int64_t UserID, const std::string& NickName, std::uint8_t Seat) {
    Command(
        TPluginFrameWriter::UserEnter(MakeUserInfo(UserID, Seat, 0, "u" + std::to_string(UserID), NickName)));
}

// Besides the ids, this checks that the list's rows and the widget's top-level items agree in
// count, so a mismatch fails the calling test.
std::vector<std::int64_t> THistoryTable::RowIDs(const TPluginHistoryScore& List) {
    std::vector<std::int64_t> IDs;
    for (const TUserHistoryInfo& Row : List.Rows())
        IDs.push_back(Row.UserID);
    EXPECT_EQ(static_cast<int>(IDs.size()), List.UserListView()->topLevelItemCount());
    return IDs;
}

// A row past the end has no item, which yields an empty vector rather than a crash.
std::vector<std::string> THistoryTable::RowTexts(const TPluginHistoryScore& List, int Row) {
    std::vector<std::string> Texts;
    const TCardQenListView& View = *List.UserListView();
    const QTreeWidgetItem* Item = View.topLevelItem(Row);
    for (int Column = 0; Item && Column < View.columnCount(); ++Column)
        Texts.push_back(Item->text(Column).toStdString());
    return Texts;
}

// x is the column's section start in the viewport plus half its width, and y is the centre of the
// row's rect. Example: a section at 120 with width 80 gives x = 160.
QPoint THistoryTable::CellPoint(const TPluginHistoryScore& List, int Row, int Column) {
    const TCardQenListView& View = *List.UserListView();
    const QRect Line = View.visualItemRect(View.topLevelItem(Row));
    return {View.header()->sectionViewportPosition(Column) + View.columnWidth(Column) / 2, Line.center().y()};
}

// Press and release land on the same point, the section's horizontal middle at half the header's
// height, so the header sees a complete click.
void THistoryTable::ClickHeader(TPluginHistoryScore& List, int Column) {
    QHeaderView& Header = *List.UserListView()->header();
    const QPoint At(Header.sectionViewportPosition(Column) + Header.sectionSize(Column) / 2,
                    Header.height() / 2);
    SendMouse(*Header.viewport(), QEvent::MouseButtonPress, At);
    SendMouse(*Header.viewport(), QEvent::MouseButtonRelease, At);
}

void THistoryTable::ClickRow(TPluginHistoryScore& List, int Row) {
    QWidget& Viewport = *List.UserListView()->viewport();
    SendMouse(Viewport, QEvent::MouseButtonPress, CellPoint(List, Row));
    SendMouse(Viewport, QEvent::MouseButtonRelease, CellPoint(List, Row));
}

// An id that is not listed gives IDs.size(), one past the last row. With three rows, an unknown id
// returns 3.
int THistoryTable::RowOf(std::int64_t UserID) const {
    const std::vector<std::int64_t> IDs = RowIDs();
    return static_cast<int>(std::find(IDs.begin(), IDs.end(), UserID) - IDs.begin());
}
