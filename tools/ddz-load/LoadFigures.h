// What a load run counts and measures: frames and bytes both ways, the time from a decision to the
// server's announcement of it, and the faults and shouts with what became of them.
#pragma once

#include <cstdint>
#include <vector>

// Microseconds of the steady clock.
std::uint64_t LoadNowUs();

// The median, 99th percentile and largest of a set of samples.
struct TLoadSpread {
    std::uint64_t Count = 0;
    double MedianMs = 0;
    double P99Ms = 0;
    double MaxMs = 0;
};
// Samples in microseconds; sorts them.
TLoadSpread SpreadOf(std::vector<std::uint32_t>& SamplesUs);

struct TLoadFigures {
    std::uint64_t FramesIn = 0;  // bodies from the server
    std::uint64_t FramesOut = 0; // bodies to the server
    std::uint64_t BytesIn = 0;
    std::uint64_t BytesOut = 0;
    // Decision to announcement, in microseconds; decisions overtaken by the server's own for the seat.
    std::vector<std::uint32_t> LatencyUs;
    std::uint64_t Overtaken = 0;

    std::uint64_t Logins = 0;
    std::uint64_t LoginsRefused = 0;
    std::uint64_t LinksEnded = 0; // by the server or the network
    std::uint64_t Drops = 0;
    std::uint64_t Garbage = 0;
    std::uint64_t Lies = 0;
    std::uint64_t LiesClosed = 0;
    std::uint64_t LongestLieMs = 0; // from the lie to its connection's close
    std::uint64_t Stalls = 0;
    std::uint64_t ShoutsSent = 0;
    std::uint64_t ShoutsEchoed = 0; // a shouter's own shout came back: it went out
    std::uint64_t ShoutsRefused = 0;
    std::uint64_t ShoutsHeard = 0;
};
