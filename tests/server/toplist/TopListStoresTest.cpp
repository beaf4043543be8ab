// The top list answers from each store a server opens by its address: a SQLite file, SQLite in memory, and
// a real PostgreSQL server the test program starts, under either spelling of its addresses.
#include "platform/TempFolder.h"
#include "records/DdzPostgresRecords.h"
#include "records/DdzRecordsStore.h"
#include "records/DdzSqliteRecords.h"
#include "server/records/PostgresServer.h"
#include "server/toplist/HttpGet.h"
#include "server/toplist/TopListReader.h"
#include "toplist/DdzTopListService.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const TDdzRankingDay Day = "2024-05-01";

// Two players play on Day through the store the address opens; the list the endpoint serves from it.
TTopList PlayAndAsk(const std::string& Where) {
    const std::unique_ptr<TDdzPlayerRecords> Store = OpenDdzRecords(Where);
    Store->Enter(101, "甲", 10000);
    Store->Enter(102, "乙", 10000);
    Store->WriteResult({{101, 6, 60, true, false}, {102, -6, -60, false, false}}, Day);
    TDdzTopListOptions Options;
    Options.Today = [] { return Day; };
    TDdzTopListService Service(*Store, Options);
    return ReadTopList(HttpGet(Service.Url() + "?LoginID=102").Body);
}

void ExpectTheTwoPlayers(const TTopList& List) {
    EXPECT_EQ(List.Rows, (std::vector<TTopListRow>{{1, "甲", 6}, {2, "乙", -6}}));
    EXPECT_EQ(List.Own, (TTopListOwn{2, -6}));
}

TEST(TopListStoresTest, AnswersFromASqliteFileOrMemory) {
    TTempFolder Folder;
    const std::string File = Folder.File("records.db");
    ExpectTheTwoPlayers(PlayAndAsk(File));
    // The records went to that file and stay there.
    EXPECT_EQ(TDdzSqliteRecords(File).Find(101)->Score, 6);
    ExpectTheTwoPlayers(PlayAndAsk(":memory:"));
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST(TopListStoresTest, AnswersFromAPostgresDatabaseUnderEitherSpellingOfItsAddress) {
    if (const std::optional<std::string> Reason = TPostgresServer::MissingReason()) GTEST_SKIP() << *Reason;
    TPostgresServer& Server = TPostgresServer::Shared();
    for (const std::string Scheme : {"postgresql://", "postgres://"}) {
        std::string Address = Server.Address(Server.NewDatabase());
        Address.replace(0, Address.find("://") + 3, Scheme);
        ExpectTheTwoPlayers(PlayAndAsk(Address));
        // The records are in that database, for every server that uses it.
        EXPECT_EQ(TDdzPostgresRecords(Address).Find(101)->Score, 6) << Scheme;
    }
}

} // namespace
