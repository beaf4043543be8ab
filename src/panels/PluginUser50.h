// The table's user list: a skinned panel holding a report list of every user in the room, the own user
// always first. Six columns, each known by its tag: id, nickname, level, beans, score and coins (coins only
// for the own user). At an anonymous table every other user's cells read "****" and the list is not
// sorted; otherwise a click on a column's header sorts by it, ascending first, then flipping. A right click
// on a row opens the share hub's user menu; a double click puts the user's name into the chat input.
//
// The rows keep the users' values as the list received them (the share hub's copy of a record moves when
// the hub's list changes, so the list looks a record up by its id whenever it needs it).
#pragma once

#include "panels/UserView.h"
#include "plugin/CustomPluginUser.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One user of the list.
struct TUserInfo {
    std::int64_t UserID = 0;
    std::uint8_t Seat = 0;
    std::uint8_t Seated = 0;
    std::int32_t Face = 0;
    std::int32_t FaceIndex = 0;
    std::string NickName;
    std::string LevelName;
    // The signed score change of the last game ("" until a game ended).
    std::string LastChange;
    std::int64_t Score = 0;
    std::int64_t Beans = 0;
    std::int64_t Coins = 0;
};

class TPluginUser50 : public TCustomPluginUser {
    Q_OBJECT
public:
    // Column tags; a column keeps its tag when columns before it are removed.
    enum TColumn : int { ColUserID = 0, ColNickName, ColLevel, ColBeans, ColScore, ColCoins, ColumnCount };
    using TSelectChangeEvent = std::function<void(TPluginUser50& Sender)>;

    // What another user's cells read at an anonymous table, and the coins of every other user.
    static constexpr const char* CHiddenText = "****";
    static constexpr int CDefaultColumnWidth = 50;

    explicit TPluginUser50(QWidget* Parent = nullptr);

    // The contract with the share hub.
    void Initialize() override;
    void LoadOptions() override;
    void SetHideUserInfo(std::uint8_t Value) override;
    std::int64_t GetSelectedUserID() override;
    void SelectUser(std::int64_t UserID) override;
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;
    void OnUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                    std::int64_t UserID) override;
    // The new score and beans of each user of the result.
    void OnGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) override;
    // The result's changes added to the score and beans of each listed user the share hub knows.
    void OnResultEntries(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries);
    // Fires OnSelectChange.
    void Refresh() override;

    // Columns (by tag); each acts only on a column that is on. A width of 0 or less is ignored; removing a
    // column switches it off for good.
    void SetColumnCaption(int Tag, const std::string& Text) { FView->SetColumnCaption(Tag, Text); }
    void SetColumnWidth(int Tag, int Width) { FView->SetColumnWidth(Tag, Width); }
    void RemoveColumn(int Tag) { FView->RemoveColumn(Tag); }
    bool ColumnOn(int Tag) const { return FView->ColumnOn(Tag); }
    // The six captions "ID", "昵称", "等级" and the share hub's names of beans, score and coins.
    void NameColumns();

    const TUserRowColors& RowColors() const { return FView->RowColors(); }
    void SetRowColors(const TUserRowColors& Value) { FView->SetRowColors(Value); }
    // The list itself: its header colours and pictures and its own colour are set there.
    TCardQenListView* UserListView() const { return FView; }
    // The listed users in the order of the rows.
    const std::vector<TUserInfo>& Users() const { return FUsers; }
    // The text of a user's cell in the column of the tag, as the list shows it.
    std::string CellText(const TUserInfo& User, int Tag) const;

    TSelectChangeEvent OnSelectChange;

private:
    std::int64_t OwnUserID() const { return FOwnUserID; }
    int RowOf(std::int64_t UserID) const;
    // The values of the user's record in the entry (its last change stays).
    void FillEntry(TUserInfo& Entry, const STRU_PLUGIN_USERINFO& Record) const;
    void FillRow(int Row);
    void FillRows();
    void SortByColumn(int Column);
    void PutNameIntoChat();
    void ApplyResult(const TPluginResultEntry& Entry, std::int64_t Score, std::int64_t Beans);

    TCardQenListView* FView;
    std::vector<TUserInfo> FUsers;
    std::int64_t FOwnUserID = 0;
    // Every column sorts descending until its first click.
    std::array<bool, ColumnCount> FDescending;
};
