// Another connection to an SQLite file, as another program or a second server would hold it: it runs
// fixed SQL, for instance to take the write lock or to make a database of another kind.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class TOtherSqliteConnection {
public:
    explicit TOtherSqliteConnection(const std::string& Path) { sqlite3_open(Path.c_str(), &FDb); }
    ~TOtherSqliteConnection() { sqlite3_close(FDb); }
    TOtherSqliteConnection(const TOtherSqliteConnection&) = delete;
    TOtherSqliteConnection& operator=(const TOtherSqliteConnection&) = delete;

    void Run(const char* Sql) {
        ASSERT_EQ(sqlite3_exec(FDb, Sql, nullptr, nullptr, nullptr), SQLITE_OK) << Sql;
    }
    // The first column of the first row.
    std::string Value(const char* Sql) {
        std::string Found;
        sqlite3_exec(
            FDb, Sql,
            [](void* Target, int, char** Values, char**) {
                *static_cast<std::string*>(Target) = Values[0] ? Values[0] : "";
                return 0;
            },
            &Found, nullptr);
        return Found;
    }

private:
    sqlite3* FDb = nullptr;
};
