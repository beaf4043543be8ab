/*
 * Formats each log event as one UTC-stamped line and writes it to the log's stream in a single
 * write, flushing at once.
 */
#include "app/DdzServerLog.h"

#include <ctime>

namespace {

const char* LevelName(TDdzLogLevel Level) {
    switch (Level) {
    case TDdzLogLevel::Info:
        return "INFO";
    case TDdzLogLevel::Warn:
        return "WARN";
    case TDdzLogLevel::Error:
        // Error leaves the switch for the shared return, so any level value outside the three
        // cases also prints ERROR.
        break;
    }
    return "ERROR";
}

} // namespace

std::string TDdzServerLog::Line(TClock::time_point When, TDdzLogLevel Level, std::string_view Message) {
    using namespace std::chrono;
    const auto Whole = floor<seconds>(When);
    const std::time_t Seconds = TClock::to_time_t(Whole);
    // The remainder below the whole second: 15:40:02.123 floors to 15:40:02, leaving 123, printed
    // as .123.
    const auto Millis = duration_cast<milliseconds>(When - Whole).count();
    std::tm Utc{};
    // gmtime_r fills the caller's Utc rather than a shared static struct, which matters because
    // any thread may log.
    gmtime_r(&Seconds, &Utc);
    char Stamp[40];
    std::snprintf(Stamp, sizeof Stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ ", Utc.tm_year + 1900,
                  Utc.tm_mon + 1, Utc.tm_mday, Utc.tm_hour, Utc.tm_min, Utc.tm_sec, static_cast<int>(Millis));
    std::string Text = std::string(Stamp) + LevelName(Level) + " ";
    for (const char C : Message)
        Text += C == '\n' || C == '\r' ? ' ' : C;
    return Text + "\n";
}

void TDdzServerLog::Write(TDdzLogLevel Level, std::string_view Message) const {
    const std::string Text = Line(TClock::now(), Level, Message);
    std::fwrite(Text.data(), 1, Text.size(), FOut); // one call: lines of other threads do not mix in
    std::fflush(FOut);
}
