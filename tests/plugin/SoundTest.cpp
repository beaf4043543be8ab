// Sounds of the table: found in the table's sound folder (".mp3" standing in for a missing file), played
// under aliases that the module hands out in turn.
#include "plugin/NumberedAlias.h"
#include "plugin/ShareFixture.h"

#include <fstream>

namespace {

using F = TPluginFrameWriter;

class Sound : public TShareFixture {
protected:
    // The commands from the start and the user list are cleared, so only the test's own sounds are
    // seen.
    void SetUp() override {
        Start();
        EnterUsers({User(30001, 1, 1, "张三")});
        Sounds->Commands.clear();
    }
    // The file opened by the one sound played since the last call, or "".
    std::string PlayedFile() {
        // Every command is consumed. Each open line overwrites File with the text between its
        // quotes, so the last open wins. For example, open "/m/Ready.wav" alias 3 gives
        // /m/Ready.wav.
        std::string File;
        for (const std::string& Command : std::exchange(Sounds->Commands, {}))
            if (Command.starts_with("open \"")) File = Command.substr(6, Command.find('"', 6) - 6);
        return File;
    }
};

TEST_F(Sound, MissingFileFallsBackToMp3) {
    // With only the .mp3 present, the .mp3 is played. Once the .wav exists too, the .wav is
    // preferred.
    AddSound("Ready.mp3");
    Command(F::UserReady(30001));
    EXPECT_EQ(PlayedFile(), SoundFolder() + "Ready.mp3");
    AddSound("Ready.wav");
    Command(F::UserReady(30001));
    EXPECT_EQ(PlayedFile(), SoundFolder() + "Ready.wav");
}

TEST_F(Sound, NothingPlaysWithoutAFile) {
    Command(F::UserReady(30001));
    EXPECT_TRUE(Sounds->Commands.empty());
}

TEST_F(Sound, BackslashesOfANameAreFolders) {
    std::filesystem::create_directories(SoundFolder() + "Voice/Man");
    AddSound("Voice/Man/1.wav");
    Share.PlaySound("Voice\\Man\\1.wav");
    EXPECT_EQ(PlayedFile(), SoundFolder() + "Voice/Man/1.wav");
}

TEST_F(Sound, SwitchedOffSoundsStaySilent) {
    AddSound("Ready.wav");
    // HaveSound=0 takes effect through LoadOptions, and after that even an existing file stays
    // silent.
    WriteOptions("[Option]\nHaveSound=0\n");
    Share.LoadOptions();
    Command(F::UserReady(30001));
    EXPECT_TRUE(Sounds->Commands.empty());
}

TEST_F(Sound, TableEventsHaveTheirSounds) {
    for (const char* Name :
         {"Start.wav", "GameOver.wav", "Public_BeOn.wav", "Public_BeOff.wav", "Public_Exit.wav"})
        AddSound(Name);
    const auto Played = [&](const std::vector<std::uint8_t>& Frame) {
        Command(Frame);
        const std::string File = PlayedFile();
        // When nothing was played, File is empty and rfind gives npos. npos + 1 wraps to 0, so the
        // result is empty as well.
        return File.substr(File.rfind('/') + 1);
    };
    EXPECT_EQ(Played(F::TableFrame(0, TPluginFrame::GameStart)), "Start.wav");
    EXPECT_EQ(Played(F::TableFrame(0, TPluginFrame::GameStart)), "") << "no second start while a game runs";
    EXPECT_EQ(Played(F::TableFrame(0, TPluginFrame::GameEnd)), "GameOver.wav");
    EXPECT_EQ(Played(F::TableFrame(0, TPluginFrame::GameEnd)), "GameOver.wav") << "the end always sounds";
    // A seat message with seated 0 plays Public_BeOff, and one with seated 1 plays Public_BeOn.
    EXPECT_EQ(Played(F::UserSeat(30001, 1, 0)), "Public_BeOff.wav");
    EXPECT_EQ(Played(F::UserSeat(30001, 1, 1)), "Public_BeOn.wav");
    EXPECT_EQ(Played(F::UserLeave(OwnID)), "Public_Exit.wav");
}

TEST(NumberedAlias, AliasesRunFrom1To21AndAreClosedInTurn) {
    auto Sounds = std::make_shared<TRecordingMciBackend>();
    SetMciBackend(Sounds);
    QTemporaryDir Folder;
    const std::string File = Folder.path().toStdString() + "/a.wav";
    std::ofstream(File) << "sound";
    // A missing file is refused before any command reaches the backend.
    EXPECT_FALSE(PlayNumberedAlias(Folder.path().toStdString() + "/missing.wav"));
    EXPECT_TRUE(Sounds->Commands.empty());

    // The counter belongs to the module: play until aliases 1 … 20 are closed together.
    const auto ClosesAll = [&] {
        return std::find(Sounds->Commands.begin(), Sounds->Commands.end(), "close 20") !=
               Sounds->Commands.end();
    };
    // The counter is module state, so its starting value is unknown. One cycle takes 21 plays, so
    // 23 tries are enough to reach the play that closes aliases 1 to 20.
    for (int Play = 0; Play < 23 && !ClosesAll(); ++Play)
        PlayNumberedAlias(File);
    ASSERT_TRUE(ClosesAll());
    Sounds->Commands.clear();

    std::vector<std::string> Expected;
    // After the wrap the counter stands at 1, so the next plays use aliases 2 to 21. Alias 21 of
    // the previous cycle is closed just before alias 19 opens.
    for (int Alias = 2; Alias <= 21; ++Alias) {
        if (Alias == 19) Expected.push_back("close 21");
        Expected.push_back("open \"" + File + "\" alias " + std::to_string(Alias));
        Expected.push_back("play " + std::to_string(Alias));
    }
    // The 21st play closes aliases 1 to 20 together and starts the next cycle on alias 1.
    for (int Alias = 1; Alias <= 20; ++Alias)
        Expected.push_back("close " + std::to_string(Alias));
    Expected.push_back("open \"" + File + "\" alias 1");
    Expected.push_back("play 1");
    for (int Play = 0; Play < 21; ++Play)
        EXPECT_TRUE(PlayNumberedAlias(File));
    EXPECT_EQ(Sounds->Commands, Expected);
    // Resets the process-wide backend so later tests do not record into this one.
    SetMciBackend(nullptr);
}

} // namespace
