// The top-list endpoint on loopback, asked by libcurl: the reply in GBK, the requests it refuses, a store
// that fails, requests while results are written, and its start and end.
#include "server/toplist/HttpGet.h"
#include "server/toplist/TopListFixture.h"
#include "server/toplist/TopListReader.h"
#include "toplist/DdzTopListService.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

class TopListServiceTest : public TTopListFixture {
protected:
    TDdzTopListOptions Options(const std::string& Path = "/toplist") {
        TDdzTopListOptions Result;
        Result.Path = Path;
        Result.Today = [] { return TDdzRankingDay(Day); };
        Result.OnError = [this](const std::string& Message) {
            const std::lock_guard Hold(ErrorsLock);
            Errors.push_back(Message);
        };
        return Result;
    }

    std::mutex ErrorsLock;
    std::vector<std::string> Errors;
};

TEST_F(TopListServiceTest, AnswersTheDaysRankingInGbk) {
    Play(101, "甲一", {30});
    Play(102, "乙二", {45});
    TDdzTopListService Service(Records, Options());
    EXPECT_NE(Service.Port(), 0);
    EXPECT_EQ(Service.Url(), "http://127.0.0.1:" + std::to_string(Service.Port()) + "/toplist");

    const THttpAnswer Answer = HttpGet(Service.Url() + "?LoginID=101");
    EXPECT_EQ(Answer.Status, 200);
    EXPECT_EQ(Answer.ContentType, "text/plain; charset=GBK");
    // Read as GBK, the names come back as written: the reply was not sent in UTF-8.
    const TTopList List = ReadTopList(Answer.Body);
    EXPECT_EQ(List.Rows, (std::vector<TTopListRow>{{1, "乙二", 45}, {2, "甲一", 30}}));
    EXPECT_EQ(List.Own, (TTopListOwn{2, 30}));
    EXPECT_EQ(List.Prizes.size(), TDdzTopListReply::DailyPrizes().size());

    // The table's own id is 32 bits wide and may come negative; a 64-bit id is taken whole.
    for (const char* LoginID : {"-5", "0", "9223372036854775807", "-9223372036854775808"}) {
        const THttpAnswer Other = HttpGet(Service.Url() + "?LoginID=" + LoginID);
        EXPECT_EQ(Other.Status, 200) << LoginID;
        EXPECT_EQ(ReadTopList(Other.Body).Own, std::nullopt) << LoginID;
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(TopListServiceTest, RefusesRequestsThatDoNotAskForTheList) {
    TDdzTopListService Service(Records, Options("/top.list"));
    const std::string Root = "http://127.0.0.1:" + std::to_string(Service.Port());
    const std::vector<std::pair<std::string, long>> Cases = {
        {"/top.list?LoginID=7", 200},
        {"/top.list", 400},
        {"/top.list?LoginID=", 400},
        {"/top.list?LoginID=abc", 400},
        {"/top.list?LoginID=12x", 400},
        {"/top.list?LoginID=+12", 400},
        {"/top.list?LoginID=%2012", 400},
        {"/top.list?LoginID=9223372036854775808", 400},
        {"/top.list?loginid=12", 400},
        {"/topXlist?LoginID=12", 404}, // the path is text, not a pattern
        {"/top.list/?LoginID=12", 404},
        {"/top.list/x?LoginID=12", 404},
        {"/?LoginID=12", 404},
        {"/toplist?LoginID=12", 404},
    };
    for (const auto& [Address, Status] : Cases)
        EXPECT_EQ(HttpGet(Root + Address).Status, Status) << Address;
}

TEST_F(TopListServiceTest, AStoreThatFailsGivesAShortAnswerAndTellsTheServer) {
    Play(101, "甲", {30});
    TDdzTopListService Service(Records, Options());
    // Another program takes the tables away under the server.
    sqlite3* Db = nullptr;
    ASSERT_EQ(sqlite3_open(Folder.File("records.db").c_str(), &Db), SQLITE_OK);
    std::vector<std::string> Tables;
    sqlite3_exec(
        Db, "SELECT name FROM sqlite_master WHERE type = 'table'",
        [](void* Names, int, char** Values, char**) {
            static_cast<std::vector<std::string>*>(Names)->push_back(Values[0]);
            return 0;
        },
        &Tables, nullptr);
    for (const std::string& Table : Tables)
        EXPECT_EQ(sqlite3_exec(Db, ("DROP TABLE \"" + Table + "\"").c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    sqlite3_close(Db);

    const THttpAnswer Answer = HttpGet(Service.Url() + "?LoginID=101");
    EXPECT_EQ(Answer.Status, 500);
    EXPECT_EQ(Answer.Body, "the ranking cannot be read now");
    const std::lock_guard Hold(ErrorsLock);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_FALSE(Errors[0].empty());
}

TEST_F(TopListServiceTest, AnswersWhileResultsAreWrittenFromAnotherThread) {
    Play(101, "甲", {1});
    Play(102, "乙", {1});
    TDdzTopListService Service(Records, Options());
    constexpr int Games = 60;
    std::atomic<bool> Done = false;
    std::atomic<int> Answers = 0, Faults = 0;
    std::vector<std::thread> Clients;
    for (int Client = 0; Client < 3; ++Client)
        Clients.emplace_back([&] {
            std::int64_t Seen = 0;
            while (!Done) {
                try {
                    const TTopList List = ReadTopList(HttpGet(Service.Url() + "?LoginID=101").Body);
                    // The player's score only grows, and the rows agree with what the store had.
                    if (!List.Own || List.Own->Score < Seen || List.Rows.size() != 2) ++Faults;
                    Seen = List.Own ? List.Own->Score : Seen;
                } catch (const std::exception&) {
                    ++Faults;
                }
                ++Answers;
            }
        });
    for (int Game = 0; Game < Games; ++Game)
        Records.WriteResult({{101, 1, 10, true, false}, {102, -1, -10, false, false}}, Day);
    while (Answers < 10)
        std::this_thread::yield();
    Done = true;
    for (std::thread& Client : Clients)
        Client.join();
    EXPECT_EQ(Faults, 0);
    EXPECT_EQ(ReadTopList(HttpGet(Service.Url() + "?LoginID=101").Body).Own, (TTopListOwn{1, 1 + Games}));
}

// A client that connects and never sends anything.
class TSilentClient {
public:
    explicit TSilentClient(std::uint16_t Port) : FSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(Port);
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(FSocket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~TSilentClient() { close(FSocket); }

private:
    int FSocket;
};

TEST_F(TopListServiceTest, ListensOnTheGivenPortAndEndsWithClientsStillConnected) {
    auto First = std::make_unique<TDdzTopListService>(Records, Options());
    const std::uint16_t Port = First->Port();
    TDdzTopListOptions Taken = Options();
    Taken.Port = Port;
    EXPECT_THROW(TDdzTopListService(Records, Taken), EDdzTopListError);
    {
        TSilentClient Silent(Port);
        EXPECT_EQ(HttpGet(First->Url() + "?LoginID=1").Status, 200);
        First.reset(); // a silent client does not keep it from ending
    }
    // Once it has ended, the port is free for another.
    TDdzTopListService Second(Records, Taken);
    EXPECT_EQ(Second.Port(), Port);
    EXPECT_EQ(HttpGet(Second.Url() + "?LoginID=1").Status, 200);
    // Started and ended at once, again and again: it never misses its end.
    for (int Round = 0; Round < 20; ++Round)
        TDdzTopListService Brief(Records, Options());
}

} // namespace
