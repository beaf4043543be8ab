// The sound folder made by the build, played through the command strings over SDL2_mixer with the dummy
// audio driver (it consumes the sound at the real pace).
#include "platform/MciCommand.h"
#include "platform/SdlMciBackend.h"
#include "resources/TemplateSoundPlayer.h"
#include "sound-set/SoundSetPlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// File names are appended directly to this folder, so it has to end in a separator.
const std::string Folder = SOUND_SET_FOLDER; // ends in "/"

class SoundSetTest : public testing::Test {
protected:
    void SetUp() override {
        // An overwrite flag of 0 keeps an audio driver already chosen in the environment;
        // otherwise the dummy driver lets the test run without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Every MciSendString in the test goes to this fixture's mixer; TearDown clears the
        // backend so that it does not outlive the test.
        SetMciBackend(Mixer);
    }
    void TearDown() override { SetMciBackend(nullptr); }

    std::shared_ptr<TSdlMciBackend> Mixer = std::make_shared<TSdlMciBackend>();
};

TEST_F(SoundSetTest, EveryFileTheTableNamesIsThereAndDecodes) {
    // The set merges the player's table with the sound-set plan, so a file named by both is opened
    // only once.
    std::set<std::string> Files;
    for (const std::string& Name : TTemplateSoundPlayer::SoundFileNames())
        Files.insert(Name);
    for (const TSoundSetItem& Item : TSoundSetPlan::Items())
        Files.insert(Item.File);
    for (const std::string& File : Files) {
        // Opening under a fixed alias shows that the file exists and decodes; closing frees the
        // alias for the next file.
        EXPECT_EQ(MciSendString("open \"" + Folder + File + "\" alias probe"), 0) << File;
        MciSendString("close probe");
    }

    TTemplateSoundPlayer Player;
    Player.InitSound(Folder, 1);
    EXPECT_GE(Player.MusicCount(), 2);
    for (int Index = 0; Index < Player.MusicCount(); ++Index)
        EXPECT_TRUE(Files.contains(TTemplateSoundPlayer::MusicFileName(Index))) << Index;
}

TEST_F(SoundSetTest, EffectsAndMusicOverlapAndClosingStopsThem) {
    TTemplateSoundPlayer Player;
    // The random source always returns 1, so the background track is known in advance: its alias
    // ends in -1.
    Player.SetRandomSource([](int) { return 1; });
    Player.InitSound(Folder, 777);
    Player.SetSoundOn(true);

    // One discard raises three effects at once: the hand type, the discard sound and the warning
    // for two cards left. The 777 passed to InitSound appears in every alias.
    Player.PlayDiscardSound(0, false, 2, 2, {1, 4, 0, 0, MakeCard(9, csHeart)}); // a bomb, two cards left
    EXPECT_TRUE(Mixer->Playing("Sound-777-0")) << "牌型/炸弹";
    EXPECT_TRUE(Mixer->Playing("Sound-777-1")) << "出牌声/炸弹";
    EXPECT_TRUE(Mixer->Playing("Sound-777-2")) << "报警/剩余2";

    Player.SetMusicWanted(true);
    Player.SetMusicActive(true);
    const std::string Music = "背景音乐%.2d.mp3-777-1";
    EXPECT_TRUE(Mixer->Playing(Music));

    Player.SetSoundOn(false);
    for (const char* Effect : {"Sound-777-0", "Sound-777-1", "Sound-777-2"})
        EXPECT_FALSE(Mixer->Playing(Effect)) << Effect;
    EXPECT_TRUE(Mixer->Playing(Music)) << "music is not an effect";
    // Playing a closed alias fails, whereas a stopped alias could be played again.
    EXPECT_EQ(MciSendString("play Sound-777-0"), MciCommandFailed) << "closed, not only stopped";

    Player.SetMusicActive(false);
    EXPECT_FALSE(Mixer->Playing(Music));
}

} // namespace
