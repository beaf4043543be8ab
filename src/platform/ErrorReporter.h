// The one place where an exception raised while a command or a window event is handled is reported; the
// call then returns normally. The default reporter shows the platform's error box (and writes stderr);
// tests install a recording one.
#pragma once

#include <functional>
#include <string>

using TErrorReporter = std::function<void(const std::string& Message)>;

void ReportError(const std::string& Message);
// Runs Body; an exception is reported (its what()) instead of propagating.
void ReportingCall(const std::function<void()>& Body) noexcept;
// Installs a reporter for the process; an empty one restores the default. Returns the previous one.
TErrorReporter SetErrorReporter(TErrorReporter Reporter);
