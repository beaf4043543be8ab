/*
 * Checks the replaceable error reporter. ReportingCall runs a function and passes the message of
 * anything it raises to the installed reporter, without raising itself. An empty reporter brings
 * back the default, which writes to stderr.
 */
#include "platform/ErrorReporter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

namespace {

// Installs a reporter that keeps the messages, and restores the previous one.
class ErrorReporterTest : public testing::Test {
protected:
    void SetUp() override {
        // SetErrorReporter returns the reporter it replaces; it is kept so TearDown can put it
        // back.
        Previous = SetErrorReporter([this](const std::string& Message) { Messages.push_back(Message); });
    }
    void TearDown() override { SetErrorReporter(Previous); }

    std::vector<std::string> Messages;
    TErrorReporter Previous;
};

} // namespace

TEST_F(ErrorReporterTest, ReportingCallReportsWhatWasRaisedAndReturns) {
    ReportingCall([] {});
    ReportingCall([] { throw std::runtime_error("文件已经被损坏"); });
    ReportingCall([] { throw 42; });
    // A call that raises nothing reports nothing, and a non-standard exception is reported with
    // fixed text.
    EXPECT_EQ(Messages, (std::vector<std::string>{"文件已经被损坏", "未知错误"}));
}

TEST_F(ErrorReporterTest, AReporterThatRaisesStopsAtReportingCall) {
    SetErrorReporter([](const std::string&) { throw std::runtime_error("reporter broke"); });
    // An exception thrown by the reporter itself does not leave ReportingCall.
    EXPECT_NO_THROW(ReportingCall([] { throw std::runtime_error("x"); }));
}

TEST_F(ErrorReporterTest, TheDefaultWritesStderrAndShowsNoBoxOffscreen) {
    // Installing an empty function returns the current reporter and puts back the default.
    const TErrorReporter Mine = SetErrorReporter({});
    EXPECT_TRUE(static_cast<bool>(Mine)) << "the installed reporter comes back";
    testing::internal::CaptureStderr();
    ReportError("图片列表数量错误");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "图片列表数量错误\n");
    for (QWidget* Window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QMessageBox*>(Window), nullptr);
}
