// What a table may not do: frames that are malformed or claim another sender are dropped and counted,
// and a link that keeps sending them is closed; decisions out of turn or against the rules change nothing.
#include "frames/PluginFrameWriter.h"
#include "server/room/RoomFixture.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace {

using W = TPluginFrameWriter;

// User id of the test's first player; the cheat tests seat Own, Own + 1 and Own + 2 at seats 0 to
// 2.
constexpr std::int64_t Own = 20001;

struct MalformedCase {
    const char* Name;
    TFrameBytes Frame;
};

// Truncates a well formed frame to Size bytes, so only its length is wrong.
TFrameBytes Cut(TFrameBytes Frame, std::size_t Size) {
    Frame.resize(Size);
    return Frame;
}

class RoomMalformedTest : public RoomFixture, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(RoomMalformedTest, IsDroppedAndCountedUntilTheLinkIsClosed) {
    TRecordingPeer& Person = Enter(Own, 0, 0);
    TRecordingPeer& Other = Enter(20002, 0, 1);
    // Frames sent while entering are cleared, so any frame found afterwards came from the bad
    // frames.
    Person.Frames.clear();
    Other.Frames.clear();
    // The link must stay open through MaxStrikes - 1 bad frames and be closed by the
    // MaxStrikes-th: openness is checked before each send, closing after the last.
    for (std::int32_t Strike = 1; Strike <= Options.MaxStrikes; ++Strike) {
        EXPECT_FALSE(Person.CloseAsked) << "strike " << Strike;
        Send(Person, GetParam().Frame);
    }
    EXPECT_TRUE(Person.CloseAsked);
    // Other received nothing, so no bad frame was passed on to the table's other players.
    EXPECT_TRUE(Other.Frames.empty()) << "nothing reached the table";
    // Frames claiming 20002 as sender, such as a forged leave, must not move him from seat 1.
    EXPECT_EQ(Table().SeatHolder(1)->ID(), 20002);
}

// Each case breaks one rule: a frame too short for its header or payload, an unknown type, sub
// type or game message, an empty or long chat, or a sender other than the link's own user.
// TableHeaderCut keeps only the main type and the 8-byte sender, so its sub type is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomMalformedTest,
    ::testing::Values(
        MalformedCase{"Empty", {}}, MalformedCase{"UnknownMainType", {0x63, 1, 2, 3}},
        MalformedCase{"TableHeaderCut", Cut(W::TableFrame(Own, TPluginFrame::Ready), 9)},
        MalformedCase{"ForgedSender", W::TableText(20002, TPluginFrame::Chat, "我是别人")},
        MalformedCase{"UnknownSub", W::TableFrame(Own, 0x7E)},
        MalformedCase{"EmptyChat", W::TableFrame(Own, TPluginFrame::Chat)},
        MalformedCase{"LongChat", W::TableText(Own, TPluginFrame::Chat, std::string(600, 'a'))},
        MalformedCase{"EmptyGameData", W::TableFrame(Own, TPluginFrame::GameDataOut)},
        MalformedCase{"UnknownGameMessage",
                      W::TableFrame(Own, TPluginFrame::GameDataOut, TFrameBytes{0x42, 0})},
        MalformedCase{"CutDiscard", Cut(GameDataFrame(Own, TPacketQuestDiscard{0, {0x0103, 0x0203}}), 16)},
        MalformedCase{"CardCountPastTheEnd", W::TableFrame(Own, TPluginFrame::GameDataOut,
                                                           TFrameBytes{6, 0, 0, 0, 0, 0xFF, 0xFF, 3, 1})},
        MalformedCase{"KickCut", Cut(W::UserRequest(Own, TPluginFrame::KickRequest, 20002), 14)},
        MalformedCase{"OtherUsersSetupAck", W::SetupAck(20002)},
        MalformedCase{"OtherUsersLeave", W::LeaveRoom(20002)},
        MalformedCase{"NoSuchSeat", W::SeatRequest(3, 1)},
        MalformedCase{"SeatRequestCut", TFrameBytes{TPluginFrame::SeatRequestMain, 1}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(RoomFixture, FramesBeforeTheLoginAndASecondLoginAreCounted) {
    // A link that has not logged in has every frame counted as a strike, even a well formed one.
    TRecordingPeer& Stranger = Connect();
    for (std::int32_t Strike = 1; Strike <= Options.MaxStrikes; ++Strike)
        Send(Stranger, W::TableFrame(Own, TPluginFrame::Ready));
    EXPECT_TRUE(Stranger.CloseAsked);

    TRecordingPeer& Person = LogIn(Own, 0, 0);
    TDdzLogin Again;
    Again.UserID = 20002;
    // A second login on the same link asks for another id; it gets no second answer and the link
    // keeps its first user.
    Room->Login(Person, Again);
    EXPECT_EQ(Person.Answers.size(), 1u) << "the second login is not answered";
    EXPECT_EQ(Room->UserOf(Person)->ID(), Own);
}

TEST_F(RoomFixture, ALinkThatDoesNotLogInInTimeIsClosed) {
    TRecordingPeer& Idle = Connect();
    TRecordingPeer& Person = LogIn(Own, 0, 0);
    // Just short of LoginTimeoutMs the idle link is still open; 20ms more reach the timeout and
    // close it, while the logged-in link stays open.
    Tick(Options.LoginTimeoutMs - 20);
    EXPECT_FALSE(Idle.CloseAsked);
    Tick(20);
    EXPECT_TRUE(Idle.CloseAsked);
    EXPECT_FALSE(Person.CloseAsked);
}

class RoomCheatTest : public RoomFixture {
protected:
    void SetUp() override {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            Persons[Seat] = &Enter(Own + Seat, 0, Seat);
            Send(*Persons[Seat], W::TableFrame(Own + Seat, TPluginFrame::Ready));
        }
        // DealTime is in seconds and Tick takes milliseconds, hence the factor of 1000.
        Tick(std::uint64_t(Options.Rules.IntRules()[TTemplateGameRuleMgr::DealTime].Value) * 1000);
        ASSERT_EQ(Table().Game().GameState(), TGameState::Declaring);
        // Before holds every seat's state at the start of declaring, the reference
        // ExpectNothingChanged compares against.
        Before = Table().Game().Seats();
        for (TRecordingPeer* Person : Persons)
            Person->Frames.clear();
    }
    // A refused decision must leave every hand as it was and send no frame to anyone.
    void ExpectNothingChanged() {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            EXPECT_EQ(Table().Game().Seats()[Seat].GameInfo.HandCards, Before[Seat].GameInfo.HandCards);
            EXPECT_TRUE(Persons[Seat]->Frames.empty());
        }
    }
    std::array<TRecordingPeer*, 3> Persons{};
    TTemplateUserInfoAry Before;
};

TEST_F(RoomCheatTest, DecisionsOutOfTurnOrForAnotherSeatChangeNothing) {
    const std::int32_t Turn = Table().Game().CurrentSeat();
    const std::int32_t Next = (Turn + 1) % 3;
    // Four decisions the table must refuse: Next bidding out of turn, Next bidding for Turn's
    // seat, Turn bidding 4, and a discard while bids are still being taken.
    Send(*Persons[Next], GameDataFrame(Own + Next, TPacketQuestDeclare{Next, 3}));
    Send(*Persons[Next], GameDataFrame(Own + Next, TPacketQuestDeclare{Turn, 3}));
    Send(*Persons[Turn], GameDataFrame(Own + Turn, TPacketQuestDeclare{Turn, 4}));
    Send(*Persons[Turn],
         GameDataFrame(Own + Turn, TPacketQuestDiscard{Turn, {Before[Turn].GameInfo.HandCards[0]}}));
    ExpectNothingChanged();
    EXPECT_FALSE(Persons[Turn]->CloseAsked) << "well formed decisions are no abuse";
}

TEST_F(RoomCheatTest, APlayOfCardsNotInTheHandChangesNothing) {
    const std::int32_t Turn = Table().Game().CurrentSeat();
    // Turn bids 3, every player asked to rob the lord passes with 0 until robbing ends, and the
    // lord answers the MingPai step with 0, after which play begins.
    Send(*Persons[Turn], GameDataFrame(Own + Turn, TPacketQuestDeclare{Turn, 3}));
    while (Table().Game().GameState() == TGameState::RobbingLord) {
        const std::int32_t Robber = Table().Game().CurrentSeat();
        Send(*Persons[Robber], GameDataFrame(Own + Robber, TPacketQuestRobLord{Robber, 0}));
    }
    const std::int32_t Lord = Table().Game().LordSeat();
    Send(*Persons[Lord], GameDataFrame(Own + Lord, TPacketQuestMingPai{Lord, 0}));
    ASSERT_EQ(Table().Game().GameState(), TGameState::Discarding);
    // The snapshot is taken again once play begins, so the comparison starts from the hands as
    // they are then.
    Before = Table().Game().Seats();
    for (TRecordingPeer* Person : Persons)
        Person->Frames.clear();

    // Four plays the lord may not make: a card from the next seat's hand, his own last card twice,
    // a card value given as a literal, and CardBack.
    const TGameCardAry& Other = Before[(Lord + 1) % 3].GameInfo.HandCards;
    const TGameCard Own0 = Before[Lord].GameInfo.HandCards.back();
    for (const TGameCardAry& Cards :
         {TGameCardAry{Other.back()}, TGameCardAry{Own0, Own0}, TGameCardAry{0x0107}, TGameCardAry{CardBack}})
        Send(*Persons[Lord], GameDataFrame(Own + Lord, TPacketQuestDiscard{Lord, Cards}));
    ExpectNothingChanged();
}

TEST_F(RoomFixture, RandomFramesDuringAGameLeaveTheRoomWhole) {
    // The strike limit is raised so the random frames never close a link; Rebuild runs after the
    // change.
    Options.MaxStrikes = 1'000'000;
    Rebuild();
    std::array<TRecordingPeer*, 3> Persons{};
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        Persons[Seat] = &Enter(Own + Seat, 0, Seat);
        AutoPlay(*Persons[Seat], Own + Seat);
    }
    // Random frames are sent only once the game is in its play phase.
    ASSERT_TRUE(PlayUntil([&] { return Table().Game().GameState() == TGameState::Discarding; }));
    // Frames of the kinds a table sends, with random sub types, game message ids and bytes, some with the
    // right sender and some cut anywhere.
    std::mt19937 Random(11);
    const std::uint8_t Mains[] = {TPluginFrame::TableMain,
                                  TPluginFrame::ServerDataMain,
                                  TPluginFrame::SetupAckMain,
                                  TPluginFrame::SeatRequestMain,
                                  0,
                                  255};
    const std::uint8_t Ids[] = {TPacketQuestDeclare::Id, TPacketQuestDiscard::Id, TPacketQuestTrust::Id,
                                TPacketQuestRobLord::Id, TPacketQuestMingPai::Id};
    for (int I = 0; I < 5000; ++I) {
        // Each frame has 0 to 39 random bytes, and its first byte is set to one of the main types,
        // 0 and 255 included.
        TFrameBytes Frame(std::size_t(Random() % 40));
        for (std::uint8_t& Byte : Frame)
            Byte = std::uint8_t(Random());
        if (!Frame.empty()) Frame[0] = Mains[Random() % std::size(Mains)];
        // In about half of the frames of 10 bytes or more, bytes 1 to 8 get one of the three
        // players' ids, byte 9 is GameDataOut three times in four, and byte 10 a game message id;
        // the sending link is drawn separately, so the id matches it only part of the time.
        if (Frame.size() >= 10 && Random() % 2) {
            const std::int64_t Sender = Own + std::int64_t(Random() % 3);
            std::memcpy(&Frame[1], &Sender, sizeof Sender);
            Frame[9] = Random() % 4 ? std::uint8_t(TPluginFrame::GameDataOut) : std::uint8_t(Random());
            if (Frame.size() > 10) Frame[10] = Ids[Random() % std::size(Ids)];
        }
        Send(*Persons[Random() % 3], Frame);
    }
    // No hand may hold CardBack after the flood.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TGameCardAry& Hand = Table().Game().Seats()[Seat].GameInfo.HandCards;
        EXPECT_TRUE(std::all_of(Hand.begin(), Hand.end(), [](TGameCard Card) { return Card != CardBack; }));
    }
    // The game must still end: PlayUntil waits for a GameEnd frame to reach seat 0's player.
    EXPECT_TRUE(PlayUntil([&] {
        return !Persons[0]->Of(TPluginFrame::TableMain, TPluginFrame::GameEnd).empty();
    })) << "the game still ends";
}

} // namespace
