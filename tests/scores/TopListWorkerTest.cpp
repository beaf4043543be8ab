/*
 * Exercises the top-list worker on its own, with no event loop running. The fixture's completion
 * callback raises a counter under a mutex and notifies a condition variable, and NextReply waits
 * on that condition and then takes the stored reply. The tests check that the body is fetched on
 * another thread, that every failure gives an empty reply, and that a second Request is refused
 * while one is pending. They also check that a silent server, or destroying the worker, ends a
 * request promptly.
 */
#include "scores/GetTopListDataThread.h"
#include "scores/TopListServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// A worker whose replies are counted by a plain condition: no event loop runs in these tests, so the worker
// is seen to finish without any help from this thread.
class TopListWorkerTest : public testing::Test {
protected:
    // The next reply, waiting up to Limit.
    std::optional<std::string> NextReply(std::chrono::milliseconds Limit = 10s) {
        std::unique_lock Guard(Lock);
        // Comparing finished requests with taken replies means a callback that fires before the
        // wait begins is not missed, and each reply is taken once; a time-out gives nullopt.
        if (!Done.wait_for(Guard, Limit, [this] { return DoneCount > Taken; })) return std::nullopt;
        ++Taken;
        return Worker.TakeReply();
    }

    // Before the worker, so that the worker's kept connection closes first and the server stops at once.
    TTopListServer Server;
    std::mutex Lock;
    std::condition_variable Done;
    int DoneCount = 0;
    int Taken = 0;
    std::thread::id DoneThread;
    // Declared last so it is destroyed first, before the mutex, the condition variable and the
    // counters its callback uses.
    TGetTopListDataThread Worker{[this] {
        {
            std::lock_guard Guard(Lock);
            ++DoneCount;
            // The callback records its thread, so the first test can show it ran off the test
            // thread.
            DoneThread = std::this_thread::get_id();
        }
        Done.notify_all();
    }};
};

} // namespace

TEST_F(TopListWorkerTest, FetchesTheBodyOnItsOwnThread) {
    Server.Answer("0|1,a,5|");
    ASSERT_TRUE(Worker.Request(Server.Address("/toplist?LoginID=9")));
    const std::optional<std::string> Reply = NextReply();
    ASSERT_TRUE(Reply.has_value());
    EXPECT_EQ(*Reply, "0|1,a,5|");
    EXPECT_NE(DoneThread, std::this_thread::get_id());
    ASSERT_EQ(Server.Requests(), 1u);
    EXPECT_EQ(Server.Seen()[0].Target, "/toplist?LoginID=9");
    EXPECT_EQ(Server.Seen()[0].Accept, "text/html, */*");
    EXPECT_FALSE(Worker.TakeReply().has_value()) << "a reply is taken once";
    EXPECT_FALSE(Worker.Busy());
}

TEST_F(TopListWorkerTest, FailedRequestsGiveAnEmptyReply) {
    struct TCase {
        const char* Name;
        std::string Body;
        int Status;
        std::string Address;
        std::string Reply;
    };
    // A body of exactly CMaxReply bytes comes back whole, while one byte more gives an empty
    // reply.
    const std::string Largest(TGetTopListDataThread::CMaxReply, 'x');
    for (const TCase& Case : {
             TCase{"a good reply of the largest size", Largest, 200, Server.Address(), Largest},
             TCase{"a reply beyond the largest size", Largest + "x", 200, Server.Address(), ""},
             TCase{"an empty body", "", 200, Server.Address(), ""},
             TCase{"an error status", "0||", 404, Server.Address(), ""},
             TCase{"a server error", "0||", 500, Server.Address(), ""},
             TCase{"a redirection is not followed", "0||", 302, Server.Address(), ""},
             TCase{"no server", "0||", 200, ClosedAddress(), ""},
             TCase{"not a web address", "0||", 200, "file:///etc/passwd", ""},
             TCase{"an address of another scheme", "0||", 200, "ftp://127.0.0.1/toplist", ""},
             TCase{"no address at all", "0||", 200, "?LoginID=0", ""},
         }) {
        SCOPED_TRACE(Case.Name);
        Server.Answer(Case.Body, Case.Status);
        ASSERT_TRUE(Worker.Request(Case.Address));
        const std::optional<std::string> Reply = NextReply();
        ASSERT_TRUE(Reply.has_value());
        // Sizes are compared first and then the strings through EXPECT_TRUE, so a failure does not
        // print bodies of CMaxReply bytes.
        EXPECT_EQ(Reply->size(), Case.Reply.size());
        EXPECT_TRUE(*Reply == Case.Reply);
    }
}

TEST_F(TopListWorkerTest, TakesOneRequestAtATime) {
    Server.Answer("first");
    Server.Hold();
    ASSERT_TRUE(Worker.Request(Server.Address()));
    EXPECT_TRUE(Worker.Busy());
    // The second request is refused even before the server has seen the first.
    EXPECT_FALSE(Worker.Request(Server.Address("/second"))) << "ignored while one is waiting or running";
    // The test polls for up to 1 s until the held request reaches the server.
    for (int I = 0; I < 100 && Server.Requests() == 0; ++I)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(Worker.Request(Server.Address("/second")));
    // A 100 ms grace period shows that the refused request never reached the server.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Server.Requests(), 1u);
    Server.Release();
    EXPECT_EQ(NextReply(), "first");
    EXPECT_FALSE(Worker.Busy());
    Server.Answer("second");
    ASSERT_TRUE(Worker.Request(Server.Address("/second")));
    EXPECT_EQ(NextReply(), "second");
    ASSERT_EQ(Server.Requests(), 2u);
    EXPECT_EQ(Server.Seen()[1].Target, "/second");
}

TEST_F(TopListWorkerTest, GivesUpOnASilentServerAfterTheReadTimeout) {
    TSilentServer Silent;
    // With a 400 ms read time-out, the silent server yields an empty reply after at least 400 ms
    // and under 3 s.
    Worker.SetTimeouts({10s, 400ms});
    const auto Start = TClock::now();
    ASSERT_TRUE(Worker.Request(Silent.Address()));
    const std::optional<std::string> Reply = NextReply();
    const auto Took = TClock::now() - Start;
    ASSERT_TRUE(Reply.has_value());
    EXPECT_EQ(*Reply, "");
    EXPECT_EQ(Silent.Connections(), 1);
    EXPECT_GE(Took, 400ms);
    EXPECT_LT(Took, 3s);
}

TEST(TopListWorkerStopTest, StopsARunningRequestAtOnce) {
    TSilentServer Server;
    bool Called = false;
    auto Worker = std::make_unique<TGetTopListDataThread>([&Called] { Called = true; });
    ASSERT_TRUE(Worker->Request(Server.Address()));
    // The test polls for up to 2 s until the worker has connected.
    for (int I = 0; I < 200 && Server.Connections() == 0; ++I)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(Server.Connections(), 1);
    std::this_thread::sleep_for(100ms); // the request is out and waits for its answer
    const auto Start = TClock::now();
    // Destroying the worker mid-request returns within 500 ms, and its callback never runs.
    Worker.reset();
    EXPECT_LT(TClock::now() - Start, 500ms) << "not the 20 s read time-out";
    EXPECT_FALSE(Called);
}
