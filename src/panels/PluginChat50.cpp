/*
 * Builds the table's chat panel from a line view, an input combo box, a history picture and four
 * buttons, and routes their events. Enter and the say button both go through SendInput, which
 * trims the input and asks TChatSendGate whether that path may send now. If so, it sends, records
 * history, clears the input and tells the gate the send time. The broadcast button goes straight
 * to the share hub. Skin setters store spaces, images or colours; layout values rerun Relayout,
 * which places every part from the panel's current size, and the emoticon picker is built on the
 * first emoticon click.
 */
#include "panels/PluginChat50.h"

#include "base/TextTrim.h"
#include "controls/LovelyButton.h"
#include "controls/PlatformColor.h"
#include "controls/SkinFont.h"
#include "panels/ChatView.h"
#include "panels/PictureView.h"
#include "panels/PluginComboBox.h"
#include "panels/PopupBox.h"
#include "platform/ErrorReporter.h"
#include "platform/ShellOpen.h"
#include "platform/TickCount.h"
#include "plugin/CustomPluginShare.h"

#include <QMouseEvent>
#include <QPainter>

// The picture over the input's right end; a press opens the history.
class TPluginChat50::TComboxHolder : public QWidget {
public:
    explicit TComboxHolder(QWidget* Parent) : QWidget(Parent) {}
    // Drawn unscaled at (0, 0); SetComboxImage replaces it and repaints.
    QImage Picture;
    std::function<void()> OnPress;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Canvas(this);
        Canvas.drawImage(0, 0, Picture);
    }
    // Only a left press calls OnPress.
    void mousePressEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && OnPress) OnPress();
    }
};

namespace {

constexpr int LineFontSize = 9;
// Shown when TChatSendGate rules the line a repeat of the newest history entry.
const char* const RepeatedLineMessage = "3秒内不能发重复消息!";

} // namespace

TPluginChat50::TPluginChat50(QWidget* Parent)
    : TCustomPluginChat(Parent), FView(new TChatView(this)), FInput(new TPluginComboBox(this)),
      FComboxHolder(new TComboxHolder(this)), FTickSource(GetTickCount) {
    resize(300, 350);
    setFont(SkinFont(LineFontSize, false));
    setFocusProxy(FInput);
    FView->OnLinkClick = [this](const QString& Address) { OpenLink(Address); };
    FInput->OnEnter = [this] {
        // Enter sends only while ChatDisabled() is 0, and errors raised while sending go through
        // ReportingCall.
        if (ChatDisabled() == 0) ReportingCall([this] { SendInput(TChatSendGate::TPath::EnterKey); });
    };
    FComboxHolder->resize(ComboxImageSize);
    // A press on the picture focuses the input before opening its history popup.
    FComboxHolder->OnPress = [this] {
        FInput->setFocus();
        FInput->showPopup();
    };
    // The say button has no tooltip. Each button is stored in FButtons at Index(Kind), so this
    // table's order only pairs kinds with hints.
    const std::array<std::pair<TButton, const char*>, 4> Hints = {{{TButton::Emotion, "表情"},
                                                                   {TButton::Action, "特定动作"},
                                                                   {TButton::Shout, "大厅广播"},
                                                                   {TButton::Say, ""}}};
    for (const auto& [Kind, Hint] : Hints) {
        auto* Button = new TLovelyButton(this);
        Button->setToolTip(QString::fromUtf8(Hint));
        connect(Button, &TLovelyButton::clicked, this,
                [this, Which = Kind] { ReportingCall([&] { ButtonClick(Which); }); });
        FButtons[Index(Kind)].Button = Button;
    }
    // Lays the parts out once, so they have positions before the first resize.
    Relayout();
}

QWidget* TPluginChat50::ComboxHolder() const {
    return FComboxHolder;
}

// ---- The contract

void TPluginChat50::SetChatDisabled(std::uint8_t Value) {
    // An unchanged value returns early; otherwise each button is enabled only while the value is
    // 0.
    if (Value == ChatDisabled()) return;
    TCustomPluginChat::SetChatDisabled(Value);
    for (const TChatButton& Button : FButtons)
        Button.Button->setEnabled(Value == 0);
}

void TPluginChat50::AddLine(const std::string& Text, std::int64_t Sender) {
    // FLineStyle turns the raw text and sender into the text, colour and slot to show; user IDs
    // become display names from the share hub, or the bare number when there is no hub.
    const TChatLineStyle::TLine Line = FLineStyle.Line(Text, Sender, [this](std::int64_t UserID) {
        return Share() ? Share()->UserDisplayName(UserID) : std::to_string(UserID);
    });
    // The size comes from the skin font and the family from the panel's own font.
    QFont Font = SkinFont(LineFontSize, false);
    Font.setFamily(font().family());
    FView->AppendLine(Line.Text, Font, Line.Color, Line.Slot);
}

void TPluginChat50::SetInput(const std::string& Text, bool Append) {
    const QString Typed = QString::fromStdString(Text);
    if (Append)
        FInput->InsertAtCaret(Typed);
    else
        FInput->SetText(Typed);
    // Focus moves only when the input can take it.
    if (FInput->isEnabled() && FInput->isVisible()) FInput->setFocus();
}

void TPluginChat50::Initialize() {
    FInput->ClearHistory();
}

// ---- Sending and the buttons

void TPluginChat50::ButtonClick(TButton Which) {
    switch (Which) {
    case TButton::Emotion:
        ShowPicker();
        break;
    case TButton::Action:
        ShowActionPanel();
        break;
    case TButton::Shout:
        // The input is cleared only when SendBroadcast returns 0.
        if (Share() && Share()->SendBroadcast(FInput->currentText().toStdString()) == 0) FInput->SetText({});
        break;
    case TButton::Say:
        SendInput(TChatSendGate::TPath::SayButton);
        break;
    }
}

void TPluginChat50::SendInput(TChatSendGate::TPath Path) {
    const std::string Typed = FInput->currentText().toStdString();
    // The trimmed line is both what is sent and what is compared with the history; the raw input
    // text is neither.
    const std::string Line(Trim(Typed));
    if (Line.empty()) return;
    const QString Text = QString::fromStdString(Line);
    const std::uint32_t Now = FTickSource();
    // Check decides from the path, from whether the line equals the newest history entry, and from
    // Now. Both Ignore and Repeated leave the input untouched; only Repeated shows a message.
    switch (TChatSendGate::Check(Path, Text == FInput->NewestHistory(), Now)) {
    case TChatSendGate::TVerdict::Ignore:
        return;
    case TChatSendGate::TVerdict::Repeated:
        ShowRoomMessage(RepeatedLineMessage);
        return;
    case TChatSendGate::TVerdict::Send:
        break;
    }
    SendChat(Line);
    FInput->AddHistory(Text);
    FInput->SetText({});
    // The gate records the send time only after a send, so a refused line does not restart that
    // path's timer.
    TChatSendGate::Sent(Path, Now);
}

void TPluginChat50::ShowRoomMessage(const std::string& Text) {
    // Without a share hub, the message is added as a line from the room-message sender.
    if (Share())
        Share()->ShowSystemMessage(false, Text);
    else
        AddLine(Text, TChatLineStyle::RoomMessage);
}

void TPluginChat50::OpenLink(const QString& Address) {
    ShellOpenUrl(Address.toStdString());
}

// ---- The emoticon picker

void TPluginChat50::BuildPicker() {
    FPicker = new TPopupBox(this);
    FPictureView = new TPictureView;
    FPictureView->setFont(font());
    FPictureView->SetPreviewSize(PreviewSize);
    FPictureView->NameOf = [this](int Index) { return FEmotions.Name(Index); };
    // A picked emoticon inserts its code at the caret rather than sending it.
    FPictureView->OnPick = [this](int Index) { FInput->InsertAtCaret(TEmotionTable::Code(Index)); };
    FPicker->SetContent(FPictureView);
}

void TPluginChat50::ShowPicker() {
    FInput->setFocus();
    if (!FPicker) BuildPicker();
    // The grid and images are applied again at each showing, so skin changes made after the first
    // build take effect.
    FPictureView->SetGrid(FPictureViewCol, FPictureViewRow, FPictureViewSpace);
    FPictureView->SetImages(FEmotionImages, FView->EmoticonCount());
    FPicker->adjustSize();
    const QPoint InputTopLeft = FInput->mapToGlobal(QPoint(0, 0));
    // Opens above the input, its right edge at the input's left plus the view's width. E.g. input
    // at (10, 400), view 280 wide and a 200 x 150 picker give (90, 250).
    FPicker->Popup(
        QPoint(InputTopLeft.x() + FView->width() - FPicker->width(), InputTopLeft.y() - FPicker->height()),
        FInput);
}

// ---- Skin and layout

void TPluginChat50::SetButtonImages(TButton Which, const TBitmapImageList* Images) {
    FButtons[Index(Which)].Button->SetImages(Images);
    Relayout();
}

void TPluginChat50::SetButtonStartIndex(TButton Which, int Value) {
    // Only the first image index changes, so there is no relayout.
    FButtons[Index(Which)].Button->SetStartIndex(Value);
}

void TPluginChat50::SetButtonRightSpace(TButton Which, int Value) {
    FButtons[Index(Which)].RightSpace = Value;
    Relayout();
}

void TPluginChat50::SetButtonBottomSpace(TButton Which, int Value) {
    FButtons[Index(Which)].BottomSpace = Value;
    Relayout();
}

void TPluginChat50::SetViewLeftSpace(int Value) {
    FViewSpaces.setLeft(Value);
    Relayout();
}

void TPluginChat50::SetViewTopSpace(int Value) {
    FViewSpaces.setTop(Value);
    Relayout();
}

void TPluginChat50::SetViewRightSpace(int Value) {
    FViewSpaces.setRight(Value);
    Relayout();
}

void TPluginChat50::SetViewBottomSpace(int Value) {
    FViewSpaces.setBottom(Value);
    Relayout();
}

void TPluginChat50::SetViewColor(std::int32_t Value) {
    QPalette Colors = FView->palette();
    Colors.setColor(QPalette::Base,
                    Value == CNoColor ? palette().color(QPalette::Base) : PlatformColor(Value));
    FView->setPalette(Colors);
}

void TPluginChat50::SetInputLeftSpace(int Value) {
    FInputLeftSpace = Value;
    Relayout();
}

void TPluginChat50::SetInputRightSpace(int Value) {
    FInputRightSpace = Value;
    Relayout();
}

void TPluginChat50::SetInputBottomSpace(int Value) {
    FInputBottomSpace = Value;
    Relayout();
}

void TPluginChat50::SetInputHeight(int Value) {
    FInputHeight = Value;
    Relayout();
}

void TPluginChat50::SetInputColor(std::int32_t Value) {
    FInput->SetColor(PlatformColor(Value));
}

void TPluginChat50::SetComboxImage(const QImage& Picture) {
    FComboxHolder->Picture = Picture;
    FComboxHolder->update();
}

void TPluginChat50::SetPictureViewCol(int Value) {
    // Picker grid values take effect at the next ShowPicker.
    FPictureViewCol = Value;
}

void TPluginChat50::SetPictureViewRow(int Value) {
    FPictureViewRow = Value;
}

void TPluginChat50::SetPictureViewSpace(int Value) {
    FPictureViewSpace = Value;
}

void TPluginChat50::SetEmotionImages(const TBitmapImageList* Images) {
    FEmotionImages = Images;
    // The view gets the same list to draw emoticon codes; the picker receives it at ShowPicker.
    FView->SetEmoticons(Images);
}

void TPluginChat50::SetEmotionHints(const std::vector<std::string>& Hints) {
    FEmotions.SetHints(Hints);
}

void TPluginChat50::SetTextColor(int Slot, std::int32_t Value) {
    FLineStyle.SetTextColor(Slot, Value);
    ApplyLineColors();
}

void TPluginChat50::SetFontColorType(int Value) {
    FLineStyle.SetFontColorType(Value);
    ApplyLineColors();
}

void TPluginChat50::ApplyLineColors() {
    // Lines shown before the skin's colours came (the table's first lines) take them too.
    for (int Slot = 0; Slot < TChatLineStyle::SlotCount; ++Slot)
        FView->Recolor(Slot, FLineStyle.SlotColor(Slot));
    // The input's text takes the user slot's colour.
    FInput->SetTextColor(FLineStyle.SlotColor(TChatLineStyle::UserSlot));
}

void TPluginChat50::Relayout() {
    const int Width = width();
    const int Height = height();
    FView->setGeometry(FViewSpaces.left(), FViewSpaces.top(),
                       std::max(0, Width - FViewSpaces.left() - FViewSpaces.right()),
                       std::max(0, Height - FViewSpaces.top() - FViewSpaces.bottom()));
    // The input's top is derived from the bottom: in a 350-high panel with bottom space 10 and
    // height 20, it spans y 320 to 339.
    const QRect Input(FInputLeftSpace, Height - FInputBottomSpace - FInputHeight,
                      std::max(0, Width - FInputLeftSpace - FInputRightSpace), std::max(0, FInputHeight));
    FInput->setGeometry(Input);
    // Input.right() is left + width - 1, so adding 1 puts the picture's right edge flush with the
    // input's.
    FComboxHolder->move(Input.right() + 1 - ComboxImageSize.width(), Input.top());
    // Raised so the picture stays above the input it overlaps.
    FComboxHolder->raise();
    for (const TChatButton& Button : FButtons)
        Button.Button->move(Width - Button.RightSpace - Button.Button->width(),
                            Height - Button.BottomSpace - Button.Button->height());
}

void TPluginChat50::resizeEvent(QResizeEvent* Event) {
    TCustomPluginChat::resizeEvent(Event);
    Relayout();
}

bool TPluginChat50::event(QEvent* Event) {
    // A panel placed into a window shows its newest lines once the window has laid it out.
    if (Event->type() == QEvent::ParentChange && parentWidget())
        QMetaObject::invokeMethod(
            this, [this] { FView->ScrollToEnd(); }, Qt::QueuedConnection);
    return TCustomPluginChat::event(Event);
}
