// The TCP link end to end on loopback: a TDdzTcpServer with the recording service, and as clients the
// host's TTcpHostLink and raw sockets that misbehave.
#include "hostlink/TcpHostLink.h"
#include "link/DdzDeliveryBatch.h"
#include "link/DdzLinkCodec.h"
#include "link/DdzLinkError.h"
#include "link/DdzLinkFrame.h"
#include "link/DdzTcpServer.h"
#include "server/link/RecordingLinkService.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using TBytes = std::vector<std::uint8_t>;

// Size must be at least one. The first byte is 3, as every table frame in these tests begins, and
// Marker fills the rest, so frames of one size still differ by marker.
TBytes TableFrame(std::size_t Size, std::uint8_t Marker) {
    TBytes Frame(Size, Marker);
    Frame[0] = 3;
    return Frame;
}

TBytes Join(const TBytes& First, const TBytes& Second) {
    TBytes Joined = First;
    Joined.insert(Joined.end(), Second.begin(), Second.end());
    return Joined;
}

// What a host link hands its owner.
struct THostRecord {
    std::vector<TDdzLoginAnswer> Answers;
    std::vector<TBytes> Frames;
    std::vector<std::string> Closes;

    // Replaces the link's three callbacks; each frame is copied out of its span so the record
    // keeps its own bytes.
    void Attach(THostLink& Link) {
        Link.OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) { Answers.push_back(Answer); };
        Link.OnFrame = [this](std::span<const std::uint8_t> Frame) {
            Frames.emplace_back(Frame.begin(), Frame.end());
        };
        Link.OnClosed = [this](const std::string& Reason) { Closes.push_back(Reason); };
    }
};

// A client socket that is read without blocking, to see what the server sends and when it closes.
class TRawClient {
public:
    // The connect blocks until it is done, and only then is the socket made non-blocking, so the
    // reads in Ended return would_block instead of waiting on the server.
    TRawClient(asio::io_context& Io, std::uint16_t Port) : FSocket(Io) {
        FSocket.connect({asio::ip::make_address("127.0.0.1"), Port});
        FSocket.non_blocking(true);
    }
    void Write(const TBytes& Bytes) { asio::write(FSocket, asio::buffer(Bytes)); }
    // Reads what has arrived; true once the server has closed the connection.
    bool Ended() {
        std::uint8_t Buffer[4096];
        for (;;) {
            std::error_code Error;
            const std::size_t Count = FSocket.read_some(asio::buffer(Buffer), Error);
            if (Error == asio::error::would_block) return false;
            if (Error) return true;
            Received.insert(Received.end(), Buffer, Buffer + Count);
        }
    }
    // Drops the connection at once, wherever the bytes already written left the server's decoder.
    void Vanish() { FSocket.close(); }

    TBytes Received;

private:
    asio::ip::tcp::socket FSocket;
};

class DdzTcpLinkTest : public ::testing::Test {
protected:
    // Runs the server and the host links until Done holds, or fails after a generous deadline.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& Done) {
        const auto Deadline = std::chrono::steady_clock::now() + 10s;
        while (!Done()) {
            if (std::chrono::steady_clock::now() > Deadline) return false;
            Io.run_for(1ms);
            for (THostLink* Link : Links)
                Link->Poll();
        }
        return true;
    }

    // Links keeps only the address, so the caller must keep the returned link alive through every
    // later RunUntil.
    std::unique_ptr<TTcpHostLink> Connect(THostRecord& Record) {
        auto Link = std::make_unique<TTcpHostLink>("127.0.0.1", Server->Port());
        Record.Attach(*Link);
        Links.push_back(Link.get());
        return Link;
    }

    // The number the service gives the next peer that opens.
    std::size_t NextPeer() const { return Service.Peers.size(); }
    // The bound check lets this be asked before the server has opened the peer; a peer closed
    // twice does not count.
    bool ClosedOnce(std::size_t Peer) const {
        return Peer < Service.ClosedCount.size() && Service.ClosedCount[Peer] == 1;
    }

    asio::io_context Io;
    asio::io_context ClientIo;
    TRecordingLinkService Service;
    // Port 0 lets the system pick a free port, which Port() then reports. Declared after Io and
    // Service, the server is destroyed before both of them.
    std::unique_ptr<TDdzTcpServer> Server = std::make_unique<TDdzTcpServer>(Io, Service, "127.0.0.1", 0);
    std::vector<THostLink*> Links;
};

} // namespace

TEST_F(DdzTcpLinkTest, LoginAndFramesArriveInOrderAndAnswersComeBack) {
    THostRecord Host;
    auto Link = Connect(Host);
    TDdzLogin Login;
    Login.UserID = 70001;
    Login.NickName = "玩家一";
    Login.Table = 3;
    Login.Seat = 2;
    // The login and all twenty frames are queued before anything runs, so order must hold across a
    // login and frames written back to back.
    Link->Login(Login);
    std::vector<TBytes> Sent;
    for (std::uint8_t I = 0; I < 20; ++I) {
        // Among them the largest frame a table sends, which takes several reads.
        Sent.push_back(TableFrame(I == 7 ? 65537 : 1 + I * 37, I));
        Link->SendFrame(1000 + I, Sent.back());
    }
    ASSERT_TRUE(RunUntil([&] { return Host.Frames.size() == Sent.size(); }));

    ASSERT_EQ(Service.Logins.size(), 1u);
    EXPECT_EQ(Service.Logins[0].UserID, 70001);
    EXPECT_EQ(Service.Logins[0].NickName, "玩家一");
    EXPECT_EQ(Service.Logins[0].Table, 3);
    EXPECT_EQ(Service.Logins[0].Seat, 2);
    ASSERT_EQ(Service.Frames.size(), Sent.size());
    for (std::size_t I = 0; I < Sent.size(); ++I) {
        EXPECT_EQ(Service.Frames[I].Target, static_cast<std::int64_t>(1000 + I));
        EXPECT_EQ(Service.Frames[I].Bytes, Sent[I]);
    }
    EXPECT_EQ(Service.Calls[0], "Opened");
    EXPECT_EQ(Service.Calls[1], "Login");
    ASSERT_EQ(Host.Answers.size(), 1u);
    // The recording service answers with its fixed greeting followed by the nickname.
    EXPECT_EQ(Host.Answers[0].Text, "欢迎玩家一");
    EXPECT_EQ(Host.Frames, Sent);
    EXPECT_TRUE(Link->Connected());
    EXPECT_TRUE(Host.Closes.empty());
}

TEST_F(DdzTcpLinkTest, TicksTheServiceWithTheSteadyClock) {
    ASSERT_TRUE(RunUntil([&] { return Service.Ticks.size() >= 3; }));
    // is_sorted allows equal neighbours, so ticks in the same millisecond pass.
    EXPECT_TRUE(std::is_sorted(Service.Ticks.begin(), Service.Ticks.end()));
}

// A connection that sends what cannot be read is closed, the service hears it once, and the others go on.
TEST_F(DdzTcpLinkTest, BadInputClosesOnlyThatConnection) {
    THostRecord Bystander;
    auto Link = Connect(Bystander);
    Link->Login(TDdzLogin{});
    // Read before the server has run, so it is the number Opened will give this link.
    const std::size_t BystanderPeer = NextPeer();
    ASSERT_TRUE(RunUntil([&] { return Bystander.Answers.size() == 1; }));

    struct TCase {
        const char* Name;
        TBytes Bytes;
    };
    // The first three break the header itself; the rest are well framed but hold a message that
    // cannot be read, and the last sends a good frame followed by bytes that make a bad header.
    const TCase Cases[] = {
        {"zero length", {0, 0, 0, 0}},
        {"length one past the largest body", {0x71, 0x11, 0x01, 0x00}},
        {"length of four gigabytes", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"unknown kind", TDdzLinkFrame::Encode(TBytes{0x7F, 1, 2, 3})},
        {"kind of the server", TDdzLinkFrame::Encode(TBytes{TDdzLinkKind::Delivery, 3})},
        {"short login", TDdzLinkFrame::Encode(TBytes{TDdzLinkKind::Login, 1, 2, 3})},
        {"frame without a table frame",
         TDdzLinkFrame::Encode(TBytes{TDdzLinkKind::Frame, 1, 0, 0, 0, 0, 0, 0, 0})},
        {"garbage after a good frame", Join(TDdzLinkFrame::Encode(TDdzLinkCodec::EncodeFrame(0, TBytes{3})),
                                            TBytes{'G', 'E', 'T', ' ', '/'})},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::size_t Peer = NextPeer();
        TRawClient Client(ClientIo, Server->Port());
        Client.Write(Case.Bytes);
        // Ended also drains whatever the server wrote before it closed.
        ASSERT_TRUE(RunUntil([&] { return ClosedOnce(Peer) && Client.Ended(); }));

        // A round trip on the bystander proves the server still serves others. It also gives a
        // second Closed time to show up, which the check after it rules out.
        const std::size_t Echoes = Bystander.Frames.size();
        Link->SendFrame(7, TableFrame(10, 0x55));
        ASSERT_TRUE(RunUntil([&] { return Bystander.Frames.size() == Echoes + 1; }));
        EXPECT_EQ(Service.ClosedCount[Peer], 1);
    }
    EXPECT_EQ(Service.ClosedCount[BystanderPeer], 0);
    EXPECT_TRUE(Link->Connected());
    // Every bad connection is gone, and only the bystander remains.
    EXPECT_EQ(Server->ConnectionCount(), 1u);
}

TEST_F(DdzTcpLinkTest, ClientVanishingMidFrameIsClosedOnce) {
    // The first cut stops inside a header; the second sends a whole header and the kind byte, with
    // only part of the body behind them.
    const TBytes Cuts[] = {{0x64, 0x00}, Join({0x64, 0, 0, 0, TDdzLinkKind::Frame}, TBytes(9, 0))};
    for (const TBytes& Cut : Cuts) {
        const std::size_t Peer = NextPeer();
        TRawClient Client(ClientIo, Server->Port());
        Client.Write(Cut);
        // Waits until the server has opened the peer, so the vanish hits an open connection rather
        // than one not yet accepted.
        ASSERT_TRUE(RunUntil([&] { return Service.Peers.size() > Peer; }));
        Client.Vanish();
        ASSERT_TRUE(RunUntil([&] { return ClosedOnce(Peer); }));
    }
    // A partly received body is never handed to the service.
    EXPECT_TRUE(Service.Frames.empty());
    EXPECT_EQ(Server->ConnectionCount(), 0u);
}

TEST_F(DdzTcpLinkTest, ServerCloseSendsTheDeliveriesFirst) {
    constexpr std::uint8_t Deliveries = 40;
    // Forty frames of 60000 bytes, 2400000 bytes in all, are queued ahead of Close, and all of
    // them must still reach the host; the frame delivered after Close must not.
    Service.AnswerFrame = [](TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t>) {
        for (std::uint8_t I = 0; I < Deliveries; ++I)
            Peer.DeliverFrame(TableFrame(60000, I));
        Peer.Close();
        Peer.DeliverFrame(TableFrame(10, 0xEE)); // after Close: dropped
    };
    THostRecord Host;
    auto Link = Connect(Host);
    Link->SendFrame(0, TableFrame(10, 0));
    // The host link is peer 0, the only one the service has opened.
    ASSERT_TRUE(RunUntil([&] { return !Host.Closes.empty() && ClosedOnce(0); }));

    ASSERT_EQ(Host.Frames.size(), Deliveries);
    for (std::uint8_t I = 0; I < Deliveries; ++I)
        EXPECT_EQ(Host.Frames[I], TableFrame(60000, I));
    EXPECT_EQ(Host.Closes.size(), 1u);
    EXPECT_FALSE(Link->Connected());
    // A closed link refuses to send by throwing.
    EXPECT_THROW(Link->SendFrame(0, TableFrame(10, 1)), EDdzLinkError);
}

TEST_F(DdzTcpLinkTest, HostCloseSendsWhatWasQueuedFirst) {
    THostRecord Host;
    auto Link = Connect(Host);
    for (std::uint8_t I = 0; I < 5; ++I)
        Link->SendFrame(I, TableFrame(100, I));
    // Close returns with the five frames still queued, yet the link already counts as not
    // connected.
    Link->Close();
    EXPECT_FALSE(Link->Connected());
    EXPECT_THROW(Link->SendFrame(0, TableFrame(10, 1)), EDdzLinkError);
    ASSERT_TRUE(RunUntil([&] { return ClosedOnce(0) && Host.Closes.size() == 1; }));

    EXPECT_EQ(Service.Frames.size(), 5u);
    // Closed is the service's last call, after all five frames.
    EXPECT_EQ(Service.Calls.back(), "Closed");
}

// A peer that never reads cannot make the server hold its output without bound.
TEST_F(DdzTcpLinkTest, PeerThatNeverReadsIsClosedPastTheBacklogCap) {
    TRawClient Client(ClientIo, Server->Port());
    ASSERT_TRUE(RunUntil([&] { return Service.Peers.size() == 1; }));
    const TBytes Frame = TableFrame(65537, 0x77);
    std::size_t Delivered = 0;
    constexpr std::size_t Budget = 256u << 20;
    // The client never reads, so once the socket buffers are full each delivery adds to the
    // server's backlog. Io.poll runs only ready handlers without blocking, letting the server
    // write what it can and close the peer once its cap is passed. The budget of 256 MiB,
    // 268435456 bytes, allows at most 4096 frames of 65537 bytes.
    while (Service.ClosedCount[0] == 0 && Delivered < Budget) {
        Service.Peers[0]->DeliverFrame(Frame);
        Delivered += Frame.size();
        Io.poll();
    }
    EXPECT_EQ(Service.ClosedCount[0], 1);
    EXPECT_LT(Delivered, Budget);
}

TEST_F(DdzTcpLinkTest, ServerGoingAwayClosesEveryConnection) {
    THostRecord First, Second;
    auto FirstLink = Connect(First);
    auto SecondLink = Connect(Second);
    ASSERT_TRUE(RunUntil([&] { return Service.OpenCount() == 2; }));
    // Destroying the server calls Closed for both peers before it returns, with no run of the
    // context. Running afterwards only lets the hosts see the close, and it must not add a third
    // Closed.
    Server.reset();
    EXPECT_EQ(Service.TotalClosed(), 2);
    ASSERT_TRUE(RunUntil([&] { return First.Closes.size() == 1 && Second.Closes.size() == 1; }));
    EXPECT_EQ(Service.TotalClosed(), 2);
}

// The shared bytes of a batch arrive at every link as the batch's frames, in order with the others.
TEST_F(DdzTcpLinkTest, ABatchArrivesAsItsFramesInOrderAtEveryLink) {
    const std::vector<TBytes> Frames = {TableFrame(10, 1), TableFrame(65537, 2), TableFrame(3, 3)};
    // One batch object is delivered to both peers. The answer holds it by reference, and it lives
    // until the test ends.
    const TDdzDeliveryBatch Batch(Frames);
    Service.AnswerFrame = [&Batch](TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t>) {
        Peer.DeliverBatch(Batch);
        Peer.DeliverFrame(TableFrame(5, 4));
    };
    THostRecord First, Second;
    auto FirstLink = Connect(First);
    auto SecondLink = Connect(Second);
    FirstLink->SendFrame(0, TableFrame(10, 0));
    SecondLink->SendFrame(0, TableFrame(10, 0));
    // Each host gets the three batch frames, then the single frame delivered after them.
    ASSERT_TRUE(RunUntil([&] { return First.Frames.size() == 4 && Second.Frames.size() == 4; }));
    std::vector<TBytes> Expected = Frames;
    Expected.push_back(TableFrame(5, 4));
    EXPECT_EQ(First.Frames, Expected);
    EXPECT_EQ(Second.Frames, Expected);
}

// A body that has begun to arrive must be whole within the frame time-out, however its bytes trickle in;
// whole bodies may come as slowly as they like.
TEST_F(DdzTcpLinkTest, ABodyThatStaysIncompletePastTheFrameTimeoutClosesItsConnection) {
    constexpr std::chrono::milliseconds Timeout{300};
    // The fixture's server is destroyed before the one with the 300 ms frame time-out is built.
    Server.reset();
    Server = std::make_unique<TDdzTcpServer>(Io, Service, "127.0.0.1", 0, Timeout);
    const TBytes Whole = TDdzLinkFrame::Encode(TDdzLinkCodec::EncodeFrame(0, TableFrame(20, 9)));
    struct TCase {
        const char* Name;
        TBytes Bytes;
        std::chrono::milliseconds Pace; // between bytes; 0: all at once
    };
    const TCase Cases[] = {
        {"a length that claims more than ever arrives", TBytes(Whole.begin(), Whole.end() - 5), 0ms},
        {"a length cut short", {0x1E, 0x00}, 0ms},
        {"bytes that trickle in", Whole, 40ms},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::size_t Peer = NextPeer();
        TRawClient Client(ClientIo, Server->Port());
        const auto Start = std::chrono::steady_clock::now();
        std::size_t Sent = 0;
        ASSERT_TRUE(RunUntil([&] {
            // Due is how many bytes should have been written by now: at 40 ms per byte, 130 ms
            // after Start gives 130/40 + 1 = 4 bytes.
            const auto Due = Case.Pace == 0ms
                                 ? Case.Bytes.size()
                                 : std::size_t((std::chrono::steady_clock::now() - Start) / Case.Pace) + 1;
            for (; Sent < std::min(Due, Case.Bytes.size()); ++Sent)
                Client.Write({Case.Bytes[Sent]});
            return ClosedOnce(Peer) && Client.Ended();
        }));
        const auto Took = std::chrono::steady_clock::now() - Start;
        // The close comes no sooner than the time-out and within two seconds after it.
        EXPECT_GE(Took, Timeout);
        EXPECT_LT(Took, Timeout + 2s);
    }
    EXPECT_TRUE(Service.Frames.empty());

    // Whole bodies, each cut in two halves a while apart, for three times the time-out.
    const std::size_t Peer = NextPeer();
    TRawClient Slow(ClientIo, Server->Port());
    const std::size_t Half = Whole.size() / 2;
    // The halves of each body are 100 ms apart, a third of the time-out, and nine bodies take
    // about 900 ms. The connection can outlive the time-out only if the time-out counts from the
    // start of each body.
    for (int Body = 0; Body < 9; ++Body) {
        Slow.Write(TBytes(Whole.begin(), Whole.begin() + std::ptrdiff_t(Half)));
        const auto Until = std::chrono::steady_clock::now() + Timeout / 3;
        ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() >= Until; }));
        Slow.Write(TBytes(Whole.begin() + std::ptrdiff_t(Half), Whole.end()));
        ASSERT_TRUE(RunUntil([&] { return Service.Frames.size() == std::size_t(Body) + 1; }));
    }
    EXPECT_EQ(Service.ClosedCount[Peer], 0);
    EXPECT_FALSE(Slow.Ended());
}

TEST_F(DdzTcpLinkTest, ListeningOnAPortInUseFails) {
    // The fixture's server already holds the port, so a second listener there throws.
    EXPECT_THROW(TDdzTcpServer(Io, Service, "127.0.0.1", Server->Port()), EDdzLinkError);
}

TEST(TcpHostLink, FailingToConnectNamesTheServer) {
    asio::io_context Io;
    // Binding to port 0 finds a free port, and closing the acceptor leaves nothing listening
    // there, so the connect is refused.
    asio::ip::tcp::acceptor Unused(Io, {asio::ip::make_address("127.0.0.1"), 0});
    const std::uint16_t Port = Unused.local_endpoint().port();
    Unused.close();
    try {
        TTcpHostLink Link("127.0.0.1", Port);
        FAIL() << "connected to a closed port";
    } catch (const EDdzLinkError& Error) {
        // The message must name the address and port that were tried.
        EXPECT_NE(std::string(Error.what()).find("127.0.0.1:" + std::to_string(Port)), std::string::npos)
            << Error.what();
    }
}

// A server that sends what cannot be read ends the host's link with the reading error.
TEST(TcpHostLink, UnreadableServerMessageEndsTheLink) {
    struct TCase {
        const char* Name;
        TBytes Bytes;
    };
    const TCase Cases[] = {
        {"unknown kind", TDdzLinkFrame::Encode(TBytes{0x7F, 3})},
        {"kind of the host", TDdzLinkFrame::Encode(TBytes{TDdzLinkKind::Frame, 3})},
        {"short login answer", TDdzLinkFrame::Encode(TBytes{TDdzLinkKind::LoginAnswer})},
        {"delivery without a frame", TDdzLinkFrame::Encode(TBytes{TDdzLinkKind::Delivery})},
        {"oversize length", {0xFF, 0xFF, 0xFF, 0x00}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        asio::io_context Io;
        // A bare acceptor stands in for the server. The link connects before accept is called, and
        // the connection waits in the listen queue until it is accepted.
        asio::ip::tcp::acceptor Acceptor(Io, {asio::ip::make_address("127.0.0.1"), 0});
        TTcpHostLink Link("127.0.0.1", Acceptor.local_endpoint().port());
        THostRecord Host;
        Host.Attach(Link);
        asio::ip::tcp::socket Server = Acceptor.accept();
        asio::write(Server, asio::buffer(Case.Bytes));
        const auto Deadline = std::chrono::steady_clock::now() + 10s;
        // Only the host link is polled. The deadline keeps a link that never closes from hanging
        // the test, and the assertion below then fails.
        while (Host.Closes.empty() && std::chrono::steady_clock::now() < Deadline)
            Link.Poll();
        ASSERT_EQ(Host.Closes.size(), 1u);
        EXPECT_FALSE(Link.Connected());
        // Nothing from the bad message reaches the owner as a frame or an answer.
        EXPECT_TRUE(Host.Frames.empty());
        EXPECT_TRUE(Host.Answers.empty());
    }
}
