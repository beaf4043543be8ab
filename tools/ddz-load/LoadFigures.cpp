/*
 * Reads the steady clock in microseconds and reduces a set of samples to their count, median, 99th
 * percentile and maximum, in milliseconds.
 */
#include "ddz-load/LoadFigures.h"

#include <algorithm>
#include <chrono>

std::uint64_t LoadNowUs() {
    const auto Since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(Since).count());
}

TLoadSpread SpreadOf(std::vector<std::uint32_t>& SamplesUs) {
    TLoadSpread Spread;
    Spread.Count = SamplesUs.size();
    if (SamplesUs.empty()) return Spread;
    std::sort(SamplesUs.begin(), SamplesUs.end());
    const auto At = [&SamplesUs](double Share) {
        // Nearest rank, rounded: with 100 samples the median is index 50 and p99 is index 98 (0.99
        // × 99 + 0.5 = 98.51).
        const auto Index = std::size_t(Share * double(SamplesUs.size() - 1) + 0.5);
        return double(SamplesUs[Index]) / 1000.0;
    };
    Spread.MedianMs = At(0.5);
    Spread.P99Ms = At(0.99);
    Spread.MaxMs = double(SamplesUs.back()) / 1000.0;
    return Spread;
}
