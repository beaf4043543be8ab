/*
 * Plays a table's effects, voice lines and background music under named multimedia command
 * aliases, and lists every sound file it can name. InitSound stores the folder and user id and
 * counts the music files. The sound switch gates effects, and PlayMusic needs both music switches
 * on. Each effect or voice line takes the next effect channel in rotation, so a voice, a special
 * effect and a warning started together overlap. Small helpers build every file name from fixed
 * folders and names, and the static lists use the same helpers, so the lists match what playback
 * can ask for.
 */
#include "resources/TemplateSoundPlayer.h"

#include "platform/MciCommand.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

// The music files' name pattern; the pattern itself, not a formatted name, starts every music alias.
constexpr const char* MusicPattern = "背景音乐%.2d.mp3";

constexpr const char* DealEffect = "发牌.wav";
constexpr const char* GameStartEffect = "游戏开始.wav";
constexpr const char* GameEndEffect = "游戏结束.wav";
constexpr const char* ShowCardsVoice = "明牌.wav";
constexpr const char* HideCardsVoice = "不明牌.wav";
constexpr const char* StartVoice = "开始.wav";
constexpr const char* RobVoice = "抢地主.wav";
constexpr const char* NoRobVoice = "不抢.wav";
constexpr int WarningLimit = 2; // the warning voice sounds for 1 and 2 cards left

// Effects of the special kinds 0 … 5 of a play.
constexpr std::array<std::string_view, 6> PlayEffectNames = {"普通", "火箭", "炸弹", "飞机", "顺子", "连对"};

// Voice names of the play types, in the order of TPlayTypeVoice.
constexpr std::array<std::string_view, 11> PlayTypeVoiceNames = {
    "顺子", "连对", "三张", "三顺", "三带一", "三带一对", "飞机", "王炸弹", "炸弹", "四带二", "四带两对"};
// Indices into PlayTypeVoiceNames, so the enumerators must keep the array's order; ptvNone lies
// past the array's end and means no type voice.
enum TPlayTypeVoice {
    ptvStraight,
    ptvPairStraight,
    ptvTriple,
    ptvTripleStraight,
    ptvTripleSingle,
    ptvTriplePair,
    ptvAirplane,
    ptvRocket,
    ptvBomb,
    ptvFourTwo,
    ptvFourTwoPairs,
    ptvNone,
};

// Maps a play's shape to a type voice by group size, then by whether groups repeat and carry
// attachments. Example: GroupSize 3, GroupCount 2, AttachCount 2 is an airplane; GroupSize 3,
// GroupCount 1, AttachSize 2 is a triple with a pair. Single cards or pairs without a sequence get
// no type voice.
TPlayTypeVoice PlayTypeVoice(const TCardTypeInfo& Type) {
    const bool Sequence = Type.GroupCount > 1;
    const bool Attached = Type.AttachCount > 0;
    switch (Type.GroupSize) {
    case 1:
        return Sequence ? ptvStraight : ptvNone;
    case 2:
        return Sequence ? ptvPairStraight : ptvNone;
    case 3:
        if (!Attached) return Sequence ? ptvTripleStraight : ptvTriple;
        if (Sequence) return ptvAirplane;
        if (Type.GroupCount == 1 && Type.AttachSize == 1) return ptvTripleSingle;
        if (Type.GroupCount == 1 && Type.AttachSize == 2) return ptvTriplePair;
        return ptvNone;
    case 4:
        // A four-card group without attachments is the rocket when its key card ranks at least
        // small joker, otherwise a bomb.
        if (!Attached) return CardRank(Type.KeyCard) >= RankSmallJoker ? ptvRocket : ptvBomb;
        if (Type.AttachSize == 1) return ptvFourTwo;
        if (Type.AttachSize == 2) return ptvFourTwoPairs;
        return ptvNone;
    default:
        return ptvNone;
    }
}

// The folder string carries its own trailing slash, so the parts are only joined.
std::string Wav(std::string_view Folder, std::string_view Name) {
    return std::string(Folder) + std::string(Name) + ".wav";
}

std::string PlayEffectFile(std::string_view Kind) {
    return Wav("出牌声/", Kind);
}
std::string BidVoice(int Bid) {
    // Bid 0 has its own file, and other bids are numbered, e.g. 2 gives "叫分/2分.wav".
    return Bid == 0 ? std::string("叫分/不叫.wav") : Wav("叫分/", std::to_string(Bid) + "分");
}
std::string PassVoice(int Number) {
    return Wav("过牌/", std::to_string(Number));
}
std::string BeatVoice(int Number) {
    return Wav("压牌/", std::to_string(Number));
}
std::string SingleVoice(std::string_view RankName) {
    return Wav("单牌/", RankName);
}
std::string PairVoice(std::string_view RankName) {
    return Wav("对牌/", RankName);
}
std::string PlayTypeFile(std::string_view Name) {
    return Wav("牌型/", Name);
}
std::string WarningVoice(int Remaining) {
    return Wav("报警/", "剩余" + std::to_string(Remaining));
}

// The name of the key card's rank in the voice folders, or "" outside 3 … big joker.
std::string_view RankNameOf(TGameCard Card) {
    const std::uint8_t Rank = CardRank(Card);
    // Guards the RankNames index, so a key card outside the voiced ranks gives an empty name and
    // no voice.
    return Rank >= RankLowest && Rank <= RankBigJoker ? RankNames[Rank] : std::string_view();
}

bool IsFile(const std::string& Name) {
    // An error such as an unreadable path counts as "not a file" and does not throw.
    std::error_code Ignored;
    return std::filesystem::is_regular_file(Name, Ignored);
}

} // namespace

TTemplateSoundPlayer::TTemplateSoundPlayer() {
    // The clock count is cut to 32 bits for the seed; only variation between runs matters here.
    const auto Seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The lambda owns its engine by value and is mutable so each draw advances it; SetRandomSource
    // replaces engine and all.
    SetRandomSource([Engine = std::mt19937(Seed)](int Range) mutable {
        return std::uniform_int_distribution<int>(0, Range - 1)(Engine);
    });
}

void TTemplateSoundPlayer::SetRandomSource(TRandomSource Source) {
    FRandom = std::move(Source);
}

int TTemplateSoundPlayer::Random(int Range) {
    // A Range below 1 yields 0 without calling the source, so the source never sees an empty
    // range.
    return Range < 1 ? 0 : FRandom(Range);
}

void TTemplateSoundPlayer::InitSound(const std::string& SoundFolder, std::int64_t UserID) {
    FSoundFolder = SoundFolder;
    FPlayerUserID = UserID;
    FMusicCount = 0;
    // Counting stops at the first gap: with 00, 01 and 03 present the count is 2, and 03 is never
    // chosen.
    while (IsFile(FSoundFolder + MusicFileName(FMusicCount)))
        ++FMusicCount;
}

void TTemplateSoundPlayer::SetSoundOn(bool Value) {
    // Turning sound on starts nothing; it only lets later effects through.
    if (Value == FSoundOn) return;
    FSoundOn = Value;
    if (!Value) StopEffects();
}

void TTemplateSoundPlayer::SetMusicWanted(bool Value) {
    if (Value == FMusicWanted) return;
    FMusicWanted = Value;
    // Starting goes through PlayMusic, which still checks FMusicActive and the music count.
    SwitchMusic(Value);
}

void TTemplateSoundPlayer::SetMusicActive(bool Value) {
    if (Value == FMusicActive) return;
    FMusicActive = Value;
    SwitchMusic(Value);
}

void TTemplateSoundPlayer::SwitchMusic(bool On) {
    if (On)
        PlayMusic();
    else
        StopMusic();
}

std::string TTemplateSoundPlayer::EffectAlias(int Channel) const {
    // The user id keeps the channels of different users' tables in one process apart.
    return "Sound-" + std::to_string(FPlayerUserID) + "-" + std::to_string(Channel);
}

std::string TTemplateSoundPlayer::MusicAlias(int Index) const {
    // Each index has its own alias, so StopMusic can close whichever piece plays without knowing
    // which one started.
    return std::string(MusicPattern) + "-" + std::to_string(FPlayerUserID) + "-" + std::to_string(Index);
}

std::string TTemplateSoundPlayer::MusicFileName(int Index) {
    char Name[64];
    // %.2d pads to two digits, so 3 gives "背景音乐03.mp3"; the 64-byte buffer truncates a longer
    // result.
    std::snprintf(Name, sizeof Name, MusicPattern, Index);
    return Name;
}

void TTemplateSoundPlayer::PlayMusic() {
    if (FMusicCount <= 0 || !FMusicActive || !FMusicWanted) return;
    // A fresh random piece on every start, so switching music off and on may change the piece.
    FMusicIndex = Random(FMusicCount);
    PlaySoundFile(FSoundFolder + MusicFileName(FMusicIndex), MusicAlias(FMusicIndex), true);
}

void TTemplateSoundPlayer::StopMusic() {
    // Closes every music alias, not only the one at FMusicIndex; the command results are not
    // checked.
    for (int Index = 0; Index < FMusicCount; ++Index)
        MciSendString("close " + MusicAlias(Index));
}

void TTemplateSoundPlayer::StopEffects() {
    for (int Channel = 0; Channel < EffectChannelCount; ++Channel)
        MciSendString("close " + EffectAlias(Channel));
    // The next effect then starts again on channel 0.
    FNextChannel = 0;
}

void TTemplateSoundPlayer::StopAllSounds() {
    StopMusic();
    StopEffects();
}

void TTemplateSoundPlayer::PlayEffect(const std::string& Path) {
    if (!FSoundOn) return;
    // The modulo keeps the channel in 0 … 19, because FNextChannel is stored as Channel + 1 and
    // reaches 20 after channel 19.
    const int Channel = FNextChannel % EffectChannelCount;
    // When 20 effects are still playing, the one started 20 effects earlier is cut off, as
    // PlaySoundFile closes the alias before reopening it.
    PlaySoundFile(FSoundFolder + Path, EffectAlias(Channel), false);
    FNextChannel = Channel + 1;
}

void TTemplateSoundPlayer::PlayVoice(int Gender, const std::string& Path) {
    const std::string_view Folder = VoiceFolder(Gender);
    // A gender without a voice folder plays nothing, not even a file at the sound folder's root.
    if (!Folder.empty()) PlayEffect(std::string(Folder) + Path);
}

void TTemplateSoundPlayer::PlaySoundFile(const std::string& File, const std::string& Alias, bool Repeat) {
    try {
        // A double quote would end the quoted file name early and let the rest of the name act as
        // command words; such a file is not played.
        if (File.find('"') != std::string::npos || !IsFile(File)) return;
        // Closing first lets an alias be reused while its previous sound is still open.
        MciSendString("close " + Alias);
        MciSendString("open \"" + File + "\" alias " + Alias);
        // Music passes Repeat, so it loops until StopMusic closes its alias.
        MciSendString("play " + Alias + (Repeat ? " repeat" : ""));
    } catch (...) {
        // A sound that cannot play is not worth disturbing the game for.
    }
}

void TTemplateSoundPlayer::PlayDealSound() {
    PlayEffect(DealEffect);
}

void TTemplateSoundPlayer::PlayGameStartSound() {
    PlayEffect(GameStartEffect);
}

void TTemplateSoundPlayer::PlayGameEndSound() {
    PlayEffect(GameEndEffect);
}

void TTemplateSoundPlayer::PlayBidSound(int Gender, int Bid) {
    PlayVoice(Gender, BidVoice(Bid));
}

void TTemplateSoundPlayer::PlayShowCardsSound(int Gender, bool Shown) {
    PlayVoice(Gender, Shown ? ShowCardsVoice : HideCardsVoice);
}

void TTemplateSoundPlayer::PlayStartVoice(int Gender) {
    PlayVoice(Gender, StartVoice);
}

void TTemplateSoundPlayer::PlayRobSound(int Gender, bool Robbed) {
    PlayVoice(Gender, Robbed ? RobVoice : NoRobVoice);
}

void TTemplateSoundPlayer::PlayPlayVoice(int Gender, bool Leading, const TCardTypeInfo& PlayType) {
    const bool OneGroup = PlayType.GroupCount == 1;
    // A single card or a pair is voiced by its rank, whether it leads or beats.
    if (OneGroup && (PlayType.GroupSize == 1 || PlayType.GroupSize == 2)) {
        const std::string_view Rank = RankNameOf(PlayType.KeyCard);
        if (!Rank.empty()) PlayVoice(Gender, PlayType.GroupSize == 1 ? SingleVoice(Rank) : PairVoice(Rank));
    } else if (Leading || (OneGroup && PlayType.GroupSize == 4 && PlayType.AttachCount == 0)) {
        const std::string_view Name = PlayTypeName(PlayType);
        // Types without a voice name, e.g. a GroupSize of 5, stay silent.
        if (!Name.empty()) PlayVoice(Gender, PlayTypeFile(Name));
    } else {
        // Random gives 0 … 2, so the files are 1 … 3.
        PlayVoice(Gender, BeatVoice(Random(BeatVoiceCount) + 1));
    }
}

void TTemplateSoundPlayer::PlayDiscardSound(int Gender, bool Leading, int Remaining, int SpecialKind,
                                            const TCardTypeInfo& PlayType) {
    // A play with no groups is a pass: it gets a random pass voice and neither the special effect
    // nor the remaining-card warning.
    if (PlayType.GroupCount == 0) {
        PlayVoice(Gender, PassVoice(Random(PassVoiceCount) + 1));
        return;
    }
    PlayPlayVoice(Gender, Leading, PlayType);
    // Kinds outside 0 … 5 play no effect.
    if (SpecialKind >= 0 && SpecialKind < static_cast<int>(PlayEffectNames.size()))
        PlayEffect(PlayEffectFile(PlayEffectNames[SpecialKind]));
    // Remaining 0 means not told, so only 1 and 2 warn.
    if (Remaining >= 1 && Remaining <= WarningLimit) PlayVoice(Gender, WarningVoice(Remaining));
}

std::string_view TTemplateSoundPlayer::PlayTypeName(const TCardTypeInfo& PlayType) {
    const TPlayTypeVoice Voice = PlayTypeVoice(PlayType);
    // ptvNone is one past the array's last index, so it is caught before indexing.
    return Voice == ptvNone ? std::string_view() : PlayTypeVoiceNames[Voice];
}

std::string_view TTemplateSoundPlayer::VoiceFolder(int Gender) {
    switch (Gender) {
    case 0:
        return "女声/";
    case 1:
        return "男声/";
    default:
        return {};
    }
}

std::vector<std::string> TTemplateSoundPlayer::EffectFileNames() {
    // These effect names already end in ".wav"; the play-effect files go through PlayEffectFile
    // like playback does.
    std::vector<std::string> Names = {DealEffect, GameStartEffect, GameEndEffect};
    for (const std::string_view Kind : PlayEffectNames)
        Names.push_back(PlayEffectFile(Kind));
    return Names;
}

std::vector<std::string> TTemplateSoundPlayer::VoiceFileNames() {
    std::vector<std::string> Names = {ShowCardsVoice, HideCardsVoice, StartVoice, RobVoice, NoRobVoice};
    // Bids 0 … HighestBid, 0 giving the no-bid file.
    for (int Bid = 0; Bid <= HighestBid; ++Bid)
        Names.push_back(BidVoice(Bid));
    for (int Number = 1; Number <= PassVoiceCount; ++Number)
        Names.push_back(PassVoice(Number));
    for (int Number = 1; Number <= BeatVoiceCount; ++Number)
        Names.push_back(BeatVoice(Number));
    // Each voiced rank has a single and a pair file, the same range RankNameOf accepts.
    for (int Rank = RankLowest; Rank <= RankBigJoker; ++Rank) {
        Names.push_back(SingleVoice(RankNames[Rank]));
        Names.push_back(PairVoice(RankNames[Rank]));
    }
    for (const std::string_view Name : PlayTypeVoiceNames)
        Names.push_back(PlayTypeFile(Name));
    for (int Remaining = 1; Remaining <= WarningLimit; ++Remaining)
        Names.push_back(WarningVoice(Remaining));
    return Names;
}

std::vector<std::string> TTemplateSoundPlayer::SoundFileNames() {
    std::vector<std::string> Names = EffectFileNames();
    // Voice names are relative to a voice folder, so each is listed under both "女声/" and "男声/";
    // the effects appear once.
    for (const int Gender : {0, 1})
        for (const std::string& Voice : VoiceFileNames())
            Names.push_back(std::string(VoiceFolder(Gender)) + Voice);
    return Names;
}
