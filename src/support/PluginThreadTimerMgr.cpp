#include "support/PluginThreadTimerMgr.h"

#include "base/TickDiff.h"
#include "platform/TickCount.h"
#include "platform/UiEvents.h"
#include "support/PluginDebug.h"
#include "support/PluginThreadTimer.h"
#include "support/ThreadHandOff.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

namespace {

constexpr std::chrono::milliseconds ScanPeriod(10);

// The message of the exception being handled.
std::string CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& Error) {
        return Error.what();
    } catch (...) {
        return {};
    }
}

void Erase(std::vector<TPluginThreadTimer*>& Timers, const TPluginThreadTimer* Timer) {
    Timers.erase(std::remove(Timers.begin(), Timers.end(), Timer), Timers.end());
}

} // namespace

TPluginThreadTimerMgr::TPluginThreadTimerMgr() {
    FThread = std::thread([this] { Execute(); });
}

TPluginThreadTimerMgr::~TPluginThreadTimerMgr() {
    {
        const std::lock_guard Guard(FLock);
        FTerminated = true;
    }
    FWakeUp.notify_all();
    FThread.join();
    SetTargetWindow(nullptr);
    const std::lock_guard Guard(FLock);
    for (TPluginThreadTimer* Timer : FAllTimers)
        Timer->FManager = nullptr;
    FAllTimers.clear();
    FEnabledTimers.clear();
}

// The window's destroyed signal is emitted before Qt frees the window and drops the events still posted
// to it. The handler takes the lock that the scan holds while posting: a post under way ends before the
// window is freed, and none starts after. The scan never waits for the user-interface thread while it
// holds the lock, so this wait is short and cannot deadlock.
void TPluginThreadTimerMgr::SetTargetWindow(QObject* Window) {
    QObject::disconnect(FTargetGone);
    {
        const std::lock_guard Guard(FLock);
        FTargetWindow = Window;
    }
    if (!Window) return;
    FTargetGone = QObject::connect(Window, &QObject::destroyed, [this] {
        const std::lock_guard Guard(FLock);
        FTargetWindow = nullptr;
    });
}

QObject* TPluginThreadTimerMgr::TargetWindow() const {
    const std::lock_guard Guard(FLock);
    return FTargetWindow;
}

int TPluginThreadTimerMgr::EnabledCount() const {
    const std::lock_guard Guard(FLock);
    return static_cast<int>(FEnabledTimers.size());
}

void TPluginThreadTimerMgr::Execute() {
    std::unique_lock Guard(FLock);
    while (!FTerminated) {
        // With no timer running the thread sleeps until one is enabled: an idle table costs no wake-ups.
        if (FEnabledTimers.empty()) {
            FWakeUp.wait(Guard, [this] { return FTerminated || !FEnabledTimers.empty(); });
            continue;
        }
        ProcessTimers();
        FWakeUp.wait_for(Guard, ScanPeriod, [this] { return FTerminated; });
    }
}

// Runs under FLock. From the last enabled timer to the first; a due timer's next period counts from
// this scan, so a late scan does not make the periods catch up.
void TPluginThreadTimerMgr::ProcessTimers() {
    for (auto Index = std::ssize(FEnabledTimers) - 1; Index >= 0; --Index) {
        TPluginThreadTimer& Timer = *FEnabledTimers[Index];
        try {
            const std::uint32_t Now = GetTickCount();
            if (static_cast<std::int64_t>(TickDiff(Timer.FStartTick, Now)) < Timer.FInterval) continue;
            Timer.FStartTick = Now;
            if (Timer.FOnTimer) PostTick(Timer);
        } catch (...) {
            LogText("ProcessTimer Except: " + CurrentExceptionMessage());
        }
    }
}

void TPluginThreadTimerMgr::PostTick(const TPluginThreadTimer& Timer) {
    if (!FTargetWindow) return;
    try {
        auto* Tick = new TMessageEvent(TWindowMessage::TimerTick, Timer.FId, 0);
        MarkHandedOver(Tick);
        QCoreApplication::postEvent(FTargetWindow, Tick);
    } catch (...) {
        LogText("LTimer.OnTimer(LTimer) Except: " + CurrentExceptionMessage());
    }
}

void TPluginThreadTimerMgr::AddTimer(TPluginThreadTimer& Timer) {
    FAllTimers.push_back(&Timer);
}

void TPluginThreadTimerMgr::RemoveTimer(TPluginThreadTimer& Timer) {
    Erase(FEnabledTimers, &Timer);
    Erase(FAllTimers, &Timer);
}

void TPluginThreadTimerMgr::EnableTimer(TPluginThreadTimer& Timer) {
    FEnabledTimers.push_back(&Timer);
    if (FEnabledTimers.size() == 1) FWakeUp.notify_all();
}

void TPluginThreadTimerMgr::DisableTimer(TPluginThreadTimer& Timer) {
    Erase(FEnabledTimers, &Timer);
}
