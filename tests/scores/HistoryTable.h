// A started table (tests/game/GameTable.h) with a history list fed as the table view feeds it: the game
// client's user events, the seat records after each result, the share hub's anonymous flag after each
// refresh, and the local user on the first refresh that finds his seat. The list (offscreen, shown, the
// skin's font, undressed: all four columns) sorts by a state of the fixture's own. The fixture's user list
// reaches the list once more after it is linked, before the table knows the local seat.
#pragma once

#include "game/GameTable.h"
#include "game/RecordingGameView.h"
#include "scores/PluginHistoryScore.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The table view's part for the history list; every call is recorded too.
class THistoryView : public TRecordingGameView {
public:
    THistoryView(TPluginHistoryScore& History, TTemplateGameClient& Client);

    using TRecordingGameView::OnGameMessage;
    void SetLocalSeat(std::int32_t Seat) override;
    void Refresh() override;
    void OnGameMessage(const TPacketAnswerGameResult& Packet, TReactionStep Step) override;
    void OnUserList(std::span<const STRU_PLUGIN_USERINFO> Users) override;
    void OnUserEnter(const STRU_PLUGIN_USERINFO& User) override;
    void OnUserLeave(std::int64_t UserID) override;

private:
    TPluginHistoryScore& FHistory;
    TTemplateGameClient& FClient;
};

class THistoryTable : public TGameTable {
public:
    // Who sits at a seat in a result, and his scores.
    struct TSeatScore {
        std::int64_t UserID;
        std::int64_t GameScore, TotalScore;
    };

    THistoryTable();
    ~THistoryTable() override;

    // A game result with these seats.
    void SendResult(const std::array<TSeatScore, 3>& Seats);
    // The table setup with the anonymous flag, then a scene, whose refresh passes the flag on.
    void Hide(std::uint8_t Value);
    // A user entering the room.
    void Enter(std::int64_t UserID, const std::string& NickName, std::uint8_t Seat = 0);

    // The ids of a list's rows, top to bottom; the texts of a row's cells, left to right.
    static std::vector<std::int64_t> RowIDs(const TPluginHistoryScore& List);
    static std::vector<std::string> RowTexts(const TPluginHistoryScore& List, int Row);
    std::vector<std::int64_t> RowIDs() const { return RowIDs(History); }
    std::vector<std::string> RowTexts(int Row) const { return RowTexts(History, Row); }
    // The middle of a row's cell in the view's viewport.
    static QPoint CellPoint(const TPluginHistoryScore& List, int Row, int Column = 0);
    // A left click on the header of the column (not the tag) and on a row.
    static void ClickHeader(TPluginHistoryScore& List, int Column);
    static void ClickRow(TPluginHistoryScore& List, int Row);
    void ClickHeader(int Column) { ClickHeader(History, Column); }
    void ClickRow(int Row) { ClickRow(History, Row); }
    int RowOf(std::int64_t UserID) const;

    THistorySortState Sort;
    TPluginHistoryScore History{nullptr, Sort};
    THistoryView HistoryView{History, Client};
};
