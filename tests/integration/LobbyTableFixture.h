// The lobby's table at its own server in this process, as on a display: the lobby stays game after game
// until the player closes the window. The server keeps its players' records in memory and serves the day's
// top list on a loopback port, which the table is pointed at. The player sits at seat 1; every game message
// his table sends is tried on the room's game before the room takes it.
#pragma once

#include "host/hostlink/RoomCheckingLink.h"
#include "integration/TableTest.h"
#include "lobby/LobbyOptions.h"
#include "lobby/LobbyTable.h"
#include "records/DdzPlayerRecords.h"
#include "room/DdzRoom.h"
#include "toplist/DdzTopListService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

class TLobbyTableFixture : public TTableTest {
protected:
    static constexpr std::int32_t OwnSeat = 1;

    // A room of one table with RoomOptions; the computer answers for the player with AutoPlay.
    TLobbyTableFixture(TDdzRoomOptions RoomOptions, bool AutoPlay);
    ~TLobbyTableFixture() override;

    void StartLobby();
    // Runs the event loop until Done or the limit; Done's last answer.
    static bool RunUntil(const std::function<bool()>& Done, int LimitMs = 60000);
    int LinesStarting(const std::string& Start) const;
    // The table window the lobby got from the module, once it shows.
    static QWidget* TableWindow();
    // The player's seat as the room records it.
    const TTemplateUserInfo& OwnSeatRecord() const;

    std::unique_ptr<TDdzPlayerRecords> Records;
    TDdzRoom Room;
    TRoomCheckingLink Link;
    TDdzTopListService TopList;
    TLobbyOptions Options;
    std::unique_ptr<TLobbyTable> Lobby;
    std::vector<std::string> Lines;
    std::optional<int> ExitCode;
};
