// Milliseconds since boot as a 32-bit count that wraps after about 49.7 days.
#pragma once

#include <cstdint>

std::uint32_t GetTickCount();
