/*
 * Follow checks each message and keeps a record of the cards played since the last deal and
 * whether the bottom was taken. Check then counts every card on the table against that record, so
 * the ledger must follow every answer of a table before each check of it.
 */
#include "server/DeckLedger.h"

#include "common/FuzzCheck.h"

#include <array>
#include <cstddef>
#include <span>

void TDeckLedger::Follow(const TDdzMessages& Messages) {
    for (const TDdzMessage& Message : Messages) {
        FuzzCheck(Message.Seat == TDdzMessage::AllSeats || IsValidSeat(Message.Seat),
                  "a message goes to the table or to one seat");
        const auto Bytes = Message.Bytes();
        const auto Read = ReadAnswer(Bytes);
        FuzzCheck(Read && TDdzMessage{Message.Seat, *Read}.Bytes() == Bytes,
                  "a message reads back from its bytes to the same bytes");
        Note(Message.Packet);
    }
}

void TDeckLedger::Note(const TDdzAnswer& Packet) {
    if (const auto* Deal = std::get_if<TPacketAnswerDealCard>(&Packet);
        Deal && Deal->State == TGameState::Dealing) {
        FPlayed.clear();
        FBottomTaken = false;
    } else if (std::holds_alternative<TPacketAnswerLordInfo>(Packet)) {
        // Once the lord is known, the bottom cards are counted in the lord's hand and no longer
        // from BottomCards.
        FBottomTaken = true;
    } else if (const auto* Play = std::get_if<TPacketAnswerDiscard>(&Packet)) {
        FPlayed.insert(FPlayed.end(), Play->Cards.begin(), Play->Cards.end());
    }
}

void TDeckLedger::Check(const TDdzTable& Table) const {
    const std::uint8_t State = Table.GameState();
    if (State >= TGameState::Declaring && State <= TGameState::Discarding)
        FuzzCheck(IsValidSeat(Table.CurrentSeat()), "a phase with turns has a seat whose turn it is");

    // Valid and distinct cards, as many as the deck has: then they are the deck.
    std::array<bool, (RankBigJoker + 1) * (csJoker + 1)> Seen{}; // by rank and suit
    std::size_t Count = 0;
    bool Sound = true;
    const auto Tally = [&](std::span<const TGameCard> Cards) {
        for (const TGameCard Card : Cards) {
            ++Count;
            // An invalid card still adds to Count but marks nothing, and fails the check.
            if (!FLogic.IsValidCard(Card)) {
                Sound = false;
                continue;
            }
            // One flag per rank and suit pair: index rank * (csJoker + 1) + suit.
            bool& Once = Seen[CardRank(Card) * (csJoker + 1) + CardSuit(Card)];
            // A card seen a second time clears Sound.
            Sound = Sound && !Once;
            Once = true;
        }
    };
    Tally(FPlayed);
    for (const TTemplateUserInfo& Seat : Table.Seats())
        Tally(Seat.GameInfo.HandCards);
    if (!FBottomTaken) Tally(Table.BottomCards());
    FuzzCheck(Sound && Count == DeckSize, "every card of the deck is in exactly one place");
}
