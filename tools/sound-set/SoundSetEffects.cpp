/*
 * Maps each effect's file name, which may include a subfolder, to the sox effect words that
 * synthesise it, and turns the table into one-command items for the sound set's maker. Items first
 * checks every requested name against the table and raises on the first one missing. It then
 * returns an item for every recipe, not only the named ones, in table order. Each command starts
 * from a null input at 22050 Hz, one channel and 16 bits, writes to the {out} placeholder that the
 * maker fills with the target path, and appends the recipe's words.
 */
#include "sound-set/SoundSetEffects.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The sox effects that make each file from nothing; ":" starts the next part of a sound.
constexpr std::pair<std::string_view, std::string_view> Recipes[] = {
    // The sound player's effects.
    {"发牌.wav", "synth 0.09 pinknoise band 3000 1500 fade 0.005 0.09 0.06 gain -n -4"},
    {"游戏开始.wav", "synth 0.12 pluck C5 : synth 0.12 pluck E5 : synth 0.12 pluck G5 : synth 0.5 pluck C6"},
    {"游戏结束.wav", "synth 0.14 pluck C6 : synth 0.14 pluck G5 : synth 0.14 pluck E5 : synth 0.6 pluck C5"},
    {"出牌声/普通.wav", "synth 0.08 brownnoise highpass 700 fade 0 0.08 0.07 gain -n -3"},
    {"出牌声/火箭.wav", "synth 0.9 sine 180:2400 whitenoise mix fade 0.02 0.9 0.3 gain -n -4"},
    {"出牌声/炸弹.wav", "synth 1.1 brownnoise lowpass 350 fade q 0.005 1.1 1.05 gain -n -1"},
    {"出牌声/飞机.wav", "synth 1.2 sawtooth 80:150 sawtooth mix 82:152 lowpass 700 tremolo 14 50 "
                        "fade 0.3 1.2 0.5 gain -n -4"},
    {"出牌声/顺子.wav",
     "synth 0.07 pluck C5 : synth 0.07 pluck D5 : synth 0.07 pluck E5 : synth 0.07 pluck F5 : "
     "synth 0.2 pluck G5"},
    {"出牌声/连对.wav",
     "synth 0.07 pluck C5 : synth 0.07 pluck C5 : synth 0.07 pluck E5 : synth 0.07 pluck E5 : "
     "synth 0.07 pluck G5 : synth 0.2 pluck G5"},
    // The share hub's notification sounds.
    {"Ready.wav",
     "synth 0.12 sine E6 fade 0.005 0.12 0.05 gain -6 : synth 0.3 sine A6 fade q 0.005 0.3 0.28 gain -6"},
    {"Start.wav", "synth 0.12 pluck G4 : synth 0.12 pluck C5 : synth 0.12 pluck E5 : synth 0.45 pluck G5"},
    {"GameOver.wav", "synth 0.15 pluck G5 : synth 0.15 pluck E5 : synth 0.15 pluck C5 : synth 0.6 pluck G4"},
    {"Public_BeOn.wav", "synth 0.16 sine 500:1000 fade 0.005 0.16 0.06 gain -6"},
    {"Public_BeOff.wav", "synth 0.16 sine 1000:500 fade 0.005 0.16 0.06 gain -6"},
    {"Public_Information.wav", "synth 0.5 sine E6 sine mix B6 fade q 0.005 0.5 0.48 gain -6"},
    {"Public_Exit.wav", "synth 0.18 triangle G5 fade 0.005 0.18 0.04 gain -6 : "
                        "synth 0.4 triangle C5 fade q 0.005 0.4 0.38 gain -6"},
    {"Public_Error.wav", "synth 0.18 square 180 fade 0.005 0.18 0.02 gain -14 : synth 0.06 sine 0 vol 0 : "
                         "synth 0.18 square 180 fade 0.005 0.18 0.02 gain -14"},
};

// Splits on whitespace only, so each ':' in a recipe becomes a word of its own, which sox reads as
// the start of the next part.
std::vector<std::string> Words(std::string_view Text) {
    std::istringstream Stream{std::string(Text)};
    std::vector<std::string> Words;
    for (std::string Word; Stream >> Word;)
        Words.push_back(Word);
    return Words;
}

} // namespace

std::vector<TSoundSetItem> TSoundSetEffects::Items(const std::vector<std::string>& Named) {
    // An empty or repeated Named list passes; only a name absent from the table raises.
    for (const std::string& File : Named)
        if (std::none_of(std::begin(Recipes), std::end(Recipes),
                         [&](const auto& R) { return R.first == File; }))
            throw std::runtime_error("sound-set: no recipe for the effect " + File);
    std::vector<TSoundSetItem> Items;
    for (const auto& [File, Recipe] : Recipes) {
        // For 发牌.wav the command reads sox -R -n -r 22050 -c 1 -b 16 {out} synth 0.09 pinknoise
        // band 3000 1500 ..., so the output options come before the effects.
        std::vector<std::string> Command = {"sox", "-R", "-n", "-r", "22050", "-c", "1", "-b", "16", "{out}"};
        for (std::string& Word : Words(Recipe))
            Command.push_back(std::move(Word));
        Items.push_back({std::string(File), {Command}});
    }
    return Items;
}
