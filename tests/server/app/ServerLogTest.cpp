// The ddz-server log: one line per event with the UTC time to the millisecond and the level.
#include "app/DdzServerLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace std::chrono;

TEST(ServerLogTest, ALineHasTheUtcTimeToTheMillisecondTheLevelAndTheMessageOnOneLine) {
    // 2026-12-13 15:40:02.123 UTC
    const TDdzServerLog::TClock::time_point When{seconds(1797176402) + milliseconds(123)};
    // Each case gives the same instant, one level and one message, and the expected line.
    struct TCase {
        TDdzLogLevel Level;
        const char* Message;
        const char* Line;
    };
    // The carriage return and the line feed each become a space, so "error\r\nretry" is written as
    // "error  retry" with two spaces and the line ends in a single newline.
    for (const TCase& Case :
         {TCase{TDdzLogLevel::Info, "listening on 127.0.0.1:5000",
                "2026-12-13T15:40:02.123Z INFO listening on 127.0.0.1:5000\n"},
          TCase{TDdzLogLevel::Warn, "2 connection(s) still open",
                "2026-12-13T15:40:02.123Z WARN 2 connection(s) still open\n"},
          TCase{TDdzLogLevel::Error, "player records: disk I/O error\r\nretry",
                "2026-12-13T15:40:02.123Z ERROR player records: disk I/O error  retry\n"}})
        EXPECT_EQ(TDdzServerLog::Line(When, Case.Level, Case.Message), Case.Line);
    // Seven milliseconds after the epoch prints as the zero-padded ".007".
    EXPECT_EQ(
        TDdzServerLog::Line(TDdzServerLog::TClock::time_point{milliseconds(7)}, TDdzLogLevel::Info, "x"),
        "1970-01-01T00:00:00.007Z INFO x\n");
}

TEST(ServerLogTest, EachEventIsWrittenWholeToItsStream) {
    std::FILE* Stream = std::tmpfile();
    ASSERT_NE(Stream, nullptr);
    // The log writes to the given stream; the test keeps the stream and closes it itself.
    const TDdzServerLog Log(Stream);
    Log.Info("started");
    Log.Error("failed");
    std::rewind(Stream);
    char Text[256] = {};
    const std::size_t Read = std::fread(Text, 1, sizeof Text - 1, Stream);
    std::fclose(Stream);
    const std::string Written(Text, Read);
    // Two events give exactly two newlines, so neither message was split or merged with the other.
    EXPECT_EQ(std::count(Written.begin(), Written.end(), '\n'), 2);
    EXPECT_NE(Written.find("Z INFO started\n"), std::string::npos);
    EXPECT_NE(Written.find("Z ERROR failed\n"), std::string::npos);
}

} // namespace
