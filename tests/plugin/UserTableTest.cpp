// The room's user table: who is in the room, who sits where, who left, and what the room is told.
#include "base/GbkText.h"
#include "plugin/ShareFixture.h"

namespace {

using F = TPluginFrameWriter;

// SetUp only starts the hub, so each test enters the users it needs.
class UserTable : public TShareFixture {
protected:
    void SetUp() override { Start(); }
    // The nickname is a 20-byte GBK field in the record, decoded back to UTF-8 for comparison.
    std::string NickOf(const STRU_PLUGIN_USERINFO& User) { return ReadGbkField(User.NickName, 20); }
};

TEST_F(UserTable, ListLeavesAKnownUserUntouched) {
    EnterUsers({User(30001, 1, 1, "张三")});
    Command(F::UserValue(30001, 9));
    TakeLog();
    // A list entry for an ID already in the room keeps the stored nickname, seat and extra value
    // and adds no record. The client and user-panel callbacks still fire for it.
    Command(F::UserList({User(30001, 2, 1, "改名")}));
    const STRU_PLUGIN_USERINFO* Zhang = Share.FindUser(30001);
    ASSERT_NE(Zhang, nullptr);
    EXPECT_EQ(NickOf(*Zhang), "张三");
    EXPECT_EQ(Value(Zhang->Seat), 1);
    EXPECT_EQ(Value(Zhang->ExtraValue), 9);
    EXPECT_EQ(Share.Users().size(), 2u);
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnUserList 30001", "user.OnUserList 30001"}));
}

TEST_F(UserTable, SeatedNewcomerTakesTheSeatFromItsHolder) {
    EnterUsers({User(30001, 1, 1, "张三")});
    TakeLog();
    // The newcomer is seated at seat 1, which 30001 holds. The log shows the holder leaving,
    // standing up and being announced before the newcomer sits down and enters. The holder's
    // record moves to the left users.
    Command(F::UserEnter(User(30005, 1, 1, "钱七")));
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnUserLeave 30001", "user.OnUserLeave 30001",
                                   "client.OnUserStandUp 1 30001", "chat.AddLine 8 \"张三\"离开房间",
                                   "client.OnUserSitDown 钱七 0 1 30005", "chat.AddLine 8 \"钱七\"进入房间",
                                   "client.OnUserEnter 30005", "user.OnUserEnter 30005"}));
    EXPECT_EQ(Share.FindUser(30001), nullptr);
    ASSERT_NE(Share.FindLeftUser(30001), nullptr);
    EXPECT_EQ(NickOf(*Share.FindLeftUser(30001)), "张三");
}

TEST_F(UserTable, UnseatedPlayerAsksForHisOwnSeatAfterTheList) {
    // The own user listed unseated at seat 2 makes the hub send exactly one frame, to target 0,
    // with bytes 13, 2, 1.
    Command(F::UserList({User(OwnID, 2, 0, "自己")}));
    const auto Frames = TakeFrames();
    ASSERT_EQ(Frames.size(), 1u);
    EXPECT_EQ(Frames[0].Data, (std::vector<std::uint8_t>{13, 2, 1}));
    EXPECT_EQ(Frames[0].Target, 0);

    // Once a seat change has made the own user seated, a later list sends no frame.
    Command(F::UserSeat(OwnID, 2, 1));
    Command(F::UserList({User(30001, 1, 1, "张三")}));
    EXPECT_TRUE(TakeFrames().empty()) << "a seated player asks for nothing";
}

TEST_F(UserTable, ListSetsTheOwnSeatBeforeItsSitDownIsReported) {
    // A client that notes the own seat the share hub gives while a sit-down is reported.
    struct TSeatClient : TRecordingClient {
        using TRecordingClient::TRecordingClient;
        void OnUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                           std::int64_t UserID) override {
            Seen.push_back({Share()->OwnSeat(), Share()->OwnSeated()});
        }
        std::vector<std::pair<int, int>> Seen;
    };
    auto* SeatClient = new TSeatClient(Log, &Form);
    Share.SetPluginClient(SeatClient);
    Command(F::UserList({User(30001, 1, 1, "张三"), User(OwnID, 2, 1, "自己")}));
    EXPECT_EQ(SeatClient->Seen, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}}));
}

TEST_F(UserTable, OwnUserLeavingShutsTheTableDown) {
    // The own user leaving both closes the hub and asks the host to close the table under the
    // fixture's Cookie.
    EnterUsers({});
    Command(F::UserLeave(OwnID));
    EXPECT_TRUE(Share.Closed());
    EXPECT_EQ(Host->ClosedTables, std::vector<std::int64_t>{Cookie});
}

TEST_F(UserTable, SeatChangeMovesTheRecordAndTheOwnSeat) {
    EnterUsers({User(30002, 2, 0, "李四")});
    TakeLog();
    Command(F::UserSeat(30002, 1, 1));
    EXPECT_EQ(Value(Share.FindUser(30002)->Seat), 1);
    EXPECT_EQ(Value(Share.FindUser(30002)->Seated), 1);
    Command(F::UserSeat(OwnID, 2, 0));
    EXPECT_EQ(Share.OwnSeat(), 2);
    EXPECT_EQ(Share.OwnSeated(), 0);
    // User 40000 is not in the room, yet the log shows the seat change still passed to both the
    // client and the user panel.
    Command(F::UserSeat(40000, 2, 1));
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnUserSitDown 李四 0 1 30002", "client.OnUserSeat 1 1 1 30002",
                                   "user.OnUserSeat 1 1 1 30002", "client.OnUserStandUp 2 20001",
                                   "client.OnUserSeat 2 0 1 20001", "user.OnUserSeat 2 0 1 20001",
                                   "client.OnUserSeat 2 1 1 40000", "user.OnUserSeat 2 1 1 40000"}))
        << "a user not in the room is still reported";
}

TEST_F(UserTable, HiddenUsersAreNamedByTheirSeat) {
    EnterUsers({User(30001, 1, 1, "张三")});
    // With user info hidden, chat lines name users as 方位N用户, where N is the seat plus one: 30001
    // at seat 1 becomes 方位2.
    UserPanel->SetHideUserInfo(1);
    TakeLog();
    // 王五 enters unseated at seat 1, so besides the entry line a watching line names him and the
    // user holding that seat.
    Command(F::UserEnter(User(30003, 1, 0, "王五")));
    Command(F::UserLeave(30001));
    Command(F::UserLeave(OwnID));
    TCallLog Lines;
    for (const std::string& Line : TakeLog())
        if (Line.starts_with("chat.AddLine")) Lines.push_back(Line);
    EXPECT_EQ(
        Lines,
        (TCallLog{"chat.AddLine 8 \"方位2用户\"进入房间", "chat.AddLine 8 \"方位2用户\"正在旁观\"方位2用户\"",
                  "chat.AddLine 8 \"方位2用户\"离开房间", "chat.AddLine 8 \"方位1用户\"离开房间"}))
        << "the own user is named by his seat too when he leaves";
    EXPECT_EQ(Share.UserDisplayName(30003), "方位2用户");
    // Once the own user has left, no name is found for him.
    EXPECT_EQ(Share.UserDisplayName(OwnID), "") << "the own user has left";
}

TEST_F(UserTable, NicknamesAreShownWithoutControlCharacters) {
    // Control characters such as \x01 and the tab are dropped from the displayed name. An unknown
    // ID gives an empty name.
    EnterUsers({User(30001, 1, 1, "张\x01三\t")});
    EXPECT_EQ(Share.UserDisplayName(30001), "张三");
    EXPECT_EQ(Share.UserDisplayName(99999), "");
}

TEST_F(UserTable, UpdateUserInfoChangesNicknameAndFaceOfKnownUsersOnly) {
    EnterUsers({User(30001, 1, 1, "张三")});
    // The long nickname is cut to the 20-byte field: ten Chinese characters at two GBK bytes each.
    // The update for the unknown ID 99999 is ignored and adds no record.
    Share.UpdateUserInfo(30001, "新名字很长很长很长很长很长", 42);
    Share.UpdateUserInfo(99999, "无人", 1);
    EXPECT_EQ(NickOf(*Share.FindUser(30001)), "新名字很长很长很长很") << "cut to 20 GBK bytes";
    EXPECT_EQ(Value(Share.FindUser(30001)->Face), 42);
    EXPECT_EQ(Share.Users().size(), 2u);
}

TEST_F(UserTable, LeftUsersKeepTheLatestRecordOfEachUser) {
    // Leaving twice under the same ID leaves one left-user record, the one from the later entry.
    Command(F::UserEnter(User(30002, 2, 0, "李四")));
    Command(F::UserLeave(30002));
    Command(F::UserEnter(User(30002, 2, 0, "李四四")));
    Command(F::UserLeave(30002));
    ASSERT_EQ(Share.LeftUsers().size(), 1u);
    EXPECT_EQ(NickOf(Share.LeftUsers()[0]), "李四四");
}

TEST_F(UserTable, UserValueIsStoredInTheRecord) {
    EnterUsers({User(30001, 1, 1, "张三")});
    // Negative extra values are stored unchanged.
    Command(F::UserValue(30001, -7));
    EXPECT_EQ(Value(Share.FindUser(30001)->ExtraValue), -7);
}

} // namespace
