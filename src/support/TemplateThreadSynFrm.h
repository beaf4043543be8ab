// The hidden window of the user-interface thread that receives the timer thread's ticks and runs the
// timers' handlers. Create it on the user-interface thread and give it to the timer manager as target.
#pragma once

#include <QObject>

#include <cstdint>

class TFormThreadSynForm : public QObject {
public:
    explicit TFormThreadSynForm(QObject* Parent = nullptr) : QObject(Parent) {}

protected:
    bool event(QEvent* Event) override;

private:
    // Runs the handler of the tick's timer when that timer still exists, is enabled and has a handler;
    // whatever the handler raises is swallowed.
    static void DeliverTick(std::int64_t TimerId);
};
