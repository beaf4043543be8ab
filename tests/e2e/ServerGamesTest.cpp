// Whole games over loopback TCP: a ddz-server process, lobby processes each with a real table module,
// and a client that misbehaves at a table where a game is played.
#include "autoplay/HostAutoPlayer.h"
#include "e2e/ServerProcess.h"
#include "frames/PluginFrameWriter.h"
#include "frames/TableFrameSub.h"
#include "hostlink/TcpHostLink.h"

#include <asio.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <regex>
#include <sstream>

namespace {

using ::testing::HasSubstr;
using W = TPluginFrameWriter;

// ServerResult and TableResultLine read a lobby's output. One parses the server's "server result:"
// line into user and score pairs; the other parses the table's own score lines. PollUntil pumps a
// host link for up to three minutes. The first test runs a one-table server with three lobbies,
// one per seat, and expects all three to report the same zero-sum result, each matching its own
// table's lines. The second adds a TTcpHostLink client playing with THostAutoPlayer that also
// sends wrong quests and then bogus chat until the server closes it. After that, a raw socket
// sends a body the link cannot take, and a later lobby must still finish.
struct TResultEntry {
    std::int64_t UserID;
    std::int64_t ScoreChange;
    bool operator==(const TResultEntry&) const = default;
};

// "server result: 20001 -3 -30, 20002 -3 -30, 20003 6 60"
std::vector<TResultEntry> ServerResult(const std::string& Output) {
    std::smatch Line;
    EXPECT_TRUE(std::regex_search(Output, Line, std::regex("server result:([^\n]*)"))) << Output;
    std::vector<TResultEntry> Entries;
    std::istringstream Items(Line[1].str());
    std::string Item;
    // Each comma-separated item, such as "20001 -3 -30", gives UserID 20001 and ScoreChange -3.
    // The third field is read into Beans and dropped.
    while (std::getline(Items, Item, ',')) {
        std::istringstream Fields(Item);
        TResultEntry Entry{};
        std::int64_t Beans = 0;
        Fields >> Entry.UserID >> Entry.ScoreChange >> Beans;
        Entries.push_back(Entry);
    }
    return Entries;
}

// The score changes of the table's own result lines: "filter: 本局积分:", then "filter: NAME : +N" per
// player up to "filter: 本局游戏豆:".
std::vector<std::int64_t> TableResultLine(const std::string& Output) {
    // The header is matched with its newline, so only the line that ends right after the colon
    // starts the block.
    const std::size_t Start = Output.find("filter: 本局积分:\n");
    EXPECT_NE(Start, std::string::npos) << Output;
    std::vector<std::int64_t> Changes;
    if (Start == std::string::npos) return Changes;
    std::istringstream Lines(Output.substr(Start));
    std::string Line;
    std::getline(Lines, Line);
    // rfind takes the last colon, so "filter: NAME : +6" gives " +6", and stoll skips the space
    // and reads the sign, giving 6.
    while (std::getline(Lines, Line) && Line.find("本局游戏豆") == std::string::npos)
        if (const std::size_t Colon = Line.rfind(':');
            Line.starts_with("filter: ") && Colon != std::string::npos)
            Changes.push_back(std::stoll(Line.substr(Colon + 1)));
    return Changes;
}

template <typename TCondition> bool PollUntil(THostLink& Link, TCondition Done) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!Done() && std::chrono::steady_clock::now() < Deadline) {
        Link.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Done is asked once more after the loop, so a condition met right at the deadline still
    // counts as success.
    return Done();
}

TEST(ServerGamesTest, ThreeTablesPlayAGameOverTcpAndEachShowsTheServersResult) {
    TServerProcess Server({"--tables", "1"});
    std::vector<std::unique_ptr<TLobbyProcess>> Lobbies;
    // User IDs 20001 to 20003 take seats 0 to 2 at the one table.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Lobbies.push_back(std::make_unique<TLobbyProcess>(Server.Port(), 20001 + Seat,
                                                          "玩家" + std::to_string(Seat), Seat));

    std::vector<std::vector<TResultEntry>> Results;
    for (auto& Lobby : Lobbies) {
        ASSERT_TRUE(Lobby->Finish());
        EXPECT_EQ(Lobby->ExitCode(), 0) << Lobby->Errors();
        const std::string& Output = Lobby->Output();
        EXPECT_THAT(Output, HasSubstr("filter: ****游戏开始****"));
        EXPECT_THAT(Output, HasSubstr("filter: ****游戏结束****"));
        EXPECT_THAT(Output, HasSubstr("<- leave room:"));
        Results.push_back(ServerResult(Output));
        // The table's own reading of the result matches what the server settled, player by player.
        std::vector<std::int64_t> Settled;
        for (const TResultEntry& Entry : Results.back())
            Settled.push_back(Entry.ScoreChange);
        // The table's score lines must list the same changes in the same player order as the
        // server's line.
        EXPECT_EQ(TableResultLine(Output), Settled);
    }
    ASSERT_EQ(Results[0].size(), 3u);
    EXPECT_EQ(Results[1], Results[0]);
    EXPECT_EQ(Results[2], Results[0]);
    const std::int64_t Sum = std::accumulate(
        Results[0].begin(), Results[0].end(), std::int64_t(0),
        [](std::int64_t Total, const TResultEntry& Entry) { return Total + Entry.ScoreChange; });
    // Scores change hands between players only, so the three changes add to zero.
    EXPECT_EQ(Sum, 0);
    EXPECT_TRUE(Server.Running());
}

TEST(ServerGamesTest, AMisbehavingClientIsClosedWhileTheGameAtItsTableEndsCorrectly) {
    TServerProcess Server({"--tables", "2", "--bots", "--think", "0"});
    TLobbyProcess Lobby(Server.Port(), 20001, "玩家甲", 0);
    // The lobby is seated before the misbehaving client logs in.
    ASSERT_TRUE(Lobby.WaitForOutput("login accepted")) << Lobby.Errors();

    // A client that plays its seat, but also tries plays out of turn and against the rules.
    constexpr std::int64_t Cheat = 20002;
    TTcpHostLink Client("127.0.0.1", Server.Port());
    THostAutoPlayer Player(Cheat, 7);
    bool Accepted = false, GameEnded = false, Closed = false;
    Client.OnLoginAnswer = [&](const TDdzLoginAnswer& Answer) {
        Accepted = Answer.Code == TDdzLoginAnswer::Accepted;
    };
    Client.OnClosed = [&](const std::string&) { Closed = true; };
    Client.OnFrame = [&](std::span<const std::uint8_t> Frame) {
        GameEnded = GameEnded || IsTableFrame(Frame, TPluginFrame::GameEnd);
        const std::int32_t Seat = Player.Seat();
        // For every frame received, three quests are sent before the player's real answers: a
        // discard of CardBack, a declare of 4, and an empty discard in the next seat's name.
        for (const TDdzQuest& Wrong :
             {TDdzQuest(TPacketQuestDiscard{Seat, {CardBack}}), TDdzQuest(TPacketQuestDeclare{Seat, 4}),
              TDdzQuest(TPacketQuestDiscard{(Seat + 1) % 3, {}})})
            Client.SendFrame(0, W::TableFrame(Cheat, TPluginFrame::GameDataOut, QuestBytes(Wrong)));
        for (const auto& Answer : Player.Follow(Frame))
            Client.SendFrame(0, Answer);
    };
    TDdzLogin Login;
    Login.UserID = Cheat;
    Login.NickName = "捣乱者";
    // Seat 1 is why the server's result lists this client second.
    Login.Seat = 1;
    Client.Login(Login);
    ASSERT_TRUE(PollUntil(Client, [&] { return Accepted; }));
    Client.SendFrame(0, W::TableFrame(Cheat, TPluginFrame::EnterTable));
    // The game must still reach its end despite the wrong quests sent after every frame.
    ASSERT_TRUE(PollUntil(Client, [&] { return GameEnded; }));

    // Then frames that are no frames at all, until the server gives up on it.
    for (int Strike = 0; Strike < 20 && Client.Connected(); ++Strike)
        Client.SendFrame(0, W::TableText(20001, TPluginFrame::Chat, "冒名顶替"));
    EXPECT_TRUE(PollUntil(Client, [&] { return Closed; }));

    ASSERT_TRUE(Lobby.Finish());
    EXPECT_EQ(Lobby.ExitCode(), 0) << Lobby.Errors();
    const auto Result = ServerResult(Lobby.Output());
    ASSERT_EQ(Result.size(), 3u);
    EXPECT_EQ(Result[1].UserID, Cheat);
    EXPECT_EQ(Result[0].ScoreChange + Result[1].ScoreChange + Result[2].ScoreChange, 0);
    // None of that chat text may reach the real player's table output.
    EXPECT_THAT(Lobby.Output(), ::testing::Not(HasSubstr("冒名顶替")));

    // A body the link cannot take closes only that connection; the server takes new players.
    asio::io_context Io;
    asio::ip::tcp::socket Raw(Io);
    Raw.connect({asio::ip::make_address("127.0.0.1"), Server.Port()});
    const std::uint8_t Garbage[] = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3};
    asio::write(Raw, asio::buffer(Garbage));
    std::error_code Error;
    std::uint8_t Byte;
    Raw.read_some(asio::buffer(&Byte, 1), Error);
    // End of file on read shows the server closed this connection.
    EXPECT_EQ(Error, asio::error::eof);
    EXPECT_TRUE(Server.Running());
    // A new lobby logs in and plays after the bad connection, so the server kept serving.
    TLobbyProcess Later(Server.Port(), 20003, "玩家丙", 0, 1);
    ASSERT_TRUE(Later.Finish());
    EXPECT_EQ(Later.ExitCode(), 0) << Later.Errors();
}

} // namespace
