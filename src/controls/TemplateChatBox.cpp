/*
 * Configures the chat bubble from its layout, cleans incoming text and shows it wrapped. Each tick
 * of the base timer hides the bubble.
 */
#include "controls/TemplateChatBox.h"

#include "support/PluginThreadTimer.h"

TTemplateChatBox::TTemplateChatBox(QWidget* Parent) : TPictureTextBox(Parent) {}

void TTemplateChatBox::Configure(const TBitmapImageList* Emoticons, const TPngObject* Background,
                                 const TConfigTextBox& Layout) {
    FEmoticons = Emoticons;
    FLayout = Layout;
    ConfigureBox(Background, Layout.ShowBoxMs, Layout.Font);
    // Emoticons are laid out at the list's image size; without a list the size is empty.
    FText.SetEmoticonSize(Emoticons ? QSize(Emoticons->Width(), Emoticons->Height()) : QSize());
}

void TTemplateChatBox::ShowText(const std::string& Text) {
    QString Shown = QString::fromStdString(Text);
    // For example, "\aHello (3)" becomes "Hello ".
    if (Shown.startsWith(u'\a')) {
        Shown.remove(0, 1);
        const qsizetype Bracket = Shown.lastIndexOf(u'(');
        // A text with no "(" keeps everything after the BEL.
        if (Bracket >= 0) Shown.truncate(Bracket);
    }
    if (Shown.isEmpty()) return;
    ShowWrapped(Shown, FLayout.Rect.Width);
}

void TTemplateChatBox::TimerTick() {
    // The tick is used as a one-shot: stopping first keeps a hidden bubble from ticking again.
    if (Timer()) Timer()->SetEnabled(false);
    hide();
}

void TTemplateChatBox::paintEvent(QPaintEvent*) {
    PaintBox(FLayout.Rect, FLayout.LineInterval, FEmoticons);
}
