// The reply of the top list built from a real store: the day's ranking in order, each player's own entry,
// the first fifty places, the prizes, and names that would break the format.
#include "server/toplist/TopListFixture.h"
#include "server/toplist/TopListReader.h"
#include "toplist/DdzTopListReply.h"

#include <gtest/gtest.h>

namespace {

using TopListReplyTest = TTopListFixture;

TTopList Reply(TDdzPlayerRecords& Records, std::int64_t LoginID, const TDdzPrizes& Prizes = {}) {
    return ReadTopList(TDdzTopListReply::Build(Records, LoginID, TTopListFixture::Day, Prizes));
}

TEST_F(TopListReplyTest, RanksTheDayByScoreAndGivesEachPlayerHisOwnPlace) {
    Play(101, "甲", {30});
    Play(102, "乙", {-12});
    Play(103, "丙", {40, 5});
    Play(104, "丁", {30}); // level with 101: the lower user id goes first
    Play(105, "戊", {90}, "2024-04-30");

    const std::vector<std::pair<std::int64_t, TTopListRow>> Ranking = {
        {103, {1, "丙", 45}}, {101, {2, "甲", 30}}, {104, {3, "丁", 30}}, {102, {4, "乙", -12}}};
    std::vector<TTopListRow> Rows;
    for (const auto& [UserID, Row] : Ranking)
        Rows.push_back(Row);
    for (const auto& [UserID, Row] : Ranking) {
        const TTopList List = Reply(Records, UserID);
        EXPECT_EQ(List.Rows, Rows);
        EXPECT_EQ(List.Own, (TTopListOwn{Row.Place, Row.Score})) << Row.Name;
    }
    // One who played only another day, and one the store has never seen, have no place today.
    EXPECT_EQ(Reply(Records, 105).Own, std::nullopt);
    EXPECT_EQ(Reply(Records, 999).Own, std::nullopt);
    // A day nobody played: no rows, but the prizes still show.
    const TTopList Empty =
        ReadTopList(TDdzTopListReply::Build(Records, 101, "2024-05-02", {{1, "100游戏豆"}}));
    EXPECT_TRUE(Empty.Rows.empty());
    EXPECT_EQ(Empty.Prizes, (std::vector<TTopListPrize>{{1, "100游戏豆"}}));
}

TEST_F(TopListReplyTest, ShowsTheFirstFiftyPlacesAndAPlaceFurtherDownOnlyInTheOwnEntry) {
    for (std::int64_t Player = 1; Player <= 55; ++Player)
        Play(Player, "p" + std::to_string(Player), {Player});
    const TTopList List = Reply(Records, 1);
    ASSERT_EQ(List.Rows.size(), std::size_t(TDdzTopListReply::Rows));
    EXPECT_EQ(List.Rows.front(), (TTopListRow{1, "p55", 55}));
    EXPECT_EQ(List.Rows.back(), (TTopListRow{50, "p6", 6}));
    EXPECT_EQ(List.Own, (TTopListOwn{55, 1}));
}

TEST_F(TopListReplyTest, TheDailyPrizesGoToTheFirstTenPlacesInOrder) {
    const TTopList List = Reply(Records, 1, TDdzTopListReply::DailyPrizes());
    ASSERT_EQ(List.Prizes.size(), 10u);
    for (std::size_t I = 0; I < List.Prizes.size(); ++I) {
        EXPECT_EQ(List.Prizes[I].Place, std::int32_t(I + 1));
        EXPECT_EQ(List.Prizes[I].Prize, TDdzTopListReply::DailyPrizes()[I].Prize);
    }
    EXPECT_EQ(List.Prizes.front().Prize, "10000游戏豆");
}

TEST_F(TopListReplyTest, NamesAndPrizesThatWouldBreakTheFormatAreCleaned) {
    // A name the cleaning leaves empty shows the user id; a prize shows empty.
    struct TCase {
        std::string Text, Name, Prize;
    };
    const std::vector<TCase> Cases = {
        {"a|b", "a｜b", "a｜b"},
        {"x;y,z", "x；y，z", "x；y，z"},
        {"\t甲\r\n乙\x7f", "甲乙", "甲乙"},
        {"億万", "?万", "?万"}, // 億 is 0x83 0x7C in GBK: a reader of the bytes would split it
        {"\xff名", "?名", "?名"},
        {"😀名", "?名", "?名"},
        {"一二三四五六七八九十壹贰", "一二三四五六七八九十", "一二三四五六七八九十"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"", "301", ""},
        {"\x01\x02", "301", ""},
    };
    for (const TCase& Case : Cases) {
        TTempFolder Fresh;
        TDdzSqliteRecords Store(Fresh.File("records.db"));
        Store.Enter(301, Case.Text, 0);
        Store.WriteResult({{301, 5, 50, true, false}}, Day);
        const TTopList List = Reply(Store, 301, {{1, Case.Text}});
        ASSERT_EQ(List.Rows.size(), 1u) << Case.Name;
        EXPECT_EQ(List.Rows[0].Name, Case.Name);
        ASSERT_EQ(List.Prizes.size(), 1u) << Case.Name;
        EXPECT_EQ(List.Prizes[0].Prize, Case.Prize);
    }
}

} // namespace
