#include "records/DdzRankingDay.h"

TDdzRankingDay RankingDayOf(std::time_t Moment) {
    std::tm Local{};
    localtime_r(&Moment, &Local);
    char Text[32];
    return TDdzRankingDay(Text, std::strftime(Text, sizeof Text, "%Y-%m-%d", &Local));
}
