#include "TemplateTaskBox.h"

#include "PlatformColor.h"
#include "SkinFont.h"
#include "support/PluginThreadTimer.h"

#include <QPainter>

TTemplateTaskBox::TTemplateTaskBox(QWidget* Parent) : QWidget(Parent) {
    FText.SetFont(SkinFont(9, false));
    hide();
}

TTemplateTaskBox::~TTemplateTaskBox() = default;

void TTemplateTaskBox::Attach(TPluginThreadTimerMgr& Manager) {
    if (FTimer) return;
    FTimer = std::make_unique<TPluginThreadTimer>(Manager);
    FTimer->SetInterval(1000);
    FTimer->SetOnTimer([this](TPluginThreadTimer&) { TimerTick(); });
}

void TTemplateTaskBox::Configure(const TPngObject* Background, const TConfigTaskBox& Layout) {
    FBackground = Background;
    FLayout = Layout;
    resize(Background ? Background->Width() : 0, Background ? Background->Height() : 0);
    FStartPoint = QPoint(Layout.Ini.Left, Layout.Ini.Top);
    FEndPoint = QPoint(Layout.End.Left, Layout.End.Top);
    if (FTimer) FTimer->SetInterval(Layout.Interval);
    FFontColor = PlatformColor(Layout.Font.FontColor);
    FText.SetFont(SkinFont(Layout.Font.FontSize, Layout.Font.IsBold));
}

void TTemplateTaskBox::ShowText(const std::string& Text) {
    move(FStartPoint);
    const QString Shown = QString::fromStdString(Text);
    if (Shown.isEmpty()) return;
    FText.Wrap(Shown, FLayout.Text.Width);
    if (FTimer) {
        FTimer->SetEnabled(false);
        FTimer->SetEnabled(true);
    }
    show();
    update();
}

void TTemplateTaskBox::TimerTick() {
    hide();
    if (x() + CSlideStep < FEndPoint.x()) {
        move(x() + CSlideStep, y());
    } else {
        if (FTimer) FTimer->SetEnabled(false);
        move(FEndPoint);
    }
    show();
}

void TTemplateTaskBox::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (FBackground && !FBackground->Empty()) Canvas.drawImage(0, 0, FBackground->Image());
    Canvas.setPen(FFontColor);
    FText.Paint(Canvas, FLayout.Text, FLayout.LineInterval, nullptr);
}
