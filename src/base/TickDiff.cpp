/*
 * Plain subtraction when ordered; otherwise counts up to UINT32_MAX, then adds Now.
 */
#include "base/TickDiff.h"

std::uint32_t TickDiff(std::uint32_t Start, std::uint32_t Now) {
    if (Start <= Now) return Now - Start;
    return (UINT32_MAX - Start) + Now;
}
