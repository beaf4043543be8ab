/*
 * Maps the table's window messages onto Qt user event types and runs modal windows in a nested
 * event loop. Run keeps its state (the loop and its result) on its own stack and publishes it
 * through FRun, so End and the destructor can finish it. Only the first Finish counts, so the
 * first of End, hiding, destruction or the countdown decides the result.
 */
#include "platform/UiEvents.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

struct TModalLoop::TRun {
    QEventLoop Loop;
    int Result = 0;
    bool Finished = false;
    bool LoopGone = false; // the TModalLoop was destroyed while running

    // Later calls are ignored, so the first result given is the one Run returns.
    void Finish(int Value) {
        if (Finished) return;
        Finished = true;
        Result = Value;
        Loop.exit();
    }
};

namespace {

// Ends the run when the window stops being visible (hidden itself or with its parent; not minimized).
class THideWatch : public QObject {
public:
    THideWatch(QWidget* Window, std::function<void()> OnHidden)
        : FWindow(Window), FOnHidden(std::move(OnHidden)) {
        Window->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FWindow && Event->type() == QEvent::Hide && !FWindow->isVisible()) FOnHidden();
        return false;
    }

private:
    QWidget* FWindow;
    std::function<void()> FOnHidden;
};

} // namespace

// QEvent::User is 1000, so Command (0x040D, 1037) becomes event type 2037.
QEvent::Type EventType(TWindowMessage Message) {
    return static_cast<QEvent::Type>(QEvent::User + static_cast<int>(Message));
}

// LoopGone tells Run, once exec returns, not to touch members of this destroyed object.
TModalLoop::~TModalLoop() {
    if (!FRun) return;
    FRun->LoopGone = true;
    FRun->Finish(0);
}

int TModalLoop::Run(QWidget* Window, int LifeCount) {
    if (FRun || !Window) return 0;
    TRun Run;
    FRun = &Run;
    FLoop = &Run.Loop;
    const QPointer<QWidget> Guard(Window);

    Window->raise();
    Window->show();
    Window->activateWindow();
    // A window that is still not visible after show ends the run before the loop starts.
    if (!Window->isVisible()) Run.Finish(0);
    THideWatch Watch(Window, [&Run] { Run.Finish(0); });
    QObject::connect(Window, &QObject::destroyed, &Run.Loop, [&Run] { Run.Finish(0); });

    QTimer Countdown;
    int Remaining = LifeCount;
    if (LifeCount > 0) {
        QObject::connect(&Countdown, &QTimer::timeout, [&] {
            if (Run.Finished) return;
            // A hidden or destroyed window drops the count to 0, ending the run this tick.
            Remaining = Guard && Guard->isVisible() ? Remaining - 1 : 0;
            // A copy: the handler may end the loop or destroy its owner.
            if (const auto Notify = OnLifeChange) Notify(std::max(Remaining, 0));
            if (Remaining <= 0) Run.Finish(0);
        });
        Countdown.start(1000);
    }

    if (!Run.Finished) Run.Loop.exec(QEventLoop::DialogExec);
    // The TModalLoop is gone, so FRun and FLoop must not be written.
    if (Run.LoopGone) return 0;
    FRun = nullptr;
    FLoop = nullptr;
    if (Guard) {
        Guard->removeEventFilter(&Watch);
        Guard->hide();
    }
    return Run.Result;
}

void TModalLoop::End(int Result) {
    if (FRun) FRun->Finish(Result);
}
