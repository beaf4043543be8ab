// The background music of the sound set: short melodic loops synthesised by sox (a plucked melody, a bass
// line and soft chords over four bars) and encoded as MP3 by lame.
#pragma once

#include "sound-set/SoundSetPlan.h"

#include <vector>

class TSoundSetMusic {
public:
    // 背景音乐00.mp3, 背景音乐01.mp3, …
    static std::vector<TSoundSetItem> Items();
};
