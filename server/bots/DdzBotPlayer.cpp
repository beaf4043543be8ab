/*
 * Follows one seat's view of the game and turns it into decisions. Observe sends each packet
 * variant to an OnMessage overload. These overloads update FView (hand, lord, trick, card counts
 * and unseen ranks) and set FOwed when a turn message names this seat. Decide consumes FOwed
 * exactly once and asks the strategy for the matching request, using the bid minimum kept from the
 * last bidding turn. Packet types without an overload are ignored by the template.
 */
#include "bots/DdzBotPlayer.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Four cards of each rank from the lowest through the two, plus one of each joker.
TDdzRankCounts FullDeckCounts() {
    TDdzRankCounts Counts{};
    std::fill(Counts.begin() + RankLowest, Counts.begin() + RankTwo + 1, 4);
    Counts[RankSmallJoker] = Counts[RankBigJoker] = 1;
    return Counts;
}

} // namespace

TDdzBotPlayer::TDdzBotPlayer(std::int32_t Seat, std::uint32_t Seed) : FSeat(Seat), FStrategy(Seed) {
    FView.Seat = Seat;
}

void TDdzBotPlayer::Observe(const TDdzAnswer& Message) {
    std::visit([this](const auto& Packet) { OnMessage(Packet); }, Message);
}

std::optional<TDdzQuest> TDdzBotPlayer::Decide() {
    // Resetting FOwed makes a second call return nothing until another turn message arrives.
    const TOwed Owed = std::exchange(FOwed, TOwed::Nothing);
    switch (Owed) {
    case TOwed::Bid:
        return TPacketQuestDeclare{FSeat, FStrategy.Bid(FView.Hand, FMinScore)};
    case TOwed::Rob:
        return TPacketQuestRobLord{FSeat, std::uint8_t(FStrategy.Rob(FView.Hand))};
    case TOwed::Show:
        return TPacketQuestMingPai{FSeat, std::uint8_t(FStrategy.Show(FView.Hand))};
    case TOwed::Play:
        return TPacketQuestDiscard{FSeat, FStrategy.Play(FView)};
    case TOwed::Nothing:
        break;
    }
    return std::nullopt;
}

void TDdzBotPlayer::OweOnTurn(std::int32_t TurnSeat, TOwed Owed) {
    // A turn for any other seat, or an invalid own seat, clears whatever this seat still owed.
    FOwed = IsValidSeat(FSeat) && TurnSeat == FSeat ? Owed : TOwed::Nothing;
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerDealCard& Packet) {
    // A new deal clears the lord, the trick and any owed decision, while the hand is replaced
    // below.
    if (Packet.State == TGameState::Dealing) { // a new deal: nothing of the last one holds
        FView.LordSeat = FView.TrickSeat = -1;
        ClearCardType(FView.TrickType);
        FOwed = TOwed::Nothing;
    }
    if (!IsValidSeat(FSeat)) return;
    const TGameCardAry& Own = Packet.Cards[FSeat];
    // Only a hand shown in the clear replaces the kept one. An empty or face-down hand leaves it
    // as it was.
    if (!Own.empty() && !AllCardBacks(Own)) {
        FView.Hand.clear();
        std::copy_if(Own.begin(), Own.end(), std::back_inserter(FView.Hand),
                     [this](TGameCard Card) { return FLogic.IsValidCard(Card); });
        FLogic.SortCards(FView.Hand);
        FView.Unseen = FullDeckCounts(); // plays made before a hand arrives in mid-game stay unseen
        Forget(FView.Hand);
    }
    // Every seat's count comes from the packet, including seats shown only as card backs.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        FView.CardCounts[Seat] = std::int32_t(Packet.Cards[Seat].size());
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerDeclareTurn& Packet) {
    FMinScore = Packet.MinScore;
    OweOnTurn(Packet.Seat, TOwed::Bid);
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerLordInfo& Packet) {
    if (!IsValidSeat(Packet.LordSeat)) return;
    FView.LordSeat = Packet.LordSeat;
    // The bottom cards raise the lord's count for every observer, not only for the lord.
    FView.CardCounts[Packet.LordSeat] += std::int32_t(Packet.BottomCards.size());
    if (Packet.LordSeat != FSeat) return;
    for (TGameCard Card : Packet.BottomCards) // a card already known in the hand is not taken twice
        if (FLogic.IsValidCard(Card) &&
            std::find(FView.Hand.begin(), FView.Hand.end(), Card) == FView.Hand.end()) {
            FView.Hand.push_back(Card);
            Forget(std::span(&Card, 1));
        }
    FLogic.SortCards(FView.Hand);
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerGameState& Packet) {
    OweOnTurn(Packet.Seat, Packet.State == TGameState::RobbingLord ? TOwed::Rob : TOwed::Nothing);
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerMingPai& Packet) {
    const bool Asked = Packet.State == TGameState::ShowingCards && Packet.Answer == 0;
    OweOnTurn(Packet.Seat, Asked ? TOwed::Show : TOwed::Nothing);
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerDiscardTurn& Packet) {
    FView.TrickSeat = Packet.TrickSeat;
    // When the trick belongs to the seat whose turn it is, the others all passed, so the player
    // leads against a cleared type.
    FView.TrickType = Packet.TrickSeat == Packet.Seat ? TCardTypeInfo{} : Packet.TrickType;
    OweOnTurn(Packet.Seat, TOwed::Play);
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerDiscard& Packet) {
    // The seat's own discard settles its turn even when it plays no cards.
    if (Packet.Seat == FSeat) FOwed = TOwed::Nothing;
    if (!IsValidSeat(Packet.Seat) || Packet.Cards.empty()) return;
    FView.CardCounts[Packet.Seat] =
        std::max<std::int32_t>(0, FView.CardCounts[Packet.Seat] - std::int32_t(Packet.Cards.size()));
    if (Packet.Seat != FSeat) {
        Forget(Packet.Cards);
        return;
    }
    TGameCardAry Played = Packet.Cards;
    FLogic.SortCards(Played);
    FLogic.RemoveCards(Played, FView.Hand);
    // The own count is taken from the hand itself after the played cards are removed.
    FView.CardCounts[FSeat] = std::int32_t(FView.Hand.size());
}

void TDdzBotPlayer::Forget(std::span<const TGameCard> Cards) {
    for (TGameCard Card : Cards)
        if (FLogic.IsValidCard(Card) && FView.Unseen[CardRank(Card)] > 0) --FView.Unseen[CardRank(Card)];
}

void TDdzBotPlayer::OnMessage(const TPacketAnswerGameResult&) {
    // A finished game owes nothing further until the next deal.
    FOwed = TOwed::Nothing;
}
