// The server's log on standard error: one line for each event, "TIME LEVEL MESSAGE", the time in UTC to
// the millisecond in ISO 8601 and the level INFO, WARN or ERROR:
//   2026-12-13T15:40:02.123Z INFO listening on 127.0.0.1:7650
// Line breaks inside a message become spaces, so that an event is always one line. Any thread may write.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

enum class TDdzLogLevel { Info, Warn, Error };

class TDdzServerLog {
public:
    using TClock = std::chrono::system_clock;

    explicit TDdzServerLog(std::FILE* Out = stderr) : FOut(Out) {}

    void Info(std::string_view Message) const { Write(TDdzLogLevel::Info, Message); }
    void Warn(std::string_view Message) const { Write(TDdzLogLevel::Warn, Message); }
    void Error(std::string_view Message) const { Write(TDdzLogLevel::Error, Message); }
    // The line of the message at this moment, written whole and flushed.
    void Write(TDdzLogLevel Level, std::string_view Message) const;

    // The line of the message at When, with its line break.
    static std::string Line(TClock::time_point When, TDdzLogLevel Level, std::string_view Message);

private:
    std::FILE* FOut;
};
