// The server's lasting player records: each player's score, beans, games, wins and escapes, and his score
// of the ranking day, kept across restarts and shared by every server that uses the same store. One
// interface, an embedded store (SQLite) and a shared one (PostgreSQL). Every call either does all it says
// or nothing, and raises EDdzRecordsError with a message for people when the store fails.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class EDdzRecordsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The ranking day a moment belongs to, "YYYY-MM-DD" in local time: the day's ranking closes at 23:59:59.
using TDdzRankingDay = std::string;

struct TDdzPlayerRecord {
    std::int64_t UserID = 0;
    std::string NickName; // UTF-8, as the player last logged in
    std::int64_t Score = 0;
    std::int64_t Beans = 0;
    std::int32_t Games = 0, Wins = 0, Escapes = 0;
    TDdzRankingDay Day;        // the ranking day of DayScore; empty before the first game
    std::int64_t DayScore = 0; // the score won on Day
    bool operator==(const TDdzPlayerRecord&) const = default;
};

// One player's line of a game's result.
struct TDdzResultLine {
    std::int64_t UserID = 0;
    std::int64_t ScoreChange = 0, BeanChange = 0;
    bool Won = false;
    bool Escaped = false;
};

// A place of a day's ranking.
struct TDdzRankEntry {
    std::int32_t Place = 0; // 1 for the best
    std::int64_t UserID = 0;
    std::string NickName;
    std::int64_t DayScore = 0;
    bool operator==(const TDdzRankEntry&) const = default;
};

class TDdzPlayerRecords {
public:
    virtual ~TDdzPlayerRecords() = default;

    // The record of a player, none for a player the store has never seen.
    virtual std::optional<TDdzPlayerRecord> Find(std::int64_t UserID) = 0;
    // A player logs in: an unknown player gets a record with StartBeans and nothing else; a known one keeps
    // his record and takes the new nickname. Returns the record as stored.
    virtual TDdzPlayerRecord Enter(std::int64_t UserID, const std::string& NickName,
                                   std::int64_t StartBeans) = 0;
    // One game's result for every player in it, written whole or not at all. Each line adds its changes to
    // the player's score and beans, counts a game (and a win, an escape), and adds the score change to the
    // day's score of Day (starting from 0 when the player's day was another one). A line naming an unknown
    // player raises, and nothing is written.
    virtual void WriteResult(const std::vector<TDdzResultLine>& Lines, const TDdzRankingDay& Day) = 0;
    // The ranking of Day: the players who played that day by their day's score, highest first (ties by
    // user id), places counted from 1, at most Limit of them.
    virtual std::vector<TDdzRankEntry> DayRanking(const TDdzRankingDay& Day, std::int32_t Limit) = 0;
    // The player's place in Day's ranking; none when he has not played that day.
    virtual std::optional<TDdzRankEntry> DayPlace(std::int64_t UserID, const TDdzRankingDay& Day) = 0;
};
