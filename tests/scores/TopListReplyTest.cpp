/*
 * Table-driven tests for the top-list reply parser and the query address builder. Each reply case
 * starts a fresh parser and applies a prior reply to it. It then applies the case's bytes and
 * compares Apply's result, the two texts and the rows. A rejected reply must leave the prior
 * ranking untouched. Reply bytes are GBK built from UTF-8 source text, while the expected texts
 * and rows stay UTF-8.
 */
#include "scores/TopListReply.h"

#include "base/GbkText.h"
#include "scores/TopListAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TRows = std::vector<TTopListRow>;

// What every case starts from: a ranking read before.
constexpr const char* CPrior = "1,3,x,900|1,甲,10|1,一等奖";
// The prior reply's own entry gives rank 3 and score 900; every rejected case expects these texts
// and this row unchanged.
const TRows CPriorRows = {{"1", "甲", "10", "一等奖"}};

// Reply holds raw bytes so that invalid GBK can be tested; Applied is what Apply returns.
struct TReplyCase {
    const char* Name;
    std::string Reply; // GBK bytes
    bool Applied;
    std::string Rank, Score;
    TRows Rows;
};

std::string Gbk(const std::string& Utf8) {
    return Utf8ToGbk(Utf8);
}

std::string Repeat(const std::string& Piece, int Count) {
    std::string Text;
    for (int I = 0; I < Count; ++I)
        Text += Piece;
    return Text;
}

// Rows "<n>,name<n>,<n * 10>" for n = 1 ... Count, separated by ";".
std::string NumberedRows(int Count) {
    std::string Rows;
    for (int N = 1; N <= Count; ++N)
        Rows += (N > 1 ? ";" : "") + std::to_string(N) + ",name" + std::to_string(N) + "," +
                std::to_string(N * 10);
    return Rows;
}

// The parsed form of NumberedRows for the same Count, with empty prizes.
TRows NumberedRowList(int Count) {
    TRows Rows;
    for (int N = 1; N <= Count; ++N)
        Rows.push_back({std::to_string(N), "name" + std::to_string(N), std::to_string(N * 10), ""});
    return Rows;
}

// The cases show the accepted shape: exactly three '|'-separated parts, or the reply is rejected.
// An own entry "0" means no ranking today, and "1,place,x,score" sets both texts. A place outside
// 1 to 50, or one that is not a number, shows as "> 50". Any other own-entry shape keeps the prior
// texts but still replaces the rows. The floods are 2 << 20 = 2,097,152 bytes.
std::vector<TReplyCase> ReplyCases() {
    std::vector<TReplyCase> Cases = {
        {"empty", "", false, "个人排名:3", "个人积分:900", CPriorRows},
        {"one part", Gbk("0"), false, "个人排名:3", "个人积分:900", CPriorRows},
        {"two parts", Gbk("0|1,a,5"), false, "个人排名:3", "个人积分:900", CPriorRows},
        {"four parts", Gbk("0|1,a,5|1,p|"), false, "个人排名:3", "个人积分:900", CPriorRows},
        {"a flood of separators", std::string(2 << 20, '|'), false, "个人排名:3", "个人积分:900", CPriorRows},
        {"no ranking today", Gbk("0||"), true, "您今天还没有排行信息", "", {}},
        {"own place and score", Gbk("1,7,x,1200||"), true, "个人排名:7", "个人积分:1200", {}},
        {"place 50", Gbk("1,50,x,5||"), true, "个人排名:50", "个人积分:5", {}},
        {"place 51", Gbk("1,51,x,5||"), true, "个人排名: > 50", "个人积分:5", {}},
        {"place 0", Gbk("1,0,x,5||"), true, "个人排名: > 50", "个人积分:5", {}},
        {"negative place", Gbk("1,-4,x,5||"), true, "个人排名: > 50", "个人积分:5", {}},
        {"place not a number", Gbk("1,七,x,5||"), true, "个人排名: > 50", "个人积分:5", {}},
        {"place beyond 32 bits", Gbk("1,99999999999,x,5||"), true, "个人排名: > 50", "个人积分:5", {}},
        {"score not a number", Gbk("1,2,x,很多||"), true, "个人排名:2", "个人积分:很多", {}},
        {"own entry of three items", Gbk("1,7,x||"), true, "个人排名:3", "个人积分:900", {}},
        {"own entry of five items", Gbk("1,7,x,5,6||"), true, "个人排名:3", "个人积分:900", {}},
        {"own entry not starting with 1", Gbk("2,7,x,5||"), true, "个人排名:3", "个人积分:900", {}},
        {"own entry 0 with more", Gbk("0,1||"), true, "个人排名:3", "个人积分:900", {}},
        {"rows of other shapes are skipped",
         Gbk("0|1,张三,5000;bad;2,李四,4000,extra;;3,王五|"),
         true,
         "您今天还没有排行信息",
         "",
         {{"1", "张三", "5000", ""}}},
        {"places and scores that are not numbers stay text",
         Gbk("0|一,张三,很多|"),
         true,
         "您今天还没有排行信息",
         "",
         {{"一", "张三", "很多", ""}}},
        {"prizes by index, beyond the rows as rows of their own",
         Gbk("0|1,a,10;2,b,9|1,100元;skipped;3,30元;4,40元"),
         true,
         "您今天还没有排行信息",
         "",
         {{"1", "a", "10", "100元"}, {"2", "b", "9", ""}, {"3", "", "", "30元"}, {"4", "", "", "40元"}}},
        {"a GBK character whose second byte is the separator",
         Gbk("0|1,亅,5|"),
         true,
         "您今天还没有排行信息",
         "",
         {{"1", "亅", "5", ""}}},
        {"bytes that are not GBK",
         "0|1,\x81,5;2,\xFF\xFE,6|",
         true,
         "您今天还没有排行信息",
         "",
         {{"1", "?", "5", ""}, {"2", "??", "6", ""}}},
        {"control characters become blanks",
         Gbk("0|1,a\tb\x01"
             "c,5|"),
         true,
         "您今天还没有排行信息",
         "",
         {{"1", "a b c", "5", ""}}},
        {"long items are cut",
         Gbk("1,1,x," + std::string(500, '9') + "|1," + Repeat("张", 300) + ",5|"),
         true,
         "个人排名:1",
         "个人积分:" + std::string(TTopListReply::CMaxItemLength, '9'),
         {{"1", Repeat("张", TTopListReply::CMaxItemLength), "5", ""}}},
        {"blanks and line ends around the reply",
         Gbk(" 0|1,a,5|1,p\r\n"),
         true,
         "您今天还没有排行信息",
         "",
         {{"1", "a", "5", "p"}}},
        {"a flood of empty rows",
         "0|" + std::string(2 << 20, ';') + "|",
         true,
         "您今天还没有排行信息",
         "",
         {}},
    };

    // 10,000 rows: the first fifty are kept; prizes count every row, so one after them shows nowhere.
    TRows Kept = NumberedRowList(TTopListReply::CMaxRows);
    // Each prize entry belongs to the row at its own position, and "x" entries are skipped, so
    // "3,third" lands on row 3. The last entry, "p,late", is the 10,002nd. It lies past every row
    // and past the fifty-row cap, so it shows nowhere.
    Kept[2].Prize = "third";
    Cases.push_back({"10,000 rows",
                     Gbk("0|" + NumberedRows(10000) + "|x;x;3,third" + Repeat(";x", 9998) + ";p,late"), true,
                     "您今天还没有排行信息", "", Kept});
    // Prizes beyond 45 rows fill the pages up to fifty rows and no further.
    TRows Filled = NumberedRowList(45);
    // The 45 "x" entries skip rows 1 to 45; entries 46 to 60 become prize-only rows, of which 46
    // to 50 remain under the cap.
    std::string Prizes;
    for (int N = 0; N < 45; ++N)
        Prizes += "x;";
    for (int N = 46; N <= 60; ++N) {
        Prizes += (N > 46 ? ";" : "") + std::to_string(N) + ",p" + std::to_string(N);
        if (N <= 50) Filled.push_back({std::to_string(N), "", "", "p" + std::to_string(N)});
    }
    Cases.push_back({"prizes beyond the rows up to fifty rows", Gbk("0|" + NumberedRows(45) + "|" + Prizes),
                     true, "您今天还没有排行信息", "", Filled});
    return Cases;
}

} // namespace

TEST(TopListReplyTest, StartsWithTheBareTexts) {
    TTopListReply Reply;
    EXPECT_EQ(Reply.RankText(), "个人排名:");
    EXPECT_EQ(Reply.ScoreText(), "个人积分:");
    EXPECT_TRUE(Reply.Rows().empty());
}

// A fresh parser per case keeps one case's state out of the next; the prior reply must be accepted
// first.
TEST(TopListReplyTest, ReadsRepliesOfEveryShape) {
    for (const TReplyCase& Case : ReplyCases()) {
        SCOPED_TRACE(Case.Name);
        TTopListReply Reply;
        ASSERT_TRUE(Reply.Apply(Gbk(CPrior)));
        EXPECT_EQ(Reply.Apply(Case.Reply), Case.Applied);
        EXPECT_EQ(Reply.RankText(), Case.Rank);
        EXPECT_EQ(Reply.ScoreText(), Case.Score);
        EXPECT_EQ(Reply.Rows(), Case.Rows);
    }
}

// Reset returns to the same bare texts and empty rows as a new parser.
TEST(TopListReplyTest, ResetForgetsTheRanking) {
    TTopListReply Reply;
    ASSERT_TRUE(Reply.Apply(Gbk(CPrior)));
    Reply.Reset();
    EXPECT_EQ(Reply.RankText(), "个人排名:");
    EXPECT_EQ(Reply.ScoreText(), "个人积分:");
    EXPECT_TRUE(Reply.Rows().empty());
}

// A trailing '?' or '&' is not doubled and a fragment is dropped. Signed 64-bit ids are printed in
// full, and an empty base yields only the query.
TEST(TopListAddressTest, AddsTheLoginIdToTheQuery) {
    struct TCase {
        const char* Base;
        std::int64_t LoginID;
        const char* Address;
    };
    for (const TCase& Case : std::initializer_list<TCase>{
             {"http://host/top", 5, "http://host/top?LoginID=5"},
             {"http://host/top?day=1", 5, "http://host/top?day=1&LoginID=5"},
             {"http://host/top?", 5, "http://host/top?LoginID=5"},
             {"http://host/top?day=1&", 5, "http://host/top?day=1&LoginID=5"},
             {"http://host/top#today", 5, "http://host/top?LoginID=5"},
             {"http://host/top?day=1#a?b", 5, "http://host/top?day=1&LoginID=5"},
             {"http://host/top", 1234567890123, "http://host/top?LoginID=1234567890123"},
             {"http://host/top", -7, "http://host/top?LoginID=-7"},
             {"", 0, "?LoginID=0"},
         })
        EXPECT_EQ(TopListAddress(Case.Base, Case.LoginID), Case.Address) << Case.Base;
}
