// The room with lasting player records in an SQLite file: a person's beans and score come from his record,
// not from his host; every game's result is written to the records of the persons who played it (computer
// players have none); a store that fails is told to the table and never stops the room.
#include "frames/PluginFrameWriter.h"
#include "platform/TempFolder.h"
#include "records/DdzRankingDay.h"
#include "records/DdzSqliteRecords.h"
#include "server/records/OtherSqliteConnection.h"
#include "server/room/RoomFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>

namespace {

using namespace std::chrono_literals;
using W = TPluginFrameWriter;

// Ranking day of the current wall-clock time. It is read before and after play so the record's day
// can be checked even if the day changes meanwhile.
TDdzRankingDay Today() {
    return RankingDayOf(std::time(nullptr));
}

// Computer players are on so that one person can play whole games. The constructor opens the store
// and builds the room before any test body runs.
class RoomRecordsTest : public RoomFixture {
protected:
    RoomRecordsTest() {
        Options.Bots = true;
        Reopen();
    }
    // A new store on the file, and a new room with it.
    void Reopen() {
        // The old store is released first, so two stores never hold the file at once. Records must
        // point at the new store before Rebuild makes the room that uses it.
        Store.reset();
        Store = std::make_unique<TDdzSqliteRecords>(Path, 200ms);
        Records = Store.get();
        Rebuild();
    }
    // True once the person has received exactly Games game-end frames, as PlayUntil reports.
    bool PlayGames(const TRecordingPeer& Person, std::size_t Games) {
        return PlayUntil(
            [&] { return Person.Of(TPluginFrame::TableMain, TPluginFrame::GameEnd).size() == Games; });
    }
    bool PlayUntilDiscarding() {
        return PlayUntil([&] { return Table().Game().GameState() == TGameState::Discarding; });
    }

    // Folder comes before Path because Path's initializer uses it, and members are built in
    // declaration order. Store is declared last, so it is destroyed before both.
    TTempFolder Folder;
    const std::string Path = Folder.File("records.db");
    std::unique_ptr<TDdzSqliteRecords> Store;
};

// Sums the person's score and bean changes over all result frames and counts a win for each
// positive score change. It checks each entry's bean total along the way: with StartBeans S and
// changes of +40 then -20, the entries must read S+40 and then S+20.
TEST_F(RoomRecordsTest, APersonsGamesGoToHisRecordAndHisBeansComeBackInANewRoom) {
    TRecordingPeer& Person = Enter(20001, 0, 0);
    EXPECT_EQ(std::int64_t{Room->UserOf(Person)->Info.Beans}, Options.StartBeans)
        << "not the 1000 his host claims";
    AutoPlay(Person, 20001);
    const TDdzRankingDay Before = Today();
    ASSERT_TRUE(PlayGames(Person, 3));
    const TDdzRankingDay After = Today();

    std::int64_t Score = 0, Beans = Options.StartBeans;
    std::int32_t Wins = 0;
    for (const TFrameBytes& Frame : Person.Of(TPluginFrame::GameResultMain))
        for (const TPluginResultEntry& Entry : ResultEntriesOf(Frame))
            if (Entry.UserID == 20001) {
                Score += Entry.ScoreChange;
                Beans += Entry.BeanChange;
                Wins += Entry.ScoreChange > 0;
                EXPECT_EQ(Entry.Beans, Beans);
            }
    const TDdzPlayerRecord Record = Store->Find(20001).value();
    EXPECT_EQ(Record.NickName, "玩家20001");
    EXPECT_EQ(Record.Games, 3);
    EXPECT_EQ(Record.Score, Score);
    EXPECT_EQ(Record.Beans, Beans);
    EXPECT_EQ(Record.Wins, Wins);
    EXPECT_EQ(Record.Escapes, 0);
    // Before and After bracket the games, so the record's day is one of them. The day score only
    // matches the total when both are the same day.
    EXPECT_THAT(Record.Day, ::testing::AnyOf(Before, After));
    if (Before == After) {
        EXPECT_EQ(Record.DayScore, Score);
    }
    // The first three computer-player IDs must have no record.
    for (std::int64_t Seat = 0; Seat < 3; ++Seat)
        EXPECT_EQ(Store->Find(TDdzRoomUser::FirstBotID + Seat), std::nullopt) << "computer players have none";
    EXPECT_EQ(Store->DayRanking(Record.Day, 10),
              (std::vector<TDdzRankEntry>{{1, 20001, "玩家20001", Record.DayScore}}));
    EXPECT_EQ(Room->Records().Failures(), 0);

    // A new store and room on the same file, so the returning person's beans, score, wins and
    // losses can only come from what was written.
    Reopen();
    const TRecordingPeer& Back = Enter(20001, 1, 0);
    // Copies of the packed record's fields: a reference to one would not be aligned.
    const STRU_PLUGIN_USERINFO& Info = Room->UserOf(Back)->Info;
    EXPECT_EQ(std::int64_t{Info.Beans}, Beans);
    EXPECT_EQ(std::int64_t{Info.Score}, Score);
    EXPECT_EQ(std::int32_t{Info.Wins}, Wins);
    EXPECT_EQ(std::int32_t{Info.Losses}, 3 - Wins);
}

// The leaver quits the table, the room and the link during discarding. The game still ends for the
// stayer, and the leaver's record shows one game, one escape and no win.
TEST_F(RoomRecordsTest, APlayerWhoLeavesDuringAGameHasAnEscapeInHisRecord) {
    TRecordingPeer& Leaver = Enter(20001, 0, 0);
    TRecordingPeer& Stayer = Enter(20002, 0, 1);
    AutoPlay(Leaver, 20001);
    AutoPlay(Stayer, 20002);
    ASSERT_TRUE(PlayUntilDiscarding());
    Send(Leaver, W::TableFrame(20001, TPluginFrame::LeaveTable));
    Send(Leaver, W::LeaveRoom(20001));
    Room->Closed(Leaver);
    ASSERT_TRUE(PlayGames(Stayer, 1));

    const TDdzPlayerRecord Left = Store->Find(20001).value(), Stayed = Store->Find(20002).value();
    EXPECT_EQ(Left.Games, 1);
    EXPECT_EQ(Left.Escapes, 1);
    EXPECT_EQ(Left.Wins, 0) << "who leaves loses";
    EXPECT_EQ(Stayed.Games, 1);
    EXPECT_EQ(Stayed.Escapes, 0);
}

// Another connection holding an immediate transaction stops the store from writing this game's
// result. The table is told, one failure is counted, and the record gains no game. After the
// rollback the next game is written but the lost one is not, and the failure count stays at 1.
TEST_F(RoomRecordsTest, AResultTheStoreCannotWriteIsToldToTheTableAndTheRoomPlaysOn) {
    TRecordingPeer& Person = Enter(20001, 0, 0);
    AutoPlay(Person, 20001);
    ASSERT_TRUE(PlayUntilDiscarding());
    TOtherSqliteConnection Other(Path);
    Other.Run("BEGIN IMMEDIATE");
    ASSERT_TRUE(PlayGames(Person, 1));

    EXPECT_EQ(Person.Of(TPluginFrame::TableMain, TPluginFrame::SystemText),
              std::vector<TFrameBytes>{
                  W::TableText(0, TPluginFrame::SystemText, "本局成绩未能保存，请联系管理员")});
    EXPECT_EQ(Room->Records().Failures(), 1);
    EXPECT_THAT(Room->Records().LastFailure(), ::testing::HasSubstr("锁"));
    EXPECT_EQ(Store->Find(20001)->Games, 0);

    Other.Run("ROLLBACK");
    ASSERT_TRUE(PlayGames(Person, 2)) << "the room plays on";
    EXPECT_EQ(Store->Find(20001)->Games, 1);
    EXPECT_EQ(Room->Records().Failures(), 1);
}

// While another connection holds the file, reading the person's record fails: the login is
// refused, no seat is taken and a failure is counted. After the rollback a new record starts at
// StartBeans.
TEST_F(RoomRecordsTest, ALoginTheStoreCannotEnterIsRefusedAndTakesNoSeat) {
    TOtherSqliteConnection Other(Path);
    Other.Run("BEGIN IMMEDIATE");
    const TRecordingPeer& Refused = LogIn(20001, 0, 0);
    ASSERT_EQ(Refused.Answers.size(), 1u);
    EXPECT_EQ(Refused.Answers[0].Code, TDdzLoginAnswer::Refused);
    EXPECT_EQ(Refused.Answers[0].Text, "暂时无法读取玩家记录，请稍后再试");
    EXPECT_TRUE(Refused.CloseAsked);
    EXPECT_EQ(Table().SeatHolder(0), nullptr);
    EXPECT_EQ(Room->Records().Failures(), 1);

    Other.Run("ROLLBACK");
    Enter(20001, 0, 0);
    EXPECT_EQ(Store->Find(20001)->Beans, Options.StartBeans);
}

} // namespace
