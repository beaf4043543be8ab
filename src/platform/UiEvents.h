// Window messages of the table as Qt events, and the modal loop that dialogs run.
#pragma once

#include <QEvent>

#include <functional>

class QEventLoop;
class QWidget;

// Private window messages, numbered as the table numbers them; the event type is User + the number.
enum class TWindowMessage : int {
    Command = 0x040D,   // hand-off of a host command to the table form (sent synchronously)
    TimerTick = 0x046E, // a thread timer is due (posted)
};

QEvent::Type EventType(TWindowMessage Message);

class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(TWindowMessage Message, qint64 WParam = 0, qint64 LParam = 0)
        : QEvent(EventType(Message)), WParam(WParam), LParam(LParam) {}
    qint64 WParam;
    qint64 LParam;
};

// A nested event loop that runs while a window is shown modally. Run raises and shows the window, runs
// the loop and hides the window again; it returns the result given to End, or 0 when LifeCount (> 0)
// seconds pass first, when the window is hidden or destroyed, or when the application quits. A second
// Run while one is running returns 0 at once. The loop may live inside the window it runs for: destroying it
// ends the loop with 0.
class TModalLoop {
public:
    TModalLoop() = default;
    ~TModalLoop();
    TModalLoop(const TModalLoop&) = delete;
    TModalLoop& operator=(const TModalLoop&) = delete;

    int Run(QWidget* Window, int LifeCount);
    void End(int Result);
    bool Running() const { return FLoop != nullptr; }

    // Called after each second of the countdown with the seconds left (0 at the end).
    std::function<void(int Remaining)> OnLifeChange;

private:
    struct TRun;
    QEventLoop* FLoop = nullptr;
    TRun* FRun = nullptr;
};
