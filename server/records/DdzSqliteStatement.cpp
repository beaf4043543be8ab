#include "records/DdzSqliteStatement.h"

#include <sqlite3.h>

namespace {

const char* ReasonOf(int Code) {
    if (Code == SQLITE_READONLY_DIRECTORY) return "所在的文件夹是只读的，无法写入";
    switch (Code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "被另一个连接锁住，等待超时";
    case SQLITE_READONLY:
        return "是只读的，无法写入";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return "已经损坏，或者不是数据库";
    case SQLITE_CANTOPEN:
        return "无法打开";
    case SQLITE_FULL:
        return "所在的磁盘已满";
    case SQLITE_IOERR:
        return "读写出错";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "没有访问权限";
    default:
        return "操作失败";
    }
}

} // namespace

std::string StoreName(std::string_view File) {
    return File.empty() || File == ":memory:" ? std::string("内存中的玩家记录库")
                                              : "玩家记录库 " + std::string(File);
}

std::string SqliteFailureText(sqlite3* Db, int Code) {
    return std::string(ReasonOf(Code)) + "（" + (Db ? sqlite3_errmsg(Db) : sqlite3_errstr(Code)) + "）";
}

void RaiseStoreProblem(sqlite3* Db, const std::string& Problem) {
    const char* File = sqlite3_db_filename(Db, "main");
    throw EDdzRecordsError(StoreName(File ? File : "") + " " + Problem);
}

void RaiseSqliteFailure(sqlite3* Db, int Code) {
    RaiseStoreProblem(Db, SqliteFailureText(Db, Code));
}

TDdzSqliteStatement::TDdzSqliteStatement(sqlite3* Db, std::string_view Sql) : FDb(Db) {
    const int Code = sqlite3_prepare_v2(Db, Sql.data(), int(Sql.size()), &FStatement, nullptr);
    if (Code != SQLITE_OK) {
        sqlite3_finalize(FStatement);
        RaiseSqliteFailure(Db, Code);
    }
}

TDdzSqliteStatement::~TDdzSqliteStatement() {
    sqlite3_finalize(FStatement);
}

TDdzSqliteStatement& TDdzSqliteStatement::Bind(int Index, std::int64_t Value) {
    if (const int Code = sqlite3_bind_int64(FStatement, Index, Value); Code != SQLITE_OK)
        RaiseSqliteFailure(FDb, Code);
    return *this;
}

TDdzSqliteStatement& TDdzSqliteStatement::Bind(int Index, const std::string& Value) {
    if (const int Code =
            sqlite3_bind_text64(FStatement, Index, Value.data(), Value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        Code != SQLITE_OK)
        RaiseSqliteFailure(FDb, Code);
    return *this;
}

bool TDdzSqliteStatement::Step() {
    const int Code = sqlite3_step(FStatement);
    if (Code == SQLITE_ROW) return true;
    if (Code == SQLITE_DONE) return false;
    RaiseSqliteFailure(FDb, Code);
}

void TDdzSqliteStatement::Run() {
    while (Step()) {
    }
}

std::int64_t TDdzSqliteStatement::Integer(int Column) const {
    return sqlite3_column_int64(FStatement, Column);
}

std::string TDdzSqliteStatement::Text(int Column) const {
    const auto* Bytes = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, Column));
    return Bytes ? std::string(Bytes, std::size_t(sqlite3_column_bytes(FStatement, Column))) : std::string();
}
