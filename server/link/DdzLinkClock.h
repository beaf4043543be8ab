// The time the links hand the service: milliseconds of the steady clock.
#pragma once

#include <cstdint>

class TDdzLinkClock {
public:
    static std::uint64_t NowMs();
};
