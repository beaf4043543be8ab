/*
 * Sends a plain message to the installed handler first, else to stderr when there is no usable
 * screen, else to an information box that does not block and deletes itself when closed. The
 * handler lives in a function-local static, so the whole process shares it.
 */
#include "table/PlainMessage.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace {

// A function-local static is built on first call, so installing a handler never depends on the
// order in which static objects are initialised.
TPlainMessageHandler& InstalledHandler() {
    static TPlainMessageHandler Handler;
    return Handler;
}

// A bare QCoreApplication or QGuiApplication cannot show widgets, so the cast fails for them and
// the text goes to stderr.
bool HasScreen() {
    const QString Platform = QGuiApplication::platformName();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && Platform != "offscreen" &&
           Platform != "minimal";
}

} // namespace

void ShowPlainMessage(QWidget* Parent, const std::string& Text) {
    if (const TPlainMessageHandler& Handler = InstalledHandler()) {
        Handler(Text);
        return;
    }
    if (!HasScreen()) {
        std::fprintf(stderr, "%s\n", Text.c_str());
        return;
    }
    auto* Box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                QString::fromStdString(Text), QMessageBox::Ok, Parent);
    // open() returns at once, so the box must outlive this call; WA_DeleteOnClose frees it when
    // the player answers.
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->open();
}

TPlainMessageHandler SetPlainMessageHandler(TPlainMessageHandler Handler) {
    // Returning the old handler lets a test put it back afterwards.
    return std::exchange(InstalledHandler(), std::move(Handler));
}
