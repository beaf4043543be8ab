/*
 * A modal message dialog built on TCustomPluginDialog. FButtons holds two text buttons and a close
 * button, whose clicks set the modal result to 1, 2 or 3, and a frameless QListWidget offers
 * choices in ChoiceList mode. Every change to the mode, the spaces or the size runs Layout, which
 * places the buttons, sizes the choice list between the title band and the buttons, and repaints.
 * paintEvent draws the message lines centred in MessageArea. The remaining life set through the
 * base class is shown by ShowCaptions on the counting button of the current mode.
 */
#include "panels/PluginDialog50.h"

#include "panels/DialogPanelStart.h"

#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QSize CreatedSize(300, 150);
constexpr int CreatedTitleHeight = 24;
constexpr int MessageLineHeight = 16;
// The choice list keeps this much more room than its right space from the right edge.
constexpr int ChoicesRightMargin = 5;

// Example: caption "OK" with 5 seconds gives "OK(5)", and 0 or fewer seconds leave the caption
// bare.
QString CountingCaption(const std::string& Caption, int Seconds) {
    const QString Text = QString::fromStdString(Caption);
    return Seconds > 0 ? Text + "(" + QString::number(Seconds) + ")" : Text;
}

} // namespace

// FButtons is declared, and so built, before FButton1 and FButton2, which take the buttons its
// AddButton calls return. Layout is handed to it as its callback.
TPluginDialog50::TPluginDialog50(QWidget* Parent)
    : TCustomPluginDialog(Parent), FButtons(*this, {10, 3, 3}, [this] { Layout(); }),
      FButton1(&FButtons.AddButton({}, [this] { SetModalResult(1); })),
      FButton2(&FButtons.AddButton({}, [this] { SetModalResult(2); })), FChoices(new QListWidget(this)) {
    // The close button answers 3, apart from the two text buttons.
    FButtons.SetOnClose([this] { SetModalResult(3); });
    FButton1->setObjectName("Button1");
    FButton2->setObjectName("Button2");
    FChoices->setObjectName("Choices");
    FChoices->setFrameShape(QFrame::NoFrame);
    FChoices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Enter and Escape are left to the dialog, which answers them; a double click on a choice answers 1.
    connect(FChoices, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(1); });
    setFocusPolicy(Qt::StrongFocus);
    // The panel gets its created size of 300 by 150 and its title height before the first Layout.
    // The captions then start without a count.
    StartDialogPanel(*this, CreatedSize, CreatedTitleHeight);
    Layout();
    ShowCaptions(0);
}

void TPluginDialog50::SetSelectLeftSpace(int Value) {
    FSelectLeftSpace = Value;
    Layout();
}

void TPluginDialog50::SetSelectTopSpace(int Value) {
    FSelectTopSpace = Value;
    Layout();
}

void TPluginDialog50::SetSelectRightSpace(int Value) {
    FSelectRightSpace = Value;
    Layout();
}

void TPluginDialog50::SetSelectBottomSpace(int Value) {
    FSelectBottomSpace = Value;
    Layout();
}

QColor TPluginDialog50::SelectColor() const {
    return FChoices->palette().color(QPalette::Highlight);
}

void TPluginDialog50::SetSelectColor(const QColor& Value) {
    QPalette Colours = FChoices->palette();
    Colours.setColor(QPalette::Highlight, Value);
    // The selected text is forced to black whatever highlight colour is set.
    Colours.setColor(QPalette::HighlightedText, Qt::black);
    FChoices->setPalette(Colours);
}

TCustomPluginDialog* TPluginDialog50::SetMode(std::uint8_t Mode) {
    TCustomPluginDialog::SetMode(Mode);
    Layout();
    // A mode change can move the count to the other button, so both captions are rewritten with
    // the life that is left.
    ShowCaptions(RemainingLife());
    return this;
}

void TPluginDialog50::SetMessage(const std::string& Text) {
    TCustomPluginDialog::SetMessage(Text);
    update();
}

int TPluginDialog50::GetSelection() {
    // Returns -1 when no row is current, as after an empty option list.
    return FChoices->currentRow();
}

void TPluginDialog50::SetSelection(int Index) {
    FChoices->setCurrentRow(Index);
}

void TPluginDialog50::SetOptions(const std::vector<std::string>& List) {
    TCustomPluginDialog::SetOptions(List);
    FChoices->clear();
    for (const std::string& Line : List)
        FChoices->addItem(QString::fromStdString(Line));
    // A non-empty list starts with its first choice selected.
    if (FChoices->count() > 0) FChoices->setCurrentRow(0);
}

int TPluginDialog50::ShowModal() {
    // The title band may have changed since the last layout; the captions are shown when the show sets
    // the remaining life.
    Layout();
    return TCustomPluginDialog::ShowModal();
}

void TPluginDialog50::SetRemainingLife(int Value) {
    // The buttons read the new seconds before anyone hears of them.
    ShowCaptions(Value);
    TCustomPluginDialog::SetRemainingLife(Value);
}

void TPluginDialog50::ShowCaptions(int Seconds) {
    // Example: in OneButton mode with 7 seconds, Button1 shows its caption plus "(7)" and Button2
    // its bare caption. In the other modes the count goes to Button2.
    const bool OneButton = Mode() == TCustomPluginDialog::OneButton;
    FButton1->setText(CountingCaption(Button1Caption(), OneButton ? Seconds : 0));
    FButton2->setText(CountingCaption(Button2Caption(), OneButton ? 0 : Seconds));
}

void TPluginDialog50::Layout() {
    const bool OneButton = Mode() == TCustomPluginDialog::OneButton;
    // Both buttons are spaced using Button1's width.
    const int ButtonWidth = FButton1->width();
    if (OneButton) {
        // Example with a 300-pixel dialog and 80-pixel buttons: one button sits at 110, while two
        // sit at 46 and 172, which leaves gaps of 46, 46 and 48.
        FButtons.PlaceButton(*FButton1, (width() - ButtonWidth) / 2);
    } else {
        const int Left = (width() - 2 * ButtonWidth) / 3;
        FButtons.PlaceButton(*FButton1, Left);
        FButtons.PlaceButton(*FButton2, 2 * Left + ButtonWidth);
    }
    FButton2->setVisible(!OneButton);
    // Example with the default spaces and a 24-pixel title band on a 300-pixel dialog: the list
    // starts at (9, 28) and is 300 - 9 - 9 - 5 = 277 wide. Its height runs down to
    // SelectBottomSpace above the button row and is clamped to 0.
    const int ChoicesTop = TitleHeight() + FSelectTopSpace;
    FChoices->setGeometry(FSelectLeftSpace, ChoicesTop,
                          std::max(0, width() - FSelectLeftSpace - FSelectRightSpace - ChoicesRightMargin),
                          std::max(0, FButtons.ButtonTop() - FSelectBottomSpace - ChoicesTop));
    FChoices->setVisible(Mode() == ChoiceList);
    // Entering the dialog focuses the choice list when it shows.
    setFocusProxy(Mode() == ChoiceList ? FChoices : nullptr);
    FButtons.PlaceClose();
    update();
}

QRect TPluginDialog50::MessageArea() const {
    // The corners are inclusive, so with the default spaces on a 300-pixel dialog the area is 282
    // wide, from x = 9 to 290, and ends one pixel above the buttons.
    return QRect(QPoint(FSelectLeftSpace, TitleHeight()),
                 QPoint(width() - FSelectRightSpace - 1, FButtons.ButtonTop() - 1));
}

void TPluginDialog50::paintEvent(QPaintEvent* Event) {
    TCustomPluginDialog::paintEvent(Event);
    const QString Text = QString::fromStdString(Message());
    if (Text.isEmpty()) return;
    // CRLF, CR and LF each end a line, and a CRLF pair counts once.
    const QStringList Lines = Text.split(QRegularExpression("\r\n|\r|\n"));
    const QRect Area = MessageArea();
    QPainter Canvas(this);
    Canvas.setClipRect(Area);
    Canvas.setFont(font());
    Canvas.setPen(Qt::black);
    // Example: three 16-pixel lines in an 80-pixel area start 16 pixels down, since (80 - 48) / 2
    // = 16. More lines than fit give a negative offset, and the clip hides what spills over.
    int Top = Area.top() + (Area.height() - static_cast<int>(Lines.size()) * MessageLineHeight) / 2;
    for (const QString& Line : Lines) {
        Canvas.drawText(QRect(Area.left(), Top, Area.width(), MessageLineHeight),
                        Qt::AlignCenter | Qt::TextSingleLine, Line);
        Top += MessageLineHeight;
    }
}

void TPluginDialog50::resizeEvent(QResizeEvent* Event) {
    TCustomPluginDialog::resizeEvent(Event);
    Layout();
}

void TPluginDialog50::showEvent(QShowEvent* Event) {
    TCustomPluginDialog::showEvent(Event);
    // The focus goes to the dialog, or through the focus proxy set in Layout to the choice list,
    // so keys reach it without a click.
    setFocus();
}
