// The sound player's choice of files and aliases, seen through the recording backend of the command
// strings. The sound folder holds every file the player can name; the random numbers come from the test.
#include "resources/TemplateSoundPlayer.h"

#include "platform/MciCommand.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// This ID is part of every alias, which is why Music and Effect contain "12345".
constexpr std::int64_t UserID = 12345;
// A music alias is this text followed by the music index; for example, index 1 gives the alias
// "…-12345-1".
const std::string Music = "背景音乐%.2d.mp3-12345-";

// Effect channels 0 to 19 each have their own alias, such as "Sound-12345-3".
std::string Effect(int Channel) {
    return "Sound-12345-" + std::to_string(Channel);
}

// The key card takes the joker suit from RankSmallJoker upward and the spade suit below it.
TCardTypeInfo Type(std::uint8_t GroupCount, std::uint8_t GroupSize, std::uint8_t AttachCount,
                   std::uint8_t AttachSize, std::uint8_t KeyRank) {
    return {GroupCount, GroupSize, AttachCount, AttachSize,
            MakeCard(KeyRank, KeyRank >= RankSmallJoker ? csJoker : csSpade)};
}

class TemplateSoundPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // The recorder must be installed before InitSound and SetSoundOn, which may send commands.
        SetMciBackend(Recorder);
        // Every listed sound file is created, so the player's existence checks pass for every
        // event.
        for (const std::string& Name : TTemplateSoundPlayer::SoundFileNames())
            AddFile(Name);
        // The stub records each range it is asked for and answers with Draw, so tests choose the
        // random pick.
        Player.SetRandomSource([this](int Range) {
            Ranges.push_back(Range);
            return Draw;
        });
        Player.InitSound(Folder(), UserID);
        // A new player starts with sound off, as the StartsWithEverythingOff test shows.
        Player.SetSoundOn(true);
    }
    // The backend is cleared so that later code sends nothing to this test's recorder.
    void TearDown() override { SetMciBackend(nullptr); }

    std::string Folder() const { return Sounds.Path() + "/"; }
    void AddFile(const std::string& Name) const {
        // Names such as "女声/叫分/不叫.wav" lie in subfolders, which have to exist before the write.
        std::filesystem::create_directories(std::filesystem::path(Folder() + Name).parent_path());
        Sounds.Write(Name, "x");
    }
    // The commands sent since the last call.
    std::vector<std::string> Commands() { return std::exchange(Recorder->Commands, {}); }
    // The files opened since the last call, relative to the sound folder.
    std::vector<std::string> Opened() {
        // Reading Commands() also drains the recorder, so only commands sent since the last read
        // count.
        std::vector<std::string> Files;
        for (const std::string& Command : Commands())
            if (Command.starts_with("open \""))
                Files.push_back(
                    Command.substr(6 + Folder().size(), Command.find('"', 6) - 6 - Folder().size()));
        return Files;
    }

    std::shared_ptr<TRecordingMciBackend> Recorder = std::make_shared<TRecordingMciBackend>();
    TTempFolder Sounds;
    TTemplateSoundPlayer Player;
    int Draw = 0;            // what the random source answers
    std::vector<int> Ranges; // the ranges it was asked for
};

TEST_F(TemplateSoundPlayerTest, StartsWithEverythingOff) {
    // This player never had InitSound called, so it shows the constructor's state.
    const TTemplateSoundPlayer Fresh;
    EXPECT_FALSE(Fresh.SoundOn());
    EXPECT_FALSE(Fresh.MusicWanted());
    EXPECT_FALSE(Fresh.MusicActive());
    EXPECT_EQ(Fresh.MusicCount(), 0);
    EXPECT_EQ(Fresh.NextChannel(), 0);
}

// Each effect closes its channel's alias, opens the file under that alias and plays it, using
// channels 0 to 19 in turn.
TEST_F(TemplateSoundPlayerTest, EffectsTakeTheTwentyChannelsInTurn) {
    Player.PlayDealSound();
    EXPECT_THAT(Commands(),
                ElementsAre("close " + Effect(0), "open \"" + Folder() + "发牌.wav\" alias " + Effect(0),
                            "play " + Effect(0)));
    for (int Count = 1; Count < 20; ++Count)
        Player.PlayGameStartSound();
    std::vector<std::string> Expected;
    for (int Channel = 1; Channel < 20; ++Channel)
        Expected.insert(Expected.end(), {"close " + Effect(Channel),
                                         "open \"" + Folder() + "游戏开始.wav\" alias " + Effect(Channel),
                                         "play " + Effect(Channel)});
    EXPECT_EQ(Commands(), Expected);

    Player.PlayGameEndSound(); // the 21st cuts off whatever still plays on channel 0
    EXPECT_THAT(Commands(),
                ElementsAre("close " + Effect(0), "open \"" + Folder() + "游戏结束.wav\" alias " + Effect(0),
                            "play " + Effect(0)));
    // After 21 effects the channel index has wrapped past 0 to 1.
    EXPECT_EQ(Player.NextChannel(), 1);
}

TEST_F(TemplateSoundPlayerTest, SoundOffClosesEveryChannel) {
    Player.PlayDealSound();
    Player.PlayDealSound();
    Commands();
    // Turning sound off closes all 20 channels in order and resets the next channel to 0.
    Player.SetSoundOn(false);
    std::vector<std::string> Closes;
    for (int Channel = 0; Channel < 20; ++Channel)
        Closes.push_back("close " + Effect(Channel));
    EXPECT_EQ(Commands(), Closes);
    EXPECT_EQ(Player.NextChannel(), 0);

    // Setting the same state again sends nothing, and effects send nothing while sound is off.
    Player.SetSoundOn(false);
    Player.PlayDealSound();
    Player.PlayBidSound(0, 1);
    EXPECT_THAT(Commands(), IsEmpty()) << "unchanged switch; nothing plays while off";

    // After sound comes back on, effects start again at channel 0.
    Player.SetSoundOn(true);
    Player.PlayDealSound();
    EXPECT_THAT(Commands(),
                ElementsAre("close " + Effect(0), "open \"" + Folder() + "发牌.wav\" alias " + Effect(0),
                            "play " + Effect(0)));
}

// Three cases send no command: a missing file, a path that names a folder, and a name containing a
// quote. The quote would end the quoted file name and change the command.
TEST_F(TemplateSoundPlayerTest, MissingFilesAndUnquotableNamesAreSkipped) {
    Player.PlayEffect("没有.wav");
    Player.PlaySoundFile(Folder() + "出牌声", "x", false); // a folder, not a file
    AddFile("a\" alias Sound-12345-3 \"b.wav");
    Player.PlayEffect("a\" alias Sound-12345-3 \"b.wav");
    EXPECT_THAT(Commands(), IsEmpty());
}

// Music files are counted from 背景音乐00.mp3 upward until the first missing number, so 00, 01 and 03
// give a count of 2.
TEST_F(TemplateSoundPlayerTest, MusicCountStopsAtTheFirstGap) {
    TTempFolder Other;
    for (const char* Name : {"背景音乐00.mp3", "背景音乐01.mp3", "背景音乐03.mp3"})
        Other.Write(Name, "x");
    Player.InitSound(Other.Path() + "/", UserID);
    EXPECT_EQ(Player.MusicCount(), 2);
    EXPECT_EQ(Player.SoundFolder(), Other.Path() + "/");
    EXPECT_EQ(Player.PlayerUserID(), UserID);

    // With no music files, turning both music switches on sends nothing and draws no random
    // number.
    Player.InitSound(Folder(), UserID); // no music here
    EXPECT_EQ(Player.MusicCount(), 0);
    Player.SetMusicWanted(true);
    Player.SetMusicActive(true);
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_THAT(Ranges, IsEmpty());
}

// Music plays only while both MusicWanted and MusicActive are on. Each start draws an index from a
// range equal to the music count and plays that file with repeat. Turning either switch off closes
// every music alias from 0 up to count - 1.
TEST_F(TemplateSoundPlayerTest, MusicPlaysWhileBothSwitchesAreOn) {
    AddFile("背景音乐00.mp3");
    AddFile("背景音乐01.mp3");
    Player.InitSound(Folder(), UserID);
    Draw = 1;

    Player.SetMusicWanted(true);
    EXPECT_THAT(Commands(), IsEmpty()) << "the game does not allow music yet";
    Player.SetMusicActive(true);
    EXPECT_THAT(Commands(), ElementsAre("close " + Music + "1",
                                        "open \"" + Folder() + "背景音乐01.mp3\" alias " + Music + "1",
                                        "play " + Music + "1 repeat"));
    // The range is the music count, 2, and the draw of 1 picks 背景音乐01.mp3.
    EXPECT_THAT(Ranges, ElementsAre(2));
    EXPECT_EQ(Player.MusicIndex(), 1);

    Player.SetMusicActive(true);
    EXPECT_THAT(Commands(), IsEmpty()) << "unchanged switch";
    Player.SetMusicWanted(false);
    // One close is sent for each music file, whichever file was playing.
    EXPECT_THAT(Commands(), ElementsAre("close " + Music + "0", "close " + Music + "1"));

    Draw = 0;
    // Each time music restarts it draws again; a draw of 0 now picks 背景音乐00.mp3.
    Player.SetMusicWanted(true);
    EXPECT_THAT(Opened(), ElementsAre("背景音乐00.mp3")) << "a new choice each time";
    Player.SetMusicActive(false);
    EXPECT_THAT(Commands(), ElementsAre("close " + Music + "0", "close " + Music + "1"));
}

// StopAllSounds closes every music alias first, then all 20 effect channels, and resets the next
// channel.
TEST_F(TemplateSoundPlayerTest, StopAllSoundsClosesMusicThenEffects) {
    AddFile("背景音乐00.mp3");
    Player.InitSound(Folder(), UserID);
    Player.PlayDealSound();
    Commands();
    Player.StopAllSounds();
    std::vector<std::string> Expected = {"close " + Music + "0"};
    for (int Channel = 0; Channel < 20; ++Channel)
        Expected.push_back("close " + Effect(Channel));
    EXPECT_EQ(Commands(), Expected);
    EXPECT_EQ(Player.NextChannel(), 0);
}

// Gender 0 uses the 女声 folder and gender 1 uses 男声; gender 2 and gender -1 play no voice file.
TEST_F(TemplateSoundPlayerTest, EventsPlayTheirFiles) {
    struct Case {
        std::function<void(TTemplateSoundPlayer&)> Play;
        std::vector<std::string> Files;
    };
    const Case Cases[] = {
        {[](auto& P) { P.PlayDealSound(); }, {"发牌.wav"}},
        {[](auto& P) { P.PlayGameStartSound(); }, {"游戏开始.wav"}},
        {[](auto& P) { P.PlayGameEndSound(); }, {"游戏结束.wav"}},
        {[](auto& P) { P.PlayBidSound(0, 0); }, {"女声/叫分/不叫.wav"}},
        {[](auto& P) { P.PlayBidSound(1, 3); }, {"男声/叫分/3分.wav"}},
        {[](auto& P) { P.PlayBidSound(2, 1); }, {}},
        {[](auto& P) { P.PlayShowCardsSound(0, true); }, {"女声/明牌.wav"}},
        {[](auto& P) { P.PlayShowCardsSound(1, false); }, {"男声/不明牌.wav"}},
        {[](auto& P) { P.PlayStartVoice(1); }, {"男声/开始.wav"}},
        {[](auto& P) { P.PlayRobSound(0, true); }, {"女声/抢地主.wav"}},
        {[](auto& P) { P.PlayRobSound(1, false); }, {"男声/不抢.wav"}},
        {[](auto& P) { P.PlayVoice(-1, "开始.wav"); }, {}},
    };
    for (const Case& C : Cases) {
        C.Play(Player);
        EXPECT_EQ(Opened(), C.Files) << (C.Files.empty() ? "" : C.Files[0]);
    }
}

// A pass draws from 4 pass voices, and the file number is the draw plus one. A leading play voices
// its type name, while most beating plays draw from 3 beat voices instead. The rocket and the bomb
// voice their type name even when beating. Singles and pairs voice their rank. One or two
// remaining cards add a warning voice. Kinds 1 to 5 pick a special card sound, kind 0 picks 普通,
// and kind 6 plays no card sound.
TEST_F(TemplateSoundPlayerTest, DiscardSoundsFollowThePlay) {
    struct Case {
        const char* Name;
        int Gender;
        bool Leading;
        int Remaining;
        int SpecialKind;
        TCardTypeInfo PlayType;
        int Draw;
        std::vector<std::string> Files;
        std::vector<int> Ranges; // what the random source was asked for
    };
    const TCardTypeInfo Pass{};
    const TCardTypeInfo Straight = Type(5, 1, 0, 0, 9);
    const TCardTypeInfo Rocket = Type(1, 4, 0, 0, RankBigJoker);
    // clang-format off
    const Case Cases[] = {
        {"a pass", 1, false, 0, 0, Pass, 0, {"男声/过牌/1.wav"}, {4}},
        {"a pass, the last number, one card left", 1, true, 1, 0, Pass, 3, {"男声/过牌/4.wav"}, {4}},
        {"a single 2 leaving one card", 0, false, 1, 0, Type(1, 1, 0, 0, RankTwo), 0,
         {"女声/单牌/2.wav", "出牌声/普通.wav", "女声/报警/剩余1.wav"}, {}},
        {"a pair of tens leaving two cards", 1, true, 2, 0, Type(1, 2, 0, 0, 10), 0,
         {"男声/对牌/10.wav", "出牌声/普通.wav", "男声/报警/剩余2.wav"}, {}},
        {"a single big joker leaving three cards", 0, false, 3, 0, Type(1, 1, 0, 0, RankBigJoker), 0,
         {"女声/单牌/大王.wav", "出牌声/普通.wav"}, {}},
        {"a rocket leading", 0, true, 0, 1, Rocket, 0, {"女声/牌型/王炸弹.wav", "出牌声/火箭.wav"}, {}},
        {"a rocket beating", 0, false, 0, 1, Rocket, 0, {"女声/牌型/王炸弹.wav", "出牌声/火箭.wav"}, {}},
        {"a bomb beating", 1, false, 2, 2, Type(1, 4, 0, 0, 7), 0,
         {"男声/牌型/炸弹.wav", "出牌声/炸弹.wav", "男声/报警/剩余2.wav"}, {}},
        {"a straight beating", 0, false, 0, 4, Straight, 2, {"女声/压牌/3.wav", "出牌声/顺子.wav"}, {3}},
        {"the straight leading", 0, true, 0, 4, Straight, 2, {"女声/牌型/顺子.wav", "出牌声/顺子.wav"}, {}},
        {"a triple straight leading", 1, true, 0, 0, Type(2, 3, 0, 0, 8), 0,
         {"男声/牌型/三顺.wav", "出牌声/普通.wav"}, {}},
        {"an airplane beating", 1, false, 0, 3, Type(2, 3, 2, 1, 8), 0,
         {"男声/压牌/1.wav", "出牌声/飞机.wav"}, {3}},
        {"four with two beating", 0, false, 0, 0, Type(1, 4, 2, 1, 6), 1,
         {"女声/压牌/2.wav", "出牌声/普通.wav"}, {3}},
        {"a play type without a name leading", 0, true, 0, 0, Type(1, 3, 1, 3, 6), 0, {"出牌声/普通.wav"}, {}},
        {"a single of no rank", 0, false, 0, 0, Type(1, 1, 0, 0, 2), 0, {"出牌声/普通.wav"}, {}},
        {"a special kind out of range", 0, true, 0, 6, Type(1, 3, 0, 0, 5), 0, {"女声/牌型/三张.wav"}, {}},
        {"gender 2 plays no voice", 2, true, 1, 5, Type(3, 2, 0, 0, 5), 0, {"出牌声/连对.wav"}, {}},
        {"gender 2 passing", 2, false, 0, 0, Pass, 0, {}, {4}},
    };
    // clang-format on
    for (const Case& C : Cases) {
        // Ranges is cleared for each case so that only that case's random requests are compared.
        Draw = C.Draw;
        Ranges.clear();
        Player.PlayDiscardSound(C.Gender, C.Leading, C.Remaining, C.SpecialKind, C.PlayType);
        EXPECT_EQ(Opened(), C.Files) << C.Name;
        EXPECT_EQ(Ranges, C.Ranges) << C.Name;
    }
}

// Only these shapes of group count, group size, attach count and attach size have a name, and the
// four-card group is split by key rank 16 against 15. Other shapes give an empty name.
TEST_F(TemplateSoundPlayerTest, PlayTypesHaveTheirNames) {
    struct Case {
        TCardTypeInfo PlayType;
        const char* Name;
    };
    const Case Cases[] = {
        {Type(5, 1, 0, 0, 7), "顺子"},   {Type(3, 2, 0, 0, 7), "连对"},     {Type(1, 3, 0, 0, 7), "三张"},
        {Type(2, 3, 0, 0, 7), "三顺"},   {Type(1, 3, 1, 1, 7), "三带一"},   {Type(1, 3, 1, 2, 7), "三带一对"},
        {Type(2, 3, 2, 2, 7), "飞机"},   {Type(1, 4, 0, 0, 16), "王炸弹"},  {Type(1, 4, 0, 0, 15), "炸弹"},
        {Type(1, 4, 2, 1, 7), "四带二"}, {Type(1, 4, 2, 2, 7), "四带两对"}, {Type(1, 1, 0, 0, 7), ""},
        {Type(1, 2, 0, 0, 7), ""},       {Type(1, 3, 1, 0, 7), ""},         {Type(1, 4, 1, 3, 7), ""},
        {Type(1, 5, 0, 0, 7), ""},       {Type(0, 0, 0, 0, 0), ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TTemplateSoundPlayer::PlayTypeName(C.PlayType), C.Name)
            << int(C.PlayType.GroupCount) << "x" << int(C.PlayType.GroupSize) << "+"
            << int(C.PlayType.AttachCount) << "x" << int(C.PlayType.AttachSize);
}

// The list of file names is what the sound set is made from: driving the player through every event and
// every shape of play reaches every name on it, so the set holds no file the table never plays.
TEST_F(TemplateSoundPlayerTest, EveryListedFileIsPlayed) {
    std::set<std::string> Played;
    // Opened() drains the recorder, so each collect gathers only the files opened since the last
    // one.
    const auto Collect = [&] {
        for (std::string& File : Opened())
            Played.insert(std::move(File));
    };
    Player.PlayDealSound();
    Player.PlayGameStartSound();
    Player.PlayGameEndSound();
    Collect();
    // Gender 2 is included so that the voiceless paths also run.
    for (int Gender = 0; Gender <= 2; ++Gender) {
        for (int Bid = 0; Bid <= TTemplateSoundPlayer::HighestBid; ++Bid)
            Player.PlayBidSound(Gender, Bid);
        for (const bool Yes : {true, false}) {
            Player.PlayShowCardsSound(Gender, Yes);
            Player.PlayRobSound(Gender, Yes);
        }
        Player.PlayStartVoice(Gender);
        // Draw runs through every pass voice and then every beat voice, so each numbered file is
        // picked once.
        for (Draw = 0; Draw < TTemplateSoundPlayer::PassVoiceCount; ++Draw)
            Player.PlayDiscardSound(Gender, false, 0, 0, TCardTypeInfo{});
        for (Draw = 0; Draw < TTemplateSoundPlayer::BeatVoiceCount; ++Draw)
            Player.PlayDiscardSound(Gender, false, 0, 0, Type(5, 1, 0, 0, 9));
        Draw = 0;
        // Remaining counts 0 to 3 and kinds -1 to 6 reach every warning voice and every card
        // sound.
        for (int Remaining = 0; Remaining <= 3; ++Remaining)
            for (int Kind = -1; Kind <= 6; ++Kind)
                Player.PlayDiscardSound(Gender, true, Remaining, Kind, Type(1, 1, 0, 0, 3));
        Collect();
        // Every shape with ranks 0 to 18, played leading, reaches every type name and every rank
        // name.
        for (int Size = 0; Size <= 5; ++Size)
            for (int Count = 0; Count <= 3; ++Count)
                for (int Attach = 0; Attach <= 2; ++Attach)
                    for (int AttachSize = 0; AttachSize <= 3; ++AttachSize)
                        for (int Rank = 0; Rank <= 18; ++Rank) {
                            Player.PlayDiscardSound(Gender, true, 0, 0,
                                                    Type(std::uint8_t(Count), std::uint8_t(Size),
                                                         std::uint8_t(Attach), std::uint8_t(AttachSize),
                                                         std::uint8_t(Rank)));
                            Collect();
                        }
    }
    const std::vector<std::string> Listed = TTemplateSoundPlayer::SoundFileNames();
    // The played set must equal the listed set, so every listed file is reached and no unlisted
    // file is opened.
    EXPECT_THAT(Played, ElementsAreArray(std::set<std::string>(Listed.begin(), Listed.end())));
    // A name listed twice would make the set smaller than the list.
    EXPECT_EQ(std::set<std::string>(Listed.begin(), Listed.end()).size(), Listed.size()) << "no name twice";
}

} // namespace
