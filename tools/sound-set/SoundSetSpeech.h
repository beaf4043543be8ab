// The spoken voice lines of the sound set: a Mandarin phrase for every voice file of the sound player,
// spoken by espeak-ng in a female (gender 0) or a male (gender 1) variant of its Mandarin voice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TSoundSetSpeech {
public:
    // The phrase of a voice file relative to a voice folder ("叫分/2分.wav" gives "两分"). Raises for a file
    // the set has no phrase for.
    static std::string Phrase(std::string_view VoiceFile);
    // The commands that speak the phrase into "{out}".
    static std::vector<std::vector<std::string>> Commands(int Gender, const std::string& Phrase);
};
