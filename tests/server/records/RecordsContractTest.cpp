// The contract of the player records: entering and renaming players, results written whole or not at all,
// the day's score and its ranking, and numbers at the edges of their range. Every case starts from an
// empty store that the instantiating test's factory makes.
#include "server/records/RecordsContract.h"

#include <atomic>
#include <limits>
#include <string>
#include <thread>

// Each player gets the nickname prefix followed by his own id, the form the ranking cases rebuild
// to check NickName, and Start beans; entering an id that is already known keeps his beans, so a
// repeated call only renames him.
void RecordsContract::EnterPlayers(const std::vector<std::int64_t>& UserIDs, std::int64_t Start) {
    for (const std::int64_t UserID : UserIDs)
        Records->Enter(UserID, "玩家" + std::to_string(UserID), Start);
}

// The records come back in the order of UserIDs, so tests can index them; value_or turns an
// unknown player into a default record, so comparing whole vectors before and after a failed write
// needs no special case for missing ones.
std::vector<TDdzPlayerRecord> RecordsContract::RecordsOf(const std::vector<std::int64_t>& UserIDs) {
    std::vector<TDdzPlayerRecord> Found;
    for (const std::int64_t UserID : UserIDs)
        Found.push_back(Records->Find(UserID).value_or(TDdzPlayerRecord{}));
    return Found;
}

// Beans move by ten times the score: a ScoreChange of 4 gives 40, so a player entered with 1000
// beans ends at 1040. Won and Escaped are false unless given.
TDdzResultLine ResultLine(std::int64_t UserID, std::int64_t ScoreChange, bool Won, bool Escaped) {
    return TDdzResultLine{UserID, ScoreChange, ScoreChange * 10, Won, Escaped};
}

namespace {

// Two consecutive ranking days; every case writes its results under one of them.
const TDdzRankingDay Monday = "2025-03-03";
const TDdzRankingDay Tuesday = "2025-03-04";

// What Enter must return for an id it has not seen: only id, nickname and start beans set, every
// count zero and the day left empty.
TDdzPlayerRecord Fresh(std::int64_t UserID, const std::string& NickName, std::int64_t Beans) {
    TDdzPlayerRecord Record;
    Record.UserID = UserID;
    Record.NickName = NickName;
    Record.Beans = Beans;
    return Record;
}

TEST_P(RecordsContract, EntersAPlayerOnceAndTakesHisNewNickName) {
    EXPECT_EQ(Records->Find(20001), std::nullopt);
    // Enter returns the stored record, so its value and the one Find gives must match.
    EXPECT_EQ(Records->Enter(20001, "张三", 10000), Fresh(20001, "张三", 10000));
    EXPECT_EQ(Records->Find(20001), Fresh(20001, "张三", 10000));
    Records->Enter(20002, "李四", 10000);
    Records->WriteResult({ResultLine(20001, 3, true), ResultLine(20002, -3)}, Monday);

    // Known again: his record stays, the new start beans do not count, the nickname is the new one.
    const std::string Quoted = "Bob'); DROP TABLE players;--\"";
    // The 5 start beans do not count for a known player: 10000 plus 3 × 10 from Monday's result
    // gives 10030. The nickname, with quotes, parentheses and SQL words, must come back byte for
    // byte.
    const TDdzPlayerRecord Again = Records->Enter(20001, Quoted, 5);
    EXPECT_EQ(Again.NickName, Quoted);
    EXPECT_EQ(Again.Beans, 10030);
    EXPECT_EQ(Again.Score, 3);
    EXPECT_EQ(Again.Games, 1);
    EXPECT_EQ(Again.Day, Monday);
    EXPECT_EQ(Records->Find(20001), Again);
    EXPECT_EQ(Records->Find(20002)->NickName, "李四") << "the other player keeps his name";
}

TEST_P(RecordsContract, WritesEveryLineOfAResult) {
    EnterPlayers({20001, 20002, 20003});
    Records->WriteResult(
        {ResultLine(20001, 4, true), ResultLine(20002, -2), ResultLine(20003, -2, false, true)}, Monday);
    const auto Found = RecordsOf({20001, 20002, 20003});
    // The fields in order are id, nickname, score, beans, games, wins, escapes, day and day score;
    // the escaping loser differs from the other loser only by his escape count of 1.
    EXPECT_EQ(Found[0], (TDdzPlayerRecord{20001, "玩家20001", 4, 1040, 1, 1, 0, Monday, 4}));
    EXPECT_EQ(Found[1], (TDdzPlayerRecord{20002, "玩家20002", -2, 980, 1, 0, 0, Monday, -2}));
    EXPECT_EQ(Found[2], (TDdzPlayerRecord{20003, "玩家20003", -2, 980, 1, 0, 1, Monday, -2}));

    // A second result on the same day adds up: 20002 goes from -2 to 4 in score and day score,
    // from 980 to 1040 beans, to 2 games and 1 win.
    Records->WriteResult({ResultLine(20002, 6, true), ResultLine(20003, -6)}, Monday);
    EXPECT_EQ(Records->Find(20002), (TDdzPlayerRecord{20002, "玩家20002", 4, 1040, 2, 1, 0, Monday, 4}));
    EXPECT_EQ(Records->Find(20001)->Games, 1) << "a player not in the result is left alone";
}

TEST_P(RecordsContract, AResultNamingAnUnknownPlayerWritesNothing) {
    EnterPlayers({20001, 20003});
    const auto Before = RecordsOf({20001, 20003});
    EXPECT_THROW(Records->WriteResult(
                     {ResultLine(20001, 4, true), ResultLine(20002, -2), ResultLine(20003, -2)}, Monday),
                 EDdzRecordsError);
    // 20001 stands before the unknown id and 20003 after it, so neither a line already passed nor
    // a later one may be kept: the result is written whole or not at all.
    EXPECT_EQ(RecordsOf({20001, 20003}), Before);
    EXPECT_EQ(Records->Find(20002), std::nullopt);
    // The refused result must not leave a day entry either, so Monday's ranking stays empty.
    EXPECT_TRUE(Records->DayRanking(Monday, 10).empty());
}

TEST_P(RecordsContract, TheDayScoreStartsAgainOnANewDay) {
    EnterPlayers({20001, 20002});
    Records->WriteResult({ResultLine(20001, 2, true), ResultLine(20002, -2)}, Monday);
    Records->WriteResult({ResultLine(20001, 3, true), ResultLine(20002, -3)}, Monday);
    EXPECT_EQ(Records->Find(20001)->DayScore, 5);

    // A result on a new day replaces the day score instead of adding to it: -1, not 5 - 1 = 4,
    // while the lasting Score does become 5 - 1 = 4.
    Records->WriteResult({ResultLine(20001, -1)}, Tuesday);
    const TDdzPlayerRecord Moved = *Records->Find(20001);
    EXPECT_EQ(Moved.Day, Tuesday);
    EXPECT_EQ(Moved.DayScore, -1);
    EXPECT_EQ(Moved.Score, 4) << "the lasting score goes on";
    EXPECT_EQ(Records->DayRanking(Tuesday, 10), (std::vector<TDdzRankEntry>{{1, 20001, "玩家20001", -1}}));
    // 20002 played no Tuesday game, so he keeps his Monday day score of -2 - 3 = -5 and is alone
    // in Monday's ranking; 20001's record has moved to Tuesday and left Monday's.
    EXPECT_EQ(Records->DayRanking(Monday, 10), (std::vector<TDdzRankEntry>{{1, 20002, "玩家20002", -5}}));
    EXPECT_EQ(Records->DayPlace(20002, Tuesday), std::nullopt) << "he has not played on Tuesday";
}

// Players and their day scores, the order the ranking must give, and how many a limit lets through.
struct TRankingCase {
    const char* Name;
    std::vector<std::pair<std::int64_t, std::int64_t>> DayScores;
    // Order is the expected ranking, first place first; its size is what a limit of 100 must
    // return and the base of the smaller limits tried.
    std::vector<std::int64_t> Order;
};

// Equal day scores go to the lower user id first: the three players on 7 rank 20001, 20003, 20009
// after 20005's 12, whatever order they entered in; zero and negative day scores are ranked too.
const TRankingCase RankingCases[] = {
    {"distinct scores", {{20001, 5}, {20002, 30}, {20003, -4}, {20004, 0}}, {20002, 20001, 20004, 20003}},
    {"ties by user id",
     {{20009, 7}, {20003, 7}, {20005, 12}, {20001, 7}, {20002, -1}},
     {20005, 20001, 20003, 20009, 20002}},
    {"all tied below zero", {{20030, -3}, {20010, -3}, {20020, -3}}, {20010, 20020, 20030}},
};

TEST_P(RecordsContract, RanksTheDayByScoreWithTiesByUserIdUpToTheLimit) {
    for (const TRankingCase& Case : RankingCases) {
        SCOPED_TRACE(Case.Name);
        // Each case needs its own empty store, else the players of the previous case would join
        // Monday's ranking.
        Records = GetParam().Make();
        for (const auto& [UserID, DayScore] : Case.DayScores) {
            EnterPlayers({UserID});
            // A line wins only for a positive score, so the player on zero plays without winning.
            Records->WriteResult({ResultLine(UserID, DayScore, DayScore > 0)}, Monday);
        }
        EnterPlayers({20100, 20200}); // one never plays, the other plays another day
        // Neither 20100, with no game, nor 20200, whose only game is on Tuesday, may appear in
        // Monday's ranking, so its size must stay that of Order.
        Records->WriteResult({ResultLine(20200, 50, true)}, Tuesday);
        const std::int32_t Count = std::int32_t(Case.Order.size());

        // 100 is above every case's player count, so this is the day's full ranking.
        const std::vector<TDdzRankEntry> Ranking = Records->DayRanking(Monday, 100);
        ASSERT_EQ(Ranking.size(), Case.Order.size());
        for (std::int32_t Place = 1; Place <= Count; ++Place) {
            const TDdzRankEntry& Entry = Ranking[std::size_t(Place - 1)];
            EXPECT_EQ(Entry.Place, Place);
            EXPECT_EQ(Entry.UserID, Case.Order[std::size_t(Place - 1)]);
            EXPECT_EQ(Entry.NickName, "玩家" + std::to_string(Entry.UserID));
            // DayPlace must give exactly the ranking's entry, place included, so both must break
            // ties the same way.
            EXPECT_EQ(Records->DayPlace(Entry.UserID, Monday), Entry);
        }
        // A limit cuts the full ranking from its top: with 4 ranked players the limits 3 and 1
        // must give its first 3 and its first entry.
        for (const std::int32_t Limit : {Count - 1, 1}) {
            const auto Cut = Records->DayRanking(Monday, Limit);
            EXPECT_EQ(Cut, std::vector<TDdzRankEntry>(Ranking.begin(), Ranking.begin() + Limit));
        }
        EXPECT_TRUE(Records->DayRanking(Monday, 0).empty());
        EXPECT_TRUE(Records->DayRanking(Monday, -1).empty()) << "a negative limit lets none through";
        // A day on which nobody played ranks no one.
        EXPECT_TRUE(Records->DayRanking("2025-03-05", 10).empty());
    }
}

TEST_P(RecordsContract, GivesNoPlaceToWhoDidNotPlayThatDay) {
    EnterPlayers({20001, 20002, 20003});
    Records->WriteResult({ResultLine(20001, 2, true), ResultLine(20002, -2)}, Monday);
    EXPECT_EQ(Records->DayPlace(20003, Monday), std::nullopt) << "entered, never played";
    EXPECT_EQ(Records->DayPlace(20001, Tuesday), std::nullopt) << "played another day";
    EXPECT_EQ(Records->DayPlace(29999, Monday), std::nullopt) << "unknown";
    // A record's day is empty before its first game; no ranking day is empty.
    EXPECT_EQ(Records->DayPlace(20003, ""), std::nullopt);
    EXPECT_TRUE(Records->DayRanking("", 10).empty());
    // 20002's -2 is behind 20001's 2, so he is second.
    EXPECT_EQ(Records->DayPlace(20002, Monday), (TDdzRankEntry{2, 20002, "玩家20002", -2}));
}

TEST_P(RecordsContract, KeepsNumbersAtTheEdgesOfTheirRangeAndRefusesToOverflow) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Rich = 999'999'999'999'999'999, Poor = 1'000'000'000'000; // the first id of bots
    // Max is both a user id and the top of the beans range: Max - 10 plus the line's 10 beans
    // lands exactly on Max, and Min + 10 minus 10 lands exactly on Min.
    Records->Enter(Max, "最大", Max - 10);
    Records->Enter(Poor, "穷", Min + 10);
    // Lines are built directly as id, score change, beans change, won, escaped, so the score moves
    // by Rich while the beans move by only 10.
    Records->WriteResult({TDdzResultLine{Max, Rich, 10, true, false}, TDdzResultLine{Poor, -Rich, -10}},
                         Monday);
    const auto Found = RecordsOf({Max, Poor});
    EXPECT_EQ(Found[0], (TDdzPlayerRecord{Max, "最大", Rich, Max, 1, 1, 0, Monday, Rich}));
    EXPECT_EQ(Found[1], (TDdzPlayerRecord{Poor, "穷", -Rich, Min, 1, 0, 0, Monday, -Rich}));
    EXPECT_EQ(Records->DayRanking(Monday, 2),
              (std::vector<TDdzRankEntry>{{1, Max, "最大", Rich}, {2, Poor, "穷", -Rich}}));

    // One more bean for the richest or one less for the poorest does not fit: nothing is written.
    for (const auto& Lines : {std::vector<TDdzResultLine>{{Poor, 1, 0}, {Max, 0, 1}},
                              std::vector<TDdzResultLine>{{Max, -1, -1}, {Poor, 0, -1}}}) {
        // In each pair the first line fits and the second goes one bean past the range (Max + 1 or
        // Min - 1), so the throw must leave the first line unwritten too and both records equal to
        // Found.
        EXPECT_THROW(Records->WriteResult(Lines, Monday), EDdzRecordsError);
        EXPECT_EQ(RecordsOf({Max, Poor}), Found);
    }
}

// Three threads write 30 results each for the same three players, so no write to a shared record
// may be lost.
TEST_P(RecordsContract, ResultsFromSeveralThreadsAllCount) {
    const std::vector<std::int64_t> Players{20001, 20002, 20003};
    EnterPlayers(Players);
    constexpr int Threads = 3, Results = 30;
    std::atomic<int> Failures = 0;
    std::vector<std::thread> Writers;
    for (int Thread = 0; Thread < Threads; ++Thread)
        Writers.emplace_back([&, Thread] {
            for (int Result = 0; Result < Results; ++Result) {
                // The winner rotates with thread and result; he gets 2 points and 20 beans, each
                // loser -1 point and -10 beans, so each result moves zero beans in all.
                const std::size_t Winner = std::size_t(Thread + Result) % 3;
                std::vector<TDdzResultLine> Lines;
                for (std::size_t Seat = 0; Seat < 3; ++Seat)
                    Lines.push_back(ResultLine(Players[Seat], Seat == Winner ? 2 : -1, Seat == Winner));
                try {
                    Records->WriteResult(Lines, Monday);
                    // Reading the ranking between writes mixes readers with the other threads'
                    // writers.
                    Records->DayRanking(Monday, 3);
                } catch (const EDdzRecordsError&) {
                    // Failures are counted rather than asserted inside the threads, and checked
                    // once all of them are joined.
                    ++Failures;
                }
            }
        });
    for (std::thread& Writer : Writers)
        Writer.join();
    EXPECT_EQ(Failures, 0);
    const auto Found = RecordsOf(Players);
    std::int64_t Beans = 0, Wins = 0;
    for (const TDdzPlayerRecord& Record : Found) {
        // Every player is in every result: 3 × 30 = 90 games each.
        EXPECT_EQ(Record.Games, Threads * Results);
        Beans += Record.Beans;
        Wins += Record.Wins;
    }
    // Results move no beans in all, so the three starting 1000s still sum to 3000; one win per
    // result makes 90 wins in all.
    EXPECT_EQ(Beans, 3000);
    EXPECT_EQ(Wins, Threads * Results);
}

} // namespace
