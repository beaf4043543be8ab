#include "records/DdzPostgresResult.h"

#include "records/DdzPlayerRecords.h"

#include <charconv>
#include <string_view>

namespace {
std::int64_t ParseInteger(const char* Text) {
    std::string_view Value(Text);
    std::int64_t Number = 0;
    auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), Number);
    if (Error != std::errc() || End != Value.data() + Value.size() || Value.empty())
        throw EDdzRecordsError("玩家记录库返回的 \"" + std::string(Value) + "\" 不是数字");
    return Number;
}
} // namespace

std::int64_t TDdzPostgresResult::ChangedRows() const {
    const char* Count = PQcmdTuples(FResult.get());
    return *Count ? ParseInteger(Count) : 0;
}

std::string TDdzPostgresResult::Text(int Row, int Column) const {
    return std::string(PQgetvalue(FResult.get(), Row, Column), PQgetlength(FResult.get(), Row, Column));
}

std::int64_t TDdzPostgresResult::Integer(int Row, int Column) const {
    return ParseInteger(PQgetvalue(FResult.get(), Row, Column));
}
