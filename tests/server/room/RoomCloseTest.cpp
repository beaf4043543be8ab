// The room when the server stops: a running game is played out at once under trustee and settled as
// usual, zero-sum, to the players and to the records; a game in which nobody bid yet ends unsettled; no
// game starts and no login is taken afterwards, and every link is closed after a word to its player.
#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "records/DdzRecordsStore.h"
#include "server/room/RoomFixture.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using ::testing::HasSubstr;

constexpr const char* ClosingText = "服务器正在关闭，请稍后再来";

class RoomCloseTest : public RoomFixture {
protected:
    RoomCloseTest() {
        Records = Store.get();
        Rebuild();
    }

    // The persons of table 0 at seats 0 to Count - 1, played by auto players.
    std::vector<TRecordingPeer*> SeatPersons(std::int32_t Count) {
        std::vector<TRecordingPeer*> Persons;
        for (std::int32_t Seat = 0; Seat < Count; ++Seat) {
            Persons.push_back(&Enter(20001 + Seat, 0, Seat));
            AutoPlay(*Persons.back(), 20001 + Seat);
        }
        return Persons;
    }
    static bool SaysClosing(const TRecordingPeer& Peer) {
        for (const TFrameBytes& Frame : Peer.Of(TPluginFrame::TableMain, TPluginFrame::SystemText))
            if (GbkToUtf8(std::string(Frame.begin() + TPluginFrame::TableHeader, Frame.end()))
                    .find(ClosingText) != std::string::npos)
                return true;
        return false;
    }

    const std::unique_ptr<TDdzPlayerRecords> Store = OpenDdzRecords(":memory:");
};

struct TRunningCase {
    const char* Name;
    std::int32_t Persons; // the other seats hold computer players
    std::uint64_t BotThinkMs;
};

void PrintTo(const TRunningCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class RoomCloseRunningTest : public RoomCloseTest, public ::testing::WithParamInterface<TRunningCase> {};

TEST_P(RoomCloseRunningTest, AGameWithALandlordIsPlayedOutAndSettledToThePlayersAndTheRecords) {
    Options.Bots = GetParam().Persons < 3;
    Options.BotThinkMs = GetParam().BotThinkMs;
    Rebuild();
    const std::vector<TRecordingPeer*> Persons = SeatPersons(GetParam().Persons);
    ASSERT_TRUE(PlayUntil([&] { return Table().Game().GameState() == TGameState::Discarding; }));

    EXPECT_EQ(Room->Close(), 1u);
    EXPECT_TRUE(Room->Closing());
    EXPECT_EQ(Table().Game().GameState(), TGameState::ShowResult) << "played to its end";
    for (std::size_t Index = 0; Index < Persons.size(); ++Index) {
        const TRecordingPeer& Person = *Persons[Index];
        const auto Results = Person.Of(TPluginFrame::GameResultMain);
        ASSERT_EQ(Results.size(), 1u) << Index;
        const std::vector<TPluginResultEntry> Entries = ResultEntriesOf(Results[0]);
        ASSERT_EQ(Entries.size(), 3u);
        const auto Sum = [&Entries](std::int64_t TPluginResultEntry::*Field) {
            return std::accumulate(
                Entries.begin(), Entries.end(), std::int64_t{0},
                [Field](std::int64_t Total, const TPluginResultEntry& E) { return Total + E.*Field; });
        };
        EXPECT_EQ(Sum(&TPluginResultEntry::ScoreChange), 0);
        EXPECT_EQ(Sum(&TPluginResultEntry::BeanChange), 0);
        EXPECT_FALSE(Person.Of(TPluginFrame::TableMain, TPluginFrame::GameEnd).empty());
        EXPECT_TRUE(SaysClosing(Person));
        EXPECT_TRUE(Person.CloseAsked);

        // His record has the game, as the result said, and no escape: the server left, not he.
        const std::int64_t UserID = 20001 + std::int64_t(Index);
        const auto Own = std::find_if(Entries.begin(), Entries.end(),
                                      [UserID](const TPluginResultEntry& E) { return E.UserID == UserID; });
        ASSERT_NE(Own, Entries.end());
        const TDdzPlayerRecord Record = *Store->Find(UserID);
        EXPECT_EQ(Record.Games, 1);
        EXPECT_EQ(Record.Escapes, 0);
        EXPECT_EQ(Record.Score, Own->ScoreChange);
        EXPECT_EQ(Record.Beans, Options.StartBeans + Own->BeanChange);
    }

    // Nothing starts any more: the computer players do not say ready, the clock stands still.
    const std::size_t Frames = Persons[0]->Frames.size();
    for (int Step = 0; Step < 100; ++Step)
        Tick(1000);
    EXPECT_EQ(Persons[0]->Frames.size(), Frames);
    EXPECT_EQ(Table().Game().GameNo(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, RoomCloseRunningTest,
                         ::testing::Values(TRunningCase{"ThreePersons", 3, 0},
                                           TRunningCase{"OnePersonAndTwoThinkingComputers", 1, 800}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(RoomCloseTest, AGameInWhichNobodyBidYetEndsUnsettled) {
    const std::vector<TRecordingPeer*> Persons = SeatPersons(3);
    ASSERT_TRUE(PlayUntil([&] { return Table().Game().GameState() == TGameState::Declaring; }));
    ASSERT_EQ(Table().Game().BaseScore(), 0) << "nobody bid yet";

    EXPECT_EQ(Room->Close(), 0u) << "every seat passes under trustee: a fresh deal, nothing was at stake";
    for (std::size_t Index = 0; Index < Persons.size(); ++Index) {
        EXPECT_TRUE(Persons[Index]->Of(TPluginFrame::GameResultMain).empty());
        EXPECT_TRUE(Persons[Index]->CloseAsked);
        EXPECT_EQ(Store->Find(20001 + std::int64_t(Index))->Games, 0);
    }
}

TEST_F(RoomCloseTest, AClosedRoomRefusesLoginsAndClosesEveryLinkEvenBeforeItsLogin) {
    TRecordingPeer& Waiting = Enter(20001, 1, 0);
    TRecordingPeer& Silent = Connect();
    EXPECT_EQ(Room->Close(), 0u);
    EXPECT_TRUE(Waiting.CloseAsked);
    EXPECT_TRUE(SaysClosing(Waiting));
    EXPECT_TRUE(Silent.CloseAsked) << "a link that has not logged in yet";
    EXPECT_EQ(Room->Close(), 0u) << "once";

    TRecordingPeer& Late = LogIn(20002, 2, 0);
    ASSERT_EQ(Late.Answers.size(), 1u);
    EXPECT_EQ(Late.Answers[0].Code, TDdzLoginAnswer::Refused);
    EXPECT_THAT(Late.Answers[0].Text, HasSubstr("关闭"));
    EXPECT_TRUE(Late.CloseAsked);
    EXPECT_EQ(Store->Find(20002), std::nullopt) << "a refused login leaves no record";
}

} // namespace
