// Diagnostic lines that never disturb the table: a logging call never raises and returns at once while
// logging is off (the delivered configuration). A line goes either to standard error or, as one UDP
// datagram, to a log viewer on the local machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

// Master switch; off in the delivered configuration.
inline std::atomic<bool> DebugLogEnabled{false};
// On: lines go to the logging sink (standard error) instead of the log viewer's datagrams.
inline std::atomic<bool> UseCodeSite{true};

inline constexpr char LogViewerAddress[] = "127.0.0.1";
inline constexpr std::uint16_t LogViewerPort = 9900;

// Logs the text as it is (it is never read as a pattern).
void LogText(std::string_view Text) noexcept;
// Logs the message formatted from a printf pattern and its arguments.
void LogFmt(const char* Pattern, ...) noexcept __attribute__((format(printf, 1, 2)));
