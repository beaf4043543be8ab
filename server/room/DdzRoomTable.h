// One table of the room: who sits at its three seats and who watches, the game they play, and every frame
// the table's users receive. Persons come and go through the room; the table seats computer players in
// the empty seats while a person sits there (each with a nickname and face of its own, none in use at the
// table), keeps the seat of a player who left during a game (trustee plays it) until the game ends, and
// settles every game in score and beans, in the room's records too. A table that closes starts no game.
#pragma once

#include "room/DdzClientFrame.h"
#include "room/DdzRoomOptions.h"
#include "room/DdzRoomRecords.h"
#include "room/DdzRoomSeating.h"
#include "room/DdzRoomUser.h"
#include "rules/DdzTable.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TDdzRoomTable {
public:
    using TTime = TDdzTable::TTime;

    TDdzRoomTable(std::int32_t Number, const TDdzRoomOptions& Options, TDdzRoomRecords& Records);
    TDdzRoomTable(const TDdzRoomTable&) = delete;
    TDdzRoomTable& operator=(const TDdzRoomTable&) = delete;

    std::int32_t Number() const { return FNumber; }
    const TDdzTable& Game() const { return FGame; }
    // The user at a seat, a computer player or a person; none for an empty seat.
    const TDdzRoomUser* SeatHolder(std::int32_t Seat) const { return FSeating.Holder(Seat); }
    const std::vector<TDdzRoomUser*>& Watchers() const { return FSeating.Watchers(); }
    bool GameRunning() const;

    // The seat a person may take: Wanted, or the first for TDdzLogin::AnySeat, when it is empty or a
    // computer player holds it while no game runs; -1 when there is none.
    std::int32_t SeatFor(std::int32_t Wanted) const;
    // A person who logged in sits at Seat (taken from SeatFor) or watches it. The others learn of him
    // when his table enters.
    void Join(TDdzRoomUser& User, std::int32_t Seat, bool Watch, TTime Now);
    // The record of a player whose link was lost during the game that still runs, who logs in again.
    std::unique_ptr<TDdzRoomUser> TakeBack(std::int64_t UserID);
    // A frame of one of the table's users; false when it is malformed at the level of the game.
    bool Handle(TDdzRoomUser& User, const TDdzClientFrame& Frame, TTime Now);
    // The user leaves the room: on his own, or because his link was lost (Disconnected).
    void Leave(std::unique_ptr<TDdzRoomUser> User, bool Disconnected, TTime Now);
    // The clock: the game's countdowns, the computer players' decisions, the ready countdown.
    void Tick(TTime Now);
    // The server stops: from now on no game starts here and the clock stands still. A running game is
    // played out at once as a game that its persons left: trustee plays their seats, the computer players
    // decide without thinking, and it is settled as usual. True when a game was settled; a game still
    // bidding that nobody bid in is dealt again by the rules, and ends unsettled, as nothing was at stake.
    bool Close(TTime Now);
    // A frame to every user of the table whose table has entered, but Except.
    void Broadcast(std::span<const std::uint8_t> Frame, const TDdzRoomUser* Except = nullptr) const {
        FSeating.Broadcast(Frame, Except);
    }

private:
    void StandUp(TDdzRoomUser& User);
    void RemoveComputerPlayer(std::int32_t Seat);
    void SeatComputerPlayer(std::int32_t Seat);
    void FillWithComputerPlayers(TTime Now);
    // A computer player who goes by the nickname makes way for one with another, while no game runs.
    void FreeNickName(const std::string& NickName);

    void Enter(TDdzRoomUser& User, TTime Now);
    void RequestSeat(TDdzRoomUser& User, std::uint8_t Seat, bool Seated, TTime Now);
    void Ready(TDdzRoomUser& User, TTime Now);
    void Kick(const TDdzRoomUser& User, std::int64_t Target) const;
    void PassUserFlag(const TDdzRoomUser& User, std::int64_t Target, std::uint8_t Value) const;
    void LeaveSeatDuringGame(TDdzRoomUser& User, bool Disconnected, TTime Now);

    // Starts the ready countdown when a person sits at a table that waits.
    void StartWaiting(TTime Now);
    void TickComputerPlayers(TTime Now);
    void StandUpWhoIsNotReady(TTime Now);
    // Sends the game's messages to whom they are for, lets the computer players follow them, and settles
    // a finished game.
    void Deliver(const TDdzMessages& Messages, TTime Now);
    void DeliverToSeat(const TDdzMessage& Message, std::span<const std::uint8_t> Frame) const;
    void SendScene(const TDdzRoomUser& User, TTime Now) const;
    void SendSetup() const;
    void Settle(TTime Now);
    // The time of the next decision of the running game: its countdown's end or a computer player's move.
    TTime NextDecisionAt(TTime Now) const;

    const std::int32_t FNumber;
    const TDdzRoomOptions& FOptions;
    TDdzRoomRecords& FRecords;
    TDdzTable FGame;
    TDdzRoomSeating FSeating{FGame.Seats()};
    std::uint32_t FBotSeed;
    // The ready countdown ran out and was dealt with.
    bool FCountdownOver = false;
    bool FClosing = false;
};
