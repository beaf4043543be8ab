// The room frames a server sends, by what the host sees of them: frames sent back, texts passed through
// the filter, sounds played, and the table closed.
#include "base/GbkText.h"
#include "integration/TableTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TRoomFramesTest : public TTableTest {
protected:
    // Each test begins with a started table; a test that writes options calls StartTable again so
    // the table starts with them.
    void SetUp() override {
        TTableTest::SetUp();
        StartTable();
    }
    HRESULT SendSetup(const TPluginTableSetupMessage& Setup) {
        // The setup travels as game data through the same Send path as every other frame.
        return Send(TPluginFrameWriter::GameData(0, TPluginFrameWriter::TableSetupMessage(Setup)));
    }
    // The table setup naming the three players of FillRoom.
    static TPluginTableSetupMessage RoomSetup() {
        // Seats 0, 1 and 2 in the order of FillRoom's players; result lines name players by these
        // names, which is why the third appears as Alice there.
        TPluginTableSetupMessage Setup;
        Setup.Players = {MakePlayerEntry(OwnUserID, OwnNickName, 0, 0, 3),
                         MakePlayerEntry(SecondUserID, "玩家二", 1, 0, 3),
                         MakePlayerEntry(ThirdUserID, "Alice", 2, 0, 3)};
        return Setup;
    }
};

// --- user list, enter, leave, seats ---

TEST_F(TRoomFramesTest, UserListSeatsThePlayersWithTheSeatSound) {
    // The last argument seats a user (1) or leaves him watching (0): the two seated users each
    // give a BeOn sound, the watcher none.
    ASSERT_EQ(Send(TPluginFrameWriter::UserList({User(OwnUserID, OwnNickName, 0, 1),
                                                 User(SecondUserID, "玩家二", 1, 1),
                                                 User(ThirdUserID, "玩家三", 2, 0)})),
              S_OK);
    EXPECT_THAT(Played(), ElementsAre("Public_BeOn.wav", "Public_BeOn.wav"));
    // The own player sits: no seat request. Watchers of his seat may look on (the option "CanLook" is on by
    // default): the user list says so for the player at his seat, himself.
    EXPECT_THAT(SentFrames(), ElementsAre(TPluginFrameWriter::UserFlag(OwnUserID, OwnUserID, 1)));
}

TEST_F(TRoomFramesTest, PlayerWhoIsNotSeatedAsksForHisSeat) {
    struct TCase {
        const char* Name;
        std::vector<STRU_PLUGIN_USERINFO> Users;
        TFrame Request;
    } Cases[] = {
        {"watching at seat 2",
         {User(SecondUserID, "玩家二", 1, 1), User(OwnUserID, OwnNickName, 2, 0)},
         {13, 2, 1}},
        {"not in the list", {User(SecondUserID, "玩家二", 1, 1)}, {13, 0, 1}},
    };
    // Each case starts a fresh table so the previous list does not leave the own player known; the
    // request carries the seat he is listed at, or 0 when he is absent.
    for (const TCase& Case : Cases) {
        StartTable();
        ASSERT_EQ(Send(TPluginFrameWriter::UserList(Case.Users)), S_OK);
        EXPECT_THAT(SentFrames(), ElementsAre(Case.Request)) << Case.Name;
    }
}

TEST_F(TRoomFramesTest, UserListKeepsTheCopyOfAUserItAlreadyKnows) {
    FillRoom();
    // The second player again, now at the empty seat watching: the known copy (seated at 1) stays, so
    // nobody stands up or sits down.
    ASSERT_EQ(Send(TPluginFrameWriter::UserList({User(SecondUserID, "玩家二", 2, 0)})), S_OK);
    EXPECT_THAT(Played(), IsEmpty());
    // His leaving still plays BeOff, which shows the table kept him seated at 1.
    ASSERT_EQ(Send(TPluginFrameWriter::UserLeave(SecondUserID)), S_OK);
    EXPECT_THAT(Played(), ElementsAre("Public_BeOff.wav")); // he still held his seat
}

// The cases share one room and build on each other: 20002 takes seat 1 from the second player
// (BeOff, then BeOn), then returns watching (BeOff), and 20003 sits at the seat now free (BeOn
// only).
TEST_F(TRoomFramesTest, EnteringUsersTakeTheirSeats) {
    FillRoom();
    struct TCase {
        const char* Name;
        STRU_PLUGIN_USERINFO User;
        std::vector<std::string> Sounds;
    } Cases[] = {
        {"a watcher", User(20001, "看客", 1, 0), {}},
        {"a player taking a held seat", User(20002, "抢座", 1, 1), {"Public_BeOff.wav", "Public_BeOn.wav"}},
        {"a known player again, watching", User(20002, "抢座", 1, 0), {"Public_BeOff.wav"}},
        {"a player at the seat now free", User(20003, "新人", 1, 1), {"Public_BeOn.wav"}},
    };
    for (const TCase& Case : Cases) {
        // Forget per case so that Played holds only this case's sounds while the seating carries
        // over.
        Forget();
        ASSERT_EQ(Send(TPluginFrameWriter::UserEnter(Case.User)), S_OK);
        EXPECT_EQ(Played(), Case.Sounds) << Case.Name;
        // Entering users never make the table send a frame.
        EXPECT_THAT(Host().Frames, IsEmpty()) << Case.Name;
    }
}

// Each case restarts the table and fills the room, so one case's leaving does not affect the next.
TEST_F(TRoomFramesTest, LeavingUsers) {
    struct TCase {
        const char* Name;
        std::int64_t UserID;
        std::vector<std::string> Sounds;
        bool Closes;
    } Cases[] = {
        {"a seated player", SecondUserID, {"Public_BeOff.wav"}, false},
        {"a stranger", 99999, {}, false},
        {"the own player", OwnUserID, {"Public_BeOff.wav", "Public_Exit.wav"}, true},
    };
    for (const TCase& Case : Cases) {
        StartTable();
        FillRoom();
        ASSERT_EQ(Send(TPluginFrameWriter::UserLeave(Case.UserID)), S_OK);
        EXPECT_EQ(Played(), Case.Sounds) << Case.Name;
        if (Case.Closes) {
            // When the own player leaves, the table sends SeatedLeaveFrames and asks the host to
            // close the table recorded under its cookie.
            EXPECT_EQ(SentFrames(), SeatedLeaveFrames()) << Case.Name;
            EXPECT_THAT(Host().ClosedTables, ElementsAre(Cookie)) << Case.Name;
        } else {
            EXPECT_THAT(Host().Frames, IsEmpty()) << Case.Name;
            EXPECT_THAT(Host().ClosedTables, IsEmpty()) << Case.Name;
        }
    }
}

// Closing the table after each change shows whether the own player still counts as seated: once he
// stands up, closing sends only the room-leave frame.
TEST_F(TRoomFramesTest, SeatChanges) {
    struct TCase {
        const char* Name;
        TFrame Change;
        std::vector<std::string> Sounds;
        std::vector<TFrame> LeaveFrames; // what closing the table sends afterwards
    } Cases[] = {
        {"unchanged", TPluginFrameWriter::UserSeat(OwnUserID, 0, 0, 0), {}, SeatedLeaveFrames()},
        {"own player stands up",
         TPluginFrameWriter::UserSeat(OwnUserID, 0, 0),
         {"Public_BeOff.wav"},
         {LeaveRoomFrame(OwnUserID)}},
        {"another player stands up",
         TPluginFrameWriter::UserSeat(SecondUserID, 1, 0),
         {"Public_BeOff.wav"},
         SeatedLeaveFrames()},
        {"another player moves",
         TPluginFrameWriter::UserSeat(ThirdUserID, 1, 1),
         {"Public_BeOn.wav"},
         SeatedLeaveFrames()},
        {"a stranger", TPluginFrameWriter::UserSeat(99999, 1, 1), {}, SeatedLeaveFrames()},
    };
    for (const TCase& Case : Cases) {
        StartTable();
        FillRoom();
        ASSERT_EQ(Send(Case.Change), S_OK);
        EXPECT_EQ(Played(), Case.Sounds) << Case.Name;
        // A seat change never makes the table send a frame on its own.
        EXPECT_THAT(Host().Frames, IsEmpty()) << Case.Name;
        ASSERT_EQ(Plugin->ClosePlugin(0), S_OK);
        EXPECT_EQ(SentFrames(), Case.LeaveFrames) << Case.Name;
    }
}

// --- results ---

TEST_F(TRoomFramesTest, ResultLinesPassTheFilter) {
    FillRoom();
    ASSERT_EQ(SendSetup(RoomSetup()), S_OK);
    // Forget after the setup, so only the result's texts are compared.
    Forget();
    // The second field is each player's score change and the fourth his bean change, as the
    // expected lines show; padding to 8 bytes gives 玩家一 (6 GBK bytes) two spaces and Alice (5
    // bytes) three.
    ASSERT_EQ(Send(TPluginFrameWriter::GameResult(1, {{OwnUserID, 10, 110, 200, 1200},
                                                      {SecondUserID, -5, 95, -100, 900},
                                                      {ThirdUserID, 0, 100, -100, 900}})),
              S_OK);
    // Names are padded to 8 bytes as the text leaves the table (GBK: two bytes a Chinese character).
    EXPECT_THAT(Host().FilteredTexts,
                ElementsAre("本局积分:\r玩家一  : +10\r玩家二  : -5\rAlice   : 0",
                            "本局游戏豆:\r玩家一  : +200\r玩家二  : -100\rAlice   : -100"));
}

// Only kind 1 with lines wanted names players; kinds 0 and 2 write nothing, a zero line count
// suppresses that block, and hidden users show the player at seat 1 under a label numbered 2 while
// the own player keeps his name.
TEST_F(TRoomFramesTest, ResultLinesFollowKindSwitchesAndHiddenUsers) {
    const std::vector<TPluginResultEntry> Entries = {{OwnUserID, 10, 110, 200, 1200},
                                                     {SecondUserID, -10, 90, -200, 800}};
    struct TCase {
        const char* Name;
        std::uint8_t Kind;
        std::int32_t ScoreLines, BeanLines;
        std::uint8_t HideUserInfo;
        std::vector<std::string> Texts;
    } Cases[] = {
        {"kind 0", 0, 1, 1, 0, {}},
        {"kind 2 only updates", 2, 1, 1, 0, {}},
        {"no lines wanted", 1, 0, 0, 0, {}},
        {"bean lines only", 1, 0, 1, 0, {"本局游戏豆:\r玩家一  : +200\r玩家二  : -200"}},
        // Only an ordinary result (kind 1) names the players; other kinds write the title alone.
        {"other kinds write lines", 3, 1, 0, 0, {"本局积分:"}},
        {"hidden users", 1, 1, 0, 1, {"本局积分:\r玩家一  : +10\r方位2用户: -10"}},
    };
    for (const TCase& Case : Cases) {
        StartTable();
        FillRoom();
        TPluginTableSetupMessage Setup = RoomSetup();
        Setup.TableSetup.ScoreLines = Case.ScoreLines;
        Setup.TableSetup.BeanLines = Case.BeanLines;
        Setup.TableSetup.HideUserInfo = Case.HideUserInfo;
        // The setup's line counts and hide flag decide what the result below writes.
        ASSERT_EQ(SendSetup(Setup), S_OK);
        Forget();
        ASSERT_EQ(Send(TPluginFrameWriter::GameResult(Case.Kind, Entries)), S_OK);
        EXPECT_EQ(Host().FilteredTexts, Case.Texts) << Case.Name;
    }
}

// --- chat, user texts, filter ---

TEST_F(TRoomFramesTest, ChatLinesFromOthersPassTheFilterAndSound) {
    // Chat and user texts from another player pass the filter with the information sound; the own
    // player's chat and empty chat pass nothing; a small sender id such as 8 or 6 passes the text
    // silently, and so does the own player's user text.
    FillRoom();
    struct TCase {
        const char* Name;
        TFrame Frame;
        std::vector<std::string> Texts;
        std::vector<std::string> Sounds;
    } Cases[] = {
        {"chat from another player",
         TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "大家好"),
         {"大家好"},
         {"Public_Information.wav"}},
        {"chat from the own player",
         TPluginFrameWriter::TableText(OwnUserID, TPluginFrame::Chat, "大家好"),
         {},
         {}},
        {"empty chat", TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, ""), {}, {}},
        {"a line category as sender",
         TPluginFrameWriter::TableText(8, TPluginFrame::Chat, "房间消息"),
         {"房间消息"},
         {}},
        {"user text",
         TPluginFrameWriter::UserText(ThirdUserID, "你好"),
         {"你好"},
         {"Public_Information.wav"}},
        {"user text of a category", TPluginFrameWriter::UserText(6, "结果"), {"结果"}, {}},
        {"user text from the own player", TPluginFrameWriter::UserText(OwnUserID, "我"), {"我"}, {}},
    };
    for (const TCase& Case : Cases) {
        // Forget per case, since the cases share one room.
        Forget();
        ASSERT_EQ(Send(Case.Frame), S_OK) << Case.Name;
        EXPECT_EQ(Host().FilteredTexts, Case.Texts) << Case.Name;
        EXPECT_EQ(Played(), Case.Sounds) << Case.Name;
        // None of these texts makes the table send a frame.
        EXPECT_THAT(Host().Frames, IsEmpty()) << Case.Name;
    }
}

// UserText frames end with a NUL: the tail after it is ignored, 250 bytes are cut to 200, and with
// the last byte popped the text runs to the frame's end.
TEST_F(TRoomFramesTest, UserTextEndsAtItsNulAndAt200Bytes) {
    TFrame WithTail = TPluginFrameWriter::UserText(SecondUserID, "前半");
    WithTail.insert(WithTail.end(), {'x', 'y', 'z'});
    TFrame Long = TPluginFrameWriter::UserText(SecondUserID, std::string(250, 'a'));
    TFrame Unterminated = TPluginFrameWriter::UserText(SecondUserID, "abc");
    Unterminated.pop_back();
    struct TCase {
        const char* Name;
        TFrame Frame;
        std::string Text;
    } Cases[] = {
        {"text before the NUL", WithTail, "前半"},
        {"at most 200 bytes", Long, std::string(200, 'a')},
        {"no NUL", Unterminated, "abc"},
    };
    for (const TCase& Case : Cases) {
        Forget();
        ASSERT_EQ(Send(Case.Frame), S_OK) << Case.Name;
        EXPECT_THAT(Host().FilteredTexts, ElementsAre(Case.Text)) << Case.Name;
    }
}

TEST_F(TRoomFramesTest, HostFilterRewritesOrDropsLines) {
    // The filter drops one line by returning an empty string and wraps any other in asterisks;
    // FilteredTexts records what the table passed in, before rewriting, so both lines appear
    // unwrapped.
    Host().Filter = [](const std::string& Text) {
        return Text == "坏话" ? std::string() : "**" + Text + "**";
    };
    ASSERT_EQ(Send(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "坏话")), S_OK);
    EXPECT_THAT(Played(), IsEmpty()); // a dropped line makes no sound
    ASSERT_EQ(Send(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "好话")), S_OK);
    EXPECT_THAT(Played(), ElementsAre("Public_Information.wav"));
    EXPECT_THAT(Host().FilteredTexts, ElementsAre("坏话", "好话"));
}

TEST_F(TRoomFramesTest, ChatActionKeyPlaysItsSound) {
    // The sound file must exist before the option naming it is used, and StartTable restarts the
    // table so it reads the option file written after SetUp.
    Table().Folder.AddSound("Wave.wav");
    Table().Folder.WriteOptions("[ActionSound]\n&挥手=Wave.wav\n");
    StartTable();
    ASSERT_EQ(Send(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "你好&挥手")), S_OK);
    EXPECT_THAT(Host().FilteredTexts, ElementsAre("你好&挥手"));
    // The action key's sound plays before the information sound, and the chat text itself passes
    // unchanged.
    EXPECT_THAT(Played(), ElementsAre("Wave.wav", "Public_Information.wav"));
}

TEST_F(TRoomFramesTest, FailingHostRequestEndsOnlyTheCommandInProgress) {
    struct TCase {
        const char* Name;
        int Operation;
        TFrame Frame;
    } Cases[] = {
        {"filter fails", 6, TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "你好")},
        {"send fails", 19, TPluginFrameWriter::UserList({User(OwnUserID, OwnNickName, 1, 0)})},
    };
    for (const TCase& Case : Cases) {
        StartTable();
        // Failures maps a host operation number to the result it returns; the case names tell
        // which request each number fails.
        Host().Failures[Case.Operation] = E_FAIL;
        EXPECT_EQ(Send(Case.Frame), S_OK) << Case.Name; // reported inside; the host's call succeeds
        EXPECT_THAT(Played(), IsEmpty()) << Case.Name;
        EXPECT_THAT(Host().Frames, IsEmpty()) << Case.Name;
        // With the failures cleared, a new chat reaching the filter shows the table kept working
        // after the failed command.
        Host().Failures.clear();
        ASSERT_EQ(Send(TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "还在")), S_OK);
        EXPECT_EQ(Host().FilteredTexts.back(), "还在") << Case.Name;
    }
}

// --- game start and end, ready ---

TEST_F(TRoomFramesTest, GameStartAndEndMarkers) {
    // A start while a game runs is ignored; an end always plays GameOver but writes its marker
    // only when a game was running, so a second end or an end without a game gives sound without
    // text.
    const TFrame Start = TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart);
    const TFrame End = TPluginFrameWriter::TableFrame(0, TPluginFrame::GameEnd);
    struct TCase {
        const char* Name;
        std::vector<TFrame> Frames;
        std::vector<std::string> Texts;
        std::vector<std::string> Sounds;
    } Cases[] = {
        {"start", {Start}, {"****游戏开始****"}, {"Start.wav"}},
        {"start while running", {Start, Start}, {"****游戏开始****"}, {"Start.wav"}},
        {"start and end",
         {Start, End},
         {"****游戏开始****", "****游戏结束****"},
         {"Start.wav", "GameOver.wav"}},
        {"end without a game", {End}, {}, {"GameOver.wav"}},
        {"end twice",
         {Start, End, End},
         {"****游戏开始****", "****游戏结束****"},
         {"Start.wav", "GameOver.wav", "GameOver.wav"}},
    };
    for (const TCase& Case : Cases) {
        // A fresh table per case, so no game is running at the start.
        StartTable();
        for (const TFrame& Frame : Case.Frames)
            ASSERT_EQ(Send(Frame), S_OK);
        EXPECT_EQ(Host().FilteredTexts, Case.Texts) << Case.Name;
        EXPECT_EQ(Played(), Case.Sounds) << Case.Name;
    }
}

TEST_F(TRoomFramesTest, ReadyOfAPlayerPlaysTheReadySound) {
    FillRoom();
    // A ready flag of 0 is silent; a flag of 1 plays Ready.wav even for 99999, who is not among
    // the room's players.
    ASSERT_EQ(Send(TPluginFrameWriter::UserReady(SecondUserID, 0)), S_OK);
    EXPECT_THAT(Played(), IsEmpty());
    ASSERT_EQ(Send(TPluginFrameWriter::UserReady(SecondUserID, 1)), S_OK);
    ASSERT_EQ(Send(TPluginFrameWriter::UserReady(99999, 1)), S_OK);
    EXPECT_THAT(Played(), ElementsAre("Ready.wav", "Ready.wav"));
    EXPECT_THAT(Host().Frames, IsEmpty());
}

// --- table setup ---

TEST_F(TRoomFramesTest, TableSetupIsAcknowledgedOnce) {
    // Acknowledged to target 0 with the table's cookie; a second setup is not acknowledged again.
    ASSERT_EQ(SendSetup(RoomSetup()), S_OK);
    EXPECT_THAT(SentFrames(), ElementsAre(SetupAckFrame(OwnUserID)));
    EXPECT_EQ(Host().Frames[0].Target, 0);
    EXPECT_EQ(Host().Frames[0].Cookie, Cookie);
    ASSERT_EQ(SendSetup(RoomSetup()), S_OK);
    EXPECT_THAT(SentFrames(), ElementsAre(SetupAckFrame(OwnUserID)));
}

// --- frames the host sees nothing of ---

TEST_F(TRoomFramesTest, FramesWithoutHostVisibleEffectSendAndFilterNothing) {
    FillRoom();
    TFrame ServerData = {4, 2};
    ServerData.resize(18, 0);
    // Host().Calls being empty is stricter than no frames: the table makes no host call at all for
    // any of these, including shouts, system and colour texts and bulletins.
    const TFrame Cases[] = {
        TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Shout, "[玩家二]:喊话"),
        TPluginFrameWriter::TableText(OwnUserID, TPluginFrame::Shout, "[玩家一]:喊话"),
        TPluginFrameWriter::TableText(0, TPluginFrame::SystemText, "系统消息"),
        TPluginFrameWriter::TableText(0, TPluginFrame::SystemText, "@$事件"),
        TPluginFrameWriter::TableText(0, TPluginFrame::ColorText, "12@彩色消息"),
        TPluginFrameWriter::TableText(0, TPluginFrame::ColorText, "0@不显示"),
        TPluginFrameWriter::TableFrame(0, TPluginFrame::PropNotice, TFrame{0, 1, 2}),
        TPluginFrameWriter::TableFrame(0, TPluginFrame::BankResult, std::vector<std::uint8_t>(11, 0)),
        TPluginFrameWriter::TableFrame(OwnUserID, 99),
        TPluginFrameWriter::Bulletin("公告"),
        TPluginFrameWriter::ShowTable(1),
        TPluginFrameWriter::UserState(SecondUserID, 2),
        TPluginFrameWriter::UserValue(SecondUserID, 42),
        ServerData,
        {23, 1, 2, 3},
        {99, 1, 2, 3},
    };
    for (const TFrame& Frame : Cases) {
        ASSERT_EQ(Send(Frame), S_OK);
        // The failure message names byte 0 as main type and byte 9 as sub type when the frame is
        // long enough, else 0.
        EXPECT_THAT(Host().Calls, IsEmpty())
            << "main type " << int(Frame[0]) << " sub " << int(Frame.size() > 9 ? Frame[9] : 0);
        EXPECT_THAT(Played(), IsEmpty());
        // Forget after each frame so the next check sees only its own calls.
        Forget();
    }
}

} // namespace
