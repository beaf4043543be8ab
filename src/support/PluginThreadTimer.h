// A millisecond timer of the table. Its manager's thread measures the time; when the timer is due, a tick
// is posted to the timer window and the handler runs there, on the user-interface thread.
//
// Timers are created, configured and destroyed on the user-interface thread. A tick names its timer by Id,
// a serial number never given twice; the user-interface thread keeps the table of live timers by Id, so a
// tick for a timer destroyed meanwhile finds nothing and is dropped without touching freed memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TPluginThreadTimerMgr;

class TPluginThreadTimer {
public:
    using TTimerEvent = std::function<void(TPluginThreadTimer& Sender)>;

    // Starts disabled, with Interval 1000 and no handler, counting from now.
    explicit TPluginThreadTimer(TPluginThreadTimerMgr& Manager);
    ~TPluginThreadTimer();
    TPluginThreadTimer(const TPluginThreadTimer&) = delete;
    TPluginThreadTimer& operator=(const TPluginThreadTimer&) = delete;

    // A disabled timer on Manager with the given Interval and Handler, ready to be enabled.
    static std::unique_ptr<TPluginThreadTimer> Create(TPluginThreadTimerMgr& Manager, std::int32_t Interval,
                                                      TTimerEvent Handler);

    // Every change restarts the period from now. Enabling twice is one enabling.
    void SetEnabled(bool Value);
    // 0 is ignored.
    void SetInterval(std::int32_t Milliseconds);
    void SetOnTimer(TTimerEvent Handler);

    bool Enabled() const;
    std::int32_t Interval() const;
    std::uint32_t StartTick() const; // tick count of the last start or restart
    TTimerEvent OnTimer() const;
    std::int64_t Id() const { return FId; }

    // The live timer with this Id, or null once it is destroyed. User-interface thread only.
    static TPluginThreadTimer* FindTimer(std::int64_t Id);

private:
    friend class TPluginThreadTimerMgr;

    // Runs Body under the manager's lock (without one once the manager is gone).
    template <typename TBody> decltype(auto) Guarded(TBody&& Body) const;
    void Restart();

    TPluginThreadTimerMgr* FManager; // null once the manager is destroyed before the timer
    const std::int64_t FId;
    // Guarded by the manager's lock:
    std::uint32_t FStartTick;
    std::int32_t FInterval = 1000;
    TTimerEvent FOnTimer;
    bool FEnabled = false;
};
