/*
 * Keeps one process-wide reporter behind a mutex. ReportError copies it under the lock and calls
 * it outside the lock, so a reporter may report again or install another without deadlocking. With
 * no reporter installed, the message goes to stderr and, when a screen and the UI thread are
 * available, to an error box that deletes itself when closed. ReportingCall hands an exception's
 * text to ReportError and falls back to stderr when reporting raises, so nothing escapes it.
 */
#include "platform/ErrorReporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::mutex ReporterLock;
TErrorReporter& InstalledReporter() {
    static TErrorReporter Reporter;
    return Reporter;
}

// A box needs a screen: none under the offscreen or minimal platforms, and none off the UI thread.
bool CanShowBox() {
    // qobject_cast yields null when there is no application or it has no widget support.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) return false;
    const QString Platform = QGuiApplication::platformName();
    return Platform != "offscreen" && Platform != "minimal";
}

void ShowErrorBox(const std::string& Message) {
    std::fprintf(stderr, "%s\n", Message.c_str());
    if (!CanShowBox()) return;
    auto* Box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                QString::fromStdString(Message), QMessageBox::Ok);
    Box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once instead of running a nested event loop, so the failing call can
    // return.
    Box->open();
}

} // namespace

void ReportError(const std::string& Message) {
    TErrorReporter Reporter;
    {
        std::lock_guard Guard(ReporterLock);
        Reporter = InstalledReporter();
    }
    // An empty function (the default) selects the box.
    if (Reporter)
        Reporter(Message);
    else
        ShowErrorBox(Message);
}

void ReportingCall(const std::function<void()>& Body) noexcept {
    std::string Message;
    try {
        Body();
        return;
    } catch (const std::exception& E) {
        Message = E.what();
    } catch (...) {
        Message = "未知错误";
    }
    try {
        ReportError(Message);
    } catch (...) {
        std::fprintf(stderr, "%s\n", Message.c_str());
    }
}

TErrorReporter SetErrorReporter(TErrorReporter Reporter) {
    std::lock_guard Guard(ReporterLock);
    // The previous reporter, possibly empty, goes back to the caller so that it can be restored
    // later.
    return std::exchange(InstalledReporter(), std::move(Reporter));
}
