// What the players of one table saw of its games, put together to check the games' invariants:
//  - the 54 cards of a deal are the three hands and the bottom cards, each card once (when the three hands
//    are known: a computer player's hand is not);
//  - every card played came from the hand of the seat that played it (when that hand is known) and was
//    played once in the deal; the winner has no card left;
//  - every result is zero-sum, in the game's result message and in the room's result frame;
//  - a game under way moves: no table stays past its turn time-outs without a message of its game.
// A deal is known by the number Deal gives the players who saw it; a player who comes back during a game
// (and sees the scene, not the deal) has none and only reports progress and the result. Plays are numbered
// within a deal by each player who saw all of them, so that each is checked once whoever reports it first.
#pragma once

#include "ddz-load/LoadViolations.h"
#include "frames/PluginResultEntry.h"
#include "gamemodel/TemplateGamePacketST.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One game of a table as its players saw it.
struct TLoadTableGame {
    std::uint64_t Number = 0; // the deal's number
    std::uint64_t DealtAt = 0;
    std::array<std::optional<TGameCardAry>, 3> Hands; // what is left of each known hand
    std::bitset<54> Played;
    std::int32_t PlaysApplied = 0;
    bool BottomSeen = false;
    bool ResultSeen = false;
    bool WinnerChecked = false;
    bool EndedUnwatched = false;
    bool EntriesSeen = false;
    bool StuckReported = false;
};

class TLoadTableCheck {
public:
    // The number of a deal no player saw.
    static constexpr std::uint64_t NoDeal = 0;

    TLoadTableCheck(std::int32_t Table, TLoadViolations& Violations)
        : FTable(Table), FViolations(Violations) {}

    // A player at Seat saw a new deal with his hand; the answer is the number of the deal.
    std::uint64_t Deal(std::int32_t Seat, const TGameCardAry& Hand, std::uint64_t NowMs);
    void Bottom(std::uint64_t Deal, std::int32_t LordSeat, const TGameCardAry& Cards);
    // The Serial-th play of the deal (1 first; passes do not count).
    void Play(std::uint64_t Deal, std::int32_t Serial, std::int32_t Seat, const TGameCardAry& Cards);
    // The result of the game under way, as any player of the table saw it.
    // Deal: the deal as the reporting player knows it (NoDeal when he came back during the game).
    void Result(std::uint64_t Deal, const TPacketAnswerGameResult& Result);
    void ResultEntries(const std::vector<TPluginResultEntry>& Entries);
    // A player who came back found the table waiting for players: the game seen last ended unwatched.
    void Waiting() {
        if (FGame) FGame->EndedUnwatched = true;
    }
    // A message of the game under way reached a player of the table.
    void Progress(std::uint64_t NowMs) { FLastProgressMs = NowMs; }
    // Reports the game under way when nothing of it arrived for longer than StuckMs.
    void CheckProgress(std::uint64_t NowMs, std::uint64_t StuckMs);
    // A deal was seen and no result yet.
    bool GameRunning() const { return FGame && !FGame->ResultSeen && !FGame->EndedUnwatched; }

    std::int32_t Number() const { return FTable; }
    // Deals whose 54 cards were checked, plays checked against their hands, results checked.
    std::int64_t DealsChecked() const { return FDealsChecked; }
    std::int64_t PlaysChecked() const { return FPlaysChecked; }
    std::int64_t ResultsChecked() const { return FResultsChecked; }

private:
    void Fail(const std::string& Text);
    TLoadTableGame* Current(std::uint64_t Deal);

    std::int32_t FTable;
    TLoadViolations& FViolations;
    std::optional<TLoadTableGame> FGame;
    std::uint64_t FNextDeal = 1;
    std::uint64_t FLastProgressMs = 0;
    std::int64_t FDealsChecked = 0;
    std::int64_t FPlaysChecked = 0;
    std::int64_t FResultsChecked = 0;
};
