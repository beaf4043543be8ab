// The sound backend of the multimedia command strings: SDL2_mixer, one mixer channel per alias so that
// sounds overlap. The audio device is opened at the first open command; when it cannot be opened, one line
// on standard error says that sounds are off and why, and from then on every open fails quietly. Any file
// type the mixer decodes (wav, mp3, ogg) can be opened.
#pragma once

#include "platform/MciCommand.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

class TSdlMciBackend : public IMciBackend {
public:
    TSdlMciBackend() = default;
    ~TSdlMciBackend() override;
    TSdlMciBackend(const TSdlMciBackend&) = delete;
    TSdlMciBackend& operator=(const TSdlMciBackend&) = delete;

    bool Open(const std::string& File, const std::string& Alias) override;
    bool Play(const std::string& Alias, bool Repeat) override;
    bool Stop(const std::string& Alias) override;
    bool Close(const std::string& Alias) override;

    // True while the alias's channel is playing.
    bool Playing(const std::string& Alias) const;

private:
    struct TSound {
        Mix_Chunk* Chunk;
        int Channel;
    };
    enum class TAudioState { Closed, Open, Failed };

    bool OpenAudio();
    bool StartMixer(); // false with SDL's error text set
    int TakeChannel();
    void Release(const TSound& Sound);
    const TSound* Find(const std::string& Alias) const;

    std::map<std::string, TSound> FSounds; // by alias in lower case
    std::vector<int> FFreeChannels;
    int FChannelCount = 0;
    TAudioState FAudio = TAudioState::Closed;
};
