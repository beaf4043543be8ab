#include "records/DdzPostgresConnection.h"

#include "records/DdzPostgresAddress.h"

#include <utility>

namespace {
bool Retryable(const std::string& SqlState) {
    return SqlState == "40001" || SqlState == "40P01"; // serialization failure, deadlock detected
}

std::string Trimmed(const char* Reason) {
    std::string Text = Reason ? Reason : "";
    while (!Text.empty() && (Text.back() == '\n' || Text.back() == ' '))
        Text.pop_back();
    return Text.empty() ? "原因不明" : Text;
}

void IgnoreNotice(void*, const char*) {}
} // namespace

TDdzPostgresConnection::TDdzPostgresConnection(std::string Address)
    : FAddress(std::move(Address)), FConnection(nullptr, &PQfinish) {
    // Defaults the address may override (give up connecting after 10 s; find a silent peer dead after
    // about a minute rather than wait on it for ever), the address, then what the store's code relies on.
    const std::pair<const char*, const char*> Options[] = {{"connect_timeout", "10"},
                                                           {"keepalives_idle", "30"},
                                                           {"keepalives_interval", "10"},
                                                           {"keepalives_count", "3"},
                                                           {"fallback_application_name", "ddz-server"},
                                                           {"dbname", FAddress.c_str()},
                                                           {"client_encoding", "UTF8"}};
    std::vector<const char*> Keywords, Values;
    for (const auto& [Keyword, Value] : Options) {
        Keywords.push_back(Keyword);
        Values.push_back(Value);
    }
    Keywords.push_back(nullptr);
    Values.push_back(nullptr);
    FConnection.reset(PQconnectdbParams(Keywords.data(), Values.data(), 1));
    if (!FConnection) throw EDdzRecordsError("无法打开玩家记录库：内存不足");
    if (PQstatus(FConnection.get()) != CONNECTION_OK)
        throw EDdzRecordsError(TDdzPostgresAddress::HidePassword(
            "无法打开玩家记录库：" + Trimmed(PQerrorMessage(FConnection.get())), FAddress));
    // "relation already exists, skipping" and the like are not for the server's output.
    PQsetNoticeProcessor(FConnection.get(), &IgnoreNotice, nullptr);
}

TDdzPostgresResult TDdzPostgresConnection::Exec(const char* Sql, const std::vector<std::string>& Params) {
    std::vector<const char*> Values;
    for (const std::string& Param : Params) {
        // libpq reads text parameters up to their first NUL, and PostgreSQL's text cannot hold one.
        if (Param.find('\0') != std::string::npos)
            throw EDdzRecordsError("玩家记录库不能保存含有空字符的文本");
        Values.push_back(Param.c_str());
    }
    PGresult* Raw = PQexecParams(FConnection.get(), Sql, static_cast<int>(Values.size()), nullptr,
                                 Values.data(), nullptr, nullptr, 0);
    TDdzPostgresResult Result(Raw);
    ExecStatusType Status = Raw ? PQresultStatus(Raw) : PGRES_FATAL_ERROR;
    if (Status != PGRES_COMMAND_OK && Status != PGRES_TUPLES_OK) {
        const char* SqlState = Raw ? PQresultErrorField(Raw, PG_DIAG_SQLSTATE) : nullptr;
        Fail("玩家记录库出错", Raw ? PQresultErrorMessage(Raw) : PQerrorMessage(FConnection.get()),
             SqlState ? SqlState : "");
    }
    return Result;
}

void TDdzPostgresConnection::Call(const std::function<void()>& Work) {
    try {
        Work();
    } catch (const EDdzPostgresFailure& Failure) {
        if (!Failure.ConnectionLost()) throw;
        Reconnect();
        Work();
    }
}

void TDdzPostgresConnection::Transaction(const std::function<void()>& Work) {
    for (int Attempt = 1;; ++Attempt) {
        try {
            Exec("BEGIN ISOLATION LEVEL READ COMMITTED");
            Work();
        } catch (const EDdzPostgresFailure& Failure) {
            RollBack();
            if (Retryable(Failure.SqlState()) && Attempt < TransactionAttempts) continue;
            throw;
        } catch (...) {
            RollBack();
            throw;
        }
        try {
            Exec("COMMIT");
            return;
        } catch (const EDdzPostgresFailure& Failure) {
            if (Failure.ConnectionLost())
                throw EDdzRecordsError(std::string("提交时与玩家记录库的连接中断，无法确定是否已经写入：") +
                                       Failure.what());
            if (Retryable(Failure.SqlState()) && Attempt < TransactionAttempts) continue;
            throw;
        }
    }
}

void TDdzPostgresConnection::Fail(const std::string& What, const char* Reason, std::string SqlState) {
    bool Lost = PQstatus(FConnection.get()) != CONNECTION_OK;
    throw EDdzPostgresFailure(TDdzPostgresAddress::HidePassword(What + "：" + Trimmed(Reason), FAddress),
                              std::move(SqlState), Lost);
}

void TDdzPostgresConnection::Reconnect() {
    PQreset(FConnection.get());
    if (PQstatus(FConnection.get()) != CONNECTION_OK)
        throw EDdzRecordsError(TDdzPostgresAddress::HidePassword(
            "玩家记录库无法连接：" + Trimmed(PQerrorMessage(FConnection.get())), FAddress));
}

void TDdzPostgresConnection::RollBack() {
    if (PQstatus(FConnection.get()) != CONNECTION_OK) return;
    if (PQtransactionStatus(FConnection.get()) == PQTRANS_IDLE) return;
    PQclear(PQexec(FConnection.get(), "ROLLBACK"));
}
