/*
 * Reads the monotonic clock in whole milliseconds and keeps only the low 32 bits.
 */
#include "platform/TickCount.h"

#include <time.h>

std::uint32_t GetTickCount() {
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    const auto Milliseconds =
        static_cast<std::uint64_t>(Now.tv_sec) * 1000u + static_cast<std::uint64_t>(Now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(Milliseconds);
}
