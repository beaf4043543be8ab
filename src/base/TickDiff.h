// Elapsed milliseconds between two 32-bit tick counts, across the counter's wrap-around.
#pragma once

#include <cstdint>

// Now − Start when Start ≤ Now; otherwise the count wrapped: (4294967295 − Start) + Now.
std::uint32_t TickDiff(std::uint32_t Start, std::uint32_t Now);
