// What the sound backend says on standard error when the audio device opens and when it cannot: every case
// runs in a fresh child process with its own audio driver, its standard error captured in a file.
#include "platform/SdlMciBackend.h"

#include "platform/ChildProcess.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

struct TDeviceCase {
    const char* Name;
    const char* Driver;   // SDL_AUDIODRIVER
    bool EmptyAlsaConfig; // ALSA without a single device defined, whatever the machine has
    bool Plays;
};

void PrintTo(const TDeviceCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Eight bytes of silence in a valid 8-bit mono WAV file.
const std::string SilentWav =
    std::string("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"
                "data\x08\0\0\0",
                44) +
    std::string(8, '\x80');

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

class SdlMciBackendTest : public testing::TestWithParam<TDeviceCase> {
protected:
    TTempFolder Folder;
};

} // namespace

TEST_P(SdlMciBackendTest, SaysOnceWhenSoundsAreOffAndStaysQuiet) {
    const TDeviceCase& Case = GetParam();
    const std::string Sound = Folder.Write("tone.wav", SilentWav);
    const std::string AlsaConfig = Folder.Write("asound.conf", "");
    const std::string Errors = Folder.File("stderr");
    // The child's exit code is the number of commands whose result was not the expected one.
    const int Status = RunInChild([&] {
        const int ErrorFile = open(Errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(ErrorFile, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", Case.Driver, 1);
        if (Case.EmptyAlsaConfig) setenv("ALSA_CONFIG_PATH", AlsaConfig.c_str(), 1);
        TSdlMciBackend Backend;
        int Unexpected = 0;
        for (int Round = 0; Round < 2; ++Round) {
            const std::string Alias = "sound-" + std::to_string(Round);
            Unexpected += Backend.Open(Sound, Alias) != Case.Plays;
            Unexpected += Backend.Play(Alias, false) != Case.Plays;
            Unexpected += Backend.Stop(Alias) != Case.Plays;
            Unexpected += Backend.Close(Alias) != Case.Plays;
        }
        return Unexpected;
    });
    EXPECT_TRUE(ExitedWith(Status, 0)) << "every command gives the expected result and nothing raises";

    const std::vector<std::string> Printed = Lines(TTempFolder::Read(Errors));
    if (Case.Plays)
        EXPECT_THAT(Printed, testing::IsEmpty());
    else
        EXPECT_THAT(Printed, testing::ElementsAre(testing::MatchesRegex("sounds are off: .+")));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlMciBackendTest,
                         testing::Values(TDeviceCase{"a_device", "dummy", false, true},
                                         TDeviceCase{"alsa_without_a_device", "alsa", true, false},
                                         TDeviceCase{"an_unknown_driver", "no-such-driver", false, false}),
                         [](const testing::TestParamInfo<TDeviceCase>& Info) {
                             return std::string(Info.param.Name);
                         });
