/*
 * Plays sounds for the multimedia command strings through SDL_mixer, giving each opened alias its
 * own loaded chunk and its own mixer channel, kept in a map keyed by the lower-cased alias. The
 * first Open starts the audio device through OpenAudio, whose three-state flag makes a failed
 * start final. Channels released by Close are reused before new numbers are handed out, and the
 * mixer's channel count grows on demand. The destructor frees every sound, then shuts the mixer
 * and SDL audio down only if they were opened.
 */
#include "platform/SdlMciBackend.h"

#include "platform/QuietAlsaErrors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

namespace {

// Lowers only ASCII A-Z and leaves every other byte as it is, so "Boom" and "BOOM" share one key.
std::string AliasKey(const std::string& Alias) {
    std::string Key = Alias;
    std::transform(Key.begin(), Key.end(), Key.begin(),
                   [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; });
    return Key;
}

} // namespace

// Chunks are freed before the device closes; after a failed start StartMixer has already undone
// its work, so nothing is left to shut.
TSdlMciBackend::~TSdlMciBackend() {
    Close("all");
    if (FAudio != TAudioState::Open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TSdlMciBackend::OpenAudio() {
    if (FAudio == TAudioState::Closed) {
        FAudio = TAudioState::Failed; // tried once: a machine without sound says so once and stays quiet
        if (!StartMixer()) {
            std::fprintf(stderr, "sounds are off: %s\n", SDL_GetError());
            return false;
        }
        FAudio = TAudioState::Open;
    }
    return FAudio == TAudioState::Open;
}

bool TSdlMciBackend::StartMixer() {
    // The reason of a failure is SDL's error text; what the sound library prints on the way is dropped.
    const TQuietAlsaErrors Quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
    // Saved before the teardown and set again afterwards, so the caller's SDL_GetError reports the
    // failed open.
    const std::string Reason = SDL_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", Reason.c_str());
    return false;
}

int TSdlMciBackend::TakeChannel() {
    if (!FFreeChannels.empty()) {
        const int Channel = FFreeChannels.back();
        FFreeChannels.pop_back();
        return Channel;
    }
    const int Channel = FChannelCount++;
    // Mix_AllocateChannels(-1) only queries the current count; when a new number reaches it, the
    // count is raised, for example channel 8 of 8 raises it to max(8, 18) = 18.
    if (Channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(std::max(8, 2 * FChannelCount));
    return Channel;
}

// The channel is halted before its chunk is freed, and its number goes back to the pool for the
// next Open.
void TSdlMciBackend::Release(const TSound& Sound) {
    Mix_HaltChannel(Sound.Channel);
    Mix_FreeChunk(Sound.Chunk);
    FFreeChannels.push_back(Sound.Channel);
}

const TSdlMciBackend::TSound* TSdlMciBackend::Find(const std::string& Alias) const {
    const auto Found = FSounds.find(AliasKey(Alias));
    return Found == FSounds.end() ? nullptr : &Found->second;
}

bool TSdlMciBackend::Open(const std::string& File, const std::string& Alias) {
    if (Find(Alias) || !OpenAudio()) return false;
    Mix_Chunk* Chunk = Mix_LoadWAV(File.c_str());
    if (!Chunk) return false;
    // A channel is taken only after the file loaded, so a failed decode uses none.
    FSounds.emplace(AliasKey(Alias), TSound{Chunk, TakeChannel()});
    return true;
}

bool TSdlMciBackend::Play(const std::string& Alias, bool Repeat) {
    const TSound* Sound = Find(Alias);
    return Sound && Mix_PlayChannel(Sound->Channel, Sound->Chunk, Repeat ? -1 : 0) >= 0;
}

// The chunk stays loaded and keeps its channel, so Play can start it again.
bool TSdlMciBackend::Stop(const std::string& Alias) {
    const TSound* Sound = Find(Alias);
    if (!Sound) return false;
    Mix_HaltChannel(Sound->Channel);
    return true;
}

bool TSdlMciBackend::Close(const std::string& Alias) {
    if (Alias == "all") {
        for (const auto& [Key, Sound] : FSounds)
            Release(Sound);
        FSounds.clear();
        return true;
    }
    const auto Found = FSounds.find(AliasKey(Alias));
    if (Found == FSounds.end()) return false;
    Release(Found->second);
    FSounds.erase(Found);
    return true;
}

bool TSdlMciBackend::Playing(const std::string& Alias) const {
    const TSound* Sound = Find(Alias);
    return Sound && Mix_Playing(Sound->Channel) != 0;
}
