/*
 * Every 20 ms it looks for visible dialogs inheriting TCustomPluginDialog and records each one's
 * class name, title, accessible description, label texts and button texts. It then presses Return
 * on the dialog when consent is given, or else hides it unanswered. SawText searches every record
 * kept so far.
 */
#include "integration/ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

TModalWatcher::TModalWatcher() {
    connect(&FTimer, &QTimer::timeout, this, &TModalWatcher::Look);
    FTimer.start(20);
}

bool TModalWatcher::SawText(const std::string& Text) const {
    return std::any_of(FSeen.begin(), FSeen.end(), [&](const TSeenDialog& Dialog) {
        return std::find(Dialog.Texts.begin(), Dialog.Texts.end(), Text) != Dialog.Texts.end();
    });
}

void TModalWatcher::Look() {
    for (QWidget* Widget : QApplication::allWidgets()) {
        if (!Widget->isVisible() || !Widget->inherits("TCustomPluginDialog")) continue;
        TSeenDialog Dialog{
            Widget->metaObject()->className(),
            {Widget->windowTitle().toStdString(), Widget->accessibleDescription().toStdString()}};
        for (const QLabel* Label : Widget->findChildren<QLabel*>())
            Dialog.Texts.push_back(Label->text().toStdString());
        for (const QAbstractButton* Button : Widget->findChildren<QAbstractButton*>())
            Dialog.Texts.push_back(Button->text().toStdString());
        // A dialog still visible at the next tick is recorded again, so FSeen can hold the same
        // dialog several times.
        FSeen.push_back(std::move(Dialog));
        if (FConsent) {
            QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Widget, &Enter);
        } else {
            Widget->hide();
        }
    }
}
