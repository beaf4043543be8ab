// The player records in an SQLite file, or in memory for a server of its own. One connection in WAL
// journal mode; every result is one immediate transaction, committed whole or rolled back. Opening checks
// the store at once: a read-only file, a file another connection keeps locked beyond the busy timeout, a
// file that is not an SQLite database or holds another program's tables all raise EDdzRecordsError, so a
// server never starts on a store it could not keep its results in. The calls may come from any thread.
#pragma once

#include "records/DdzPlayerRecords.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

class TDdzSqliteRecords final : public TDdzPlayerRecords {
public:
    // Marks the file as ours (PRAGMA application_id) and names the version of its tables (PRAGMA
    // user_version).
    static constexpr std::int32_t ApplicationID = 0x44445A52;
    static constexpr std::int32_t SchemaVersion = 1;
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{5000};

    // Opens the store at Path (":memory:" for one in memory), creating the file and its tables when there
    // is none. A write lock of another connection is waited for up to BusyTimeout, at opening and at
    // every later call.
    explicit TDdzSqliteRecords(const std::string& Path,
                               std::chrono::milliseconds BusyTimeout = DefaultBusyTimeout);

    std::optional<TDdzPlayerRecord> Find(std::int64_t UserID) override;
    TDdzPlayerRecord Enter(std::int64_t UserID, const std::string& NickName,
                           std::int64_t StartBeans) override;
    void WriteResult(const std::vector<TDdzResultLine>& Lines, const TDdzRankingDay& Day) override;
    std::vector<TDdzRankEntry> DayRanking(const TDdzRankingDay& Day, std::int32_t Limit) override;
    std::optional<TDdzRankEntry> DayPlace(std::int64_t UserID, const TDdzRankingDay& Day) override;

private:
    struct TClose {
        void operator()(sqlite3* Db) const;
    };

    void CheckWritable() const;
    void UseWriteAheadLog() const;
    // Creates the tables in an empty file; raises for a file that holds anything else.
    void OpenTables() const;
    std::optional<TDdzPlayerRecord> Read(std::int64_t UserID) const;

    std::mutex FLock;
    std::unique_ptr<sqlite3, TClose> FDb;
};
