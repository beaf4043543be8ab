#include "sound-set/SoundSetSpeech.h"

#include "cards/TemplateCardGlobalST.h"
#include "resources/TemplateSoundPlayer.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace {

// Said for a pass and for a play that beats the last one, chosen at random by the player.
constexpr std::array<std::string_view, TTemplateSoundPlayer::PassVoiceCount> PassPhrases = {"不要", "要不起",
                                                                                            "过", "不出"};
constexpr std::array<std::string_view, TTemplateSoundPlayer::BeatVoiceCount> BeatPhrases = {"大你", "管上",
                                                                                            "压死"};
// How the table calls the ranks 3 … big joker, in the order of the rank names.
constexpr std::array<std::string_view, RankBigJoker - RankLowest + 1> SpokenRanks = {
    "三", "四", "五", "六", "七", "八", "九", "十", "勾", "圈", "K", "尖", "二", "小王", "大王"};
// Counted things: one, two, three.
constexpr std::array<std::string_view, 3> Counts = {"一", "两", "三"};

[[noreturn]] void NoPhrase(std::string_view VoiceFile) {
    throw std::runtime_error("sound-set: no phrase for the voice file " + std::string(VoiceFile));
}

// The number that Stem holds after Prefix and before Suffix, 1 … Limit.
std::size_t NumberIn(std::string_view VoiceFile, std::string_view Stem, std::string_view Prefix,
                     std::string_view Suffix, std::size_t Limit) {
    if (!Stem.starts_with(Prefix) || !Stem.ends_with(Suffix)) NoPhrase(VoiceFile);
    const std::string_view Digits = Stem.substr(Prefix.size(), Stem.size() - Prefix.size() - Suffix.size());
    std::size_t Number = 0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Number);
    if (Error != std::errc() || End != Digits.data() + Digits.size() || Number < 1 || Number > Limit)
        NoPhrase(VoiceFile);
    return Number;
}

std::string_view SpokenRank(std::string_view VoiceFile, std::string_view RankName) {
    for (std::size_t Rank = RankLowest; Rank <= RankBigJoker; ++Rank)
        if (RankNames[Rank] == RankName) return SpokenRanks[Rank - RankLowest];
    NoPhrase(VoiceFile);
}

} // namespace

std::string TSoundSetSpeech::Phrase(std::string_view VoiceFile) {
    if (!VoiceFile.ends_with(".wav")) NoPhrase(VoiceFile);
    const std::string_view Name = VoiceFile.substr(0, VoiceFile.size() - 4);
    const std::size_t Slash = Name.rfind('/');
    const std::string_view Folder =
        Slash == std::string_view::npos ? std::string_view() : Name.substr(0, Slash);
    const std::string_view Stem = Name.substr(Slash + 1);
    if (Folder.empty()) return std::string(Stem); // 明牌, 不明牌, 开始, 抢地主, 不抢
    if (Folder == "叫分")
        return Stem == "不叫"
                   ? std::string(Stem)
                   : std::string(Counts[NumberIn(VoiceFile, Stem, "", "分", Counts.size()) - 1]) + "分";
    if (Folder == "过牌")
        return std::string(PassPhrases[NumberIn(VoiceFile, Stem, "", "", PassPhrases.size()) - 1]);
    if (Folder == "压牌")
        return std::string(BeatPhrases[NumberIn(VoiceFile, Stem, "", "", BeatPhrases.size()) - 1]);
    if (Folder == "单牌") return std::string(SpokenRank(VoiceFile, Stem));
    if (Folder == "对牌") return "对" + std::string(SpokenRank(VoiceFile, Stem));
    if (Folder == "牌型") return Stem == "王炸弹" ? "王炸" : std::string(Stem);
    if (Folder == "报警")
        return "我只剩" + std::string(Counts[NumberIn(VoiceFile, Stem, "剩余", "", Counts.size()) - 1]) +
               "张牌了";
    NoPhrase(VoiceFile);
}

std::vector<std::vector<std::string>> TSoundSetSpeech::Commands(int Gender, const std::string& Phrase) {
    // The plain "cmn" voice of espeak-ng reads the romanised syllables of its dictionary as English words;
    // the pinyin variant of the same Mandarin voice speaks them as Mandarin.
    const std::string Voice = Gender == 0 ? "cmn-latn-pinyin+f3" : "cmn-latn-pinyin+m3";
    return {
        {"espeak-ng", "-v", Voice, "-s", "150", "-w", "{tmp}speech.wav", Phrase},
        // Without the silence around the words, so a line sounds as soon as it is played.
        {"sox", "-R", "{tmp}speech.wav", "{out}", "silence", "1", "0.01", "0.5%", "reverse", "silence", "1",
         "0.01", "0.5%", "reverse", "norm", "-3"},
    };
}
