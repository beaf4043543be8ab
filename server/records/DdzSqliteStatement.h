// One prepared SQLite statement: values are only ever bound to its parameters, never written into its
// text. Every failure of SQLite becomes an EDdzRecordsError that says what is wrong with the store.
#pragma once

#include "records/DdzPlayerRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The store as messages name it: by its file, or as the store in memory.
std::string StoreName(std::string_view File);
// What SQLite's failure Code (a result code) means for the store, for people.
std::string SqliteFailureText(sqlite3* Db, int Code);
// Raises a problem of the store Db has open.
[[noreturn]] void RaiseStoreProblem(sqlite3* Db, const std::string& Problem);
[[noreturn]] void RaiseSqliteFailure(sqlite3* Db, int Code);

class TDdzSqliteStatement {
public:
    TDdzSqliteStatement(sqlite3* Db, std::string_view Sql);
    ~TDdzSqliteStatement();
    TDdzSqliteStatement(const TDdzSqliteStatement&) = delete;
    TDdzSqliteStatement& operator=(const TDdzSqliteStatement&) = delete;

    // Parameters count from 1.
    TDdzSqliteStatement& Bind(int Index, std::int64_t Value);
    TDdzSqliteStatement& Bind(int Index, const std::string& Value);
    // Runs the statement to its next row: true when there is one, false when it has finished.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Columns of the current row count from 0.
    std::int64_t Integer(int Column) const;
    std::string Text(int Column) const;

private:
    sqlite3* FDb;
    sqlite3_stmt* FStatement = nullptr;
};
