// The ranking day of a moment: the local date, which turns at midnight of the server's time zone.
#include "records/DdzRankingDay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Sets the process's time zone for one test, and sets back the one it had.
class TTimeZone {
public:
    explicit TTimeZone(const char* Zone) {
        if (const char* Old = std::getenv("TZ")) FOld = Old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~TTimeZone() {
        if (FOld)
            setenv("TZ", FOld->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> FOld;
};

struct TDayCase {
    const char* Zone;
    std::time_t Moment;
    const char* Day;
};

// 2024-03-05 15:59:59 UTC is the last second of the 5th in China, and 2024-03-01 04:59:59 UTC that of
// the 29th of February in New York.
const TDayCase DayCases[] = {
    {"CST-8", 1709654399, "2024-03-05"}, {"CST-8", 1709654400, "2024-03-06"},
    {"EST5", 1709269199, "2024-02-29"},  {"EST5", 1709269200, "2024-03-01"},
    {"UTC0", 0, "1970-01-01"},           {"UTC0", 253402300799, "9999-12-31"},
};

TEST(RankingDay, IsTheLocalDateThatTurnsAtMidnight) {
    for (const TDayCase& Case : DayCases) {
        const TTimeZone Zone(Case.Zone);
        EXPECT_EQ(RankingDayOf(Case.Moment), Case.Day) << Case.Zone << " " << Case.Moment;
    }
}

} // namespace
