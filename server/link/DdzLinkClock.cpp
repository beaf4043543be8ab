/*
 * Reads the steady clock, which never goes backwards, as whole milliseconds since its epoch.
 */
#include "link/DdzLinkClock.h"

#include <chrono>

std::uint64_t TDdzLinkClock::NowMs() {
    const auto Since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Since).count());
}
