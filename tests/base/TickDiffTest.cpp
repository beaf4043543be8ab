/*
 * Tests TickDiff on a 32-bit tick counter. When Now is behind Start, the table expects Now plus
 * (UINT32_MAX − Start); for example, UINT32_MAX − 5 to 5 gives 10.
 */
#include "base/TickDiff.h"

#include <gtest/gtest.h>

TEST(TickDiff, MeasuresAcrossTheWrapAround) {
    struct TCase {
        std::uint32_t Start, Now, Elapsed;
    };
    const TCase Cases[] = {
        {0, 0, 0},
        {5, 10, 5},
        {0, UINT32_MAX, UINT32_MAX},
        {UINT32_MAX - 5, 5, 10}, // the counter wrapped after about 49.7 days
        {UINT32_MAX, 0, 0},
        {10, 5, UINT32_MAX - 5},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(TickDiff(Case.Start, Case.Now), Case.Elapsed) << Case.Start << " → " << Case.Now;
}
