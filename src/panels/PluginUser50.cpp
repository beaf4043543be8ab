/*
 * A user list panel on top of TCustomPluginUser. FUsers holds one TUserInfo per listed user, and
 * row i of FView shows FUsers[i], so insertions, removals and sorts change both together. Room
 * events add, refresh, seat, score and remove users, taking user records from the share hub, and
 * each change refills the affected row through CellText, which hides other users' values while
 * HideUserInfo is set. Header clicks sort by a column with the own user kept on top, and selection
 * changes are reported through OnSelectChange.
 */
#include "panels/PluginUser50.h"

#include "platform/IniFile.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/RoomMessages.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <typename T> int CompareValues(T A, T B) {
    // Returns -1, 0 or 1 using only operator<.
    return A < B ? -1 : (B < A ? 1 : 0);
}

// A value the list was given plus a change, wrapping instead of overflowing on absurd values.
std::int64_t Added(std::int64_t Value, std::int64_t Change) {
    // Example: 100 plus a change of -30 gives 70, because the negative change is added as its
    // unsigned two's complement.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) + static_cast<std::uint64_t>(Change));
}

std::string NameOr(const std::string& Name, const std::string& Default) {
    return Name.empty() ? Default : Name;
}

} // namespace

TPluginUser50::TPluginUser50(QWidget* Parent) : TCustomPluginUser(Parent), FView(new TCardQenListView(this)) {
    // The list covers the whole panel, which has no picture to be shaped by.
    SetTransparentColor(QColor());
    // Each flag is flipped before sorting, so the first click on a column sorts ascending.
    FDescending.fill(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FView);
    FView->IsOwnRow = [this](int Row) {
        // A row outside FUsers is never taken as the own row.
        return Row >= 0 && Row < static_cast<int>(FUsers.size()) && FUsers[Row].UserID == OwnUserID();
    };
    FView->OnMouseDown = [this](Qt::MouseButton Button) {
        // Only a right click with exactly one selected row opens a menu, and only for a user ID
        // above 0.
        if (Button != Qt::RightButton || FView->selectedItems().size() != 1) return;
        if (const std::int64_t UserID = GetSelectedUserID(); UserID > 0) ShowUserMenu(UserID);
    };
    // Posted: the double click ends before the chat input takes the focus.
    FView->OnDoubleClick = [this] {
        QMetaObject::invokeMethod(
            this, [this] { PutNameIntoChat(); }, Qt::QueuedConnection);
    };
    connect(FView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (OnSelectChange) OnSelectChange(*this);
    });
    connect(FView->header(), &QHeaderView::sectionClicked, this,
            [this](int Column) { SortByColumn(Column); });
    FView->SetTaggedColumns(ColumnCount, CDefaultColumnWidth);
}

// ---- The contract

void TPluginUser50::Initialize() {
    // Without a share hub the own ID is 0.
    FOwnUserID = Share() ? Share()->OwnUserID() : 0;
}

void TPluginUser50::LoadOptions() {
    const TIniFile* Options = Share() ? Share()->OptionFile() : nullptr;
    // Watching is allowed (flag 1) when there is no option file or its Option/CanLook value is
    // true or missing. Only an explicit false gives 0.
    SetWatcherFlag(!Options || Options->ReadBool("Option", "CanLook", true) ? 1 : 0);
}

void TPluginUser50::SetHideUserInfo(std::uint8_t Value) {
    TCustomPluginUser::SetHideUserInfo(Value);
    // The rows are refilled because CellText depends on the hide flag.
    FillRows();
}

std::int64_t TPluginUser50::GetSelectedUserID() {
    const QList<QTreeWidgetItem*> Selected = FView->selectedItems();
    if (Selected.isEmpty()) return 0;
    // Only the first selected item counts. The result is 0 when nothing is selected or the row
    // lies beyond FUsers.
    const int Row = FView->indexOfTopLevelItem(Selected.front());
    return Row >= 0 && Row < static_cast<int>(FUsers.size()) ? FUsers[Row].UserID : 0;
}

void TPluginUser50::SelectUser(std::int64_t UserID) {
    if (const int Row = RowOf(UserID); Row >= 0) FView->setCurrentItem(FView->topLevelItem(Row));
}

void TPluginUser50::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    for (const STRU_PLUGIN_USERINFO& User : Users)
        OnUserEnter(User);
    // After a full list, the own row becomes current.
    SelectUser(OwnUserID());
}

void TPluginUser50::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    TCustomPluginUser::OnUserEnter(User);
    const STRU_PLUGIN_USERINFO* Known = Share() ? Share()->FindUser(User.UserID) : nullptr;
    // A user the share hub does not know is not listed. The row is filled from the hub's record,
    // not from the one passed in.
    if (!Known) return;
    const STRU_PLUGIN_USERINFO Record = *Known;
    int Row = RowOf(Record.UserID);
    if (Row < 0) {
        // A new own user goes to row 0 and anyone else to the end. A user already listed keeps his
        // row and is refilled.
        Row = Record.UserID == OwnUserID() ? 0 : static_cast<int>(FUsers.size());
        FUsers.insert(FUsers.begin() + Row, TUserInfo{});
        FView->insertTopLevelItem(Row, new QTreeWidgetItem);
    }
    FillEntry(FUsers[Row], Record);
    FillRow(Row);
    // The first user to be listed becomes current.
    if (FUsers.size() == 1) FView->setCurrentItem(FView->topLevelItem(0));
}

void TPluginUser50::OnUserLeave(std::int64_t UserID) {
    const int Row = RowOf(UserID);
    if (Row < 0) return;
    // The selection is read before the item is deleted. If the removed row was selected, row 0
    // becomes current.
    const bool WasSelected = FView->topLevelItem(Row)->isSelected();
    FUsers.erase(FUsers.begin() + Row);
    delete FView->takeTopLevelItem(Row);
    if (WasSelected && !FUsers.empty()) FView->setCurrentItem(FView->topLevelItem(0));
}

void TPluginUser50::OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                               std::int64_t UserID) {
    TCustomPluginUser::OnUserSeat(Seat, Seated, Changed, UserID);
    const int Row = RowOf(UserID);
    // Without a change flag, or for an unlisted user, only the base class handles the event. No
    // row is refilled, because CellText shows no seat.
    if (Changed == 0 || Row < 0) return;
    FUsers[Row].Seat = Seat;
    FUsers[Row].Seated = Seated;
}

void TPluginUser50::OnGameResult(std::uint8_t, std::span<const TPluginResultEntry> Entries) {
    // A game result carries absolute scores and beans.
    for (const TPluginResultEntry& Entry : Entries)
        ApplyResult(Entry, Entry.Score, Entry.Beans);
}

void TPluginUser50::OnResultEntries(std::uint8_t, std::span<const TPluginResultEntry> Entries) {
    for (const TPluginResultEntry& Entry : Entries) {
        const int Row = RowOf(Entry.UserID);
        // Entries for users not listed here, or unknown to the hub, are skipped. The others add
        // their changes to the values the list holds.
        if (Row < 0 || !Share() || !Share()->FindUser(Entry.UserID)) continue;
        ApplyResult(Entry, Added(FUsers[Row].Score, Entry.ScoreChange),
                    Added(FUsers[Row].Beans, Entry.BeanChange));
    }
}

void TPluginUser50::ApplyResult(const TPluginResultEntry& Entry, std::int64_t Score, std::int64_t Beans) {
    const int Row = RowOf(Entry.UserID);
    if (Row < 0) return;
    TUserInfo& User = FUsers[Row];
    User.Score = Score;
    User.Beans = Beans;
    // LastChange comes from this entry's score change, and the level name is worked out again from
    // the new beans and score.
    User.LastChange = TRoomMessages::SignedValue(Entry.ScoreChange);
    User.LevelName = LevelName(Beans, Score);
    FillRow(Row);
}

void TPluginUser50::Refresh() {
    if (OnSelectChange) OnSelectChange(*this);
}

// ---- Columns

void TPluginUser50::NameColumns() {
    const TCustomPluginShare* Hub = Share();
    SetColumnCaption(ColUserID, "ID");
    SetColumnCaption(ColNickName, "昵称");
    SetColumnCaption(ColLevel, "等级");
    // A name the hub does not give, or gives empty, falls back to the room's default name.
    SetColumnCaption(ColBeans, NameOr(Hub ? Hub->BeanName() : "", TRoomMessages::DefaultBeanName()));
    SetColumnCaption(ColScore, NameOr(Hub ? Hub->ScoreName() : "", TRoomMessages::DefaultScoreName()));
    SetColumnCaption(ColCoins, NameOr(Hub ? Hub->CoinName() : "", TRoomMessages::DefaultCoinName()));
}

// ---- Rows

int TPluginUser50::RowOf(std::int64_t UserID) const {
    const auto Found = std::find_if(FUsers.begin(), FUsers.end(),
                                    [UserID](const TUserInfo& User) { return User.UserID == UserID; });
    // A linear search that returns -1 when the user is not listed.
    return Found == FUsers.end() ? -1 : static_cast<int>(Found - FUsers.begin());
}

void TPluginUser50::FillEntry(TUserInfo& Entry, const STRU_PLUGIN_USERINFO& Record) const {
    Entry.UserID = Record.UserID;
    Entry.Seat = Record.Seat;
    Entry.Seated = Record.Seated;
    Entry.Face = Record.Face;
    Entry.FaceIndex = Record.FaceIndex;
    Entry.NickName = ShownNickName(Record.NickName);
    Entry.Score = Record.Score;
    Entry.Beans = Record.Beans;
    Entry.Coins = Record.Coins;
    Entry.LevelName = LevelName(Entry.Beans, Entry.Score);
}

std::string TPluginUser50::CellText(const TUserInfo& User, int Tag) const {
    const bool Own = User.UserID == OwnUserID();
    // While HideUserInfo is set, every cell of another user shows CHiddenText. Coins stay hidden
    // for others even when the flag is 0.
    if (!Own && HideUserInfo() != 0) return CHiddenText;
    switch (Tag) {
    case ColUserID:
        return std::to_string(User.UserID);
    case ColNickName:
        return User.NickName;
    case ColLevel:
        return User.LevelName;
    case ColBeans:
        return std::to_string(User.Beans);
    case ColScore:
        return std::to_string(User.Score);
    case ColCoins:
        return Own ? std::to_string(User.Coins) : CHiddenText;
    default:
        // An unknown tag gives an empty cell.
        return "";
    }
}

void TPluginUser50::FillRow(int Row) {
    if (Row < 0 || Row >= static_cast<int>(FUsers.size())) return;
    FView->FillRow(Row, [&](int Tag) { return CellText(FUsers[Row], Tag); });
}

void TPluginUser50::FillRows() {
    for (int Row = 0; Row < static_cast<int>(FUsers.size()); ++Row)
        FillRow(Row);
}

void TPluginUser50::SortByColumn(int Column) {
    const int Tag = FView->TagOf(Column);
    // There is no sort while user info is hidden or for a column without a tag. The direction flag
    // flips only when a sort runs.
    if (HideUserInfo() != 0 || Tag < 0) return;
    const bool Descending = FDescending[Tag] = !FDescending[Tag];
    const auto Compare = [Tag](const TUserInfo& A, const TUserInfo& B) {
        switch (Tag) {
        case ColUserID:
            return CompareValues(A.UserID, B.UserID);
        case ColNickName:
            return TCardQenListView::CompareText(A.NickName, B.NickName);
        case ColLevel:
            return TCardQenListView::CompareText(A.LevelName, B.LevelName);
        case ColBeans:
            return CompareValues(A.Beans, B.Beans);
        case ColScore:
            return CompareValues(A.Score, B.Score);
        // Coins and any other tag compare as equal, so the stable sort keeps the present order.
        default:
            return 0;
        }
    };
    // The selected user is read by row before the rows move.
    const std::int64_t Selected = GetSelectedUserID();
    std::stable_sort(FUsers.begin(), FUsers.end(), [&](const TUserInfo& A, const TUserInfo& B) {
        // For descending order the operands are swapped, not the result negated.
        return (Descending ? Compare(B, A) : Compare(A, B)) < 0;
    });
    const auto Own = std::find_if(FUsers.begin(), FUsers.end(),
                                  [this](const TUserInfo& User) { return User.UserID == OwnUserID(); });
    // Example: [B, Own, C] becomes [Own, B, C], with the users above the own row shifting down by
    // one. Without an own row, the rotate changes nothing.
    std::rotate(FUsers.begin(), Own, Own == FUsers.end() ? Own : Own + 1);
    FillRows();
    // The same user stays selected, wherever his row went.
    const QSignalBlocker Quiet(FView);
    // With the view's signals blocked, clearing and reselecting fire no itemSelectionChanged, so
    // OnSelectChange is not called.
    FView->clearSelection();
    if (Selected != 0) SelectUser(Selected);
}

void TPluginUser50::PutNameIntoChat() {
    const int Row = RowOf(GetSelectedUserID());
    // The name goes through CellText, so while HideUserInfo is set another user's row gives
    // CHiddenText.
    if (Row >= 0) SetChatInput(CellText(FUsers[Row], ColNickName), true);
}
