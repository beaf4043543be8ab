// The distance of two tick counts, in either order and across the counter's wrap-around.
#include "gamemodel/TemplateGameStateMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(TickDistance, IsTheSmallerDifferenceInEitherOrder) {
    struct TCase {
        std::uint32_t A, B, Distance;
    } Cases[] = {
        {10, 20, 10},         {20, 10, 10}, {7, 7, 0},
        {4294967290u, 5, 10}, // across the wrap: (4294967295 - A) + B
        {5, 4294967290u, 10},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(TickDistance(Case.A, Case.B), Case.Distance) << Case.A << " " << Case.B;
}

} // namespace
