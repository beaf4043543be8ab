/*
 * Keeps FRows and the top-level items of a TCardQenListView index for index. Inserts and erases
 * are mirrored on the view, and a reorder is shown by refilling every item from CellText. AddUser
 * and UpdateScores read the client's share hub and seat records. SetLocalUser and SortByColumn
 * reorder FRows and end in ShowRowsInOrder, which pulls the local row to the top, refills every
 * item and reselects by user id. The sort directions live in a shared THistorySortState.
 */
#include "scores/PluginHistoryScore.h"

#include "game/TemplateGameClient.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/RoomMessages.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <compare>

namespace {

const char* const Captions[TPluginHistoryScore::ColumnCount] = {"ID", "昵称", "上一局", "总成绩"};

} // namespace

// ---- Sort state

bool THistorySortState::Flip(int Tag) {
    // Example: with the flag at its starting 1, the first flip gives 0 and false, an ascending
    // sort; the next gives 1 and true.
    if (Tag < 0 || Tag >= ColumnCount) return false;
    Direction[Tag] = Direction[Tag] == 1 ? 0 : 1;
    return Direction[Tag] == 1;
}

THistorySortState& THistorySortState::Module() {
    static THistorySortState State;
    return State;
}

// ---- The panel

TPluginHistoryScore::TPluginHistoryScore(QWidget* Parent, THistorySortState& Sort)
    : TLovelyPanel(Parent), FView(new TCardQenListView(this)), FSort(Sort) {
    // The list covers the whole panel, which has no picture to be shaped by.
    SetTransparentColor(QColor());
    resize(CWidth, CHeight);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FView);
    FView->SetHeaderBgColor(Qt::blue);
    FView->SetHeaderFontColor(Qt::white);
    FView->SetHeaderSplitColor(Qt::red);
    // The view asks this to tell the local user's row from the others; an index outside FRows
    // answers false.
    FView->IsOwnRow = [this](int Row) {
        return Row >= 0 && Row < static_cast<int>(FRows.size()) && IsLocal(FRows[Row]);
    };
    // OnSelectChange hears every selection change except those made while ShowRowsInOrder blocks
    // the view's signals.
    connect(FView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (OnSelectChange) OnSelectChange(*this);
    });
    connect(FView->header(), &QHeaderView::sectionClicked, this,
            [this](int Column) { SortByColumn(Column); });
    FView->SetTaggedColumns(ColumnCount, CDefaultColumnWidth);
    for (int Tag = 0; Tag < ColumnCount; ++Tag)
        SetColumnCaption(Tag, Captions[Tag]);
}

void TPluginHistoryScore::SetGameClient(TTemplateGameClient* Client) {
    // Held as a QPointer, so it reads null once the client object is destroyed, and AddUser and
    // UpdateScores then do nothing.
    FClient = Client;
}

void TPluginHistoryScore::SetLocalUser(std::int64_t UserID) {
    // Read before the local user changes, because ShowRowsInOrder moves rows and the selection
    // must follow the user, not the index.
    const std::int64_t Selected = SelectedUserID();
    FLocalUser = UserID;
    ShowRowsInOrder(Selected);
}

// ---- Rows

void TPluginHistoryScore::AddUser(const STRU_PLUGIN_USERINFO& User) {
    const TCustomPluginShare* Share = FClient ? FClient->Share() : nullptr;
    // Of the given user only the UserID is read; the row is built from the hub's record, and a
    // user the hub does not know is ignored.
    const STRU_PLUGIN_USERINFO* Known = Share ? Share->FindUser(User.UserID) : nullptr;
    if (!Known) return;
    TUserHistoryInfo Entry{Known->UserID, Known->Seat, ShownNickName(Known->NickName)};
    if (const TTemplateUserInfo* Seat = FClient->GameUserMgr().FindByUserID(Entry.UserID)) {
        Entry.GameScore = Seat->ScoreInfo.GameScore;
        Entry.TotalScore = Seat->ScoreInfo.TotalScore;
    }
    // A listed user keeps his place; a new one first gets an empty placeholder row and item, so
    // the assignment and FillRow below serve both cases.
    int Row = RowOf(Entry.UserID);
    if (Row < 0) {
        Row = IsLocal(Entry) ? 0 : static_cast<int>(FRows.size());
        FRows.insert(FRows.begin() + Row, TUserHistoryInfo{});
        FView->insertTopLevelItem(Row, new QTreeWidgetItem);
    }
    FRows[Row] = std::move(Entry);
    FillRow(Row);
    if (FRows.size() == 1) FView->setCurrentItem(FView->topLevelItem(0));
}

void TPluginHistoryScore::AddUsers(std::span<const STRU_PLUGIN_USERINFO> Users) {
    for (const STRU_PLUGIN_USERINFO& User : Users)
        AddUser(User);
    SelectUser(FLocalUser);
}

void TPluginHistoryScore::RemoveUser(std::int64_t UserID) {
    const int Row = RowOf(UserID);
    if (Row < 0) return;
    const bool WasSelected = FView->topLevelItem(Row)->isSelected();
    FRows.erase(FRows.begin() + Row);
    // takeTopLevelItem hands the item back to the caller, so it is deleted here, keeping FRows and
    // the view the same length.
    delete FView->takeTopLevelItem(Row);
    if (WasSelected && !FRows.empty()) FView->setCurrentItem(FView->topLevelItem(0));
}

void TPluginHistoryScore::UpdateScores() {
    if (!FClient) return;
    const TTemplateGameUserMgr& Seats = FClient->GameUserMgr();
    for (const TTemplateUserInfo& Seat : Seats.Users()) {
        const int Row = RowOf(Seat.UserID);
        // Only the record FindByUserID returns for the id is taken, so a later seat of the same
        // user is skipped, as is any user without a row.
        if (Row < 0 || Seats.FindByUserID(Seat.UserID) != &Seat) continue;
        FRows[Row].GameScore = Seat.ScoreInfo.GameScore;
        FRows[Row].TotalScore = Seat.ScoreInfo.TotalScore;
        FillRow(Row);
    }
}

void TPluginHistoryScore::SetIsHideUserInfo(bool Value) {
    if (FHideUserInfo == Value) return;
    FHideUserInfo = Value;
    FillRows();
}

std::int64_t TPluginHistoryScore::SelectedUserID() const {
    const QList<QTreeWidgetItem*> Selected = FView->selectedItems();
    if (Selected.isEmpty()) return 0;
    const int Row = FView->indexOfTopLevelItem(Selected.front());
    // A selected item without a matching row reads as no selection.
    return Row >= 0 && Row < static_cast<int>(FRows.size()) ? FRows[Row].UserID : 0;
}

void TPluginHistoryScore::SelectUser(std::int64_t UserID) {
    if (const int Row = RowOf(UserID); Row >= 0) FView->setCurrentItem(FView->topLevelItem(Row));
}

int TPluginHistoryScore::RowOf(std::int64_t UserID) const {
    const auto Found = std::find_if(FRows.begin(), FRows.end(),
                                    [UserID](const TUserHistoryInfo& Row) { return Row.UserID == UserID; });
    return Found == FRows.end() ? -1 : static_cast<int>(Found - FRows.begin());
}

std::string TPluginHistoryScore::CellText(const TUserHistoryInfo& Row, int Tag) const {
    // Hiding never touches the local user's row, and the score columns show in every case.
    const bool Hidden = FHideUserInfo && !IsLocal(Row);
    switch (Tag) {
    case ColUserID:
        return Hidden ? CHiddenID : std::to_string(Row.UserID);
    case ColNickName:
        return Hidden ? TRoomMessages::SeatLabel(Row.Seat) : Row.NickName;
    case ColLastInc:
        return std::to_string(Row.GameScore);
    case ColTotalInc:
        return std::to_string(Row.TotalScore);
    default:
        return "";
    }
}

void TPluginHistoryScore::FillRow(int Row) {
    if (Row < 0 || Row >= static_cast<int>(FRows.size())) return;
    FView->FillRow(Row, [&](int Tag) { return CellText(FRows[Row], Tag); });
}

void TPluginHistoryScore::FillRows() {
    for (int Row = 0; Row < static_cast<int>(FRows.size()); ++Row)
        FillRow(Row);
}

void TPluginHistoryScore::ShowRowsInOrder(std::int64_t Selected) {
    // Rotating [begin, Local, Local + 1) moves the local row to the front and shifts the rows
    // before it down by one in order: A, B, L, C becomes L, A, B, C. Without a local row the range
    // is [begin, end, end), which changes nothing.
    const auto Local = std::find_if(FRows.begin(), FRows.end(),
                                    [this](const TUserHistoryInfo& Row) { return IsLocal(Row); });
    std::rotate(FRows.begin(), Local, Local == FRows.end() ? Local : Local + 1);
    FillRows();
    // The same user stays selected, wherever his row went.
    const QSignalBlocker Quiet(FView);
    FView->clearSelection();
    if (Selected != 0) SelectUser(Selected);
}

void TPluginHistoryScore::SortByColumn(int Column) {
    const int Tag = FView->TagOf(Column);
    if (Tag < 0) return;
    // The clicked column is recorded even at an anonymous table, where the sort and its flip are
    // skipped.
    FSort.Column = Tag;
    if (FHideUserInfo) return;
    const bool Descending = FSort.Flip(Tag);
    const std::int64_t Selected = SelectedUserID();
    const auto Compare = [Tag](const TUserHistoryInfo& A, const TUserHistoryInfo& B) -> std::weak_ordering {
        switch (Tag) {
        case ColUserID:
            return A.UserID <=> B.UserID;
        case ColNickName:
            return TCardQenListView::CompareText(A.NickName, B.NickName) <=> 0;
        case ColLastInc:
            return A.GameScore <=> B.GameScore;
        default:
            return A.TotalScore <=> B.TotalScore;
        }
    };
    // Descending swaps the arguments instead of negating the result, so under stable_sort equal
    // rows keep their previous order either way.
    std::stable_sort(FRows.begin(), FRows.end(), [&](const TUserHistoryInfo& A, const TUserHistoryInfo& B) {
        return (Descending ? Compare(B, A) : Compare(A, B)) < 0;
    });
    // Whatever the sort put first, the local row goes back to the top.
    ShowRowsInOrder(Selected);
}
