/*
 * Each helper turns a seat's action into the quest packet for that seat and hands it to the table
 * with the fixture's clock Now. The table's answer goes through Keep, which stores it in Last for
 * Sent to read and reports whether the table answered at all. StartPlaying builds on StartRobbing,
 * which builds on StartBidding, and each asserts the state it reaches. Expire moves Now to the
 * table's deadline and ticks.
 */
#include "server/rules/DdzTableFixture.h"

#include "cards/CardNotation.h"

// An empty answer counts as a refusal, and Last is overwritten even then, so after a refused step
// Sent finds nothing.
bool DdzTableFixture::Keep(TDdzMessages Messages) {
    Last = std::move(Messages);
    return !Last.empty();
}

// Only the third Ready starts the deal. An ASSERT failing here returns from this helper only, not
// from the calling test.
void DdzTableFixture::StartBidding() {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Keep(Table.Ready(Seat, Now));
    ASSERT_EQ(Table.GameState(), TGameState::Dealing);
    Expire();
    ASSERT_EQ(Table.GameState(), TGameState::Declaring);
}

void DdzTableFixture::StartRobbing() {
    StartBidding();
    // A bid of 3 ends the bidding at once, so the robbing phase follows directly.
    ASSERT_TRUE(Bid(Table.CurrentSeat(), 3));
    ASSERT_EQ(Table.GameState(), TGameState::RobbingLord);
}

std::int32_t DdzTableFixture::StartPlaying() {
    StartRobbing();
    // Every seat declines to rob until the state moves on, then the landlord declines to show his
    // cards.
    while (Table.GameState() == TGameState::RobbingLord)
        EXPECT_TRUE(Rob(Table.CurrentSeat(), false));
    EXPECT_TRUE(Show(Table.LordSeat(), false));
    EXPECT_EQ(Table.GameState(), TGameState::Discarding);
    return Table.LordSeat();
}

// Writing the hands directly bypasses the deal, so later plays can name cards that are known to be
// there.
void DdzTableFixture::SetHands(std::string_view Seat0, std::string_view Seat1, std::string_view Seat2) {
    Table.Seats()[0].GameInfo.HandCards = Cards(Seat0);
    Table.Seats()[1].GameInfo.HandCards = Cards(Seat1);
    Table.Seats()[2].GameInfo.HandCards = Cards(Seat2);
}

bool DdzTableFixture::Bid(std::int32_t Seat, std::uint8_t Score) {
    return Keep(Table.Declare(Seat, TPacketQuestDeclare{Seat, Score}, Now));
}

bool DdzTableFixture::Rob(std::int32_t Seat, bool Robbed) {
    return Keep(Table.RobLord(Seat, TPacketQuestRobLord{Seat, std::uint8_t(Robbed)}, Now));
}

bool DdzTableFixture::Show(std::int32_t Seat, bool Showed) {
    return Keep(Table.MingPai(Seat, TPacketQuestMingPai{Seat, std::uint8_t(Showed)}, Now));
}

bool DdzTableFixture::Play(std::int32_t Seat, std::string_view CardsText) {
    return Keep(Table.Discard(Seat, TPacketQuestDiscard{Seat, Cards(CardsText)}, Now));
}

bool DdzTableFixture::Pass(std::int32_t Seat) {
    return Keep(Table.Discard(Seat, TPacketQuestDiscard{Seat, {}}, Now));
}

bool DdzTableFixture::RequestTrust(std::int32_t Seat, bool On) {
    return Keep(Table.Trust(Seat, TPacketQuestTrust{Seat, std::uint8_t(On)}, Now));
}

// Ticking exactly at the deadline is enough; at one millisecond earlier the table sends nothing.
void DdzTableFixture::Expire() {
    Now = Table.Deadline();
    Keep(Table.Tick(Now));
}
