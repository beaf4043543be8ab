// The one libpq connection of a PostgreSQL records store. Statements take their values as parameters,
// never inside the SQL. A store call runs through Call, which reconnects once when it finds the connection
// lost (the server restarted, the connection was cut) and runs the call again; writes run through
// Transaction. Messages never show the address's password. One thread at a time.
#pragma once

#include "records/DdzPlayerRecords.h"
#include "records/DdzPostgresResult.h"

#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <string>
#include <vector>

// A statement the server refused or could not run, with its SQLSTATE ("40001", "" when there is none).
class EDdzPostgresFailure : public EDdzRecordsError {
public:
    EDdzPostgresFailure(const std::string& Message, std::string SqlState, bool ConnectionLost)
        : EDdzRecordsError(Message), FSqlState(std::move(SqlState)), FConnectionLost(ConnectionLost) {}

    const std::string& SqlState() const { return FSqlState; }
    bool ConnectionLost() const { return FConnectionLost; }

private:
    std::string FSqlState;
    bool FConnectionLost;
};

class TDdzPostgresConnection {
public:
    // A transaction that meets a serialization failure or a deadlock runs again, up to this many times.
    static constexpr int TransactionAttempts = 5;

    // Connects; raises EDdzRecordsError with libpq's reason when it cannot.
    explicit TDdzPostgresConnection(std::string Address);

    // Runs one statement; raises EDdzPostgresFailure when it fails.
    TDdzPostgresResult Exec(const char* Sql, const std::vector<std::string>& Params = {});
    // Runs Work; when it fails because the connection is lost, reconnects and runs it once more.
    void Call(const std::function<void()>& Work);
    // Runs Work in one READ COMMITTED transaction and commits it; rolls back when Work raises. Runs it
    // again after a serialization failure or a deadlock. A connection lost while committing raises a
    // plain EDdzRecordsError, which Call does not repeat: the commit may have happened.
    void Transaction(const std::function<void()>& Work);

private:
    [[noreturn]] void Fail(const std::string& What, const char* Reason, std::string SqlState = {});
    void Reconnect();
    void RollBack();

    std::string FAddress;
    std::unique_ptr<PGconn, decltype(&PQfinish)> FConnection;
};
