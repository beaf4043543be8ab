/*
 * Implements the test notation for cards. It parses rank letters into cards, optionally with a
 * suit letter after each, and sorts the result descending. It also writes ranks back as text,
 * builds the full deck in the same descending order, and prints play records in failed assertions.
 * Parsing throws std::invalid_argument on an unknown letter, and Card throws when the text is not
 * exactly one card.
 */
#include "cards/CardNotation.h"

#include "cards/CardText.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace {

constexpr std::string_view SuitLetters = "dchs";

// The position of the letter in RankLetters, counted up from RankLowest, gives the rank, so
// RankLetters must list the ranks from lowest to highest.
std::uint8_t RankOfLetter(char Letter) {
    const auto At = RankLetters.find(Letter);
    if (At == std::string_view::npos) throw std::invalid_argument(std::string("no rank ") + Letter);
    return std::uint8_t(RankLowest + At);
}

} // namespace

TGameCardAry Cards(std::string_view Text) {
    TGameCardAry Result;
    // Holds one suit counter per rank, indexed up to the big joker, so that unsuited repeats of a
    // rank take the next suit.
    std::array<std::uint8_t, RankBigJoker + 1> NextSuit{};
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == ' ' || Text[I] == '+') continue;
        const std::uint8_t Rank = RankOfLetter(Text[I]);
        std::uint8_t Suit =
            Rank >= RankSmallJoker ? std::uint8_t(csJoker) : std::uint8_t(csDiamond + NextSuit[Rank]++);
        // A suit letter is consumed together with its rank by advancing I, so it is never read as
        // a rank.
        if (I + 1 < Text.size() && SuitLetters.find(Text[I + 1]) != std::string_view::npos)
            Suit = std::uint8_t(csDiamond + SuitLetters.find(Text[++I]));
        Result.push_back(MakeCard(Rank, Suit));
    }
    // The order is by raw card value, and comparisons and equality checks in the tests depend on
    // it.
    std::sort(Result.begin(), Result.end(), std::greater<TGameCard>());
    return Result;
}

TGameCard Card(std::string_view Text) {
    const TGameCardAry One = Cards(Text);
    if (One.size() != 1) throw std::invalid_argument("not one card");
    return One[0];
}

std::string Ranks(std::span<const TGameCard> Cards) {
    return RanksText(Cards);
}

TGameCardAry FullDeck() {
    // Jokers come first, then ranks from the two down and suits from spades down. The result
    // equals what sorting any shuffle of the deck gives.
    TGameCardAry Deck{BigJoker, SmallJoker};
    for (int Rank = RankTwo; Rank >= RankLowest; --Rank)
        for (int Suit = csSpade; Suit >= csDiamond; --Suit)
            Deck.push_back(MakeCard(Rank, Suit));
    return Deck;
}

// GoogleTest calls this overload whenever an assertion on a play record fails.
void PrintTo(const TCardTypeInfo& Info, std::ostream* Out) {
    *Out << "{" << int(Info.GroupCount) << "," << int(Info.GroupSize) << "," << int(Info.AttachCount) << ","
         << int(Info.AttachSize) << "} key " << std::hex << "0x" << Info.KeyCard << std::dec;
}
