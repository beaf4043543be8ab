// The room of the reference game server: its tables, the users logged in through the links, and the
// routing of every frame a table sends. A login names the user, his table and seat; the user's table
// then enters and plays. Malformed frames are dropped and counted; a link that keeps sending them is
// closed, and so is a link that does not log in in time. Shouts go to everyone in the room, at most one
// per interval and person. With lasting player records, a person's score and beans come from his record
// and every result is written to it. A table costs nothing until someone first asks for it. A room that
// closes settles its running games, takes no more logins and closes every link.
#pragma once

#include "link/DdzLinkService.h"
#include "records/DdzPlayerRecords.h"
#include "room/DdzRoomCrowd.h"
#include "room/DdzRoomOptions.h"
#include "room/DdzRoomRecords.h"
#include "room/DdzRoomTable.h"
#include "room/DdzRoomUser.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class TDdzRoom final : public TDdzLinkService {
public:
    // Records: the lasting player records (not owned; they must outlive the room), or none to keep
    // nothing beyond the room's life and take the beans each host claims.
    explicit TDdzRoom(TDdzRoomOptions Options, TDdzPlayerRecords* Records = nullptr);

    void Opened(TDdzLinkPeer& Peer) override;
    void Login(TDdzLinkPeer& Peer, const TDdzLogin& Login) override;
    void Frame(TDdzLinkPeer& Peer, std::int64_t Target, std::span<const std::uint8_t> Frame) override;
    void Closed(TDdzLinkPeer& Peer) override;
    void Tick(std::uint64_t NowMs) override;

    // The server stops: logins are refused from now on, no game starts, every running game is played out
    // at once and settled as usual (TDdzRoomTable::Close), and every link is closed once what it was sent
    // has gone, after a word to its player. Returns the games settled.
    std::size_t Close();
    bool Closing() const { return FClosing; }

    const TDdzRoomOptions& Options() const { return FOptions; }
    // The room's use of the records, with the failures of the store.
    const TDdzRoomRecords& Records() const { return FRecords; }
    std::int32_t TableCount() const { return FOptions.TableCount; }
    // A table of the room, made when first asked for; raises std::out_of_range for a number out of range.
    const TDdzRoomTable& Table(std::int32_t Number) const;
    // The tables made so far.
    std::size_t TablesInUse() const { return FTables.size(); }
    // The persons logged in.
    std::size_t Online() const { return FCrowd.Size(); }
    // The user logged in through Peer; none before the login or after he left.
    const TDdzRoomUser* UserOf(const TDdzLinkPeer& Peer) const;

private:
    struct TConnection {
        std::unique_ptr<TDdzRoomUser> User;
        std::int32_t Table = -1;
        std::int32_t Strikes = 0;
        TDdzTable::TTime OpenedAt = 0;
        bool Closing = false; // the room has given up on the link
    };
    struct TOpening {
        TDdzTable::TTime OpenedAt = 0;
        TDdzLinkPeer* Peer = nullptr;
    };

    // Why the login cannot be taken; nothing when it can.
    std::optional<std::string> RefusalOf(const TDdzLogin& Login) const;
    TDdzRoomTable& TableAt(std::int32_t Number) const;
    // The player who left during a game, back at his table while that game runs; none otherwise.
    std::unique_ptr<TDdzRoomUser> TakeBack(std::int64_t UserID, std::int32_t& Table);
    void Refuse(TDdzLinkPeer& Peer, const std::string& Reason);
    void Strike(TDdzLinkPeer& Peer, TConnection& Connection);
    void Drop(TDdzLinkPeer& Peer, TConnection& Connection);
    // Closes the links that have not logged in in time.
    void DropIdleLinks();
    void Shout(TDdzRoomUser& User, const std::string& Text);
    void LeaveRoom(TConnection& Connection, bool Disconnected);

    TDdzRoomOptions FOptions;
    // Mutable for the tables that a look-up makes: they write their results to it.
    mutable TDdzRoomRecords FRecords;
    // Made when first asked for: a table nobody used does not differ from a new one.
    mutable std::unordered_map<std::int32_t, std::unique_ptr<TDdzRoomTable>> FTables;
    std::unordered_map<TDdzLinkPeer*, TConnection> FConnections;
    // The links in the order they opened, to close those that have not logged in in time.
    std::deque<TOpening> FAwaitingLogin;
    TDdzRoomCrowd FCrowd;
    // The table of each person who left during a game, kept until he logs in again.
    std::unordered_map<std::int64_t, std::int32_t> FAway;
    // The room's clock counts from its first tick.
    std::optional<std::uint64_t> FStartMs;
    TDdzTable::TTime FNow = 0;
    bool FClosing = false;
};
