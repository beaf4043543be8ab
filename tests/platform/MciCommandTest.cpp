/*
 * Checks that MciSendString turns MCI-style command strings into calls on whichever backend
 * SetMciBackend installed, and the result code each command gives. The fixture installs a
 * recording backend before each test and resets it afterwards, so no test sees another's backend.
 * The cases cover parsing and case folding, syntax and command failures, a file recorder chosen
 * through the environment, a throwing backend, and real playback through TSdlMciBackend on SDL's
 * dummy audio driver.
 */
#include "platform/MciCommand.h"

#include "platform/SdlMciBackend.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

// The process backend swapped for one test and restored afterwards.
class MciCommandTest : public testing::Test {
protected:
    void SetUp() override { SetMciBackend(Recorder); }
    void TearDown() override { SetMciBackend(nullptr); }

    // Held as a shared_ptr so the test can still read Commands while the installed backend refers
    // to the same object.
    std::shared_ptr<TRecordingMciBackend> Recorder = std::make_shared<TRecordingMciBackend>();
    TTempFolder Folder;
};

// A mono 16-bit PCM WAV file of a sine tone.
std::string ToneWav(int Milliseconds) {
    const std::uint32_t Rate = 8000;
    // For 300 ms: 8000 * 300 / 1000 = 2400 samples, so 4800 data bytes.
    const std::uint32_t Samples = Rate * static_cast<std::uint32_t>(Milliseconds) / 1000;
    std::string Data;
    for (std::uint32_t I = 0; I < Samples; ++I) {
        // A 440 Hz sine at amplitude 8000, well inside the int16 range.
        const auto Sample = static_cast<std::int16_t>(8000 * std::sin(I * 2 * 3.14159265 * 440 / Rate));
        Data.append(reinterpret_cast<const char*>(&Sample), 2);
    }
    const auto U32 = [](std::uint32_t V) { return std::string(reinterpret_cast<const char*>(&V), 4); };
    const auto U16 = [](std::uint16_t V) { return std::string(reinterpret_cast<const char*>(&V), 2); };
    // The RIFF size is the data size plus the 36 header bytes after the size field ("WAVE", the
    // 24-byte fmt chunk, "data" and its size); for 300 ms that is 4836. Byte rate is Rate * 2 and
    // block align 2 because each mono sample is two bytes.
    return "RIFF" + U32(36 + static_cast<std::uint32_t>(Data.size())) + "WAVE" + "fmt " + U32(16) + U16(1) +
           U16(1) + U32(Rate) + U32(Rate * 2) + U16(2) + U16(16) + "data" +
           U32(static_cast<std::uint32_t>(Data.size())) + Data;
}

} // namespace

TEST_F(MciCommandTest, ParsesTheCommandStringsTheTableSends) {
    // The files must exist, because an open of a missing file fails before reaching the backend;
    // the recorder never reads their "x" contents.
    const std::string Spaced = Folder.Write("a b.wav", "x");
    const std::string Chinese = Folder.Write("背景音乐 00.mp3", "x");
    struct Case {
        std::string Command;
        int Result;
        std::string Recorded; // "" when nothing is executed
    };
    // Keywords are folded to lower case and whitespace collapsed, while paths and aliases keep
    // their case and characters, '%' included. An open without alias gets the path as its alias.
    // Failing cases record nothing, so the checks run before the backend is called.
    const Case Cases[] = {
        {"open \"" + Spaced + "\" alias Sound-12345-7", 0, "open \"" + Spaced + "\" alias Sound-12345-7"},
        {"  OPEN   \"" + Chinese + "\"\talias 背景音乐%.2d.mp3-12345-0 ", 0,
         "open \"" + Chinese + "\" alias 背景音乐%.2d.mp3-12345-0"},
        {"open \"" + Spaced + "\"", 0, "open \"" + Spaced + "\" alias " + Spaced},
        {"play Sound-12345-7", 0, "play Sound-12345-7"},
        {"Play 21 REPEAT", 0, "play 21 repeat"},
        {"stop 3", 0, "stop 3"},
        {"close 21", 0, "close 21"},
        {"close ALL", 0, "close all"},
        {"open \"" + Folder.File("missing.wav") + "\" alias 1", MciCommandFailed, ""},
        {"open \"" + Folder.Path() + "\" alias 1", MciCommandFailed, ""},
        {"open \"" + Spaced + " alias 1", MciSyntaxError, ""},
        {"open \"" + Spaced + "\" as 1", MciSyntaxError, ""},
        {"open \"" + Spaced + "\" alias", MciSyntaxError, ""},
        {"play 1 loop", MciSyntaxError, ""},
        {"stop 1 now", MciSyntaxError, ""},
        {"seek 1 to 0", MciSyntaxError, ""},
        {"play", MciSyntaxError, ""},
        {"", MciSyntaxError, ""},
    };
    for (const Case& C : Cases) {
        // Cleared per case so each expectation sees only the record of its own command.
        Recorder->Commands.clear();
        EXPECT_EQ(MciSendString(C.Command), C.Result) << C.Command;
        EXPECT_EQ(Recorder->Commands,
                  C.Recorded.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Recorded})
            << C.Command;
    }
}

// PELLIMOR_MCI_RECORD names a log file. SetMciBackend(nullptr) makes the next command pick the
// backend again, which here is the file recorder. The failed open must leave no line in the log.
TEST_F(MciCommandTest, TheEnvironmentSelectsARecordingToAFile) {
    const std::string Log = Folder.File("mci.log");
    const std::string Sound = Folder.Write("叫分.wav", "x");
    setenv("PELLIMOR_MCI_RECORD", Log.c_str(), 1);
    SetMciBackend(nullptr);
    EXPECT_EQ(MciSendString("open \"" + Sound + "\" alias 1"), 0);
    EXPECT_EQ(MciSendString("play 1"), 0);
    EXPECT_NE(MciSendString("open \"" + Folder.File("none.wav") + "\" alias 2"), 0);
    // Unset and reset again so later tests do not record into a folder that is about to be
    // removed; the log is read only after this reset.
    unsetenv("PELLIMOR_MCI_RECORD");
    SetMciBackend(nullptr);
    EXPECT_EQ(TTempFolder::Read(Log), "open \"" + Sound + "\" alias 1\nplay 1\n");
}

TEST_F(MciCommandTest, ABackendThatThrowsGivesAFailureResult) {
    struct TThrowing : TRecordingMciBackend {
        // Any exception from the backend must come back as MciCommandFailed rather than leave
        // MciSendString.
        bool Play(const std::string&, bool) override { throw std::runtime_error("device lost"); }
    };
    SetMciBackend(std::make_shared<TThrowing>());
    EXPECT_EQ(MciSendString("play 1"), MciCommandFailed);
}

// Real playback through SDL2_mixer (the dummy audio driver consumes the sound at the real pace).
TEST_F(MciCommandTest, PlaysAWavFileThroughTheMixer) {
    // An overwrite flag of 0 keeps any driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto Mixer = std::make_shared<TSdlMciBackend>();
    SetMciBackend(Mixer);
    const std::string Tone = Folder.Write("提示 音.wav", ToneWav(300));
    const std::string Open = "open \"" + Tone + "\" alias Sound-1-0";

    ASSERT_EQ(MciSendString(Open), 0);
    EXPECT_EQ(MciSendString(Open), MciCommandFailed) << "an alias is opened once";
    EXPECT_EQ(MciSendString("open \"" + Tone + "\" alias Sound-1-1"), 0)
        << "the same file under another name";

    // The lower-case "sound-1-0" reaches the alias opened as "Sound-1-0", so aliases match
    // regardless of case.
    EXPECT_EQ(MciSendString("play sound-1-0 repeat"), 0);
    EXPECT_EQ(MciSendString("play Sound-1-1"), 0);
    EXPECT_TRUE(Mixer->Playing("Sound-1-0"));
    EXPECT_TRUE(Mixer->Playing("Sound-1-1")) << "two names play at once";
    // 700 ms outlasts the 300 ms tone, so the single play has ended while the repeating one loops
    // on; the check depends on the dummy driver consuming sound at real speed.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(Mixer->Playing("Sound-1-0")) << "repeat loops past the end";
    EXPECT_FALSE(Mixer->Playing("Sound-1-1")) << "a single play ends";

    EXPECT_EQ(MciSendString("stop Sound-1-0"), 0);
    EXPECT_FALSE(Mixer->Playing("Sound-1-0"));
    EXPECT_EQ(MciSendString("close Sound-1-0"), 0);
    EXPECT_EQ(MciSendString("play Sound-1-0"), MciCommandFailed) << "closed names are forgotten";
    EXPECT_EQ(MciSendString("close Sound-1-0"), MciCommandFailed);
    EXPECT_EQ(MciSendString(Open), 0) << "the name is free again";
    // "close all" also forgets Sound-1-1, so stopping it afterwards fails.
    EXPECT_EQ(MciSendString("close all"), 0);
    EXPECT_EQ(MciSendString("stop Sound-1-1"), MciCommandFailed);

    // A missing file and a file that is not sound both fail at open with the mixer backend too.
    EXPECT_EQ(MciSendString("open \"" + Folder.File("missing.wav") + "\" alias 2"), MciCommandFailed);
    EXPECT_EQ(MciSendString("open \"" + Folder.Write("text.wav", "not a sound") + "\" alias 2"),
              MciCommandFailed);
}
