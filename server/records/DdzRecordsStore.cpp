#include "records/DdzRecordsStore.h"

#include "records/DdzPostgresAddress.h"
#include "records/DdzPostgresRecords.h"
#include "records/DdzSqliteRecords.h"

std::unique_ptr<TDdzPlayerRecords> OpenDdzRecords(const std::string& Where) {
    if (TDdzPostgresAddress::IsAddress(Where)) return std::make_unique<TDdzPostgresRecords>(Where);
    return std::make_unique<TDdzSqliteRecords>(Where);
}
