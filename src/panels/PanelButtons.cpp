/*
 * Creates a room panel's text buttons and close button, keeps their image lists, first indices and
 * spaces, and positions them on request. Every setter that changes images or spaces calls the
 * panel's layout through Changed. The start-index setters do not, since they leave sizes alone.
 * All buttons are children of the panel, so Qt deletes them with it.
 */
#include "panels/PanelButtons.h"

#include "platform/ErrorReporter.h"

namespace {

void ConnectClick(QAbstractButton& Button, std::function<void()> Handler) {
    // The button is the connection's context, so the handler is dropped when the button is
    // deleted; ReportingCall keeps exceptions out of the event loop.
    QObject::connect(&Button, &QAbstractButton::clicked, &Button,
                     [Handler = std::move(Handler)] { ReportingCall(Handler); });
}

} // namespace

TPanelButtons::TPanelButtons(QWidget& Panel, TSpaces Spaces, std::function<void()> Layout)
    : FPanel(Panel), FSpaces(Spaces), FLayout(std::move(Layout)), FClose(new TLovelyButton(&Panel)) {
    FClose->setObjectName("Close");
}

TLovelyTextBtn& TPanelButtons::AddButton(const QString& Caption, std::function<void()> Handler) {
    auto* Button = new TLovelyTextBtn(&FPanel);
    Button->setText(Caption);
    // A new button copies the first button's images; the very first button gets null until
    // SetButtonImages is called.
    Button->SetImages(ButtonImages());
    Button->SetStartIndex(FButtonStartIndex);
    ConnectClick(*Button, std::move(Handler));
    // Adding a button does not run the layout; the panel places its buttons itself.
    FButtons.push_back(Button);
    return *Button;
}

void TPanelButtons::SetOnClose(std::function<void()> Handler) {
    ConnectClick(*FClose, std::move(Handler));
}

void TPanelButtons::SetButtonImages(const TBitmapImageList* Images) {
    for (TLovelyTextBtn* Button : FButtons)
        Button->SetImages(Images);
    Changed();
}

void TPanelButtons::SetCloseImages(const TBitmapImageList* Images) {
    FClose->SetImages(Images);
    Changed();
}

void TPanelButtons::SetButtonStartIndex(int Value) {
    FButtonStartIndex = Value;
    for (TLovelyTextBtn* Button : FButtons)
        Button->SetStartIndex(Value);
}

void TPanelButtons::SetCloseStartIndex(int Value) {
    FClose->SetStartIndex(Value);
}

void TPanelButtons::SetButtonBottomSpace(int Value) {
    FSpaces.ButtonBottom = Value;
    Changed();
}

void TPanelButtons::SetCloseTop(int Value) {
    FSpaces.CloseTop = Value;
    Changed();
}

void TPanelButtons::SetCloseRight(int Value) {
    FSpaces.CloseRight = Value;
    Changed();
}

int TPanelButtons::ButtonTop() const {
    // The row's height is taken from the first button. Example: panel height 300, bottom space 20
    // and button height 25 give a row top of 255.
    const int Height = FButtons.empty() ? 0 : FButtons.front()->height();
    return FPanel.height() - FSpaces.ButtonBottom - Height;
}

void TPanelButtons::PlaceButton(TLovelyTextBtn& Button, int Left) const {
    Button.move(Left, FPanel.height() - FSpaces.ButtonBottom - Button.height());
}

void TPanelButtons::PlaceClose() const {
    FClose->move(FPanel.width() - FClose->width() - FSpaces.CloseRight, FSpaces.CloseTop);
}

void TPanelButtons::Changed() const {
    // A panel built without a layout function simply skips relayout.
    if (FLayout) FLayout();
}
