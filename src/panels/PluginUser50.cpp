#include "panels/PluginUser50.h"

#include "base/GbkText.h"
#include "platform/IniFile.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/RoomMessages.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Extra height of a row over its font's.
constexpr int CRowSpace = 4;

// Text order without case, in the table's code page (which orders the common Chinese characters by their
// reading).
int CompareText(const std::string& A, const std::string& B) {
    const auto Key = [](const std::string& Text) {
        return Utf8ToGbk(QString::fromStdString(Text).toUpper().toStdString());
    };
    return Key(A).compare(Key(B));
}

template <typename T> int CompareValues(T A, T B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}

// A value the list was given plus a change, wrapping instead of overflowing on absurd values.
std::int64_t Added(std::int64_t Value, std::int64_t Change) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) + static_cast<std::uint64_t>(Change));
}

std::string NameOr(const std::string& Name, const std::string& Default) {
    return Name.empty() ? Default : Name;
}

} // namespace

// Paints every cell of a row: the background and the text in the row's colours, the text single-line,
// vertically centred and ended with "..." when it does not fit.
class TPluginUser50::TRowPainter : public QStyledItemDelegate {
public:
    explicit TRowPainter(TPluginUser50& Panel) : QStyledItemDelegate(&Panel), FPanel(Panel) {}

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override {
        return {0, Option.fontMetrics.height() + CRowSpace};
    }

    void paint(QPainter* Canvas, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        const int Row = Index.row();
        if (Row < 0 || Row >= static_cast<int>(FPanel.FUsers.size())) return;
        const TUserRowColors& Colors = FPanel.FRowColors;
        const bool Own = FPanel.FUsers[Row].UserID == FPanel.OwnUserID();
        const bool Selected = Option.state & QStyle::State_Selected;
        const QColor& Back = Selected ? (Own ? Colors.SelfSelectBack : Colors.SelectBack)
                                      : (Own ? Colors.SelfInfoBack : Colors.ListItemBack);
        const QColor& Font = Selected ? (Own ? Colors.SelfSelectFont : Colors.SelectFont)
                                      : (Own ? Colors.SelfInfoFont : Colors.ListItemFont);
        QRect Cell = Option.rect;
        if (Selected && LastFullyVisible(Cell)) {
            // The last whole row of the list stops 2 pixels short, closed by two lines of the list's colour.
            Canvas->fillRect(QRect(Cell.left(), Cell.bottom() - 1, Cell.width(), 2), FPanel.FView->Color());
            Cell.setBottom(Cell.bottom() - 2);
        }
        Canvas->fillRect(Cell, Back);
        const int Inset = Index.column() == 0 ? CFirstCellInset : CCellInset;
        const QRect Text = Cell.adjusted(Inset, 0, -Inset, 0);
        if (Text.width() <= 0) return;
        Qt::Alignment Align(FPanel.FView->headerItem()->textAlignment(Index.column()) &
                            Qt::AlignHorizontal_Mask);
        if (Align == Qt::Alignment()) Align = Qt::AlignLeft;
        Canvas->save();
        Canvas->setClipRect(Cell);
        Canvas->setFont(Option.font);
        Canvas->setPen(Font);
        Canvas->drawText(
            Text, Align | Qt::AlignVCenter | Qt::TextSingleLine,
            TCardQenListView::ShortCaption(Option.fontMetrics, Index.data().toString(), Text.width()));
        Canvas->restore();
    }

private:
    bool LastFullyVisible(const QRect& Cell) const {
        const int Bottom = FPanel.FView->viewport()->height() - 1;
        return Cell.bottom() <= Bottom && Cell.bottom() + Cell.height() > Bottom;
    }

    TPluginUser50& FPanel;
};

TPluginUser50::TPluginUser50(QWidget* Parent) : TCustomPluginUser(Parent), FView(new TCardQenListView(this)) {
    // The list covers the whole panel, which has no picture to be shaped by.
    SetTransparentColor(QColor());
    FColumnOn.fill(true);
    FColumnWidth.fill(CDefaultColumnWidth);
    FDescending.fill(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FView);
    FView->setItemDelegate(new TRowPainter(*this));
    FView->OnMouseDown = [this](Qt::MouseButton Button) {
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
    BuildColumns();
}

// ---- The contract

void TPluginUser50::Initialize() {
    FOwnUserID = Share() ? Share()->OwnUserID() : 0;
}

void TPluginUser50::LoadOptions() {
    const TIniFile* Options = Share() ? Share()->OptionFile() : nullptr;
    SetWatcherFlag(!Options || Options->ReadBool("Option", "CanLook", true) ? 1 : 0);
}

void TPluginUser50::SetHideUserInfo(std::uint8_t Value) {
    TCustomPluginUser::SetHideUserInfo(Value);
    FillRows();
}

std::int64_t TPluginUser50::GetSelectedUserID() {
    const QList<QTreeWidgetItem*> Selected = FView->selectedItems();
    if (Selected.isEmpty()) return 0;
    const int Row = FView->indexOfTopLevelItem(Selected.front());
    return Row >= 0 && Row < static_cast<int>(FUsers.size()) ? FUsers[Row].UserID : 0;
}

void TPluginUser50::SelectUser(std::int64_t UserID) {
    if (const int Row = RowOf(UserID); Row >= 0) FView->setCurrentItem(FView->topLevelItem(Row));
}

void TPluginUser50::OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    for (const STRU_PLUGIN_USERINFO& User : Users)
        OnUserEnter(User);
    SelectUser(OwnUserID());
}

void TPluginUser50::OnUserEnter(const STRU_PLUGIN_USERINFO& User) {
    TCustomPluginUser::OnUserEnter(User);
    const STRU_PLUGIN_USERINFO* Known = Share() ? Share()->FindUser(User.UserID) : nullptr;
    if (!Known) return;
    const STRU_PLUGIN_USERINFO Record = *Known;
    int Row = RowOf(Record.UserID);
    if (Row < 0) {
        Row = Record.UserID == OwnUserID() ? 0 : static_cast<int>(FUsers.size());
        FUsers.insert(FUsers.begin() + Row, TUserInfo{});
        FView->insertTopLevelItem(Row, new QTreeWidgetItem);
    }
    FillEntry(FUsers[Row], Record);
    FillRow(Row);
    if (FUsers.size() == 1) FView->setCurrentItem(FView->topLevelItem(0));
}

void TPluginUser50::OnUserLeave(std::int64_t UserID) {
    const int Row = RowOf(UserID);
    if (Row < 0) return;
    const bool WasSelected = FView->topLevelItem(Row)->isSelected();
    FUsers.erase(FUsers.begin() + Row);
    delete FView->takeTopLevelItem(Row);
    if (WasSelected && !FUsers.empty()) FView->setCurrentItem(FView->topLevelItem(0));
}

void TPluginUser50::OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                               std::int64_t UserID) {
    TCustomPluginUser::OnUserSeat(Seat, Seated, Changed, UserID);
    const int Row = RowOf(UserID);
    if (Changed == 0 || Row < 0) return;
    FUsers[Row].Seat = Seat;
    FUsers[Row].Seated = Seated;
}

void TPluginUser50::OnGameResult(std::uint8_t, std::span<const TPluginResultEntry> Entries) {
    for (const TPluginResultEntry& Entry : Entries)
        ApplyResult(Entry, Entry.Score, Entry.Beans);
}

void TPluginUser50::OnResultEntries(std::uint8_t, std::span<const TPluginResultEntry> Entries) {
    for (const TPluginResultEntry& Entry : Entries) {
        const int Row = RowOf(Entry.UserID);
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
    User.LastChange = TRoomMessages::SignedValue(Entry.ScoreChange);
    User.LevelName = LevelName(Beans, Score);
    FillRow(Row);
}

void TPluginUser50::Refresh() {
    if (OnSelectChange) OnSelectChange(*this);
}

// ---- Columns

bool TPluginUser50::ColumnOn(int Tag) const {
    return Tag >= 0 && Tag < ColumnCount && FColumnOn[Tag];
}

void TPluginUser50::SetColumnCaption(int Tag, const std::string& Text) {
    if (!ColumnOn(Tag)) return;
    FColumnCaption[Tag] = Text;
    const auto Column = std::find(FColumns.begin(), FColumns.end(), Tag) - FColumns.begin();
    FView->headerItem()->setText(static_cast<int>(Column), QString::fromStdString(Text));
}

void TPluginUser50::SetColumnWidth(int Tag, int Width) {
    if (!ColumnOn(Tag) || Width <= 0) return;
    FColumnWidth[Tag] = Width;
    const auto Column = std::find(FColumns.begin(), FColumns.end(), Tag) - FColumns.begin();
    FView->setColumnWidth(static_cast<int>(Column), Width);
}

void TPluginUser50::RemoveColumn(int Tag) {
    if (!ColumnOn(Tag)) return;
    FColumnOn[Tag] = false;
    BuildColumns();
}

void TPluginUser50::NameColumns() {
    const TCustomPluginShare* Hub = Share();
    SetColumnCaption(ColUserID, "ID");
    SetColumnCaption(ColNickName, "昵称");
    SetColumnCaption(ColLevel, "等级");
    SetColumnCaption(ColBeans, NameOr(Hub ? Hub->BeanName() : "", TRoomMessages::DefaultBeanName()));
    SetColumnCaption(ColScore, NameOr(Hub ? Hub->ScoreName() : "", TRoomMessages::DefaultScoreName()));
    SetColumnCaption(ColCoins, NameOr(Hub ? Hub->CoinName() : "", TRoomMessages::DefaultCoinName()));
}

void TPluginUser50::BuildColumns() {
    FColumns.clear();
    for (int Tag = 0; Tag < ColumnCount; ++Tag)
        if (FColumnOn[Tag]) FColumns.push_back(Tag);
    FView->setColumnCount(static_cast<int>(FColumns.size()));
    for (std::size_t Column = 0; Column < FColumns.size(); ++Column) {
        const int Tag = FColumns[Column];
        FView->headerItem()->setText(static_cast<int>(Column), QString::fromStdString(FColumnCaption[Tag]));
        FView->setColumnWidth(static_cast<int>(Column), FColumnWidth[Tag]);
    }
    FillRows();
}

// ---- Colours

void TPluginUser50::SetRowColors(const TUserRowColors& Value) {
    FRowColors = Value;
    FView->viewport()->update();
}

// ---- Rows

int TPluginUser50::RowOf(std::int64_t UserID) const {
    const auto Found = std::find_if(FUsers.begin(), FUsers.end(),
                                    [UserID](const TUserInfo& User) { return User.UserID == UserID; });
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
        return "";
    }
}

void TPluginUser50::FillRow(int Row) {
    QTreeWidgetItem* Item = FView->topLevelItem(Row);
    if (!Item) return;
    for (std::size_t Column = 0; Column < FColumns.size(); ++Column)
        Item->setText(static_cast<int>(Column),
                      QString::fromStdString(CellText(FUsers[Row], FColumns[Column])));
}

void TPluginUser50::FillRows() {
    for (int Row = 0; Row < static_cast<int>(FUsers.size()); ++Row)
        FillRow(Row);
}

void TPluginUser50::SortByColumn(int Column) {
    if (HideUserInfo() != 0 || Column < 0 || Column >= static_cast<int>(FColumns.size())) return;
    const int Tag = FColumns[Column];
    const bool Descending = FDescending[Tag] = !FDescending[Tag];
    const auto Compare = [Tag](const TUserInfo& A, const TUserInfo& B) {
        switch (Tag) {
        case ColUserID:
            return CompareValues(A.UserID, B.UserID);
        case ColNickName:
            return CompareText(A.NickName, B.NickName);
        case ColLevel:
            return CompareText(A.LevelName, B.LevelName);
        case ColBeans:
            return CompareValues(A.Beans, B.Beans);
        case ColScore:
            return CompareValues(A.Score, B.Score);
        default:
            return 0;
        }
    };
    const std::int64_t Selected = GetSelectedUserID();
    std::stable_sort(FUsers.begin(), FUsers.end(), [&](const TUserInfo& A, const TUserInfo& B) {
        return (Descending ? Compare(B, A) : Compare(A, B)) < 0;
    });
    const auto Own = std::find_if(FUsers.begin(), FUsers.end(),
                                  [this](const TUserInfo& User) { return User.UserID == OwnUserID(); });
    std::rotate(FUsers.begin(), Own, Own == FUsers.end() ? Own : Own + 1);
    FillRows();
    // The same user stays selected, wherever his row went.
    const QSignalBlocker Quiet(FView);
    FView->clearSelection();
    if (Selected != 0) SelectUser(Selected);
}

void TPluginUser50::PutNameIntoChat() {
    const int Row = RowOf(GetSelectedUserID());
    if (Row >= 0) SetChatInput(CellText(FUsers[Row], ColNickName), true);
}
