// The table's score history: a small list panel with a row for every user of the table, the local user
// always first, showing the score change of the last game and the total at this table. The rows come from
// the game client: a user the share hub knows gets a row when he enters or the user list arrives, the
// scores of his seat record are taken after every result, and his row goes when he leaves. At an anonymous
// table every other user's id reads "****" and his nickname his seat label ("方位2用户"), and the list is
// not sorted; otherwise a click on a column's header sorts by it, ascending first, then flipping. The sort
// state belongs to the module: every history list follows and flips the same direction flags.
#pragma once

#include "controls/LovelyPanel.h"
#include "frames/PluginUserInfo.h"
#include "panels/UserView.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class TTemplateGameClient;

// One user of the history.
struct TUserHistoryInfo {
    std::int64_t UserID = 0;
    std::uint8_t Seat = 0;
    std::string NickName;
    std::int64_t GameScore = 0;  // change of the last game; 0 before his first result
    std::int64_t TotalScore = 0; // at this table
};

// How the history lists sort: the column clicked last (its tag; -1 before any click) and, per column, the
// direction flag of its last sort (1 = descending). Every flag starts at 1, so a column's first sort ascends.
struct THistorySortState {
    static constexpr int ColumnCount = 4;

    int Column = -1;
    std::array<std::uint8_t, ColumnCount> Direction{1, 1, 1, 1};

    // Flips the column's flag (1 becomes 0, anything else 1); true when the column now sorts descending.
    // A tag out of range sorts ascending and changes nothing.
    bool Flip(int Tag);

    // The module's one state, which every history list shares for the module's life.
    static THistorySortState& Module();
};

class TPluginHistoryScore : public TLovelyPanel {
    Q_OBJECT
public:
    // Column tags; a column keeps its tag when columns before it are removed.
    enum TColumn : int { ColUserID = 0, ColNickName, ColLastInc, ColTotalInc, ColumnCount };
    static_assert(ColumnCount == THistorySortState::ColumnCount);
    using TSelectChangeEvent = std::function<void(TPluginHistoryScore& Sender)>;

    // What another user's id reads at an anonymous table.
    static constexpr const char* CHiddenID = "****";
    static constexpr int CDefaultColumnWidth = 50;
    static constexpr int CWidth = 242, CHeight = 160;

    // Sort: the state the list sorts by (not owned; the module's unless given).
    explicit TPluginHistoryScore(QWidget* Parent = nullptr,
                                 THistorySortState& Sort = THistorySortState::Module());

    // The game client whose share hub says who is known and whose seat records hold the scores (not
    // owned); without one no row is added and no score taken.
    void SetGameClient(TTemplateGameClient* Client);
    // The local user. His row moves to the top when it is already listed (the user list may come before
    // the table knows the local seat), and every row is refilled.
    void SetLocalUser(std::int64_t UserID);
    std::int64_t LocalUser() const { return FLocalUser; }

    // A user the share hub knows gets a row (the local user's first, the others appended), or his row is
    // refilled from the hub's record and his seat record; the only row there is gets selected.
    void AddUser(const STRU_PLUGIN_USERINFO& User);
    // AddUser for each, then the local user's row selected.
    void AddUsers(std::span<const STRU_PLUGIN_USERINFO> Users);
    // Removes the user's row; when it was selected, the first row is selected.
    void RemoveUser(std::int64_t UserID);
    // Each listed user at a seat takes the last game's and the total score of his seat record; the scores
    // of a user at two seats come from the first.
    void UpdateScores();

    bool IsHideUserInfo() const { return FHideUserInfo; }
    // Refills every row when the value changes.
    void SetIsHideUserInfo(bool Value);

    // Columns (by tag); each acts only on a column that is on. A width of 0 or less is ignored; removing a
    // column switches it off for good. The captions are "ID", "昵称", "上一局" and "总成绩" from the start.
    void SetColumnCaption(int Tag, const std::string& Text) { FView->SetColumnCaption(Tag, Text); }
    void SetColumnWidth(int Tag, int Width) { FView->SetColumnWidth(Tag, Width); }
    void RemoveColumn(int Tag) { FView->RemoveColumn(Tag); }
    bool ColumnOn(int Tag) const { return FView->ColumnOn(Tag); }

    // The colours of the local user's row and the other rows, plain and selected.
    const TUserRowColors& RowColors() const { return FView->RowColors(); }
    void SetRowColors(const TUserRowColors& Value) { FView->SetRowColors(Value); }
    // The list itself: its header colours and pictures and its own colour are set there.
    TCardQenListView* UserListView() const { return FView; }
    // The listed users in the order of the rows.
    const std::vector<TUserHistoryInfo>& Rows() const { return FRows; }
    // The user of the selected row; 0 when none is selected.
    std::int64_t SelectedUserID() const;
    void SelectUser(std::int64_t UserID);
    // The text of a row's cell in the column of the tag, as the list shows it.
    std::string CellText(const TUserHistoryInfo& Row, int Tag) const;

    TSelectChangeEvent OnSelectChange;

private:
    int RowOf(std::int64_t UserID) const;
    bool IsLocal(const TUserHistoryInfo& Row) const { return Row.UserID == FLocalUser; }
    void FillRow(int Row);
    void FillRows();
    // The local user's row to the top, every row refilled and the selected user's row selected again.
    void ShowRowsInOrder(std::int64_t Selected);
    void SortByColumn(int Column);

    TCardQenListView* FView;
    THistorySortState& FSort;
    QPointer<TTemplateGameClient> FClient;
    std::int64_t FLocalUser = 0;
    bool FHideUserInfo = false;
    std::vector<TUserHistoryInfo> FRows;
};
