#include "cards/CardText.h"

#include "cards/TemplateGameLogicProc.h"

#include <algorithm>
#include <array>

namespace {

using TRankCounts = std::array<int, RankBigJoker + 1>;

void AppendRank(std::string& Text, int Rank, int Count) {
    Text.append(std::size_t(Count), RankLetters[std::size_t(Rank - RankLowest)]);
}

// The ranks counted; false when a card is not one of the deck.
bool CountRanks(std::span<const TGameCard> Cards, TRankCounts& Counts) {
    const TTemplateGameLogicProc Logic;
    for (TGameCard Card : Cards) {
        if (!Logic.IsValidCard(Card)) return false;
        ++Counts[CardRank(Card)];
    }
    return true;
}

} // namespace

char RankLetter(TGameCard Card) {
    const int Rank = CardRank(Card);
    return CardSuit(Card) != csBack && Rank >= RankLowest && Rank <= RankBigJoker
               ? RankLetters[std::size_t(Rank - RankLowest)]
               : '?';
}

std::string RanksText(std::span<const TGameCard> Cards) {
    std::string Text;
    for (TGameCard Card : Cards)
        Text += RankLetter(Card);
    return Text;
}

std::string AscendingRanksText(std::span<const TGameCard> Cards) {
    std::string Text = RanksText(Cards);
    std::sort(Text.begin(), Text.end(),
              [](char A, char B) { return RankLetters.find(A) < RankLetters.find(B); });
    return Text;
}

std::string PlayText(std::span<const TGameCard> Cards, const TCardTypeInfo& Type) {
    const TTemplateGameLogicProc Logic;
    TRankCounts Counts{};
    if (!Logic.IsValidType(Type) || Logic.IsRocket(Type) || !CountRanks(Cards, Counts))
        return AscendingRanksText(Cards);
    // The main groups: GroupCount ranks in a row with GroupSize cards each, up to the key card's rank, or
    // else the highest such row (the key of an airplane whose wings are a triple is the wings' rank).
    const auto MainEndsAt = [&](int Top) {
        if (Top - Type.GroupCount + 1 < RankLowest) return false;
        for (int Rank = Top - Type.GroupCount + 1; Rank <= Top; ++Rank)
            if (Counts[Rank] < Type.GroupSize) return false;
        return true;
    };
    int Top = CardRank(Type.KeyCard);
    if (!MainEndsAt(Top))
        for (Top = RankBigJoker; Top >= RankLowest && !MainEndsAt(Top);)
            --Top;
    if (Top < RankLowest) return AscendingRanksText(Cards);
    std::string Main;
    for (int Rank = Top - Type.GroupCount + 1; Rank <= Top; ++Rank) {
        AppendRank(Main, Rank, Type.GroupSize);
        Counts[Rank] -= Type.GroupSize;
    }
    std::string Attached;
    for (int Rank = RankLowest; Rank <= RankBigJoker; ++Rank)
        AppendRank(Attached, Rank, Counts[Rank]);
    return Attached.empty() ? Main : Main + "+" + Attached;
}

std::string_view PlayKindName(const TCardTypeInfo& Type) {
    const TTemplateGameLogicProc Logic;
    if (Logic.IsRocket(Type)) return "rocket";
    if (Logic.IsBomb(Type)) return "bomb";
    return "";
}
