// Tasks at given times for the whole load, on one timer: a heap ordered by time, so that thousands of
// players waiting to think or to come back cost one timer. Times are milliseconds of the steady clock
// (TDdzLinkClock). Everything runs on the io_context's thread.
#pragma once

#include <asio.hpp>

#include <queue>

#include <cstdint>
#include <functional>
#include <vector>

class TLoadScheduler {
public:
    using TTask = std::function<void()>;

    explicit TLoadScheduler(asio::io_context& Io) : FTimer(Io) {}

    void At(std::uint64_t DueMs, TTask Task);
    void After(std::uint64_t DelayMs, TTask Task);
    // The latest a task ran after its time, in milliseconds: how far the load falls behind.
    std::uint64_t WorstLateness() const { return FWorstLateness; }

private:
    struct TEntry {
        std::uint64_t DueMs;
        std::uint64_t Order;
        TTask Task;
        bool operator>(const TEntry& Other) const {
            return DueMs != Other.DueMs ? DueMs > Other.DueMs : Order > Other.Order;
        }
    };

    void Arm(std::uint64_t DueMs);
    void RunDue();

    asio::steady_timer FTimer;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> FQueue;
    std::uint64_t FNextOrder = 0;
    std::uint64_t FArmedFor = 0;
    bool FArmed = false;
    std::uint64_t FWorstLateness = 0;
};
