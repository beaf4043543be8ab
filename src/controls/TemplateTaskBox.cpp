/*
 * Configure stores the layout and the slide's two points. ShowText resets the box to the start
 * point and wraps the text, and TimerTick moves the box right until it reaches the end point.
 */
#include "controls/TemplateTaskBox.h"

#include "support/PluginThreadTimer.h"

TTemplateTaskBox::TTemplateTaskBox(QWidget* Parent) : TPictureTextBox(Parent) {}

void TTemplateTaskBox::Configure(const TPngObject* Background, const TConfigTaskBox& Layout) {
    FLayout = Layout;
    FStartPoint = QPoint(Layout.Ini.Left, Layout.Ini.Top);
    FEndPoint = QPoint(Layout.End.Left, Layout.End.Top);
    ConfigureBox(Background, Layout.Interval, Layout.Font);
}

void TTemplateTaskBox::ShowText(const std::string& Text) {
    move(FStartPoint);
    const QString Shown = QString::fromStdString(Text);
    if (Shown.isEmpty()) return;
    ShowWrapped(Shown, FLayout.Text.Width);
}

void TTemplateTaskBox::TimerTick() {
    hide();
    // Only x slides, and y changes only at the last step. With start x 100 and end x 115 the box
    // goes to 106, then 112; 118 is not below 115, so it jumps to the end point and the timer
    // stops.
    if (x() + CSlideStep < FEndPoint.x()) {
        move(x() + CSlideStep, y());
    } else {
        if (Timer()) Timer()->SetEnabled(false);
        move(FEndPoint);
    }
    show();
}

void TTemplateTaskBox::paintEvent(QPaintEvent*) {
    PaintBox(FLayout.Text, FLayout.LineInterval, nullptr);
}
