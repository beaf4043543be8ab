/*
 * Runs the message box modally over its owning form, gives back the focus held before the show,
 * and maps keys and questions to modal results.
 */
#include "plugin/CustomPluginDialog.h"

#include <QApplication>
#include <QKeyEvent>

TCustomPluginDialog::TCustomPluginDialog(QWidget* Parent) : TLovelyPanel(Parent) {}

TCustomPluginDialog* TCustomPluginDialog::SetMode(std::uint8_t Mode) {
    FMode = Mode;
    return this;
}

int TCustomPluginDialog::ShowModal() {
    QWidget* Form = parentWidget() ? parentWidget()->window() : nullptr;
    if (!Form) return 1;
    // A QPointer, because the earlier focus widget may be destroyed during the modal loop; it is
    // refocused only if it still exists and is visible.
    const QPointer<QWidget> Focused = QApplication::focusWidget();
    if (!Form->isVisible()) Form->show();
    const QPointer<TCustomPluginDialog> Self(this);
    const int Result = TLovelyPanel::ShowModal();
    // The dialog itself may be deleted inside the modal loop; its members must not be touched
    // then.
    if (!Self) return Result;
    FMessage.clear();
    setAccessibleDescription({});
    if (Focused && Focused->isVisible()) Focused->setFocus();
    return Result;
}

void TCustomPluginDialog::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetModalResult(1);
        break;
    case Qt::Key_Escape:
        SetModalResult(2);
        break;
    default:
        TLovelyPanel::keyPressEvent(Event);
    }
}

int TCustomPluginDialog::Ask(const TRoomQuestion& Question) {
    SetMode(Question.TwoButtons ? TwoButtons : OneButton);
    setWindowTitle(QString::fromStdString(Question.Title));
    SetMessage(Question.Message);
    SetButton1Caption(Question.Button1);
    SetButton2Caption(Question.Button2);
    SetLifeCount(Question.LifeCount);
    return ShowModal();
}
