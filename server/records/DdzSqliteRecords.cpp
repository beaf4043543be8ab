#include "records/DdzSqliteRecords.h"

#include "records/DdzSqliteStatement.h"

#include <sqlite3.h>

#include <limits>

namespace {

// An immediate transaction: it takes the write lock at once (waiting up to the busy timeout) and rolls
// back unless it was committed.
class TTransaction {
public:
    explicit TTransaction(sqlite3* Db) : FDb(Db) { TDdzSqliteStatement(FDb, "BEGIN IMMEDIATE").Run(); }
    ~TTransaction() {
        if (!sqlite3_get_autocommit(FDb)) sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    void Commit() { TDdzSqliteStatement(FDb, "COMMIT").Run(); }

private:
    sqlite3* FDb;
};

std::int64_t PragmaValue(sqlite3* Db, const char* Sql) {
    TDdzSqliteStatement Pragma(Db, Sql);
    return Pragma.Step() ? Pragma.Integer(0) : 0;
}

constexpr const char* RecordColumns =
    "user_id, nick_name, score, beans, games, wins, escapes, day, day_score";

TDdzPlayerRecord RecordOf(const TDdzSqliteStatement& Row) {
    TDdzPlayerRecord Record;
    Record.UserID = Row.Integer(0);
    Record.NickName = Row.Text(1);
    Record.Score = Row.Integer(2);
    Record.Beans = Row.Integer(3);
    Record.Games = std::int32_t(Row.Integer(4));
    Record.Wins = std::int32_t(Row.Integer(5));
    Record.Escapes = std::int32_t(Row.Integer(6));
    Record.Day = Row.Text(7);
    Record.DayScore = Row.Integer(8);
    return Record;
}

[[noreturn]] void RaiseOutOfRange(std::int64_t UserID) {
    throw EDdzRecordsError("玩家 " + std::to_string(UserID) +
                           " 的记录超出了可以保存的范围，本局成绩没有写入");
}

std::int64_t Add(std::int64_t Value, std::int64_t Change, std::int64_t UserID) {
    std::int64_t Sum = 0;
    if (__builtin_add_overflow(Value, Change, &Sum)) RaiseOutOfRange(UserID);
    return Sum;
}

std::int32_t Count(std::int32_t Value, bool Counted, std::int64_t UserID) {
    if (!Counted) return Value;
    if (Value == std::numeric_limits<std::int32_t>::max()) RaiseOutOfRange(UserID);
    return Value + 1;
}

// The record after one line of a result of Day.
TDdzPlayerRecord Applied(TDdzPlayerRecord Record, const TDdzResultLine& Line, const TDdzRankingDay& Day) {
    Record.Score = Add(Record.Score, Line.ScoreChange, Record.UserID);
    Record.Beans = Add(Record.Beans, Line.BeanChange, Record.UserID);
    Record.Games = Count(Record.Games, true, Record.UserID);
    Record.Wins = Count(Record.Wins, Line.Won, Record.UserID);
    Record.Escapes = Count(Record.Escapes, Line.Escaped, Record.UserID);
    Record.DayScore = Add(Record.Day == Day ? Record.DayScore : 0, Line.ScoreChange, Record.UserID);
    Record.Day = Day;
    return Record;
}

} // namespace

void TDdzSqliteRecords::TClose::operator()(sqlite3* Db) const {
    sqlite3_close(Db);
}

TDdzSqliteRecords::TDdzSqliteRecords(const std::string& Path, std::chrono::milliseconds BusyTimeout) {
    sqlite3* Db = nullptr;
    // No SQLITE_OPEN_URI: the path always names a file, it never carries options.
    const int Code = sqlite3_open_v2(
        Path.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    FDb.reset(Db);
    if (Code != SQLITE_OK) throw EDdzRecordsError(StoreName(Path) + " " + SqliteFailureText(Db, Code));
    sqlite3_extended_result_codes(Db, 1);
    sqlite3_busy_timeout(Db,
                         int(std::min<std::int64_t>(BusyTimeout.count(), std::numeric_limits<int>::max())));
    CheckWritable();
    OpenTables(); // before the journal mode changes: another program's file is left as it was
    UseWriteAheadLog();
}

void TDdzSqliteRecords::CheckWritable() const {
    // SQLite falls back to reading when the file cannot be opened for writing.
    if (sqlite3_db_readonly(FDb.get(), "main") == 1) RaiseStoreProblem(FDb.get(), "是只读的，无法保存成绩");
}

void TDdzSqliteRecords::UseWriteAheadLog() const {
    TDdzSqliteStatement Pragma(FDb.get(), "PRAGMA journal_mode = WAL");
    const std::string Mode = Pragma.Step() ? Pragma.Text(0) : std::string();
    if (Mode != "wal" && Mode != "memory")
        RaiseStoreProblem(FDb.get(), "无法使用预写日志（日志方式为 " + Mode + "）");
    TDdzSqliteStatement(FDb.get(), "PRAGMA synchronous = FULL").Run();
}

void TDdzSqliteRecords::OpenTables() const {
    sqlite3* Db = FDb.get();
    TTransaction Transaction(Db);
    const std::int64_t Application = PragmaValue(Db, "PRAGMA application_id");
    const std::int64_t Version = PragmaValue(Db, "PRAGMA user_version");
    if (Application == 0 && Version == 0 && PragmaValue(Db, "SELECT count(*) FROM sqlite_schema") == 0) {
        TDdzSqliteStatement(Db,
                            "CREATE TABLE players ("
                            "user_id INTEGER PRIMARY KEY, nick_name TEXT NOT NULL, score INTEGER NOT NULL, "
                            "beans INTEGER NOT NULL, games INTEGER NOT NULL, wins INTEGER NOT NULL, "
                            "escapes INTEGER NOT NULL, day TEXT NOT NULL, day_score INTEGER NOT NULL) STRICT")
            .Run();
        TDdzSqliteStatement(Db, "CREATE INDEX players_by_day ON players (day, day_score DESC, user_id)")
            .Run();
        // Pragmas take no parameters; both values are this program's own constants.
        TDdzSqliteStatement(Db, "PRAGMA application_id = " + std::to_string(ApplicationID)).Run();
        TDdzSqliteStatement(Db, "PRAGMA user_version = " + std::to_string(SchemaVersion)).Run();
    } else if (Application != ApplicationID) {
        RaiseStoreProblem(Db, "不是玩家记录库，其中存放的是别的数据");
    } else if (Version != SchemaVersion) {
        RaiseStoreProblem(Db, "的版本是 " + std::to_string(Version) + "，本程序只能使用版本 " +
                                  std::to_string(SchemaVersion));
    } else {
        try {
            TDdzSqliteStatement(Db, std::string("SELECT ") + RecordColumns + " FROM players LIMIT 0").Run();
        } catch (const EDdzRecordsError&) {
            RaiseStoreProblem(Db, std::string("的表不完整（") + sqlite3_errmsg(Db) + "）");
        }
    }
    Transaction.Commit();
}

std::optional<TDdzPlayerRecord> TDdzSqliteRecords::Read(std::int64_t UserID) const {
    TDdzSqliteStatement Query(FDb.get(),
                              std::string("SELECT ") + RecordColumns + " FROM players WHERE user_id = ?1");
    Query.Bind(1, UserID);
    if (!Query.Step()) return std::nullopt;
    return RecordOf(Query);
}

std::optional<TDdzPlayerRecord> TDdzSqliteRecords::Find(std::int64_t UserID) {
    const std::lock_guard Guard(FLock);
    return Read(UserID);
}

TDdzPlayerRecord TDdzSqliteRecords::Enter(std::int64_t UserID, const std::string& NickName,
                                          std::int64_t StartBeans) {
    const std::lock_guard Guard(FLock);
    TTransaction Transaction(FDb.get());
    TDdzSqliteStatement(FDb.get(),
                        "INSERT INTO players (user_id, nick_name, score, beans, games, wins, escapes, day, "
                        "day_score) VALUES (?1, ?2, 0, ?3, 0, 0, 0, '', 0) "
                        "ON CONFLICT (user_id) DO UPDATE SET nick_name = excluded.nick_name")
        .Bind(1, UserID)
        .Bind(2, NickName)
        .Bind(3, StartBeans)
        .Run();
    TDdzPlayerRecord Record = *Read(UserID);
    Transaction.Commit();
    return Record;
}

void TDdzSqliteRecords::WriteResult(const std::vector<TDdzResultLine>& Lines, const TDdzRankingDay& Day) {
    const std::lock_guard Guard(FLock);
    TTransaction Transaction(FDb.get());
    for (const TDdzResultLine& Line : Lines) {
        const std::optional<TDdzPlayerRecord> Found = Read(Line.UserID);
        if (!Found)
            throw EDdzRecordsError("玩家 " + std::to_string(Line.UserID) + " 没有记录，本局成绩没有写入");
        const TDdzPlayerRecord Record = Applied(*Found, Line, Day);
        TDdzSqliteStatement(FDb.get(), "UPDATE players SET score = ?2, beans = ?3, games = ?4, wins = ?5, "
                                       "escapes = ?6, day = ?7, day_score = ?8 WHERE user_id = ?1")
            .Bind(1, Record.UserID)
            .Bind(2, Record.Score)
            .Bind(3, Record.Beans)
            .Bind(4, Record.Games)
            .Bind(5, Record.Wins)
            .Bind(6, Record.Escapes)
            .Bind(7, Record.Day)
            .Bind(8, Record.DayScore)
            .Run();
    }
    Transaction.Commit();
}

std::vector<TDdzRankEntry> TDdzSqliteRecords::DayRanking(const TDdzRankingDay& Day, std::int32_t Limit) {
    // A record's day is empty until its first game; a limit below 0 would mean none to SQLite.
    if (Day.empty() || Limit <= 0) return {};
    const std::lock_guard Guard(FLock);
    TDdzSqliteStatement Query(FDb.get(), "SELECT user_id, nick_name, day_score FROM players WHERE day = ?1 "
                                         "ORDER BY day_score DESC, user_id LIMIT ?2");
    Query.Bind(1, Day).Bind(2, Limit);
    std::vector<TDdzRankEntry> Ranking;
    while (Query.Step())
        Ranking.push_back(TDdzRankEntry{std::int32_t(Ranking.size()) + 1, Query.Integer(0), Query.Text(1),
                                        Query.Integer(2)});
    return Ranking;
}

std::optional<TDdzRankEntry> TDdzSqliteRecords::DayPlace(std::int64_t UserID, const TDdzRankingDay& Day) {
    if (Day.empty()) return std::nullopt;
    const std::lock_guard Guard(FLock);
    TDdzSqliteStatement Query(
        FDb.get(), "SELECT user_id, nick_name, day_score, 1 + (SELECT count(*) FROM players AS better "
                   "WHERE better.day = own.day AND (better.day_score > own.day_score OR "
                   "(better.day_score = own.day_score AND better.user_id < own.user_id))) "
                   "FROM players AS own WHERE own.user_id = ?1 AND own.day = ?2");
    Query.Bind(1, UserID).Bind(2, Day);
    if (!Query.Step()) return std::nullopt;
    return TDdzRankEntry{std::int32_t(Query.Integer(3)), Query.Integer(0), Query.Text(1), Query.Integer(2)};
}
