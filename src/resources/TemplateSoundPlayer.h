// The table's sounds: short effects, the players' spoken voice lines (a female and a male set) and looping
// background music, all files in the table's sound folder. Every sound plays through the multimedia command
// strings under its own alias, so that sounds overlap: 20 effect channels "Sound-<user>-<channel>" used in
// turn, and one alias per music file. The aliases carry the local user's id, so tables of different users
// in one process never close each other's sounds. Playback never fails: missing files are skipped and
// command errors are ignored.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TTemplateSoundPlayer {
public:
    static constexpr int EffectChannelCount = 20;
    static constexpr int PassVoiceCount = 4; // 过牌/1.wav … 过牌/4.wav
    static constexpr int BeatVoiceCount = 3; // 压牌/1.wav … 压牌/3.wav
    static constexpr int HighestBid = 3;

    // A number in 0 … Range - 1 for a Range of at least 1.
    using TRandomSource = std::function<int(int Range)>;

    // Seeds its own random source from the clock; every switch off, every counter 0.
    TTemplateSoundPlayer();

    // Replaces the random source (the pass and beat voices and the choice of music draw from it).
    void SetRandomSource(TRandomSource Source);

    // Keeps the folder (ending in "/") and the user id, and counts the music files: the consecutive
    // existing files from 背景音乐00.mp3 upwards.
    void InitSound(const std::string& SoundFolder, std::int64_t UserID);

    // Each setter does nothing when the value is unchanged. Sound off stops the effects; music switched on
    // starts a piece when the other music switch is on too, switched off stops the music.
    void SetSoundOn(bool Value);
    void SetMusicWanted(bool Value);
    void SetMusicActive(bool Value);

    const std::string& SoundFolder() const { return FSoundFolder; }
    std::int64_t PlayerUserID() const { return FPlayerUserID; }
    bool SoundOn() const { return FSoundOn; }
    bool MusicWanted() const { return FMusicWanted; }
    bool MusicActive() const { return FMusicActive; }
    std::int32_t MusicCount() const { return FMusicCount; }
    std::int32_t MusicIndex() const { return FMusicIndex; }
    std::int32_t NextChannel() const { return FNextChannel; }

    // A randomly chosen music file, repeating; only with music files and both music switches on.
    void PlayMusic();
    void StopMusic();
    // Closes the 20 effect channels; the next effect plays on channel 0.
    void StopEffects();
    void StopAllSounds();

    // A file of the sound folder on the next effect channel, once; only when the sound is on.
    void PlayEffect(const std::string& Path);
    // A file of the gender's voice folder as an effect; nothing for genders other than 0 and 1.
    void PlayVoice(int Gender, const std::string& Path);
    // Closes the alias, opens the file under it and plays it; nothing when the file does not exist.
    void PlaySoundFile(const std::string& File, const std::string& Alias, bool Repeat);

    void PlayDealSound();
    void PlayGameStartSound();
    void PlayGameEndSound();
    void PlayBidSound(int Gender, int Bid);
    void PlayShowCardsSound(int Gender, bool Shown);
    void PlayStartVoice(int Gender);
    void PlayRobSound(int Gender, bool Robbed);
    // The voice line and the effect of a play or a pass. Leading: the play opened a new trick. Remaining:
    // the cards the seat still holds (0 when not told). SpecialKind: 0 plain, 1 rocket, 2 bomb,
    // 3 airplane, 4 straight, 5 pair straight.
    void PlayDiscardSound(int Gender, bool Leading, int Remaining, int SpecialKind,
                          const TCardTypeInfo& PlayType);

    // The name of a play type in the voice folder "牌型", or "" when it has none.
    static std::string_view PlayTypeName(const TCardTypeInfo& PlayType);
    // The voice folder of a gender ("女声/", "男声/"), or "" for any other value.
    static std::string_view VoiceFolder(int Gender);
    static std::string MusicFileName(int Index); // 背景音乐00.mp3, 背景音乐01.mp3, …
    // Every file, relative to the sound folder, that the effects may name.
    static std::vector<std::string> EffectFileNames();
    // Every file, relative to a voice folder, that the voice lines may name.
    static std::vector<std::string> VoiceFileNames();
    // Every effect and every voice line of both voice folders: all files but the music.
    static std::vector<std::string> SoundFileNames();

private:
    std::string EffectAlias(int Channel) const;
    std::string MusicAlias(int Index) const;
    int Random(int Range);
    void SwitchMusic(bool On);
    void PlayPlayVoice(int Gender, bool Leading, const TCardTypeInfo& PlayType);

    TRandomSource FRandom;
    std::string FSoundFolder;
    std::int64_t FPlayerUserID = 0;
    bool FSoundOn = false;
    bool FMusicWanted = false;
    bool FMusicActive = false;
    std::int32_t FMusicCount = 0;
    std::int32_t FMusicIndex = 0;
    std::int32_t FNextChannel = 0;
};
