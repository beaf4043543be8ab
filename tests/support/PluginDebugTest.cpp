/*
 * Tests LogText and LogFmt. When DebugLogEnabled is set, they either write a line to stderr
 * (UseCodeSite on) or send it as a GBK datagram to the viewer's UDP address. The fixture binds a
 * socket on that address to play the viewer, and Receive reads one datagram. The cases check the
 * line's fields against clocks, process and thread ids, and check that text goes verbatim while
 * patterns are formatted. They also check that nothing reaches the viewer while stderr takes the
 * lines or while logging is off.
 */
#include "support/PluginDebug.h"

#include "base/GbkText.h"
#include "base/TickDiff.h"
#include "platform/TickCount.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <ctime>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A log viewer: a UDP socket bound on the viewer's address. Tests that need it skip when another program
// holds the port.
class TDebugLogTest : public testing::Test {
protected:
    void SetUp() override {
        FSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(FSocket, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(LogViewerPort);
        inet_pton(AF_INET, LogViewerAddress, &Address.sin_addr);
        // Another case of this suite may hold the port for a moment when cases run in parallel.
        const auto GiveUp = std::chrono::steady_clock::now() + 5s;
        // Retries every 50 ms until the port is free or five seconds have passed.
        while (bind(FSocket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
            if (std::chrono::steady_clock::now() > GiveUp)
                GTEST_SKIP() << "UDP port " << LogViewerPort << " on " << LogViewerAddress
                             << " is taken by another program";
            std::this_thread::sleep_for(50ms);
        }
    }
    void TearDown() override {
        // These globals outlive each case; resetting them here means a case that sets neither,
        // such as SwitchedOffNothingIsSent, runs with logging off.
        DebugLogEnabled = false;
        UseCodeSite = true;
        if (FSocket >= 0) close(FSocket);
    }

    // The next datagram as raw bytes, or nothing when none comes within a generous wait.
    std::optional<std::string> Receive() {
        pollfd Poll{FSocket, POLLIN, 0};
        // The ten seconds only bound a broken case; a timeout and a failing recv both come back as
        // nothing.
        if (poll(&Poll, 1, 10000) != 1) return std::nullopt;
        // 65536 bytes hold any UDP payload, so recv never cuts a line short.
        char Buffer[65536];
        const ssize_t Size = recv(FSocket, Buffer, sizeof Buffer, 0);
        if (Size < 0) return std::nullopt;
        return std::string(Buffer, static_cast<std::size_t>(Size));
    }

    // Sends a last line and returns the first datagram that arrives: anything logged before it that should
    // not have been sent would arrive first.
    std::string FirstArrivalAfterSentinel() {
        SendToViewer();
        LogText("sentinel");
        const auto First = Receive();
        return First ? *First : "(nothing arrived)";
    }

    static void SendToViewer() {
        DebugLogEnabled = true;
        UseCodeSite = false;
    }

private:
    int FSocket = -1;
};

} // namespace

TEST_F(TDebugLogTest, SwitchedOnTheLineArrivesInTheViewersFormat) {
    SendToViewer();
    // The tick and the wall clock are each read before and after the call, so the stamps in the
    // line must fall between the two readings.
    const std::uint32_t TickBefore = GetTickCount();
    const std::time_t TimeBefore = std::time(nullptr);
    LogText("ProcessTimer Except: 计时器 failed");
    const std::time_t TimeAfter = std::time(nullptr);
    const std::uint32_t TickAfter = GetTickCount();

    const auto Datagram = Receive();
    ASSERT_TRUE(Datagram);
    const std::string Line = GbkToUtf8(*Datagram);
    // Converting back to GBK must reproduce the datagram byte for byte.
    EXPECT_EQ(Utf8ToGbk(Line), *Datagram) << "the line travels in GBK";

    const std::regex Format(R"(\[(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}), (\d{3})\])"
                            R"(\[([^\]]*)\]\[([^\]]*)\]\[(\d{8,})\]<(\d{8,})>\((\d{8,})\) (.*))");
    std::smatch Field;
    ASSERT_TRUE(std::regex_match(Line, Field, Format)) << Line;
    std::tm Local{};
    Local.tm_year = std::stoi(Field[1]) - 1900;
    Local.tm_mon = std::stoi(Field[2]) - 1;
    Local.tm_mday = std::stoi(Field[3]);
    Local.tm_hour = std::stoi(Field[4]);
    Local.tm_min = std::stoi(Field[5]);
    Local.tm_sec = std::stoi(Field[6]);
    // -1 lets mktime work out daylight saving itself; groups 1 to 6 carry whole seconds, so the
    // stamp is compared with time() at second precision.
    Local.tm_isdst = -1;
    const std::time_t Stamp = std::mktime(&Local);
    EXPECT_GE(Stamp, TimeBefore) << "local time of the line";
    EXPECT_LE(Stamp, TimeAfter);

    EXPECT_EQ(Field[8], "test_support") << "the module's file name without folder";
    const std::string Address = Field[9];
    EXPECT_TRUE(Address.empty() || std::regex_match(Address, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << Address;
    // The address group may be empty, but when filled it must not be the loopback address.
    EXPECT_NE(Address, "127.0.0.1");
    EXPECT_EQ(std::stoul(Field[10]), static_cast<unsigned long>(getpid()));
    EXPECT_EQ(std::stoul(Field[11]), static_cast<unsigned long>(gettid()));
    // Both sides are measured as distances from TickBefore, so the line's tick must lie between
    // the readings taken around the call.
    EXPECT_LE(TickDiff(TickBefore, static_cast<std::uint32_t>(std::stoul(Field[12]))),
              TickDiff(TickBefore, TickAfter));
    EXPECT_EQ(Field[13], "ProcessTimer Except: 计时器 failed");
}

TEST_F(TDebugLogTest, TextIsSentAsItIsAndPatternsAreFormatted) {
    SendToViewer();
    // LogText takes the text as it is: percent signs and braces must come through untouched.
    LogText("100% %s %d %n {} done");
    const auto Verbatim = Receive();
    ASSERT_TRUE(Verbatim);
    EXPECT_TRUE(Verbatim->ends_with(") 100% %s %d %n {} done")) << *Verbatim;

    // %.8u pads 42 to eight digits, giving 00000042; the datagram is decoded from GBK before the
    // name is compared.
    LogFmt("%s scored %d, %.8u", "甲", -3, 42u);
    const auto Formatted = Receive();
    ASSERT_TRUE(Formatted);
    EXPECT_TRUE(GbkToUtf8(*Formatted).ends_with(") 甲 scored -3, 00000042")) << *Formatted;
}

TEST_F(TDebugLogTest, TheSinkTakesTheLinesInsteadOfTheViewer) {
    DebugLogEnabled = true;
    UseCodeSite = true;
    // With UseCodeSite on, the line goes to stderr, captured here; the regex asks for the date,
    // the module name and the text, ending in one newline.
    testing::internal::CaptureStderr();
    LogFmt("sink line %d", 1);
    const std::string Output = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_match(
        Output, std::regex(R"(\[\d{4}-\d{2}-\d{2} [^\]]*\]\[test_support\].* sink line 1\n)")))
        << Output;

    EXPECT_TRUE(FirstArrivalAfterSentinel().ends_with(") sentinel"))
        << "nothing was sent while the sink took the lines";
}

TEST_F(TDebugLogTest, SwitchedOffNothingIsSent) {
    // TearDown left DebugLogEnabled off, so neither call may send anything ahead of the sentinel.
    LogText("while switched off");
    LogFmt("%s", "while switched off");
    EXPECT_TRUE(FirstArrivalAfterSentinel().ends_with(") sentinel"));
}
