/*
 * Checks one table's games from what its players receive. Deal groups hands arriving close
 * together into one numbered game. Bottom checks that the three hands and the bottom hold each of
 * the 54 cards once, then gives the bottom to the lord. Play removes each played card from its
 * seat's hand. Result and ResultEntries check zero-sum scores and an empty winner's hand. Every
 * breach is added to the shared violations list under the table number.
 */
#include "ddz-load/LoadTableCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <string>

namespace {

// Players of one table see a deal within this time of each other.
constexpr std::uint64_t SameDealMs = 2000;

// The place of a card in the deck, 0 to 53; -1 for what is no card of the deck.
int DeckIndex(TGameCard Card) {
    const std::uint8_t Rank = CardRank(Card);
    const std::uint8_t Suit = CardSuit(Card);
    // Ranks RankLowest to RankTwo, four suits each, fill places 0 to 51; e.g. a card one rank
    // above the lowest, two suits above csDiamond, gets 1*4+2 = 6.
    if (Rank >= RankLowest && Rank <= RankTwo && Suit >= csDiamond && Suit <= csSpade)
        return (Rank - RankLowest) * 4 + (Suit - csDiamond);
    if (Card == SmallJoker) return 52;
    if (Card == BigJoker) return 53;
    return -1;
}

std::string CardsText(const TGameCardAry& Cards) {
    std::string Text;
    for (const TGameCard Card : Cards) {
        char Hex[8];
        // Each card is written as four hex digits, with a space before every one but the first.
        std::snprintf(Hex, sizeof Hex, "%s%04X", Text.empty() ? "" : " ", unsigned(Card));
        Text += Hex;
    }
    return "[" + Text + "]";
}

} // namespace

void TLoadTableCheck::Fail(const std::string& Text) {
    FViolations.Add("table " + std::to_string(FTable) + ": " + Text);
}

TLoadTableGame* TLoadTableCheck::Current(std::uint64_t Deal) {
    // Only the game still tracked matches; a message naming an older deal, or NoDeal, gets nullptr
    // and the callers ignore it.
    return FGame && Deal != NoDeal && FGame->Number == Deal ? &*FGame : nullptr;
}

std::uint64_t TLoadTableCheck::Deal(std::int32_t Seat, const TGameCardAry& Hand, std::uint64_t NowMs) {
    FLastProgressMs = NowMs;
    // A new game starts when there is none, when this seat already holds a hand of the current
    // game, or when its first hand came over 2000 ms ago; e.g. hands at 0, 300 and 2500 ms put the
    // third in the next deal.
    if (!FGame || FGame->Hands[Seat] || NowMs - FGame->DealtAt > SameDealMs) {
        FGame.emplace();
        FGame->Number = FNextDeal++;
        FGame->DealtAt = NowMs;
    }
    FGame->Hands[Seat] = Hand;
    return FGame->Number;
}

void TLoadTableCheck::Bottom(std::uint64_t Deal, std::int32_t LordSeat, const TGameCardAry& Cards) {
    TLoadTableGame* Game = Current(Deal);
    // Only the first bottom message of a deal is used, so the lord's hand receives the bottom
    // once, not once per player.
    if (!Game || Game->BottomSeen || LordSeat < 0 || LordSeat > 2) return;
    Game->BottomSeen = true;
    // The deck check needs all three hands; with one unknown it is skipped, but the bottom still
    // goes to the lord's hand if that is known.
    if (std::all_of(Game->Hands.begin(), Game->Hands.end(),
                    [](const auto& Hand) { return Hand.has_value(); })) {
        std::bitset<54> Seen;
        std::size_t Count = 0;
        const std::array<const TGameCardAry*, 4> Parts = {&*Game->Hands[0], &*Game->Hands[1],
                                                          &*Game->Hands[2], &Cards};
        for (const TGameCardAry* Part : Parts)
            for (const TGameCard Card : *Part) {
                ++Count;
                const int Index = DeckIndex(Card);
                if (Index < 0 || Seen.test(std::size_t(Index)))
                    return Fail("deal " + std::to_string(Deal) + ": a card lost or doubled among the hands " +
                                CardsText(*Game->Hands[0]) + " " + CardsText(*Game->Hands[1]) + " " +
                                CardsText(*Game->Hands[2]) + " and the bottom " + CardsText(Cards));
                Seen.set(std::size_t(Index));
            }
        // Every one of the 54 places must be set and no more cards counted, or a card went missing
        // from the deal.
        if (Count != DeckSize || !Seen.all())
            return Fail("deal " + std::to_string(Deal) + ": " + std::to_string(Count) +
                        " cards dealt, not 54");
        ++FDealsChecked;
    }
    if (auto& Lord = Game->Hands[LordSeat]) Lord->insert(Lord->end(), Cards.begin(), Cards.end());
}

void TLoadTableCheck::Play(std::uint64_t Deal, std::int32_t Serial, std::int32_t Seat,
                           const TGameCardAry& Cards) {
    TLoadTableGame* Game = Current(Deal);
    // Plays apply strictly in serial order, so the same play reported by three players counts
    // once; a repeated or skipped serial is ignored.
    if (!Game || Serial != Game->PlaysApplied + 1 || Seat < 0 || Seat > 2) return;
    ++Game->PlaysApplied;
    ++FPlaysChecked;
    const std::string Where = "deal " + std::to_string(Deal) + ", play " + std::to_string(Serial) +
                              " of seat " + std::to_string(Seat) + " " + CardsText(Cards);
    for (const TGameCard Card : Cards) {
        const int Index = DeckIndex(Card);
        if (Index < 0) return Fail(Where + ": a card that is no card of the deck");
        // The Played set catches a card played twice even when the seat's hand was never seen.
        if (Game->Played.test(std::size_t(Index))) return Fail(Where + ": a card played twice");
        Game->Played.set(std::size_t(Index));
        if (auto& Hand = Game->Hands[Seat]) {
            const auto Held = std::find(Hand->begin(), Hand->end(), Card);
            if (Held == Hand->end()) return Fail(Where + ": a card not in the hand " + CardsText(*Hand));
            Hand->erase(Held);
        }
    }
}

void TLoadTableCheck::Result(std::uint64_t Deal, const TPacketAnswerGameResult& Result) {
    // The score sum is checked once per tracked game, on whichever result message comes first,
    // without matching its deal number.
    if (!FGame) return;
    if (!FGame->ResultSeen) {
        FGame->ResultSeen = true;
        ++FResultsChecked;
        const std::int64_t Sum = std::accumulate(Result.Seats.begin(), Result.Seats.end(), std::int64_t(0),
                                                 [](std::int64_t Total, const TTemplateUserInfo& Seat) {
                                                     return Total + Seat.ScoreInfo.GameScore;
                                                 });
        if (Sum != 0) Fail("a result that is not zero-sum: the scores add up to " + std::to_string(Sum));
    }
    // Only a player who saw every play of the deal has them all applied by now.
    TLoadTableGame* Game = Current(Deal);
    if (!Game || Game->WinnerChecked || Result.WinnerSeat < 0 || Result.WinnerSeat > 2) return;
    Game->WinnerChecked = true;
    if (const auto& Hand = Game->Hands[Result.WinnerSeat]; Hand && !Hand->empty())
        Fail("deal " + std::to_string(Deal) + ": the winner at seat " + std::to_string(Result.WinnerSeat) +
             " still holds " + CardsText(*Hand));
}

void TLoadTableCheck::ResultEntries(const std::vector<TPluginResultEntry>& Entries) {
    // Once per game, the score changes and the bean changes must each add to zero; e.g. +2, -1, -1
    // passes.
    if (!FGame || FGame->EntriesSeen) return;
    FGame->EntriesSeen = true;
    std::int64_t Scores = 0;
    std::int64_t Beans = 0;
    for (const TPluginResultEntry& Entry : Entries) {
        Scores += Entry.ScoreChange;
        Beans += Entry.BeanChange;
    }
    if (Scores != 0 || Beans != 0)
        Fail("a result frame that is not zero-sum: score changes add up to " + std::to_string(Scores) +
             ", bean changes to " + std::to_string(Beans));
}

void TLoadTableCheck::CheckProgress(std::uint64_t NowMs, std::uint64_t StuckMs) {
    // A running game is reported once when no progress has been recorded for StuckMs; e.g. last
    // progress at 10000 ms with StuckMs 30000 reports from 40000 ms on.
    if (!GameRunning() || FGame->StuckReported || NowMs < FLastProgressMs + StuckMs) return;
    FGame->StuckReported = true;
    Fail("deal " + std::to_string(FGame->Number) + " stuck: nothing of the game for " +
         std::to_string((NowMs - FLastProgressMs) / 1000) + " s");
}
