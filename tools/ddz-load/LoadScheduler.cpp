/*
 * Keeps one steady_timer armed for the earliest due task. At pushes onto the heap and rearms only
 * when the new time comes sooner. The timer's handler runs every task already due, in time order
 * and then in the order they were added. It records how late the worst one ran and arms again for
 * the next.
 */
#include "ddz-load/LoadScheduler.h"

#include "link/DdzLinkClock.h"

#include <algorithm>
#include <chrono>

void TLoadScheduler::At(std::uint64_t DueMs, TTask Task) {
    FQueue.push(TEntry{DueMs, FNextOrder++, std::move(Task)});
    // A timer set for a later time is brought forward; setting the expiry cancels the pending
    // wait, whose handler then sees an error and returns.
    if (!FArmed || DueMs < FArmedFor) Arm(DueMs);
}

void TLoadScheduler::After(std::uint64_t DelayMs, TTask Task) {
    At(TDdzLinkClock::NowMs() + DelayMs, std::move(Task));
}

void TLoadScheduler::Arm(std::uint64_t DueMs) {
    FArmed = true;
    FArmedFor = DueMs;
    FTimer.expires_at(std::chrono::steady_clock::time_point(std::chrono::milliseconds(DueMs)));
    FTimer.async_wait([this](const std::error_code& Error) {
        if (Error) return; // set again for an earlier task
        FArmed = false;
        RunDue();
    });
}

void TLoadScheduler::RunDue() {
    const std::uint64_t Now = TDdzLinkClock::NowMs();
    while (!FQueue.empty() && FQueue.top().DueMs <= Now) {
        TTask Task = std::move(const_cast<TEntry&>(FQueue.top()).Task);
        FWorstLateness = std::max(FWorstLateness, Now - FQueue.top().DueMs);
        FQueue.pop();
        Task();
    }
    // A task run above may already have armed the timer through At, so arm only when nothing is
    // pending for the earliest entry.
    if (!FQueue.empty() && (!FArmed || FQueue.top().DueMs < FArmedFor)) Arm(FQueue.top().DueMs);
}
