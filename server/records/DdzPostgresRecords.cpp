#include "records/DdzPostgresRecords.h"

#include "records/DdzPostgresConnection.h"

#include <algorithm>

namespace {
// Held while the tables are checked and made, so that two servers starting on a new database do not race.
constexpr const char* SchemaLockKey = "4919131752989213764";

const std::string RecordColumns = "user_id, nick_name, score, beans, games, wins, escapes, day, day_score";
const std::string FindSql = "SELECT " + RecordColumns + " FROM ddz_players WHERE user_id = $1::bigint";
const std::string EnterSql = "INSERT INTO ddz_players (user_id, nick_name, beans) "
                             "VALUES ($1::bigint, $2::text, $3::bigint) "
                             "ON CONFLICT (user_id) DO UPDATE SET nick_name = EXCLUDED.nick_name RETURNING " +
                             RecordColumns;

TDdzPlayerRecord ReadRecord(const TDdzPostgresResult& Result) {
    TDdzPlayerRecord Record;
    Record.UserID = Result.Integer(0, 0);
    Record.NickName = Result.Text(0, 1);
    Record.Score = Result.Integer(0, 2);
    Record.Beans = Result.Integer(0, 3);
    Record.Games = static_cast<std::int32_t>(Result.Integer(0, 4));
    Record.Wins = static_cast<std::int32_t>(Result.Integer(0, 5));
    Record.Escapes = static_cast<std::int32_t>(Result.Integer(0, 6));
    Record.Day = Result.Text(0, 7);
    Record.DayScore = Result.Integer(0, 8);
    return Record;
}

// A row of user id, nickname and day's score.
TDdzRankEntry ReadRankEntry(const TDdzPostgresResult& Result, int Row, std::int64_t Place) {
    return {static_cast<std::int32_t>(Place), Result.Integer(Row, 0), Result.Text(Row, 1),
            Result.Integer(Row, 2)};
}

constexpr const char* NumberOutOfRange = "22003";

std::string Number(std::int64_t Value) {
    return std::to_string(Value);
}
} // namespace

TDdzPostgresRecords::TDdzPostgresRecords(const std::string& Address)
    : FConnection(std::make_unique<TDdzPostgresConnection>(Address)) {
    FConnection->Call([this] { FConnection->Transaction([this] { MakeSchema(); }); });
}

TDdzPostgresRecords::~TDdzPostgresRecords() = default;

void TDdzPostgresRecords::MakeSchema() {
    TDdzPostgresConnection& Db = *FConnection;
    Db.Exec("SELECT pg_advisory_xact_lock($1::bigint)", {SchemaLockKey});
    Db.Exec("CREATE TABLE IF NOT EXISTS ddz_records_schema (version integer NOT NULL)");
    TDdzPostgresResult Versions = Db.Exec("SELECT version FROM ddz_records_schema");
    if (Versions.Rows() > 0) {
        std::int64_t Version = Versions.Integer(0, 0);
        if (Versions.Rows() == 1 && Version == SchemaVersion) return;
        throw EDdzRecordsError("玩家记录库的版本是 " + Number(Version) + "，本程序只能使用版本 " +
                               Number(SchemaVersion));
    }
    Db.Exec("CREATE TABLE IF NOT EXISTS ddz_players ("
            "user_id bigint PRIMARY KEY, nick_name text NOT NULL, score bigint NOT NULL DEFAULT 0, "
            "beans bigint NOT NULL, games integer NOT NULL DEFAULT 0, wins integer NOT NULL DEFAULT 0, "
            "escapes integer NOT NULL DEFAULT 0, day text NOT NULL DEFAULT '', "
            "day_score bigint NOT NULL DEFAULT 0)");
    Db.Exec("CREATE INDEX IF NOT EXISTS ddz_players_ranking ON ddz_players (day, day_score DESC, user_id)");
    Db.Exec("INSERT INTO ddz_records_schema (version) VALUES ($1::integer)", {Number(SchemaVersion)});
}

std::optional<TDdzPlayerRecord> TDdzPostgresRecords::Find(std::int64_t UserID) {
    const std::lock_guard Guard(FLock);
    std::optional<TDdzPlayerRecord> Record;
    FConnection->Call([&] {
        TDdzPostgresResult Result = FConnection->Exec(FindSql.c_str(), {Number(UserID)});
        Record.reset();
        if (Result.Rows() > 0) Record = ReadRecord(Result);
    });
    return Record;
}

TDdzPlayerRecord TDdzPostgresRecords::Enter(std::int64_t UserID, const std::string& NickName,
                                            std::int64_t StartBeans) {
    const std::lock_guard Guard(FLock);
    TDdzPlayerRecord Record;
    FConnection->Call([&] {
        Record =
            ReadRecord(FConnection->Exec(EnterSql.c_str(), {Number(UserID), NickName, Number(StartBeans)}));
    });
    return Record;
}

void TDdzPostgresRecords::WriteResult(const std::vector<TDdzResultLine>& Lines, const TDdzRankingDay& Day) {
    // Rows are locked in user id order, the same in every server, so two results never wait on each other
    // in a circle.
    std::vector<TDdzResultLine> Ordered = Lines;
    std::stable_sort(Ordered.begin(), Ordered.end(),
                     [](const TDdzResultLine& A, const TDdzResultLine& B) { return A.UserID < B.UserID; });
    const std::lock_guard Guard(FLock);
    FConnection->Call([&] {
        FConnection->Transaction([&] {
            for (const TDdzResultLine& Line : Ordered)
                if (ApplyLine(Line, Day).ChangedRows() != 1)
                    throw EDdzRecordsError("玩家 " + Number(Line.UserID) + " 没有记录，本局成绩没有写入");
        });
    });
}

TDdzPostgresResult TDdzPostgresRecords::ApplyLine(const TDdzResultLine& Line, const TDdzRankingDay& Day) {
    // The update adds to the row as the last committed change left it, holding the row's lock until the
    // transaction ends, so a concurrent result for the same player waits and then adds to this one.
    try {
        return FConnection->Exec(
            "UPDATE ddz_players SET score = score + $2::bigint, beans = beans + $3::bigint, "
            "games = games + 1, wins = wins + $4::integer, escapes = escapes + $5::integer, "
            "day_score = CASE WHEN day = $6::text THEN day_score + $2::bigint ELSE $2::bigint END, "
            "day = $6::text WHERE user_id = $1::bigint",
            {Number(Line.UserID), Number(Line.ScoreChange), Number(Line.BeanChange), Number(Line.Won),
             Number(Line.Escaped), Day});
    } catch (const EDdzPostgresFailure& Failure) {
        if (Failure.SqlState() != NumberOutOfRange) throw;
        throw EDdzRecordsError("玩家 " + Number(Line.UserID) +
                               " 的记录超出了可以保存的范围，本局成绩没有写入");
    }
}

std::vector<TDdzRankEntry> TDdzPostgresRecords::DayRanking(const TDdzRankingDay& Day, std::int32_t Limit) {
    std::vector<TDdzRankEntry> Ranking;
    if (Day.empty() || Limit <= 0) return Ranking; // "" is the day of players who have not played
    const std::lock_guard Guard(FLock);
    FConnection->Call([&] {
        TDdzPostgresResult Result =
            FConnection->Exec("SELECT user_id, nick_name, day_score FROM ddz_players WHERE day = $1::text "
                              "ORDER BY day_score DESC, user_id LIMIT $2::integer",
                              {Day, Number(Limit)});
        Ranking.clear();
        for (int Row = 0; Row < Result.Rows(); ++Row)
            Ranking.push_back(ReadRankEntry(Result, Row, Row + 1));
    });
    return Ranking;
}

std::optional<TDdzRankEntry> TDdzPostgresRecords::DayPlace(std::int64_t UserID, const TDdzRankingDay& Day) {
    std::optional<TDdzRankEntry> Place;
    if (Day.empty()) return Place;
    const std::lock_guard Guard(FLock);
    FConnection->Call([&] {
        TDdzPostgresResult Result = FConnection->Exec(
            "SELECT p.user_id, p.nick_name, p.day_score, 1 + (SELECT count(*) FROM ddz_players q "
            "WHERE q.day = p.day AND (q.day_score > p.day_score OR "
            "(q.day_score = p.day_score AND q.user_id < p.user_id))) "
            "FROM ddz_players p WHERE p.user_id = $1::bigint AND p.day = $2::text",
            {Number(UserID), Day});
        Place.reset();
        if (Result.Rows() > 0) Place = ReadRankEntry(Result, 0, Result.Integer(0, 3));
    });
    return Place;
}
