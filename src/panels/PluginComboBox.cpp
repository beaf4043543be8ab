/*
 * A flat editable combo box that serves as a text input with a history list. The constructor turns
 * off completion and self-insertion and connects LimitText to every text change, so typed, pasted
 * or set text is trimmed to MaxTextBytes as measured by GbkLength. UpdatePalette pushes FColor and
 * FTextColor into both the box and its line edit, and paintEvent fills only the background from
 * that palette. After each resize, show or change event, PlaceEditPart puts the line edit back
 * inside a 2-pixel border and leaves ButtonWidth free on the right.
 */
#include "panels/PluginComboBox.h"

#include "base/GbkText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

TPluginComboBox::TPluginComboBox(QWidget* Parent) : QComboBox(Parent) {
    setEditable(true);
    setCompleter(nullptr);
    // NoInsert stops the box from adding typed lines itself, so lines enter the list only through
    // AddHistory.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(VisibleItems);
    setFrame(false);
    lineEdit()->setFrame(false);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TPluginComboBox::LimitText);
    UpdatePalette();
}

void TPluginComboBox::SetColor(const QColor& Value) {
    FColor = Value;
    UpdatePalette();
}

void TPluginComboBox::SetTextColor(const QColor& Value) {
    FTextColor = Value;
    UpdatePalette();
}

void TPluginComboBox::UpdatePalette() {
    QPalette Colors = palette();
    for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
        // An invalid FColor falls back to white, and an invalid FTextColor leaves the inherited
        // text colour as it is.
        Colors.setColor(Group, QPalette::Base, FColor.isValid() ? FColor : QColor(Qt::white));
        if (FTextColor.isValid()) Colors.setColor(Group, QPalette::Text, FTextColor);
    }
    // A disabled box takes the button face as its background, and paintEvent reads this colour
    // when isEnabled is false.
    Colors.setColor(QPalette::Disabled, QPalette::Base, Colors.color(QPalette::Disabled, QPalette::Button));
    setPalette(Colors);
    lineEdit()->setPalette(Colors);
    update();
}

int TPluginComboBox::ButtonWidth() const {
    // Example: a style that reports 17 gives 17, and one that reports 12 is raised to 16.
    return std::max(16, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

void TPluginComboBox::PlaceEditPart() {
    // Example: a 120 by 22 box with a 17-pixel button gives an edit part of 100 by 18 at (2, 2).
    // The max(0, ...) calls keep very small sizes from going negative.
    lineEdit()->setGeometry(2, 2, std::max(0, width() - ButtonWidth() - 3), std::max(0, height() - 4));
}

void TPluginComboBox::SetText(const QString& Text) {
    setEditText(Text);
}

void TPluginComboBox::InsertAtCaret(const QString& Text) {
    lineEdit()->insert(Text);
}

void TPluginComboBox::LimitText() {
    const QString Text = lineEdit()->text();
    const std::string Utf8 = Text.toStdString();
    if (GbkLength(Utf8) <= MaxTextBytes) return;
    // Over the limit, the text is cut by CutToGbkBytes and the caret stays where it was unless
    // that lies past the new end. For example, a caret at 150 in text cut to 120 characters moves
    // to 120.
    const QString Cut = QString::fromStdString(CutToGbkBytes(Utf8, MaxTextBytes));
    const int Caret = std::min(lineEdit()->cursorPosition(), static_cast<int>(Cut.size()));
    // Blocking the line edit's signals keeps setText from firing textChanged, so LimitText is not
    // entered again.
    const QSignalBlocker Blocker(lineEdit());
    lineEdit()->setText(Cut);
    lineEdit()->setCursorPosition(Caret);
}

void TPluginComboBox::AddHistory(const QString& Line) {
    // The current text is saved first because inserting into an empty list makes the new item
    // current, and setCurrentIndex(-1) clears the edit.
    const QString Text = currentText();
    // The match is exact and case-sensitive, so a repeated line moves to the top and is not listed
    // twice.
    if (const int Found = findText(Line, Qt::MatchFixedString | Qt::MatchCaseSensitive); Found >= 0)
        removeItem(Found);
    insertItem(0, Line);
    // With 50 entries, adding a new line makes 51, and the last, oldest one is removed.
    while (count() > MaxHistory)
        removeItem(count() - 1);
    // No entry is chosen: the list opens at its newest line, and the input keeps its text.
    setCurrentIndex(-1);
    setEditText(Text);
}

QString TPluginComboBox::NewestHistory() const {
    return count() > 0 ? itemText(0) : QString();
}

void TPluginComboBox::ClearHistory() {
    // The typed text is saved and restored so that clearing the list leaves the input as it was.
    const QString Text = currentText();
    clear();
    setEditText(Text);
}

void TPluginComboBox::keyPressEvent(QKeyEvent* Event) {
    // Return and Enter are accepted here and never reach QComboBox, so the base class neither
    // inserts nor activates anything. OnEnter may be unset.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->accept();
        if (OnEnter) OnEnter();
        return;
    }
    QComboBox::keyPressEvent(Event);
}

void TPluginComboBox::paintEvent(QPaintEvent*) {
    // Only the background is drawn. The line edit paints the text on top, and no frame or arrow is
    // painted.
    QPainter Canvas(this);
    Canvas.fillRect(rect(),
                    palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
}

// The box places its edit part by the style on these occasions; it goes where this box wants it after them.
void TPluginComboBox::resizeEvent(QResizeEvent* Event) {
    QComboBox::resizeEvent(Event);
    PlaceEditPart();
}

void TPluginComboBox::showEvent(QShowEvent* Event) {
    QComboBox::showEvent(Event);
    PlaceEditPart();
}

void TPluginComboBox::changeEvent(QEvent* Event) {
    QComboBox::changeEvent(Event);
    PlaceEditPart();
}
