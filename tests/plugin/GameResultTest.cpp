// Game results: the users' scores and beans, the games they count, and the result lines in the chat.
#include "plugin/ShareFixture.h"

namespace {

using F = TPluginFrameWriter;

constexpr std::int64_t Zhang = 30001, Wang = 30003;

// Zhang and Wang sit at seats 1 and 2 and the setup lists all three players; Setup stays a member
// so a test can change a field and set the table up again.
class GameResult : public TShareFixture {
protected:
    void SetUp() override {
        Start();
        EnterUsers({User(Zhang, 1, 1, "张三"), User(Wang, 2, 1, "王五")});
        Setup.Players = {MakePlayerEntry(OwnID, "自己", 0, 0, 3), MakePlayerEntry(Zhang, "张三", 1, 0, 3),
                         MakePlayerEntry(Wang, "王五", 2, 0, 3)};
        SetupTable(Setup);
        TakeLog();
    }
    // Games won, drawn and lost.
    static std::tuple<int, int, int> Tally(const STRU_PLUGIN_USERINFO& User) {
        return {Value(User.Wins), Value(User.Draws), Value(User.Losses)};
    }
    // Keeps the chat lines and drops the other calls of the log.
    TCallLog ChatLines() {
        TCallLog Lines;
        for (const std::string& Line : TakeLog())
            if (Line.starts_with("chat.AddLine")) Lines.push_back(Line);
        return Lines;
    }
    TPluginTableSetupMessage Setup;
};

TEST_F(GameResult, OrdinaryResultUpdatesUsersCountsGamesAndWritesLines) {
    Command(
        F::GameResult(1, {{OwnID, 10, 110, -5, 995}, {Zhang, 0, 100, 0, 1000}, {Wang, -10, 90, -20, 980}}));
    EXPECT_EQ(ChatLines(),
              (TCallLog{"chat.AddLine 6 本局积分:\r自己    : +10\r张三    : 0\r王五    : -10",
                        "chat.AddLine 6 本局游戏豆:\r自己    : -5\r张三    : 0\r王五    : -20"}));
    const STRU_PLUGIN_USERINFO& Own = *Share.FindUser(OwnID);
    EXPECT_EQ(Value(Own.Score), 110);
    EXPECT_EQ(Value(Own.Beans), 995);
    // The tally follows the score change: +10 wins, 0 draws and -10 loses, though the own beans
    // fell by 5.
    EXPECT_EQ(Tally(Own), std::tuple(1, 0, 0)) << "+10 - 5 is a win";
    const STRU_PLUGIN_USERINFO& ZhangRecord = *Share.FindUser(Zhang);
    EXPECT_EQ(Tally(ZhangRecord), std::tuple(0, 1, 0));
    const STRU_PLUGIN_USERINFO& WangRecord = *Share.FindUser(Wang);
    EXPECT_EQ(Tally(WangRecord), std::tuple(0, 0, 1));
}

TEST_F(GameResult, ResultOfOneEntryCountsNoGame) {
    // A result of one user updates that user's score and beans but counts no game.
    Command(F::GameResult(1, {{OwnID, 10, 110, 5, 1005}}));
    const STRU_PLUGIN_USERINFO& Own = *Share.FindUser(OwnID);
    EXPECT_EQ(Value(Own.Score), 110);
    EXPECT_EQ(Value(Own.Beans), 1005);
    EXPECT_EQ(Tally(Own), std::tuple(0, 0, 0));
}

TEST_F(GameResult, KindTwoUpdatesAndNotifiesWithoutLines) {
    int Updated = 0;
    Share.OnUserInfoUpdated = [&](TCustomPluginShare*) { ++Updated; };
    // Kind 2 writes no chat lines and counts no loss for Zhang's -10, but sets his score to 90 and
    // fires OnUserInfoUpdated once for the frame.
    Command(F::GameResult(2, {{OwnID, 10, 110, 5, 1005}, {Zhang, -10, 90, -5, 995}}));
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnGameResult 2 20001,30001", "user.OnGameResult 2 20001,30001",
                                   "score.OnGameResult 2 20001,30001"}));
    EXPECT_EQ(Value(Share.FindUser(Zhang)->Score), 90);
    EXPECT_EQ(Value(Share.FindUser(Zhang)->Losses), 0);
    EXPECT_EQ(Updated, 1);
}

TEST_F(GameResult, TableWithoutResultLinesIgnoresOrdinaryResults) {
    // With both line flags 0, a kind-1 result is ignored whole: no calls, and the own score stays
    // 0.
    Setup.TableSetup.ScoreLines = 0;
    Setup.TableSetup.BeanLines = 0;
    SetupTable(Setup);
    TakeLog();
    Command(F::GameResult(1, {{OwnID, 10, 110, 5, 1005}, {Zhang, -10, 90, -5, 995}}));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Value(Share.FindUser(OwnID)->Score), 0);
}

TEST_F(GameResult, OnlyTheWantedLinesAreWritten) {
    Setup.TableSetup.BeanLines = 0;
    SetupTable(Setup);
    TakeLog();
    Command(F::GameResult(1, {{OwnID, 10, 110, 5, 1005}, {Zhang, -10, 90, -5, 995}}));
    EXPECT_EQ(ChatLines(), TCallLog{"chat.AddLine 6 本局积分:\r自己    : +10\r张三    : -10"});
}

TEST_F(GameResult, HiddenPlayersAreNamedByTheirSeatAndUsersWhoLeftByTheirRecord) {
    Setup.Players.pop_back(); // Wang is no longer a player of the table
    SetupTable(Setup);
    Command(F::UserLeave(Wang));
    UserPanel->SetHideUserInfo(1);
    TakeLog();
    // Zhang, still a player, is named by his seat plus one; Wang, off the table and out of the
    // room, is named the same way from the seat in his record, so 方位3用户.
    Command(F::GameResult(1, {{OwnID, 10, 110, 5, 1005}, {Zhang, -10, 90, -5, 995}, {Wang, 3, 3, 3, 3}}));
    const TCallLog Lines = ChatLines();
    ASSERT_FALSE(Lines.empty());
    EXPECT_EQ(Lines[0], "chat.AddLine 6 本局积分:\r自己    : +10\r方位2用户: -10\r方位3用户: +3");
}

TEST_F(GameResult, ClientMayKeepResultsOutOfTheChat) {
    struct TQuietClient : TRecordingClient {
        using TRecordingClient::TRecordingClient;
        bool ShowResultInChat() override { return false; }
    };
    auto* Quiet = new TQuietClient(Log, &Form);
    Share.SetPluginClient(Quiet);
    // The setup is given again so the new client holds it before the result arrives.
    SetupTable(Setup);
    TakeLog();
    Command(F::GameResult(1, {{OwnID, 10, 110, 5, 1005}, {Zhang, -10, 90, -5, 995}}));
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_EQ(Value(Share.FindUser(OwnID)->Score), 110);
}

} // namespace
