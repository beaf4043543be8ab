// A whole game as the server sends it, through the real share hub and table form: ready, deal, bids, the
// landlord, robbing, showing cards, plays with a bomb and passes, the result. The records are checked after
// each step, and the player's decisions are checked as the messages the table sends back.
#include "cards/CardNotation.h"
#include "game/GameTable.h"
#include "gamemodel/HexBytes.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A hand of Count card backs, as the client holds the other seats' hands.
TGameCardAry Backs(std::size_t Count) {
    return TGameCardAry(Count, CardBack);
}

// Normalises each spaced hex string with PlainHex so the list compares to what TakeSent returns.
std::vector<std::string> Hex(std::initializer_list<const char*> Messages) {
    std::vector<std::string> Plain;
    for (const char* Each : Messages)
        Plain.push_back(PlainHex(Each));
    return Plain;
}

class TGameReplayTest : public TGameTable {};

TEST_F(TGameReplayTest, WholeGame) {
    const TCardTypeInfo Single3{1, 1, 0, 0, Card("3d")};
    const TCardTypeInfo SingleK{1, 1, 0, 0, Card("Kh")};
    const TCardTypeInfo Bomb7{1, 4, 0, 0, Card("7s")};
    const TGameCardAry OwnDeal = Cards("2 2 A A K Q J T 9 8 7 7 7 7 5 4 3");
    // A reference to the client's own seat records, which TotalMultiple reads.
    const TTemplateGameUserMgr& Seats = Client.GameUserMgr();

    {
        SCOPED_TRACE("a player sits down at a waiting table");
        SendScene();
        EXPECT_TRUE(Client.Initialised());
        EXPECT_EQ(State().GameState(), TGameState::WaitReady);
        EXPECT_THAT(View.Take(), ElementsAre("SetLocalSeat 1", "Refresh"));
    }
    {
        SCOPED_TRACE("everyone is ready and the game starts");
        // Each user id marks its own seat, 0 to 2, with one OnUserReady, Refresh, AfterReady
        // triple each.
        for (std::int64_t User : {LeftID, OwnID, RightID})
            Command(TPluginFrameWriter::UserReady(User));
        for (std::int32_t Each = 0; Each < 3; ++Each)
            EXPECT_EQ(Seat(Each).ReadyFlag, 1);
        Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart));
        EXPECT_THAT(View.Take(),
                    ElementsAre("OnUserReady 0", "Refresh", "AfterReady 0", "OnUserReady 1", "Refresh",
                                "AfterReady 1", "OnUserReady 2", "Refresh", "AfterReady 2", "OnGameStart"));
    }
    {
        SCOPED_TRACE("deal: the others' hands come as card backs");
        Message(TPacketAnswerDealCard{TGameState::Dealing, 5, {Backs(17), OwnDeal, Backs(17)}});
        EXPECT_EQ(State().GameState(), TGameState::Dealing);
        EXPECT_EQ(Seat(0).GameInfo.HandCards, Backs(17));
        EXPECT_EQ(Seat(1).GameInfo.HandCards, OwnDeal);
        EXPECT_EQ(Seat(2).GameInfo.HandCards, Backs(17));
    }
    {
        SCOPED_TRACE("bidding: the left player passes, the own player bids 3");
        Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, 0, 1});
        // Seat 0 is on turn, so the own bid is refused and nothing is sent.
        Client.SendDeclare(3);
        EXPECT_THAT(TakeSent(), IsEmpty()) << "not the own turn";
        Message(TPacketAnswerDeclare{0, 0, 0, 1});
        EXPECT_EQ(Seat(0).GameInfo.DeclareScore, 0);
        EXPECT_EQ(State().CurrentSeat(), 1);
        Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, 1, 1});
        EXPECT_EQ(State().MinDeclare(), 1);
        Client.SendDeclare(3);
        // Id byte, seat 1 as four little-endian bytes, then the bid 3.
        EXPECT_EQ(TakeSent(), Hex({"03 01000000 03"}));
        Message(TPacketAnswerDeclare{1, 3, 3, 2});
        EXPECT_EQ(Seat(1).GameInfo.DeclareScore, 3);
        // Seat 2 never bid and keeps 255.
        EXPECT_EQ(Seat(2).GameInfo.DeclareScore, 255);
        EXPECT_EQ(State().BaseScore(), 3);
    }
    {
        SCOPED_TRACE("robbing: the left player robs, then the own player robs back");
        Message(TPacketAnswerGameState{TGameState::RobbingLord, 5, 0});
        // Seat 0's answer 1 is stored as RobState 2, while seat 1 keeps 0 until it answers.
        Message(TPacketAnswerRobLord{TGameState::RobbingLord, 5, 0, 1, 2});
        EXPECT_EQ(Seat(0).GameInfo.RobState, 2);
        EXPECT_EQ(Seat(1).GameInfo.RobState, 0);
        EXPECT_EQ(State().CurrentSeat(), 0) << "the answer does not move the turn";
        Message(TPacketAnswerGameState{TGameState::RobbingLord, 5, 1});
        EXPECT_EQ(State().CurrentSeat(), 1);
        Client.SendRobAnswer(true);
        EXPECT_EQ(TakeSent(), Hex({"12 01000000 01"}));
        Message(TPacketAnswerRobLord{TGameState::RobbingLord, 5, 1, 1, 4});
        EXPECT_EQ(Seat(1).GameInfo.RobState, 2);
        EXPECT_EQ(State().RobMultiple(), 4);
    }
    {
        SCOPED_TRACE("the own player is the landlord and takes the bottom cards");
        Message(TPacketAnswerLordInfo{1, 3, Cards("x 6 6")});
        EXPECT_EQ(State().LordSeat(), 1);
        EXPECT_EQ(State().BottomCards(), Cards("x 6 6"));
        // The bottom "x 6 6" is sorted into the own hand: x first, the 6s between the 7s and the
        // 5.
        EXPECT_EQ(Seat(1).GameInfo.HandCards, Cards("x 2 2 A A K Q J T 9 8 7 7 7 7 6 6 5 4 3"));
        EXPECT_EQ(Seat(0).GameInfo.HandCards, Backs(17));
    }
    {
        SCOPED_TRACE("the landlord shows his cards");
        Message(TPacketAnswerGameState{TGameState::ShowingCards, 5, 1});
        Client.SendShowCardsAnswer(true);
        EXPECT_EQ(TakeSent(), Hex({"13 01000000 01"}));
        Message(TPacketAnswerMingPai{TGameState::ShowingCards, 5, 1, 2});
        EXPECT_EQ(Seat(1).GameInfo.MingPaiFlag, 1);
        // The four factors of the product are 1 * 1 * 4 * 2 here; the 4 matches the rob multiple
        // taken above.
        EXPECT_EQ(State().TotalMultiple(Seats), 1 * 1 * 4 * 2);
    }
    {
        SCOPED_TRACE("the landlord leads a single 3 and switches trustee on and off on the way");
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 1, 1, {}});
        // Trust on is sent and confirmed; asking on again sends nothing because the seat already
        // holds 1, then off is sent and confirmed.
        Client.RequestTrust(1);
        Message(TPacketAnswerTrust{1, 1});
        EXPECT_EQ(Seat(1).GameInfo.TrustState, 1);
        Client.RequestTrust(1);
        Client.RequestTrust(0);
        Message(TPacketAnswerTrust{1, 0});
        Client.SendDiscard(Cards("3"));
        // All three messages, two trust requests and the play, were sent in that order.
        EXPECT_EQ(TakeSent(), Hex({"08 01000000 01", "08 01000000 00", "06 01000000 0100 0103"}));
        Message(TPacketAnswerDiscard{1, 2, Single3, Cards("3"), 1, 1});
        // Twenty cards after taking the bottom, one played: 19 left.
        EXPECT_EQ(Seat(1).GameInfo.HandCards.size(), 19u);
        EXPECT_EQ(Seat(1).GameInfo.LastPlay, Cards("3"));
        EXPECT_EQ(State().CurrentSeat(), 2);
    }
    {
        SCOPED_TRACE("the right player beats it with a king from his hidden hand, the left one passes");
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 2, 1, Single3});
        Message(TPacketAnswerDiscard{2, 0, SingleK, {Card("Kh")}, 1, 1});
        // The hidden hand shrinks by the cards played: 17 backs become 16.
        EXPECT_EQ(Seat(2).GameInfo.HandCards, Backs(16));
        EXPECT_EQ(Seat(2).GameInfo.LastPlay, TGameCardAry{Card("Kh")});
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 0, 2, SingleK});
        // Seat 0 is on turn, so the own play is refused.
        Client.SendDiscard(Cards("4"));
        EXPECT_THAT(TakeSent(), IsEmpty()) << "not the own turn";
        Message(TPacketAnswerDiscard{0, 1, {}, {}, 1, 1});
        EXPECT_EQ(Seat(0).GameInfo.PassCount, 1);
        EXPECT_TRUE(Seat(0).GameInfo.LastPlay.empty());
        EXPECT_EQ(Seat(0).GameInfo.HandCards, Backs(17));
    }
    {
        SCOPED_TRACE("the landlord bombs the king");
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 1, 2, SingleK});
        EXPECT_EQ(State().TrickSeat(), 2);
        EXPECT_EQ(State().TrickType(), SingleK);
        // The own PrevPlay takes the "3" it led.
        EXPECT_EQ(Seat(1).GameInfo.PrevPlay, Cards("3"));
        Client.SendDiscard(Cards("7777"));
        // A play is the id byte, the seat, a two-byte count (4 here) and two bytes per card.
        EXPECT_EQ(TakeSent(), Hex({"06 01000000 0400 0407 0307 0207 0107"}));
        Message(TPacketAnswerDiscard{1, 2, Bomb7, Cards("7777"), 2, 2});
        // The four 7s leave the 19-card hand: 15 remain.
        EXPECT_EQ(Seat(1).GameInfo.HandCards, Cards("x 2 2 A A K Q J T 9 8 6 6 5 4"));
        // The bomb's play message carried 2 and 2, which now stand for the leading 1 * 1 of the
        // earlier product.
        EXPECT_EQ(State().TotalMultiple(Seats), 2 * 2 * 4 * 2);
    }
    {
        SCOPED_TRACE("both farmers pass");
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 2, 1, Bomb7});
        Message(TPacketAnswerDiscard{2, 0, {}, {}, 2, 2});
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 0, 1, Bomb7});
        Message(TPacketAnswerDiscard{0, 1, {}, {}, 2, 2});
        // Seat 0 had passed once before, so its count reaches 2; seat 2's first pass gives 1.
        EXPECT_EQ(Seat(0).GameInfo.PassCount, 2);
        EXPECT_EQ(Seat(2).GameInfo.PassCount, 1);
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 1, 1, {}});
        EXPECT_EQ(State().CurrentSeat(), State().TrickSeat()) << "the landlord leads again";
        // Drops this step's reactions so the result's reactions are checked alone.
        View.Take();
    }
    {
        SCOPED_TRACE("the landlord wins with a spring");
        // The result is built from the client's own seat records, so only the fields changed below
        // differ: the landlord's hand is emptied, the scores sum to zero and the ready flags are
        // cleared.
        TPacketAnswerGameResult Result{.State = TGameState::ShowResult,
                                       .WinnerSeat = 1,
                                       .BaseScore = 3,
                                       .MultipleFactor = 2,
                                       .PlayMultiple = 2,
                                       .SpringKind = 1,
                                       .TaskFinished = 1,
                                       .Seats = Seats.Users()};
        Result.Seats[1].GameInfo.HandCards.clear();
        const std::int64_t Scores[] = {-96, 192, -96};
        for (std::int32_t Each = 0; Each < 3; ++Each) {
            Result.Seats[Each].ScoreInfo.GameScore = Scores[Each];
            Result.Seats[Each].ScoreInfo.TotalScore = Scores[Each];
            Result.Seats[Each].ReadyFlag = 0;
        }
        Message(Result);
        EXPECT_EQ(State().GameState(), TGameState::ShowResult);
        EXPECT_EQ(State().WinnerSeat(), 1);
        EXPECT_EQ(State().SpringKind(), 1);
        EXPECT_EQ(State().TaskFinished(), 1);
        // The result adds one more factor 2 to the product after the bomb.
        EXPECT_EQ(State().TotalMultiple(Seats), 2 * 2 * 4 * 2 * 2);
        EXPECT_EQ(Seat(1).ScoreInfo.GameScore, 192);
        EXPECT_EQ(Seat(0).ScoreInfo.TotalScore, -96);
        EXPECT_TRUE(Seat(1).GameInfo.HandCards.empty());
        EXPECT_EQ(Seat(1).ReadyFlag, 0);
        // Voice is not in the result and is refilled from the room.
        EXPECT_EQ(Seat(1).Voice, 1);
        Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameEnd));
        EXPECT_THAT(View.Take(),
                    ElementsAre("OnGameMessage 7 seat 1", "Refresh", "AfterRefresh 7 seat 1", "OnGameEnd"));
    }
    // No message in the whole game caused a read error, and every message the table sent was
    // checked.
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_THAT(TakeSent(), IsEmpty());
}

} // namespace
