#include "table/TemplatePluginClientFrm.h"

#include "game/TemplateGameClient.h"
#include "platform/ClassRegistry.h"
#include "platform/ErrorReporter.h"
#include "platform/UiEvents.h"
#include "plugin/PluginShare50.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {

constexpr char FormClassName[] = "TFormPluginClient";
// The game panel of the design: place and colour.
constexpr QRect GamePanelBounds(10, 38, 799, 686);
const QColor GamePanelColor(0x3A, 0x73, 0x90);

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

const TFormClassRegistration Registration;

} // namespace

TFormPluginClient::TFormPluginClient(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint), FPluginShare(new TPluginShare50(this)),
      FPanelGameClient(new QWidget(this)), FGameClient(new TTemplateGameClient(FPanelGameClient)) {
    setWindowTitle("FormPluginClient");
    resize(1024, 734);

    FPanelGameClient->setObjectName("PanelGameClient");
    FPanelGameClient->setGeometry(GamePanelBounds);
    QPalette Colour = FPanelGameClient->palette();
    Colour.setColor(QPalette::Window, GamePanelColor);
    FPanelGameClient->setPalette(Colour);
    FPanelGameClient->setAutoFillBackground(true);

    // The game client fills the game panel.
    auto* Fill = new QVBoxLayout(FPanelGameClient);
    Fill->setContentsMargins(0, 0, 0, 0);
    Fill->addWidget(FGameClient);
    FPluginShare->SetPluginClient(FGameClient);
}

bool TFormPluginClient::event(QEvent* Event) {
    if (Event->type() != EventType(TWindowMessage::Command)) return QWidget::event(Event);
    ReportingCall([this] { FPluginShare->DispatchCommand(); });
    return true;
}

void TFormPluginClient::closeEvent(QCloseEvent* Event) {
    Event->ignore();
    ReportingCall([this] { FPluginShare->CloseQuery(); });
}
