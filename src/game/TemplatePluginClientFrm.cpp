/*
 * Registers the form class by name for the module's lifetime and defines the form, a frameless
 * top-level window that owns its plugin share. Command events go to the share's DispatchCommand
 * and close requests go to its CloseQuery, each through ReportingCall; other events get QWidget's
 * own handling.
 */
#include "TemplatePluginClientFrm.h"

#include "platform/ClassRegistry.h"
#include "platform/ErrorReporter.h"
#include "platform/UiEvents.h"
#include "plugin/PluginShare50.h"

#include <QCloseEvent>

namespace {

constexpr char FormClassName[] = "TFormPluginClient";

// The form's class is known by name from the moment the module is loaded until it is unloaded.
class TFormClassRegistration {
public:
    TFormClassRegistration() {
        RegisterWidgetClass(FormClassName, [] { return new TFormPluginClient; });
    }
    ~TFormClassRegistration() { UnregisterWidgetClass(FormClassName); }
    TFormClassRegistration(const TFormClassRegistration&) = delete;
    TFormClassRegistration& operator=(const TFormClassRegistration&) = delete;
};

// This object is built when the module loads, so the factory is registered before any lookup by
// name, and destroyed at unload, which removes the registration.
const TFormClassRegistration Registration;

} // namespace

TFormPluginClient::TFormPluginClient(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint), FPluginShare(new TPluginShare50(this)) {
    setWindowTitle("FormPluginClient");
    resize(1024, 734);
}

bool TFormPluginClient::event(QEvent* Event) {
    if (Event->type() != EventType(TWindowMessage::Command)) return QWidget::event(Event);
    ReportingCall([this] { FPluginShare->DispatchCommand(); });
    return true;
}

void TFormPluginClient::closeEvent(QCloseEvent* Event) {
    // The window stays open here; CloseQuery decides what follows.
    Event->ignore();
    ReportingCall([this] { FPluginShare->CloseQuery(); });
}
