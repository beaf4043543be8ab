// The shared player records on a real PostgreSQL server that the test program starts: the records
// contract, then what only a shared store meets: two servers writing results for the same players at once,
// a connection the server cuts or loses in a restart, stores that cannot be opened, and tables of another
// version. Every case has a database of its own.
#include "records/DdzPostgresRecords.h"
#include "server/records/PostgresServer.h"
#include "server/records/RecordsContract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

const TDdzRankingDay Monday = "2025-03-03";

// A store on a new database of the test server; skips the running case when PostgreSQL is not installed.
std::unique_ptr<TDdzPlayerRecords> NewPostgresRecords() {
    if (std::optional<std::string> Reason = TPostgresServer::MissingReason()) {
        [&] { GTEST_SKIP() << *Reason; }();
        return nullptr;
    }
    TPostgresServer& Server = TPostgresServer::Shared();
    return std::make_unique<TDdzPostgresRecords>(Server.Address(Server.NewDatabase()));
}

INSTANTIATE_TEST_SUITE_P(Postgres, RecordsContract,
                         ::testing::Values(TRecordsStore{"Server", &NewPostgresRecords}), StoreName);

class PostgresRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::optional<std::string> Reason = TPostgresServer::MissingReason()) GTEST_SKIP() << *Reason;
        Database = Server().NewDatabase();
    }

    static TPostgresServer& Server() { return TPostgresServer::Shared(); }
    std::unique_ptr<TDdzPostgresRecords> Open() const {
        return std::make_unique<TDdzPostgresRecords>(Server().Address(Database));
    }

    std::string Database;
};

TEST_F(PostgresRecordsTest, TwoServersWritingResultsForTheSamePlayersLoseNothing) {
    const std::vector<std::int64_t> Players{20001, 20002, 20003};
    constexpr int Results = 60;
    // Both open the new database at the same moment, so both find it without tables; then each writes its
    // results with the players' lines in its own order.
    std::latch Together(2);
    std::vector<std::exception_ptr> Failures(2);
    auto WriteAsServer = [&](int Writer) {
        try {
            Together.arrive_and_wait();
            const std::unique_ptr<TDdzPostgresRecords> Store = Open();
            for (std::int64_t Player : Players)
                Store->Enter(Player, "玩家" + std::to_string(Player), 1000);
            for (int Result = 0; Result < Results; ++Result) {
                std::vector<TDdzResultLine> Lines{
                    {20001, 2, 20, true, false}, {20002, -1, -10}, {20003, -1, -10}};
                if (Writer == 1) std::reverse(Lines.begin(), Lines.end());
                Store->WriteResult(Lines, Monday);
            }
        } catch (...) {
            Failures[std::size_t(Writer)] = std::current_exception();
        }
    };
    std::thread First(WriteAsServer, 0), Second(WriteAsServer, 1);
    First.join();
    Second.join();
    for (const std::exception_ptr& Failure : Failures)
        if (Failure) std::rethrow_exception(Failure);

    const std::unique_ptr<TDdzPostgresRecords> Store = Open();
    const TDdzPlayerRecord Winner = *Store->Find(20001);
    EXPECT_EQ(Winner.Games, 2 * Results);
    EXPECT_EQ(Winner.Wins, 2 * Results);
    EXPECT_EQ(Winner.Score, 4 * Results);
    EXPECT_EQ(Winner.Beans, 1000 + 40 * Results);
    EXPECT_EQ(Store->Find(20003)->Beans, 1000 - 20 * Results);
    EXPECT_EQ(Store->DayRanking(Monday, 10),
              (std::vector<TDdzRankEntry>{{1, 20001, "玩家20001", 4 * Results},
                                          {2, 20002, "玩家20002", -2 * Results},
                                          {3, 20003, "玩家20003", -2 * Results}}));
}

// Ways a store's connection goes away between two calls.
struct TConnectionCut {
    const char* Name;
    std::function<void(TPostgresServer&, const std::string& Database)> Cut;
};

const TConnectionCut ConnectionCuts[] = {
    {"the server restarts",
     [](TPostgresServer& Server, const std::string&) {
         Server.Stop();
         Server.Start();
     }},
    {"the server ends the session",
     [](TPostgresServer& Server, const std::string& Database) {
         Server.Execute("postgres",
                        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" +
                            Database + "'");
     }},
};

void PrintTo(const TConnectionCut& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PostgresReconnectTest : public PostgresRecordsTest,
                              public ::testing::WithParamInterface<TConnectionCut> {};

INSTANTIATE_TEST_SUITE_P(Cuts, PostgresReconnectTest, ::testing::ValuesIn(ConnectionCuts));

TEST_P(PostgresReconnectTest, ReconnectsOnceWhenTheConnectionIsGone) {
    const std::unique_ptr<TDdzPostgresRecords> Store = Open();
    Store->Enter(20001, "张三", 1000);

    GetParam().Cut(Server(), Database);
    Store->WriteResult({{20001, 3, 30, true, false}}, Monday);
    const TDdzPlayerRecord Found = *Store->Find(20001);
    EXPECT_EQ(Found.Games, 1) << "the result is written once";
    EXPECT_EQ(Found.Beans, 1030);

    GetParam().Cut(Server(), Database);
    EXPECT_EQ(Store->Find(20001), Found);
}

TEST_F(PostgresRecordsTest, ACallWhileTheServerIsDownFailsAndTheNextOneAfterItIsBackWorks) {
    const std::unique_ptr<TDdzPostgresRecords> Store = Open();
    Store->Enter(20001, "张三", 1000);
    Server().Stop();
    try {
        Store->WriteResult({{20001, 3, 30, true, false}}, Monday);
        ADD_FAILURE() << "the result was written without a server";
    } catch (const EDdzRecordsError& Error) {
        EXPECT_NE(std::string(Error.what()).find("玩家记录库无法连接"), std::string::npos) << Error.what();
        EXPECT_EQ(std::string(Error.what()).find(Server().Password()), std::string::npos) << Error.what();
    }
    Server().Start();
    EXPECT_EQ(Store->Find(20001)->Games, 0);
    Store->WriteResult({{20001, 3, 30, true, false}}, Monday);
    EXPECT_EQ(Store->Find(20001)->Games, 1);
}

// Addresses that cannot open a store: the database and password they name (empty: the case's own, the
// server's) and a word of libpq's reason.
struct TOpenFailure {
    const char* Name;
    std::string Database;
    std::string Password;
    std::string Reason;
};

const TOpenFailure OpenFailures[] = {
    {"a wrong password", "", "Wrong-Secret-17", "password authentication failed"},
    {"an unknown database", "no_such_records", "", "\"no_such_records\" does not exist"},
    // libpq quotes the part of the address it cannot read.
    {"a password libpq cannot decode", "", "Broken%zzSecret", "percent-encoded"},
};

TEST_F(PostgresRecordsTest, AStoreThatCannotBeOpenedSaysWhyWithoutThePassword) {
    for (const TOpenFailure& Case : OpenFailures) {
        SCOPED_TRACE(Case.Name);
        const std::string Password = Case.Password.empty() ? Server().Password() : Case.Password;
        const std::string Address =
            Server().Address(Case.Database.empty() ? Database : Case.Database, Password);
        try {
            TDdzPostgresRecords Store(Address);
            ADD_FAILURE() << "opened";
        } catch (const EDdzRecordsError& Error) {
            const std::string Message = Error.what();
            EXPECT_TRUE(Message.starts_with("无法打开玩家记录库：")) << Message;
            EXPECT_NE(Message.find(Case.Reason), std::string::npos) << Message;
            EXPECT_EQ(Message.find(Password), std::string::npos) << Message;
        }
    }
}

TEST_F(PostgresRecordsTest, OpensItsOwnTablesAgainAndRefusesTablesOfAnotherVersion) {
    Open()->Enter(20001, "张三", 1000);
    EXPECT_EQ(Open()->Find(20001)->NickName, "张三") << "the second store finds the tables and the record";

    Database = Server().NewDatabase();
    Server().Execute(Database, "CREATE TABLE ddz_records_schema (version integer NOT NULL); "
                               "INSERT INTO ddz_records_schema VALUES (2)");
    try {
        Open();
        ADD_FAILURE() << "opened tables of version 2";
    } catch (const EDdzRecordsError& Error) {
        EXPECT_STREQ(Error.what(), "玩家记录库的版本是 2，本程序只能使用版本 1");
    }
}

TEST_F(PostgresRecordsTest, RefusesANickNameWithANulCharacter) {
    const std::unique_ptr<TDdzPostgresRecords> Store = Open();
    EXPECT_THROW(Store->Enter(20001, std::string("张\0三", 7), 1000), EDdzRecordsError);
    EXPECT_EQ(Store->Find(20001), std::nullopt);
}

} // namespace
