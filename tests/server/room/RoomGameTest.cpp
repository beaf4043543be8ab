// Whole games through the room's frames: persons played by the host's auto player, computer players in
// the empty seats, what every table sees of the hands, the result in score and beans, and the seats of
// players who leave or lose their link during a game.
#include "frames/PluginFrameWriter.h"
#include "frames/PluginResultEntry.h"
#include "server/room/RoomFixture.h"

#include <algorithm>
#include <numeric>

namespace {

using W = TPluginFrameWriter;

// An empty array counts as all backs.
bool AllBacks(const TGameCardAry& Cards) {
    return std::all_of(Cards.begin(), Cards.end(), [](TGameCard Card) { return Card == CardBack; });
}

class RoomGameTest : public RoomFixture {
protected:
    bool ResultShown(const TRecordingPeer& Peer) const {
        return !Peer.Of(TPluginFrame::TableMain, TPluginFrame::GameEnd).empty();
    }
};

TEST_F(RoomGameTest, ThreePersonsPlayAWholeGameAndAreSettledInScoreAndBeans) {
    std::array<TRecordingPeer*, 3> Persons{};
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        Persons[Seat] = &Enter(20001 + Seat, 0, Seat);
        AutoPlay(*Persons[Seat], 20001 + Seat);
    }
    // The game ends when seat 0 sees the game-end table frame.
    ASSERT_TRUE(PlayUntil([&] { return ResultShown(*Persons[0]); }));

    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TRecordingPeer& Person = *Persons[Seat];
        EXPECT_EQ(Person.Of(TPluginFrame::TableMain, TPluginFrame::GameStart).size(), 1u);
        // Every person sees all three seats say ready, his own included.
        EXPECT_EQ(Person.Of(TPluginFrame::TableMain, TPluginFrame::UserReady).size(), 3u);
        // Each table sees its own hand and card backs for the others.
        const auto Deals = Person.Messages<TPacketAnswerDealCard>();
        ASSERT_FALSE(Deals.empty());
        for (std::int32_t Other = 0; Other < 3; ++Other)
            EXPECT_EQ(AllBacks(Deals[0].Cards[Other]), Other != Seat);
        const auto Results = Person.Messages<TPacketAnswerGameResult>();
        ASSERT_EQ(Results.size(), 1u);
        const auto Plays = Person.Messages<TPacketAnswerDiscard>();
        const std::size_t Played =
            std::accumulate(Plays.begin(), Plays.end(), std::size_t(0),
                            [](std::size_t Sum, const auto& Play) { return Sum + Play.Cards.size(); });
        // The winner has emptied his hand, so the two losers' hands hold the rest; with winner
        // seat 2 these are seats 0 and 1.
        EXPECT_EQ(Played + Results[0].Seats[(Results[0].WinnerSeat + 1) % 3].GameInfo.HandCards.size() +
                      Results[0].Seats[(Results[0].WinnerSeat + 2) % 3].GameInfo.HandCards.size(),
                  54u)
            << "every card played or left in a loser's hand";
    }
    const auto Frames = Persons[1]->Of(TPluginFrame::GameResultMain);
    ASSERT_EQ(Frames.size(), 1u);
    const auto Entries = ResultEntriesOf(Frames[0]);
    ASSERT_EQ(Entries.size(), 3u);
    std::int64_t Sum = 0;
    for (const TPluginResultEntry& Entry : Entries) {
        Sum += Entry.ScoreChange;
        EXPECT_NE(Entry.ScoreChange, 0);
        // Everyone logged in with 1000 beans and the room has no records, so score and beans start
        // from zero and 1000.
        EXPECT_EQ(Entry.BeanChange, Entry.ScoreChange * Options.BeansPerPoint);
        EXPECT_EQ(Entry.Beans, 1000 + Entry.BeanChange);
        EXPECT_EQ(Entry.Score, Entry.ScoreChange);
    }
    EXPECT_EQ(Sum, 0);
    const TPacketAnswerGameResult Result = Persons[0]->Messages<TPacketAnswerGameResult>()[0];
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        EXPECT_EQ(Result.Seats[Seat].ScoreInfo.GameScore, Entries[std::size_t(Seat)].ScoreChange);
    EXPECT_EQ(Persons[2]->Of(TPluginFrame::UserValueMain).size(), 3u);
}

TEST_F(RoomGameTest, OnePersonAndTwoComputerPlayersPlayGameAfterGame) {
    Options.Bots = true;
    // Options changed after the constructor built the room, so it must be rebuilt for computer
    // players to fill seats 1 and 2.
    Rebuild();
    TRecordingPeer& Person = Enter(20001, 0, 0);
    AutoPlay(Person, 20001);
    ASSERT_TRUE(
        PlayUntil([&] { return Person.Of(TPluginFrame::TableMain, TPluginFrame::GameEnd).size() == 3; }));
    EXPECT_EQ(Person.Of(TPluginFrame::GameResultMain).size(), 3u);
    // Games are numbered from 1, so after three results the table is at game 3.
    EXPECT_EQ(Table().Game().GameNo(), 3);
}

TEST_F(RoomGameTest, AWatcherSeesTheGameButNoHand) {
    std::array<TRecordingPeer*, 3> Persons{};
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        Persons[Seat] = &Enter(20001 + Seat, 0, Seat);
        AutoPlay(*Persons[Seat], 20001 + Seat);
    }
    // The watcher joins seat 1 after the three players, so he sees what that seat sees, minus the
    // hand.
    TRecordingPeer& Watcher = Enter(20009, 0, 1, true);
    ASSERT_TRUE(PlayUntil([&] { return ResultShown(Watcher); }));
    const auto Deals = Watcher.Messages<TPacketAnswerDealCard>();
    ASSERT_FALSE(Deals.empty());
    for (const TPacketAnswerDealCard& Deal : Deals)
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            if (!(Deal.State == TGameState::ShowingCards && Seat == Table().Game().LordSeat())) {
                EXPECT_TRUE(AllBacks(Deal.Cards[Seat]));
            }
    EXPECT_EQ(Watcher.Messages<TPacketAnswerGameResult>().size(), 1u) << "the watched seat's result";
    EXPECT_EQ(Watcher.Messages<TPacketAnswerDiscard>().size(),
              Persons[1]->Messages<TPacketAnswerDiscard>().size());
}

// Seats 0 and 1 hold persons and seat 2 a computer player; setup runs until the bids are done and
// cards are being played.
class RoomLeaveTest : public RoomGameTest {
protected:
    void SetUp() override {
        Options.Bots = true;
        Rebuild();
        Leaver = &Enter(20001, 0, 0);
        Stayer = &Enter(20002, 0, 1);
        AutoPlay(*Stayer, 20002);
        AutoPlay(*Leaver, 20001);
        ASSERT_TRUE(PlayUntil([&] { return Table().Game().GameState() == TGameState::Discarding; }));
    }
    TRecordingPeer* Leaver = nullptr;
    TRecordingPeer* Stayer = nullptr;
};

TEST_F(RoomLeaveTest, APlayerWhoLeavesDuringAGameIsPlayedByTrusteeAndHisSeatFreedAfterwards) {
    // Cleared so the counts below see only what the leave causes.
    Stayer->Frames.clear();
    Send(*Leaver, W::TableFrame(20001, TPluginFrame::LeaveTable));
    Send(*Leaver, W::LeaveRoom(20001));
    EXPECT_TRUE(Leaver->CloseAsked);
    // The recording peer only notes the close request, so the link's end is reported to the room
    // by hand.
    Room->Closed(*Leaver);
    EXPECT_EQ(Table().Game().Seats()[0].GameInfo.TrustState, 2) << "locked trustee";
    EXPECT_EQ(Table().Game().Seats()[0].UserState, 3) << "escaped";
    EXPECT_EQ(Stayer->Of(TPluginFrame::TableMain, TPluginFrame::SystemText).size(), 1u);
    EXPECT_TRUE(Stayer->Of(TPluginFrame::UserLeaveMain).empty()) << "his seat plays on";

    // Only after the result is his leave announced and his seat given away.
    ASSERT_TRUE(PlayUntil([&] { return ResultShown(*Stayer); }));
    const auto Entries = ResultEntriesOf(Stayer->Of(TPluginFrame::GameResultMain).at(0));
    EXPECT_EQ(Entries.at(0).UserID, 20001) << "he is settled like everyone";
    const auto Left = Stayer->Of(TPluginFrame::UserLeaveMain);
    ASSERT_FALSE(Left.empty());
    EXPECT_EQ(Left[0], W::UserLeave(20001));
    ASSERT_NE(Table().SeatHolder(0), nullptr);
    EXPECT_FALSE(Table().SeatHolder(0)->IsPerson()) << "a computer player takes the free seat";
}

TEST_F(RoomLeaveTest, APlayerWhoseLinkWasLostComesBackToHisSeatAndHand) {
    // Closing without the leave frames stands for a lost link rather than a departure.
    Room->Closed(*Leaver);
    EXPECT_EQ(Table().Game().Seats()[0].GameInfo.TrustState, 1) << "trustee he may take back";
    EXPECT_EQ(Table().Game().Seats()[0].UserState, 2) << "disconnected";

    // Asks for table 2, yet the room returns him to the seat he held in the running game.
    TRecordingPeer& Back = Enter(20001, 2, TDdzLogin::AnySeat);
    EXPECT_EQ(Table().SeatHolder(0)->Peer, &Back) << "at his old table and seat, whatever he asked";
    const auto Scenes = Back.Of(TPluginFrame::TableMain, TPluginFrame::GameScene);
    ASSERT_EQ(Scenes.size(), 1u);
    // The scene frame's first payload byte carries the game state.
    EXPECT_EQ(Scenes[0][TPluginFrame::TableHeader], Table().Game().GameState());
    // Taking trustee back returns both states to those of a present player.
    Send(Back, GameDataFrame(20001, TPacketQuestTrust{0, 0}));
    EXPECT_EQ(Table().Game().Seats()[0].GameInfo.TrustState, 0);
    EXPECT_EQ(Table().Game().Seats()[0].UserState, 1);
}

TEST_F(RoomLeaveTest, APlayerWhoComesBackAfterHisGameEndedSitsDownAnew) {
    Room->Closed(*Leaver);
    ASSERT_TRUE(PlayUntil([&] { return ResultShown(*Stayer); }));
    // The game ended without him, so his seat went to a computer player and he has no claim to it.
    ASSERT_FALSE(Table().SeatHolder(0)->IsPerson());

    TRecordingPeer& Back = Enter(20001, 1, 2);
    EXPECT_EQ(Room->Table(1).SeatHolder(2)->Peer, &Back) << "where he asked to sit";
    EXPECT_FALSE(Table().SeatHolder(0)->IsPerson());
}

} // namespace
