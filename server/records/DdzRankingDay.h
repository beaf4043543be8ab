// The ranking day of a moment: its date in the server's local time, so each day's ranking closes at
// 23:59:59 local time.
#pragma once

#include "records/DdzPlayerRecords.h"

#include <ctime>

// "YYYY-MM-DD" of Moment in local time.
TDdzRankingDay RankingDayOf(std::time_t Moment);
