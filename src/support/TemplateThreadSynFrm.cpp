#include "support/TemplateThreadSynFrm.h"

#include "platform/UiEvents.h"
#include "support/PluginThreadTimer.h"
#include "support/ThreadHandOff.h"

bool TFormThreadSynForm::event(QEvent* Event) {
    MarkTakenOver(Event); // a tick comes from the timer thread
    if (Event->type() != EventType(TWindowMessage::TimerTick)) return QObject::event(Event);
    DeliverTick(static_cast<const TMessageEvent*>(Event)->WParam);
    return true;
}

void TFormThreadSynForm::DeliverTick(std::int64_t TimerId) {
    TPluginThreadTimer* Timer = TPluginThreadTimer::FindTimer(TimerId);
    if (!Timer || !Timer->Enabled()) return;
    // A copy: the handler may replace itself or destroy its timer.
    const TPluginThreadTimer::TTimerEvent Handler = Timer->OnTimer();
    if (!Handler) return;
    try {
        Handler(*Timer);
    } catch (...) {
        // a failing tick handler never stops the table or later ticks
    }
}
