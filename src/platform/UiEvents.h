// Window messages of the table as Qt events, and the modal loop that dialogs run.
#pragma once

#include <QEvent>

class QEventLoop;
class QWidget;

// Private window messages, numbered as the table numbers them; the event type is User + the number.
enum class TWindowMessage : int {
    Command = 0x040D,       // hand-off of a host command to the table form (sent synchronously)
    TopListReply = 0x0465,  // the top list worker's reply (sent synchronously)
    TimerTick = 0x046E,     // a thread timer is due (posted)
};

QEvent::Type EventType(TWindowMessage Message);

class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(TWindowMessage Message, qint64 WParam = 0, qint64 LParam = 0)
        : QEvent(EventType(Message)), WParam(WParam), LParam(LParam) {}
    qint64 WParam;
    qint64 LParam;
};

// A nested event loop that runs while a window is shown modally. Run returns the result given to End, or
// 0 when LifeCount (> 0) seconds pass first or the window is hidden or destroyed.
class TModalLoop {
public:
    int Run(QWidget* Window, int LifeCount);
    void End(int Result);
    bool Running() const { return FLoop != nullptr; }

private:
    QEventLoop* FLoop = nullptr;
    int FResult = 0;
};
