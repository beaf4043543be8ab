// The result of one statement of the PostgreSQL records store, read in libpq's text form. Owns the libpq
// result and frees it.
#pragma once

#include <cstdint>
#include <libpq-fe.h>
#include <memory>
#include <string>

class TDdzPostgresResult {
public:
    explicit TDdzPostgresResult(PGresult* Result) : FResult(Result, &PQclear) {}

    int Rows() const { return PQntuples(FResult.get()); }
    // The rows the statement changed (an INSERT, UPDATE or DELETE).
    std::int64_t ChangedRows() const;
    std::string Text(int Row, int Column) const;
    // Raises EDdzRecordsError when the value is not a whole number that fits.
    std::int64_t Integer(int Row, int Column) const;

private:
    std::unique_ptr<PGresult, decltype(&PQclear)> FResult;
};
