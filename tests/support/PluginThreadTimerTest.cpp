#include "support/PluginThreadTimer.h"

#include "base/TickDiff.h"
#include "platform/TickCount.h"
#include "platform/UiEvents.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"
#include "support/ThreadHandOff.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits are bounded only to end a broken test; no test depends on how fast the timer thread runs.
constexpr auto GiveUpAfter = 20s;

// Runs the user-interface thread's events until Done.
bool RunEventsUntil(const std::function<bool()>& Done) {
    const auto GiveUp = std::chrono::steady_clock::now() + GiveUpAfter;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > GiveUp) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Keeps the user-interface thread busy (no events delivered) until Done.
bool BlockUntil(const std::function<bool()>& Done) {
    const auto GiveUp = std::chrono::steady_clock::now() + GiveUpAfter;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > GiveUp) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Blocks until the scan has restarted the timer Times times more; returns the start ticks seen, the
// first being the one before. A restart of a timer with a handler means its tick has been posted: the
// scan restarts and posts under the same lock the timer's getters take.
std::vector<std::uint32_t> BlockForRestarts(const TPluginThreadTimer& Timer, std::size_t Times) {
    std::vector<std::uint32_t> Starts{Timer.StartTick()};
    EXPECT_TRUE(BlockUntil([&] {
        if (Timer.StartTick() != Starts.back()) Starts.push_back(Timer.StartTick());
        return Starts.size() > Times;
    }));
    return Starts;
}

void DeliverPostedTicks() {
    QCoreApplication::sendPostedEvents();
}

// Stands in for the timer window where a test looks at the raw ticks.
class TTickRecorder : public QObject {
public:
    std::vector<qint64> TimerIds;

protected:
    bool event(QEvent* Event) override {
        MarkTakenOver(Event);
        if (Event->type() != EventType(TWindowMessage::TimerTick)) return QObject::event(Event);
        TimerIds.push_back(static_cast<TMessageEvent*>(Event)->WParam);
        return true;
    }
};

class TThreadTimerTest : public testing::Test {
protected:
    void SetUp() override { Manager.SetTargetWindow(&Form); }
    void TearDown() override { DeliverPostedTicks(); }

    TFormThreadSynForm Form;
    TPluginThreadTimerMgr Manager; // destroyed before the window, after the tests' timers
};

TEST_F(TThreadTimerTest, ATimerStartsStoppedAndEveryChangeRestartsIt) {
    const std::uint32_t Before = GetTickCount();
    TPluginThreadTimer Timer(Manager);
    EXPECT_FALSE(Timer.Enabled());
    EXPECT_EQ(Timer.Interval(), 1000);
    EXPECT_FALSE(Timer.OnTimer());
    EXPECT_LE(TickDiff(Before, Timer.StartTick()), TickDiff(Before, GetTickCount()));

    const auto WaitForNextTick = [&] {
        ASSERT_TRUE(BlockUntil([&] { return GetTickCount() != Timer.StartTick(); }));
    };
    WaitForNextTick();
    const std::uint32_t Started = Timer.StartTick();
    Timer.SetInterval(0);
    EXPECT_EQ(Timer.Interval(), 1000) << "0 is ignored";
    EXPECT_EQ(Timer.StartTick(), Started);

    struct TChange {
        const char* Name;
        std::function<void()> Apply;
    };
    const std::vector<TChange> Changes = {
        {"SetInterval", [&] { Timer.SetInterval(5000); }},
        {"SetOnTimer", [&] { Timer.SetOnTimer([](TPluginThreadTimer&) {}); }},
        {"SetEnabled(true)", [&] { Timer.SetEnabled(true); }},
        {"SetEnabled(false)", [&] { Timer.SetEnabled(false); }},
    };
    for (const TChange& Change : Changes) {
        SCOPED_TRACE(Change.Name);
        WaitForNextTick();
        const std::uint32_t Old = Timer.StartTick();
        Change.Apply();
        EXPECT_NE(Timer.StartTick(), Old);
    }
    EXPECT_EQ(Timer.Interval(), 5000);
    EXPECT_TRUE(Timer.OnTimer());
}

TEST_F(TThreadTimerTest, EnablingTwiceRunsTheTimerOnce) {
    TPluginThreadTimer First(Manager);
    auto Second = std::make_unique<TPluginThreadTimer>(Manager);
    First.SetEnabled(true);
    First.SetEnabled(true);
    Second->SetEnabled(true);
    EXPECT_EQ(Manager.EnabledCount(), 2);
    First.SetEnabled(false);
    EXPECT_EQ(Manager.EnabledCount(), 1);
    Second.reset();
    EXPECT_EQ(Manager.EnabledCount(), 0) << "a destroyed timer leaves the running list";
}

TEST_F(TThreadTimerTest, TheHandlerRunsOnTheUserInterfaceThreadNoEarlierThanTheInterval) {
    TPluginThreadTimer Timer(Manager);
    std::vector<std::uint32_t> HandlerTicks;
    Timer.SetInterval(120);
    Timer.SetOnTimer([&](TPluginThreadTimer& Sender) {
        EXPECT_EQ(&Sender, &Timer);
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        HandlerTicks.push_back(GetTickCount());
    });
    Timer.SetEnabled(true);
    const std::uint32_t Enabled = Timer.StartTick();
    ASSERT_TRUE(RunEventsUntil([&] { return HandlerTicks.size() >= 2; }));
    EXPECT_GE(TickDiff(Enabled, HandlerTicks[0]), 120u);
    EXPECT_GE(TickDiff(HandlerTicks[0], HandlerTicks[1]), 1u);
}

TEST_F(TThreadTimerTest, AShorterTimerTicksBeforeALongerOne) {
    std::vector<char> Order;
    TPluginThreadTimer Long(Manager);
    TPluginThreadTimer Short(Manager);
    Long.SetInterval(400);
    Short.SetInterval(40);
    Long.SetOnTimer([&](TPluginThreadTimer&) { Order.push_back('L'); });
    Short.SetOnTimer([&](TPluginThreadTimer&) { Order.push_back('S'); });
    // Enabled in this order, so even when one scan finds both due the shorter one is posted first.
    Long.SetEnabled(true);
    Short.SetEnabled(true);
    ASSERT_TRUE(RunEventsUntil([&] { return !Order.empty() && Order.back() == 'L'; }));
    EXPECT_EQ(Order.front(), 'S');
}

TEST_F(TThreadTimerTest, TheScanRestartsTheTimerWhileTheUserInterfaceIsBusy) {
    TPluginThreadTimer Timer(Manager);
    int Delivered = 0;
    Timer.SetInterval(50);
    Timer.SetOnTimer([&](TPluginThreadTimer&) { ++Delivered; });
    Timer.SetEnabled(true);

    // Nothing is delivered meanwhile: every restart here is the scan's own.
    const auto Starts = BlockForRestarts(Timer, 3);
    ASSERT_EQ(Starts.size(), 4u);
    for (std::size_t Index = 1; Index < Starts.size(); ++Index)
        EXPECT_GE(TickDiff(Starts[Index - 1], Starts[Index]), 50u) << "each period counts from its restart";
    EXPECT_EQ(Delivered, 0);

    DeliverPostedTicks();
    EXPECT_GE(Delivered, 3) << "every waiting tick is delivered";
}

TEST_F(TThreadTimerTest, ATickPostedBeforeDisablingIsDropped) {
    TPluginThreadTimer Timer(Manager);
    int Delivered = 0;
    Timer.SetInterval(20);
    Timer.SetOnTimer([&](TPluginThreadTimer&) { ++Delivered; });
    Timer.SetEnabled(true);
    BlockForRestarts(Timer, 1);
    Timer.SetEnabled(false);
    DeliverPostedTicks();
    EXPECT_EQ(Delivered, 0);

    Timer.SetEnabled(true);
    ASSERT_TRUE(RunEventsUntil([&] { return Delivered > 0; })) << "enabled again, it ticks again";
}

TEST_F(TThreadTimerTest, ATickForADestroyedTimerTouchesNothing) {
    int OldDelivered = 0;
    auto Old = std::make_unique<TPluginThreadTimer>(Manager);
    Old->SetInterval(20);
    Old->SetOnTimer([&](TPluginThreadTimer&) { ++OldDelivered; });
    Old->SetEnabled(true);
    BlockForRestarts(*Old, 2);
    const std::int64_t OldId = Old->Id();
    Old.reset();

    // A new running timer, quite possibly at the old one's address, must not take the old one's ticks.
    int NewDelivered = 0;
    TPluginThreadTimer New(Manager);
    New.SetInterval(60000);
    New.SetOnTimer([&](TPluginThreadTimer&) { ++NewDelivered; });
    New.SetEnabled(true);
    EXPECT_NE(New.Id(), OldId);
    EXPECT_EQ(TPluginThreadTimer::FindTimer(OldId), nullptr);
    EXPECT_EQ(TPluginThreadTimer::FindTimer(New.Id()), &New);

    DeliverPostedTicks();
    EXPECT_EQ(OldDelivered, 0);
    EXPECT_EQ(NewDelivered, 0);
}

TEST_F(TThreadTimerTest, AFailingHandlerDoesNotStopLaterTicks) {
    TPluginThreadTimer Timer(Manager);
    int Calls = 0;
    Timer.SetInterval(15);
    Timer.SetOnTimer([&](TPluginThreadTimer&) {
        ++Calls;
        throw std::runtime_error("动画出错");
    });
    Timer.SetEnabled(true);
    EXPECT_TRUE(RunEventsUntil([&] { return Calls >= 3; }));
}

TEST_F(TThreadTimerTest, AHandlerMayDestroyItsOwnTimer) {
    auto Timer = std::make_unique<TPluginThreadTimer>(Manager);
    int Calls = 0;
    Timer->SetInterval(15);
    Timer->SetOnTimer([&](TPluginThreadTimer&) {
        ++Calls;
        Timer.reset();
    });
    Timer->SetEnabled(true);
    BlockForRestarts(*Timer, 3); // several ticks waiting
    ASSERT_TRUE(RunEventsUntil([&] { return Timer == nullptr; }));
    DeliverPostedTicks();
    EXPECT_EQ(Calls, 1);
}

TEST(ThreadTimerManager, ATimerWithoutHandlerIsRestartedButPostsNothing) {
    TTickRecorder Recorder;
    TPluginThreadTimerMgr Manager;
    Manager.SetTargetWindow(&Recorder);
    TPluginThreadTimer Timer(Manager);
    Timer.SetInterval(20);
    Timer.SetEnabled(true);
    BlockForRestarts(Timer, 2);
    DeliverPostedTicks();
    EXPECT_TRUE(Recorder.TimerIds.empty());

    Timer.SetOnTimer([](TPluginThreadTimer&) {});
    BlockForRestarts(Timer, 1);
    DeliverPostedTicks();
    ASSERT_FALSE(Recorder.TimerIds.empty());
    EXPECT_EQ(Recorder.TimerIds.front(), Timer.Id());
}

TEST(ThreadTimerManager, TicksStillWaitingWhenTheManagerGoesAreDropped) {
    TFormThreadSynForm Form;
    int Delivered = 0;
    auto Manager = std::make_unique<TPluginThreadTimerMgr>();
    Manager->SetTargetWindow(&Form);
    auto Timer = std::make_unique<TPluginThreadTimer>(*Manager);
    Timer->SetInterval(10);
    Timer->SetOnTimer([&](TPluginThreadTimer&) { ++Delivered; });
    Timer->SetEnabled(true);
    BlockForRestarts(*Timer, 2);
    Timer.reset();
    Manager.reset(); // stops and joins the thread
    DeliverPostedTicks();
    EXPECT_EQ(Delivered, 0);
}

TEST(ThreadTimerManager, ATimerOutlivingItsManagerIsDetached) {
    auto Manager = std::make_unique<TPluginThreadTimerMgr>();
    TPluginThreadTimer Timer(*Manager);
    Timer.SetInterval(10);
    Timer.SetEnabled(true);
    Manager.reset();
    Timer.SetEnabled(false);
    Timer.SetInterval(30);
    Timer.SetEnabled(true);
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_EQ(Timer.Interval(), 30);
}

// Several timers of 10 ms, enabled and with handlers, so that the scan posts ticks all the time.
struct TTickingTimers {
    explicit TTickingTimers(TPluginThreadTimerMgr& Manager) {
        for (int Index = 0; Index < 4; ++Index) {
            Timers.push_back(
                TPluginThreadTimer::Create(Manager, 10, [this](TPluginThreadTimer&) { ++Delivered; }));
            Timers.back()->SetEnabled(true);
        }
    }
    // Blocks while the scan finds the timers due (and posts their ticks) a few more times.
    void LetTheScanPost() const { BlockForRestarts(*Timers.front(), 5); }

    std::vector<std::unique_ptr<TPluginThreadTimer>> Timers;
    int Delivered = 0;
};

// The timers and the manager still running once the window has gone, then the timers outliving both.
TEST(ThreadTimerTearDown, TheWindowMayGoFirstWhileTheTimersTick) {
    std::optional<TTickRecorder> Window(std::in_place);
    auto Manager = std::make_unique<TPluginThreadTimerMgr>();
    Manager->SetTargetWindow(&*Window);
    TTickingTimers Running(*Manager);
    ASSERT_TRUE(RunEventsUntil([&] { return Window->TimerIds.size() >= 8; }));
    Running.LetTheScanPost(); // ticks left waiting for the window

    const QObject* const Freed = &*Window;
    Window.reset();
    EXPECT_EQ(Manager->TargetWindow(), nullptr) << "the window detaches itself as it goes";
    // A window built where the old one was must not receive what the manager would still post to it.
    Window.emplace();
    ASSERT_EQ(&*Window, Freed);
    Running.LetTheScanPost();
    DeliverPostedTicks();
    EXPECT_TRUE(Window->TimerIds.empty());
    EXPECT_EQ(Manager->EnabledCount(), 4) << "the manager keeps running its timers";

    Manager.reset();
    for (const auto& Timer : Running.Timers) {
        Timer->SetEnabled(false);
        Timer->SetInterval(20);
        EXPECT_EQ(Timer->Interval(), 20);
    }
}

// Ticks already waiting reach the handlers of the live timers; the manager posts none after it has gone.
TEST(ThreadTimerTearDown, TheManagerMayGoFirstWhileTheTimersTick) {
    auto Window = std::make_unique<TFormThreadSynForm>();
    auto Manager = std::make_unique<TPluginThreadTimerMgr>();
    Manager->SetTargetWindow(Window.get());
    TTickingTimers Running(*Manager);
    ASSERT_TRUE(RunEventsUntil([&] { return Running.Delivered >= 8; }));
    Running.LetTheScanPost();

    const int BeforeManagerGoes = Running.Delivered;
    Manager.reset();
    DeliverPostedTicks();
    EXPECT_GT(Running.Delivered, BeforeManagerGoes) << "the waiting ticks are still delivered";
    const int AfterManagerWent = Running.Delivered;
    const auto Until = std::chrono::steady_clock::now() + 100ms;
    RunEventsUntil([&] { return std::chrono::steady_clock::now() > Until; });
    EXPECT_EQ(Running.Delivered, AfterManagerWent);

    Window.reset();
    for (const auto& Timer : Running.Timers) {
        EXPECT_TRUE(Timer->Enabled());
        Timer->SetEnabled(false);
    }
}

TEST(ThreadTimerTearDown, ANewTargetWindowTakesTheTicksAndTheOldOneMayGo) {
    TTickRecorder New;
    auto Old = std::make_unique<TTickRecorder>();
    TPluginThreadTimerMgr Manager;
    Manager.SetTargetWindow(Old.get());
    Manager.SetTargetWindow(&New);
    Old.reset();
    EXPECT_EQ(Manager.TargetWindow(), &New) << "only the current target detaches";
    TTickingTimers Running(Manager);
    EXPECT_TRUE(RunEventsUntil([&] { return !New.TimerIds.empty(); }));
}

// Changes from the user-interface thread race with the scan on purpose; run under ThreadSanitizer this
// shows that every shared field is read and written under the manager's lock.
TEST_F(TThreadTimerTest, ChangesRaceWithTheScanSafely) {
    int Delivered = 0;
    std::vector<std::unique_ptr<TPluginThreadTimer>> Timers;
    const auto Until = std::chrono::steady_clock::now() + 600ms;
    for (int Step = 0; std::chrono::steady_clock::now() < Until; ++Step) {
        if (Timers.size() < 8) {
            Timers.push_back(std::make_unique<TPluginThreadTimer>(Manager));
            Timers.back()->SetOnTimer([&](TPluginThreadTimer&) { ++Delivered; });
        }
        TPluginThreadTimer& Timer = *Timers[Step % Timers.size()];
        Timer.SetInterval(1 + Step % 5);
        Timer.SetEnabled(Step % 3 != 0);
        if (Step % 7 == 0) Timers.erase(Timers.begin() + Step % Timers.size());
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    DeliverPostedTicks();
    Delivered = 0;
    for (const auto& Timer : Timers)
        Timer->SetEnabled(true);
    EXPECT_TRUE(RunEventsUntil([&] { return Delivered > 0; })) << "the timers still tick after the churn";
    Timers.clear();
}

} // namespace
