// The shared player records: a PostgreSQL database that any number of servers use at once. The tables are
// made on first use. Each call is one statement or one transaction; a result locks its players' rows in
// user id order and adds to them, so results of several servers for the same players all count and never
// deadlock each other. A lost connection is made again once per call. The calls may come from any thread;
// they take turns on the one connection.
#pragma once

#include "records/DdzPlayerRecords.h"

#include <memory>
#include <mutex>
#include <string>

class TDdzPostgresConnection;
class TDdzPostgresResult;

class TDdzPostgresRecords : public TDdzPlayerRecords {
public:
    // The version of the tables this code reads and writes, kept in the database.
    static constexpr int SchemaVersion = 1;

    // Address: a libpq connection string, "postgresql://user:password@host:port/database" (see
    // TDdzPostgresAddress::IsAddress). Connects and makes the tables when they are missing; raises
    // EDdzRecordsError when the store cannot be reached or holds tables of another version.
    explicit TDdzPostgresRecords(const std::string& Address);
    ~TDdzPostgresRecords() override;

    std::optional<TDdzPlayerRecord> Find(std::int64_t UserID) override;
    TDdzPlayerRecord Enter(std::int64_t UserID, const std::string& NickName,
                           std::int64_t StartBeans) override;
    void WriteResult(const std::vector<TDdzResultLine>& Lines, const TDdzRankingDay& Day) override;
    std::vector<TDdzRankEntry> DayRanking(const TDdzRankingDay& Day, std::int32_t Limit) override;
    std::optional<TDdzRankEntry> DayPlace(std::int64_t UserID, const TDdzRankingDay& Day) override;

private:
    void MakeSchema();
    // Adds one line of a result to its player's row; raises when a value would leave its column's range.
    TDdzPostgresResult ApplyLine(const TDdzResultLine& Line, const TDdzRankingDay& Day);

    std::mutex FLock;
    std::unique_ptr<TDdzPostgresConnection> FConnection;
};
