#include "TemplateChatBox.h"

#include "PlatformColor.h"
#include "SkinFont.h"
#include "support/PluginThreadTimer.h"

#include <QPainter>

TTemplateChatBox::TTemplateChatBox(QWidget* Parent) : QWidget(Parent) {
    FText.SetFont(SkinFont(9, false));
    hide();
}

TTemplateChatBox::~TTemplateChatBox() = default;

void TTemplateChatBox::Attach(TPluginThreadTimerMgr& Manager) {
    if (FTimer) return;
    FTimer = std::make_unique<TPluginThreadTimer>(Manager);
    FTimer->SetInterval(1000);
    FTimer->SetOnTimer([this](TPluginThreadTimer&) { TimerTick(); });
}

void TTemplateChatBox::Configure(const TBitmapImageList* Emoticons, const TPngObject* Background,
                                 const TConfigTextBox& Layout) {
    FEmoticons = Emoticons;
    FBackground = Background;
    FLayout = Layout;
    resize(Background ? Background->Width() : 0, Background ? Background->Height() : 0);
    if (FTimer) FTimer->SetInterval(Layout.ShowBoxMs);
    FFontColor = PlatformColor(Layout.Font.FontColor);
    FText.SetFont(SkinFont(Layout.Font.FontSize, Layout.Font.IsBold));
    FText.SetEmoticonSize(Emoticons ? QSize(Emoticons->Width(), Emoticons->Height()) : QSize());
}

void TTemplateChatBox::ShowText(const std::string& Text) {
    QString Shown = QString::fromStdString(Text);
    if (Shown.startsWith(u'\a')) {
        Shown.remove(0, 1);
        const qsizetype Bracket = Shown.lastIndexOf(u'(');
        if (Bracket >= 0) Shown.truncate(Bracket);
    }
    if (Shown.isEmpty()) return;
    FText.Wrap(Shown, FLayout.Rect.Width);
    if (FTimer) {
        FTimer->SetEnabled(false);
        FTimer->SetEnabled(true);
    }
    show();
    update();
}

void TTemplateChatBox::TimerTick() {
    if (FTimer) FTimer->SetEnabled(false);
    hide();
}

void TTemplateChatBox::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (FBackground && !FBackground->Empty()) Canvas.drawImage(0, 0, FBackground->Image());
    Canvas.setPen(FFontColor);
    FText.Paint(Canvas, FLayout.Rect, FLayout.LineInterval, FEmoticons);
}
