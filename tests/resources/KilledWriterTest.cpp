// A writer of the option file killed at any moment leaves the old file or the new one, never a torn or
// half-updated one, and the temporaries such writers leave behind are cleared by the next write.
#include "platform/IniFile.h"
#include "resources/ResourceTestSupport.h"
#include "resources/TemplateUserConfigMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TWriterCase {
    const char* Name;
    // Writes one of two versions of the file's content.
    std::function<void(TIniFile& File, bool Second)> Write;
};

const TWriterCase WriterCases[] = {
    {"the user configuration",
     [](TIniFile& File, bool Second) {
         TTemplateUserConfigMgr Config;
         Config.LoadUserConfig(&File);
         Config.SetTableBackType(Second ? 2 : 1);
     }},
    {"a long value of the option file",
     [](TIniFile& File, bool Second) {
         File.WriteString("Action", "Template1", std::string(3000, Second ? 'b' : 'a'));
     }},
};

// Whether this program is built with AddressSanitizer (gcc says so one way, clang another).
#if defined(__SANITIZE_ADDRESS__)
#define PELLIMOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLIMOR_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef PELLIMOR_ADDRESS_SANITIZER
constexpr bool RunsUnderAddressSanitizer = true;
#else
constexpr bool RunsUnderAddressSanitizer = false;
#endif

int TemporariesIn(const std::string& Folder) {
    int Count = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Count += Entry.path().filename().string().find(".tmp") != std::string::npos;
    return Count;
}

TEST(KilledWriter, LeavesTheOldOrTheNewFileAndItsTemporariesAreCleared) {
    std::mt19937 Random(7);
    for (const TWriterCase& Case : WriterCases) {
        SCOPED_TRACE(Case.Name);
        TTempDir Dir;
        const std::string FileName = Dir.File("option.ini");
        std::string Other = "[Other]\n";
        for (int Line = 0; Line < 200; ++Line)
            Other += "Key" + std::to_string(Line) + "=" + std::string(60, 'x') + "\n";
        PutFileBytes(FileName, BytesOf(Other));
        TIniFile File(FileName);
        Case.Write(File, true);
        const TBytes Second = FileBytes(FileName);
        const auto Begin = std::chrono::steady_clock::now();
        Case.Write(File, false);
        const auto WriteTime = std::chrono::steady_clock::now() - Begin;
        const TBytes First = FileBytes(FileName);
        ASSERT_NE(First, Second);
        // Kills land anywhere in the writer's first three writes, however long a write takes here.
        std::uniform_int_distribution<long> KillDelayUs(
            0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(WriteTime).count() + 100);

        int KilledMidWrite = 0;
        for (int Round = 0; Round < 60; ++Round) {
            int Started[2];
            ASSERT_EQ(pipe(Started), 0);
            const pid_t Writer = fork();
            ASSERT_GE(Writer, 0);
            if (Writer == 0) {
                const char Go = 1;
                (void)!write(Started[1], &Go, 1);
                for (bool Version = true;; Version = !Version)
                    Case.Write(File, Version);
            }
            // The kill comes once the writer runs (starting a process may take longer than a write).
            char Go = 0;
            ASSERT_EQ(read(Started[0], &Go, 1), 1);
            close(Started[0]);
            close(Started[1]);
            usleep(useconds_t(KillDelayUs(Random)));
            kill(Writer, SIGKILL);
            waitpid(Writer, nullptr, 0);
            KilledMidWrite += TemporariesIn(Dir.Path()) > 0;
            const TBytes Now = FileBytes(FileName);
            ASSERT_TRUE(Now == First || Now == Second) << "torn file after round " << Round;
        }
        // Under AddressSanitizer a write spends nearly all its time reading and preparing the file, and the
        // moment its temporary exists is too short for a timed kill to find; the torn-file check holds there
        // all the same.
        if (!RunsUnderAddressSanitizer) {
            EXPECT_GT(KilledMidWrite, 0) << "no kill landed during a write";
        }
        // Both versions once more: a write that changes nothing would not write at all.
        Case.Write(File, true);
        Case.Write(File, false);
        EXPECT_EQ(FileBytes(FileName), First);
        EXPECT_EQ(TemporariesIn(Dir.Path()), 0);
    }
}

} // namespace
