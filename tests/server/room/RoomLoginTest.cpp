// Logging in and entering a table: who may sit where, what the entrant and the others receive, and the
// computer players that fill the empty seats.
#include "base/ByteStream.h"
#include "frames/PluginFrameWriter.h"
#include "server/room/RoomFixture.h"

#include <limits>
#include <stdexcept>

namespace {

using W = TPluginFrameWriter;

// Reads a user-list frame as one leading byte, an int32 count, then that many packed
// STRU_PLUGIN_USERINFO records. The count sizes the vector before any record is read, so the frame
// must hold that many records.
std::vector<STRU_PLUGIN_USERINFO> UserListOf(const TFrameBytes& Frame) {
    TByteReader Reader(Frame.data(), Frame.size());
    Reader.Skip(1);
    std::vector<STRU_PLUGIN_USERINFO> Users(std::size_t(Reader.Read<std::int32_t>()));
    for (STRU_PLUGIN_USERINFO& User : Users)
        User = Reader.Read<STRU_PLUGIN_USERINFO>();
    return Users;
}

// Reads the int64 user ID that starts Offset bytes into a frame. The tests use offset 3 for a
// user-enter frame, whose byte 1 is the seat, and offset 1 for a user-leave frame.
std::int64_t UserIDAt(const TFrameBytes& Frame, std::size_t Offset) {
    TByteReader Reader(Frame.data() + Offset, Frame.size() - Offset);
    return Reader.Read<std::int64_t>();
}

// One refused login: Name becomes the test's suffix, UserID, Table and Seat go to LogIn, and Text
// is the reason the answer must carry.
struct RefusalCase {
    const char* Name;
    std::int64_t UserID;
    std::int32_t Table;
    std::int32_t Seat;
    const char* Text;
};

class RoomLoginRefusalTest : public RoomFixture, public ::testing::WithParamInterface<RefusalCase> {};

// These five entries leave table 0 with seats 0 and 1 taken, fill table 1, and put 20002 in the
// room. The SeatTaken, TableFull and AlreadyInTheRoom cases rely on this.
TEST_P(RoomLoginRefusalTest, IsAnsweredWithItsReasonAndTheLinkClosed) {
    Enter(20001, 0, 0);
    Enter(20002, 0, 1);
    Enter(20003, 1, 0);
    Enter(20004, 1, 1);
    Enter(20005, 1, 2);
    const RefusalCase& Case = GetParam();
    // A refusal must give exactly one answer, ask for the link to be closed, and leave no user
    // registered for the peer.
    TRecordingPeer& Peer = LogIn(Case.UserID, Case.Table, Case.Seat);
    ASSERT_EQ(Peer.Answers.size(), 1u);
    EXPECT_EQ(Peer.Answers[0].Code, TDdzLoginAnswer::Refused);
    EXPECT_EQ(Peer.Answers[0].Text, Case.Text);
    EXPECT_TRUE(Peer.CloseAsked);
    EXPECT_EQ(Room->UserOf(Peer), nullptr);
}

// The name lambda turns each Name into the generated test name, so names must be unique
// identifiers. Table 3 and seat 3 lie outside the room and table this fixture builds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomLoginRefusalTest,
    ::testing::Values(RefusalCase{"ChatKindID", 10000, 0, -1, "用户号无效"},
                      RefusalCase{"ComputerPlayerID", TDdzRoomUser::FirstBotID, 0, -1, "用户号无效"},
                      RefusalCase{"NoSuchTable", 30001, 3, -1, "没有这张桌子"},
                      RefusalCase{"NegativeTable", 30001, -1, -1, "没有这张桌子"},
                      RefusalCase{"NoSuchSeat", 30001, 0, 3, "没有这个位置"},
                      RefusalCase{"AlreadyInTheRoom", 20002, 2, -1, "该用户已经在房间中"},
                      RefusalCase{"SeatTaken", 30001, 0, 1, "该位置已经有人"},
                      RefusalCase{"TableFull", 30001, 1, -1, "桌子已满"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The entrant at table 0 seat 1 gets one bulletin, a user list holding only himself, one game
// scene and a WaitReady state. A second entrant asking for any seat is then given seat 0, the
// lowest free one.
TEST_F(RoomFixture, TheEntrantReceivesTheRoomAndTheOthersLearnOfHim) {
    TRecordingPeer& First = Enter(20001, 0, 1);
    ASSERT_EQ(First.Of(TPluginFrame::BulletinMain).size(), 1u);
    const auto Lists = First.Of(TPluginFrame::UserListMain);
    ASSERT_EQ(Lists.size(), 1u);
    const auto Users = UserListOf(Lists[0]);
    ASSERT_EQ(Users.size(), 1u);
    EXPECT_EQ(std::int64_t{Users[0].UserID}, 20001) << "a copy: the packed field is not aligned";
    EXPECT_EQ(Users[0].Seat, 1);
    EXPECT_EQ(Users[0].Seated, 1);
    EXPECT_EQ(First.Of(TPluginFrame::TableMain, TPluginFrame::GameScene).size(), 1u);
    const auto States = First.Messages<TPacketAnswerGameState>();
    ASSERT_EQ(States.size(), 1u) << "a person sits: the ready countdown starts";
    EXPECT_EQ(States[0].State, TGameState::WaitReady);

    // Clearing here makes every later count on First come from the second entry alone.
    First.Frames.clear();
    TRecordingPeer& Second = Enter(20002, 0, TDdzLogin::AnySeat);
    const auto Entered = First.Of(TPluginFrame::UserEnterMain);
    ASSERT_EQ(Entered.size(), 1u);
    EXPECT_EQ(UserIDAt(Entered[0], 3), 20002) << "seat 0 was the first free seat";
    EXPECT_EQ(Entered[0][1], 0);
    EXPECT_EQ(UserListOf(Second.Of(TPluginFrame::UserListMain).at(0)).size(), 2u);
    EXPECT_EQ(Table().SeatHolder(0)->ID(), 20002);
    EXPECT_FALSE(First.Of(TPluginFrame::TableMain, TPluginFrame::GameDataIn).empty()) << "the new setup";
}

// LogIn reserves the seat at once, yet nothing reaches either peer until the entrant's table is
// entered.
TEST_F(RoomFixture, ALoggedInPersonIsUnseenUntilHisTableEnters) {
    TRecordingPeer& First = Enter(20001, 0, 0);
    First.Frames.clear();
    TRecordingPeer& Second = LogIn(20002, 0, 1);
    EXPECT_TRUE(First.Frames.empty());
    EXPECT_TRUE(Second.Frames.empty());
    EXPECT_EQ(Table().SeatHolder(1)->ID(), 20002) << "the seat is his already";
}

// With the largest int32 table count, entering the last table creates only that table, so
// TablesInUse stays 1. Table(7) is read only after that count is checked, and a negative index
// throws out_of_range.
TEST_F(RoomFixture, ATableIsMadeWhenFirstUsedSoTheRoomMayHaveAnyNumber) {
    Options.TableCount = std::numeric_limits<std::int32_t>::max();
    Rebuild();
    TRecordingPeer& Far = Enter(20001, Options.TableCount - 1, 2);
    EXPECT_FALSE(Far.Of(TPluginFrame::TableMain, TPluginFrame::GameScene).empty());
    EXPECT_EQ(Room->TablesInUse(), 1u);
    EXPECT_EQ(Room->Table(Options.TableCount - 1).SeatHolder(2)->ID(), 20001);
    EXPECT_EQ(Room->Table(7).Game().GameState(), TGameState::Idle) << "an unused table looks new";
    EXPECT_THROW(Room->Table(-1), std::out_of_range);
}

// The first person at seat 0 sees two user-enter frames, and seat 2 holds a non-person with an ID
// at or above FirstBotID. When a second person enters seat 2, the computer player leaves in one
// user-leave frame carrying its ID.
TEST_F(RoomFixture, ComputerPlayersFillTheEmptySeatsAndGiveThemUpToPersons) {
    Options.Bots = true;
    Rebuild();
    TRecordingPeer& First = Enter(20001, 0, 0);
    EXPECT_EQ(First.Of(TPluginFrame::UserEnterMain).size(), 2u);
    ASSERT_NE(Table().SeatHolder(2), nullptr);
    const std::int64_t Computer = Table().SeatHolder(2)->ID();
    EXPECT_FALSE(Table().SeatHolder(2)->IsPerson());
    EXPECT_GE(Computer, TDdzRoomUser::FirstBotID);

    First.Frames.clear();
    Enter(20002, 0, 2);
    const auto Left = First.Of(TPluginFrame::UserLeaveMain);
    ASSERT_EQ(Left.size(), 1u);
    EXPECT_EQ(UserIDAt(Left[0], 1), Computer);
    EXPECT_EQ(Table().SeatHolder(2)->ID(), 20002);
    EXPECT_TRUE(Table().SeatHolder(2)->IsPerson());
}

// The last argument true makes 20002 a watcher. His request for the held seat 0 changes nothing.
// His request for the free seat 2 seats him, empties the watcher list and sends one user-seat
// frame whose last field is 1.
TEST_F(RoomFixture, AWatcherAsksForHisSeatAndGetsItOnlyWhenItIsFree) {
    Enter(20001, 0, 0);
    TRecordingPeer& Watcher = Enter(20002, 0, 0, true);
    ASSERT_EQ(Table().Watchers().size(), 1u);
    Send(Watcher, W::SeatRequest(0, 1));
    EXPECT_EQ(Table().SeatHolder(0)->ID(), 20001) << "a person holds seat 0";
    Watcher.Frames.clear();
    Send(Watcher, W::SeatRequest(2, 1));
    EXPECT_EQ(Table().SeatHolder(2)->ID(), 20002);
    EXPECT_TRUE(Table().Watchers().empty());
    const auto Seats = Watcher.Of(TPluginFrame::UserSeatMain);
    ASSERT_EQ(Seats.size(), 1u);
    EXPECT_EQ(Seats[0], W::UserSeat(20002, 2, 1));
}

// ReadyTime is in seconds, so ReadyTime * 1000 + 20 passes the ready deadline by 20 ms. The
// stood-up person then gets a user-seat frame whose last field is 0.
TEST_F(RoomFixture, APersonWhoIsNotReadyInTimeIsStoodUp) {
    TRecordingPeer& Person = Enter(20001, 0, 0);
    const std::int32_t ReadyTime = Options.Rules.IntRules()[TTemplateGameRuleMgr::ReadyTime].Value;
    Person.Frames.clear();
    Tick(std::uint64_t(ReadyTime) * 1000 + 20);
    EXPECT_EQ(Table().SeatHolder(0), nullptr);
    EXPECT_EQ(Person.Of(TPluginFrame::UserSeatMain), std::vector<TFrameBytes>{W::UserSeat(20001, 0, 0)});

    // With nobody seated no countdown starts again, and the table says nothing more until someone sits.
    Person.Frames.clear();
    for (int I = 0; I < 50; ++I)
        Tick();
    EXPECT_TRUE(Person.Frames.empty());
    // Sitting again starts exactly one new countdown, which runs out in the same way.
    Send(Person, W::SeatRequest(0, 1));
    EXPECT_EQ(Person.Messages<TPacketAnswerGameState>().size(), 1u) << "a new countdown";
    Tick(std::uint64_t(ReadyTime) * 1000 + 20);
    EXPECT_EQ(Table().SeatHolder(0), nullptr) << "stood up again";
}

} // namespace
