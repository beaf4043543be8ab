/*
 * Implements timer lifetime and guarded state. The constructor gives each timer a fresh Id,
 * records it in LiveTimers and registers it with the manager under the manager's lock. The
 * destructor undoes both registrations. Setters and getters run through Guarded, which holds the
 * manager's FLock so the scan thread sees consistent FStartTick, FInterval, FOnTimer and FEnabled.
 * Once the manager's destructor has set FManager to null, Guarded runs without a lock.
 */
#include "support/PluginThreadTimer.h"

#include "platform/TickCount.h"
#include "support/PluginThreadTimerMgr.h"

#include <unordered_map>

namespace {

// Live timers by Id. Only the user-interface thread creates and destroys timers and delivers ticks, so
// the table is never shared with the timer thread and needs no lock.
std::unordered_map<std::int64_t, TPluginThreadTimer*>& LiveTimers() {
    static std::unordered_map<std::int64_t, TPluginThreadTimer*> Table;
    return Table;
}

std::int64_t NextTimerId() {
    // The first Id is 1.
    static std::int64_t LastId = 0; // 0 is never an Id: an empty tick names no timer
    return ++LastId;
}

} // namespace

template <typename TBody> decltype(auto) TPluginThreadTimer::Guarded(TBody&& Body) const {
    // The unique_lock starts empty and locks only when a manager exists. It releases after Body's
    // result is produced, so getters return copies taken under the lock.
    std::unique_lock<std::mutex> Guard;
    if (FManager) Guard = std::unique_lock(FManager->FLock);
    return Body();
}

TPluginThreadTimer::TPluginThreadTimer(TPluginThreadTimerMgr& Manager)
    : FManager(&Manager), FId(NextTimerId()), FStartTick(GetTickCount()) {
    // Registration in LiveTimers needs no lock because only the user-interface thread uses that
    // table.
    LiveTimers().emplace(FId, this);
    const std::lock_guard Guard(Manager.FLock);
    Manager.AddTimer(*this);
}

TPluginThreadTimer::~TPluginThreadTimer() {
    // Erasing the Id first makes FindTimer return null for any tick still queued for this timer.
    LiveTimers().erase(FId);
    if (!FManager) return;
    const std::lock_guard Guard(FManager->FLock);
    // Removing the timer from both manager lists under the lock means no later scan dereferences
    // it.
    FManager->RemoveTimer(*this);
}

std::unique_ptr<TPluginThreadTimer> TPluginThreadTimer::Create(TPluginThreadTimerMgr& Manager,
                                                               std::int32_t Interval, TTimerEvent Handler) {
    // Each setter below takes the manager's lock separately.
    auto Timer = std::make_unique<TPluginThreadTimer>(Manager);
    Timer->SetInterval(Interval);
    Timer->SetOnTimer(std::move(Handler));
    return Timer;
}

TPluginThreadTimer* TPluginThreadTimer::FindTimer(std::int64_t Id) {
    const auto Found = LiveTimers().find(Id);
    return Found == LiveTimers().end() ? nullptr : Found->second;
}

void TPluginThreadTimer::Restart() {
    // Restart takes no lock itself; every caller calls it from inside Guarded.
    FStartTick = GetTickCount();
}

void TPluginThreadTimer::SetEnabled(bool Value) {
    Guarded([&] {
        // Setting the current value returns before Restart, so a repeated enable does not restart
        // the period.
        if (Value == FEnabled) return;
        FEnabled = Value;
        Restart();
        if (!FManager) return;
        if (Value)
            FManager->EnableTimer(*this);
        else
            FManager->DisableTimer(*this);
    });
}

void TPluginThreadTimer::SetInterval(std::int32_t Milliseconds) {
    if (Milliseconds == 0) return;
    Guarded([&] {
        Restart();
        FInterval = Milliseconds;
    });
}

void TPluginThreadTimer::SetOnTimer(TTimerEvent Handler) {
    Guarded([&] {
        Restart();
        FOnTimer = std::move(Handler);
    });
}

bool TPluginThreadTimer::Enabled() const {
    return Guarded([this] { return FEnabled; });
}

std::int32_t TPluginThreadTimer::Interval() const {
    return Guarded([this] { return FInterval; });
}

std::uint32_t TPluginThreadTimer::StartTick() const {
    return Guarded([this] { return FStartTick; });
}

TPluginThreadTimer::TTimerEvent TPluginThreadTimer::OnTimer() const {
    return Guarded([this] { return FOnTimer; });
}
