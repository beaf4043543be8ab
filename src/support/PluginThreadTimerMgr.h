// The thread that measures time for every timer of a table. Every 10 ms it scans the enabled timers;
// a due timer is restarted from the scan and, when it has a handler, a TimerTick message carrying the
// timer's Id is posted to the target window. The thread never runs a handler.
//
// The manager's lock guards its lists, the target and the timers' fields; the scan holds it from start to
// end, so it never reads a timer that is being changed or destroyed. The manager owns neither the timers
// nor the window, and they may be destroyed in any order: a destroyed target window detaches itself from
// the manager under the lock, so no tick is posted to it afterwards, and a destroyed manager detaches its
// timers and its window.
#pragma once

#include <QMetaObject>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class QObject;
class TPluginThreadTimer;

class TPluginThreadTimerMgr {
public:
    TPluginThreadTimerMgr();
    // Stops the thread and waits for it; timers still alive are left detached and never ticked again.
    ~TPluginThreadTimerMgr();
    TPluginThreadTimerMgr(const TPluginThreadTimerMgr&) = delete;
    TPluginThreadTimerMgr& operator=(const TPluginThreadTimerMgr&) = delete;

    // The object that receives the ticks (normally a TFormThreadSynForm); nothing is posted while unset or
    // once that object is destroyed. User-interface thread, like the window.
    void SetTargetWindow(QObject* Window);
    QObject* TargetWindow() const;

    // Number of running timers.
    int EnabledCount() const;

private:
    friend class TPluginThreadTimer;

    void Execute();
    void ProcessTimers();
    void PostTick(const TPluginThreadTimer& Timer);

    // Under FLock, called by the timers:
    void AddTimer(TPluginThreadTimer& Timer);
    void RemoveTimer(TPluginThreadTimer& Timer);
    void EnableTimer(TPluginThreadTimer& Timer);
    void DisableTimer(TPluginThreadTimer& Timer);

    mutable std::mutex FLock;
    std::condition_variable FWakeUp;
    bool FTerminated = false;
    std::vector<TPluginThreadTimer*> FAllTimers;
    std::vector<TPluginThreadTimer*> FEnabledTimers; // in the order they were enabled
    QObject* FTargetWindow = nullptr;
    QMetaObject::Connection FTargetGone; // clears FTargetWindow when the window is destroyed
    std::thread FThread;                 // started last, once everything above exists
};
