// The players' lasting records end to end: games played by lobbies over loopback TCP at a ddz-server on a
// fresh SQLite file, the day's top list asked over HTTP by libcurl and read by the test's own reader, the
// beans a player has after the server was killed and started again on the same file, a store that cannot
// be opened, and the lobby's own server with its top list.
#include "e2e/LobbyFolder.h"
#include "e2e/ServerProcess.h"
#include "frames/PluginFrameWriter.h"
#include "frames/PluginUserInfo.h"
#include "hostlink/TcpHostLink.h"
#include "platform/TempFolder.h"
#include "server/toplist/HttpGet.h"
#include "server/toplist/TopListReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct TSettlement {
    std::int64_t ScoreChange = 0, BeanChange = 0;
};

// Every "server result: ID CHANGE BEANCHANGE, ..." line of a lobby's output, added up per player.
std::map<std::int64_t, TSettlement> Settlements(const std::string& Output) {
    std::map<std::int64_t, TSettlement> Players;
    const std::regex Line("server result:([^\n]*)");
    for (auto Match = std::sregex_iterator(Output.begin(), Output.end(), Line);
         Match != std::sregex_iterator(); ++Match) {
        std::istringstream Items((*Match)[1].str());
        std::string Item;
        while (std::getline(Items, Item, ',')) {
            std::int64_t UserID = 0, Score = 0, Beans = 0;
            std::istringstream(Item) >> UserID >> Score >> Beans;
            Players[UserID].ScoreChange += Score;
            Players[UserID].BeanChange += Beans;
        }
    }
    return Players;
}

// The address after "top list on " in a program's output; empty when there is none.
std::string TopListAddress(const std::string& Output) {
    std::smatch Match;
    return std::regex_search(Output, Match, std::regex("top list on (http://\\S+)")) ? Match[1].str() : "";
}

// The beans the server gives the player: he logs in claiming other beans, enters his table and reads his
// own record in the user list; then he leaves.
std::int64_t BeansAtTheServer(std::uint16_t Port, std::int64_t UserID, const std::string& NickName) {
    TTcpHostLink Link("127.0.0.1", Port);
    std::optional<std::int64_t> Beans;
    bool Closed = false;
    Link.OnLoginAnswer = [&](const TDdzLoginAnswer& Answer) {
        if (Answer.Code == TDdzLoginAnswer::Accepted)
            Link.SendFrame(0, TPluginFrameWriter::TableFrame(UserID, TPluginFrame::EnterTable));
    };
    Link.OnFrame = [&](std::span<const std::uint8_t> Frame) {
        if (Frame.size() < 5 || Frame[0] != TPluginFrame::UserListMain) return;
        std::int32_t Count = 0;
        std::memcpy(&Count, &Frame[1], 4);
        for (std::int32_t I = 0; I < Count && 5 + (I + 1) * sizeof(STRU_PLUGIN_USERINFO) <= Frame.size();
             ++I) {
            STRU_PLUGIN_USERINFO User;
            std::memcpy(&User, &Frame[5 + I * sizeof User], sizeof User);
            if (User.UserID == UserID) Beans = std::int64_t{User.Beans}; // a copy: the field is not aligned
        }
    };
    Link.OnClosed = [&](const std::string&) { Closed = true; };
    TDdzLogin Login;
    Login.UserID = UserID;
    Login.NickName = NickName;
    Login.Beans = 123; // what a host claims never counts
    Link.Login(Login);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Beans && !Closed && std::chrono::steady_clock::now() < Deadline) {
        Link.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!Beans) throw std::runtime_error("no user list for " + std::to_string(UserID));
    Link.Close();
    while (!Closed && std::chrono::steady_clock::now() < Deadline) {
        Link.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return *Beans;
}

struct TPlayer {
    std::int64_t UserID;
    std::string NickName, Shown; // as the lobby logs in, as the list shows him
};

TEST(ServerRecordsTest, TheTopListRanksThreeGamesAndTheBeansOutliveAKilledServer) {
    TTempFolder Folder;
    const QString File = QString::fromStdString(Folder.File("ddz-server.db"));
    const std::vector<TPlayer> Players = {
        {30001, "赵一", "赵一"}, {30002, "钱,二", "钱，二"}, {30003, "孙三", "孙三"}};
    std::map<std::int64_t, TSettlement> Totals;
    std::string TopList;
    std::map<std::int64_t, std::int64_t> Beans;
    {
        TServerProcess Server({"--tables", "1", "--db", File, "--http-port", "0"});
        TopList = TopListAddress(Server.Output());
        ASSERT_THAT(TopList, HasSubstr("/toplist")) << Server.Output();
        EXPECT_EQ(ReadTopList(HttpGet(TopList + "?LoginID=30001").Body).Rows.size(), 0u) << "a fresh file";

        for (int Game = 0; Game < 3; ++Game) {
            std::vector<std::unique_ptr<TLobbyProcess>> Lobbies;
            for (std::int32_t Seat = 0; Seat < 3; ++Seat)
                Lobbies.push_back(std::make_unique<TLobbyProcess>(Server.Port(), Players[Seat].UserID,
                                                                  Players[Seat].NickName, Seat));
            for (auto& Lobby : Lobbies) {
                ASSERT_TRUE(Lobby->Finish());
                ASSERT_EQ(Lobby->ExitCode(), 0) << Lobby->Errors();
            }
            for (const auto& [UserID, Settlement] : Settlements(Lobbies[0]->Output())) {
                Totals[UserID].ScoreChange += Settlement.ScoreChange;
                Totals[UserID].BeanChange += Settlement.BeanChange;
            }
        }
        ASSERT_EQ(Totals.size(), 3u);

        // The ranking: the three by their day's score, the higher first, level scores by user id.
        std::vector<TPlayer> Order = Players;
        std::sort(Order.begin(), Order.end(), [&](const TPlayer& A, const TPlayer& B) {
            const std::int64_t ScoreA = Totals[A.UserID].ScoreChange, ScoreB = Totals[B.UserID].ScoreChange;
            return ScoreA != ScoreB ? ScoreA > ScoreB : A.UserID < B.UserID;
        });
        std::vector<TTopListRow> Rows;
        for (const TPlayer& Player : Order)
            Rows.push_back({std::int32_t(Rows.size() + 1), Player.Shown, Totals[Player.UserID].ScoreChange});
        for (const TTopListRow& Row : Rows) {
            const std::int64_t UserID = Order[std::size_t(Row.Place - 1)].UserID;
            const THttpAnswer Answer = HttpGet(TopList + "?LoginID=" + std::to_string(UserID));
            ASSERT_EQ(Answer.Status, 200);
            const TTopList List = ReadTopList(Answer.Body);
            EXPECT_EQ(List.Rows, Rows);
            EXPECT_EQ(List.Own, (TTopListOwn{Row.Place, Row.Score})) << UserID;
            EXPECT_EQ(List.Prizes.size(), 10u);
        }
        EXPECT_EQ(ReadTopList(HttpGet(TopList + "?LoginID=30009").Body).Own, std::nullopt);

        // Each player has the beans he started with and what the games settled, not what his host claims.
        for (const TPlayer& Player : Players) {
            Beans[Player.UserID] = BeansAtTheServer(Server.Port(), Player.UserID, Player.NickName);
            EXPECT_EQ(Beans[Player.UserID], 10000 + Totals[Player.UserID].BeanChange) << Player.UserID;
        }
        Server.Kill();
        EXPECT_FALSE(Server.Running());
    }

    // Started again on the same file: the beans and the day's ranking are still there.
    TServerProcess Again({"--tables", "1", "--db", File, "--http-port", "0"});
    for (const TPlayer& Player : Players)
        EXPECT_EQ(BeansAtTheServer(Again.Port(), Player.UserID, Player.NickName), Beans[Player.UserID]);
    const TTopList List = ReadTopList(HttpGet(TopListAddress(Again.Output()) + "?LoginID=30001").Body);
    ASSERT_EQ(List.Rows.size(), 3u);
    for (const TTopListRow& Row : List.Rows) {
        const auto Player = std::find_if(Players.begin(), Players.end(),
                                         [&Row](const TPlayer& P) { return P.Shown == Row.Name; });
        ASSERT_NE(Player, Players.end()) << Row.Name;
        EXPECT_EQ(Row.Score, Totals[Player->UserID].ScoreChange);
    }
}

TEST(ServerRecordsTest, AStoreThatCannotBeOpenedStopsTheServerAtTheStart) {
    TTempFolder Folder;
    const std::string Missing = Folder.File("no-such-folder/ddz-server.db");
    const std::string Secret = "Sup3rSecret";
    struct TCase {
        std::string Where, Said, NotSaid;
    };
    for (const TCase& Case :
         {TCase{Missing, Missing, ""},
          TCase{"postgresql://ddz:" + Secret + "@127.0.0.1:1/ddz", "127.0.0.1", Secret}}) {
        QProcess Server;
        Server.start(PELLIMOR_SERVER_FILE, {"--port", "0", "--db", QString::fromStdString(Case.Where)});
        ASSERT_TRUE(Server.waitForFinished(30000)) << Case.Where;
        EXPECT_EQ(Server.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(Server.exitCode(), 0);
        const std::string Errors = Server.readAllStandardError().toStdString();
        EXPECT_THAT(Errors, HasSubstr("ddz-server: "));
        EXPECT_THAT(Errors, HasSubstr(Case.Said));
        if (!Case.NotSaid.empty()) EXPECT_THAT(Errors, Not(HasSubstr(Case.NotSaid)));
        EXPECT_THAT(Server.readAllStandardOutput().toStdString(), Not(HasSubstr("listening on")));
    }
}

TEST(ServerRecordsTest, TheLobbysOwnServerRanksItsPlayerAndPointsTheTableAtItsList) {
    TLobbyFolder Folder(PELLIMOR_LOBBY_FILE);
    QProcess Lobby;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    Environment.remove("WAYLAND_DISPLAY");
    Lobby.setProcessEnvironment(Environment);
    // A second game leaves time to ask the list after the first.
    Lobby.start(QString::fromStdString(Folder.Lobby()),
                {"--think", "0", "--games", "2", "--user", "10007", "--verbose"});
    std::string Output;
    while (Output.find("server result:") == std::string::npos && Lobby.waitForReadyRead(60000))
        Output += Lobby.readAllStandardOutput().toStdString();
    const std::string TopList = TopListAddress(Output);
    ASSERT_THAT(TopList, HasSubstr("http://127.0.0.1:")) << Output;
    const std::string Options = Folder.OptionFiles();
    EXPECT_THAT(Options, HasSubstr("[URL]"));
    EXPECT_THAT(Options, HasSubstr("TopList=" + TopList)) << "the table's option file";

    const TTopList List = ReadTopList(HttpGet(TopList + "?LoginID=10007").Body);
    const std::int64_t Score = Settlements(Output).at(10007).ScoreChange;
    // Computer players have no records: the player is alone in the ranking.
    EXPECT_EQ(List.Rows, (std::vector<TTopListRow>{{1, "玩家一", Score}}));
    EXPECT_EQ(List.Own, (TTopListOwn{1, Score}));

    ASSERT_TRUE(Lobby.waitForFinished(180000));
    EXPECT_EQ(Lobby.exitCode(), 0) << Lobby.readAllStandardError().toStdString();
}

} // namespace
