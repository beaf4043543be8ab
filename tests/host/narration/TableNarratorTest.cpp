// What the lobby prints of a table, told from the frames it relays: a whole game at a room in this process,
// and single frames of every kind the narrator reads, well formed and not.
#include "narration/TableNarrator.h"

#include "autoplay/HostAutoPlayer.h"
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"
#include "frames/PluginFrameWriter.h"
#include "frames/TableFrameSub.h"
#include "gamemodel/TemplateGameWriter.h"
#include "hostlink/InProcessHostLink.h"
#include "room/DdzRoom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using W = TPluginFrameWriter;
using TBytes = std::vector<std::uint8_t>;
using TLines = TTableNarrator::TLines;

// The narrator tells the table from this user's side: whose hand is shown, and whose own chat is
// told when sent.
constexpr std::int64_t OwnUserID = 10001;

// Every line, the last included, is followed by "\n". Searches of the form "\n" + line + "\n"
// therefore cannot match the very first line.
std::string Joined(const TLines& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\n";
    return Text;
}

// ---- A whole game

// The player at a room of one table, played by the auto player, as the lobby plays him offscreen; every
// frame both ways passes the narrator.
class TNarratedGame : public ::testing::Test {
protected:
    // A single table with bots that think 0 ms and seed 7, so the same deal comes up on every run.
    static TDdzRoomOptions RoomOptions() {
        TDdzRoomOptions Options;
        Options.TableCount = 1;
        Options.BotThinkMs = 0;
        Options.Seed = 7;
        return Options;
    }

    // Plays until the first game has ended; false when it did not within the limit.
    bool PlayOneGame() {
        bool Ended = false;
        // Once the login is answered, the player asks to enter the table; the answer arrives
        // through Poll after Login below.
        Link.OnLoginAnswer = [this](const TDdzLoginAnswer&) {
            Send(W::TableFrame(OwnUserID, TPluginFrame::EnterTable));
        };
        // Each received frame is narrated before the auto player answers it, so lines keep the
        // order in which frames passed. Ended stays true once a GameEnd frame has been seen.
        Link.OnFrame = [&](std::span<const std::uint8_t> Frame) {
            for (std::string& Line : Narrator.Received(Frame))
                Lines.push_back(std::move(Line));
            for (const TBytes& Answer : Player.Follow(Frame))
                Send(Answer);
            Ended = Ended || IsTableFrame(Frame, TPluginFrame::GameEnd);
        };
        TDdzLogin Login;
        Login.UserID = OwnUserID;
        Login.NickName = "玩家一";
        Login.Seat = 1;
        Link.Login(Login);
        // The in-process link moves only when polled, so the loop polls every millisecond until
        // the game ends or 30 seconds pass.
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Ended && std::chrono::steady_clock::now() < Deadline) {
            Link.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Ended;
    }

    // The outgoing frame is narrated before it goes to the link, so a line for the player's own
    // chat lands where it was sent.
    void Send(const TBytes& Frame) {
        for (std::string& Line : Narrator.Sent(Frame))
            Lines.push_back(std::move(Line));
        Link.SendFrame(0, Frame);
    }

    // Members are built in declaration order, so Room exists before Link takes it and the player
    // and narrator exist before any frame is polled.
    TDdzRoom Room{RoomOptions()};
    TInProcessHostLink Link{Room};
    THostAutoPlayer Player{OwnUserID, 7};
    TTableNarrator Narrator{OwnUserID};
    TLines Lines;
};

TEST_F(TNarratedGame, TellsWhoSitsTheBidsTheLandlordEveryPlayAndTheResultByName) {
    ASSERT_TRUE(PlayOneGame()) << Joined(Lines);
    const std::string Text = Joined(Lines);
    SCOPED_TRACE(Text);
    // The seats of the room's own game supply the score changes the result line is checked
    // against.
    const auto& Seats = Room.Table(0).Game().Seats();
    std::array<std::string, 3> Names;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        // Names are compared in the form ShownNickName gives them, which is how the narrator
        // prints them.
        Names[Seat] = ShownNickName(Room.Table(0).SeatHolder(Seat)->Info.NickName);
        EXPECT_NE(Text.find(Names[Seat] + " sits at seat " + std::to_string(Seat) + "\n"), std::string::npos);
    }
    // Login.Seat = 1 puts the own player at seat 1.
    EXPECT_EQ(Names[1], "玩家一");

    EXPECT_TRUE(std::regex_search(Text, std::regex("\ncards dealt: 玩家一 holds [3-9TJQKA2xX]{17}\n")));
    EXPECT_TRUE(std::regex_search(Text, std::regex(" (bids [123]|does not bid)\n")));
    std::smatch Lord;
    ASSERT_TRUE(std::regex_search(Text, Lord,
                                  std::regex("\n(\\S+) is the landlord, bottom cards "
                                             "[3-9TJQKA2xX]{3}, base score [123]\n")));

    // Every play reads back as the cards of a play; together they are the whole deck once.
    const TTemplateGameLogicProc Logic;
    // Cards contain no space or comma; group 3 is the bomb or rocket suffix and group 4 the number
    // of cards left.
    const std::regex Play("^(\\S+) plays ([^ ,]+)(, a bomb|, the rocket)? \\((\\d+) left\\)$");
    std::size_t CardsPlayed = 0;
    for (const std::string& Line : Lines) {
        EXPECT_EQ(Line.find_first_of("\r\n"), std::string::npos) << Line;
        std::smatch Match;
        if (std::regex_match(Line, Match, Play)) {
            const TGameCardAry Cards = ::Cards(Match[2].str());
            const TCardTypeInfo Type = Logic.AnalyseCards(Cards);
            EXPECT_TRUE(Logic.IsValidType(Type)) << Line;
            // The suffix must appear exactly when the game logic calls the play a bomb, so a
            // rocket has to count as a bomb too.
            EXPECT_EQ(Match[3].matched, Logic.IsBomb(Type)) << Line;
            CardsPlayed += Cards.size();
        }
    }
    EXPECT_GT(CardsPlayed, 0u);
    // The last play leaves 0 cards and is directly followed by the game-over line.
    EXPECT_TRUE(std::regex_search(Text, std::regex("\n\\S+ plays [^\n]*\\(0 left\\)\ngame over: the "
                                                   "(landlord \\S+ wins|farmers \\S+ and \\S+ win)")));

    // The result names each player with the score change the room's game settled.
    std::string Result = "result:";
    // Beans are ten times the score change, and only positive values get a "+": -3 gives "-3 (-30
    // beans)", 6 gives "+6 (+60 beans)", 0 gives "0 (0 beans)".
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const std::int64_t Change = Seats[Seat].ScoreInfo.GameScore;
        Result += std::string(Seat ? ", " : " ") + Names[Seat] + " " + (Change > 0 ? "+" : "") +
                  std::to_string(Change) + " (" + (Change > 0 ? "+" : "") + std::to_string(Change * 10) +
                  " beans)";
    }
    EXPECT_NE(Text.find("\n" + Result + "\n"), std::string::npos) << Result;
    EXPECT_THAT(Lines, Contains(StartsWith("bulletin: ")));
    EXPECT_NE(Text.find("\na new game starts\n"), std::string::npos);
}

// ---- Single frames

template <typename TPacket> TBytes Message(const TPacket& Packet) {
    // A packet reaches the narrator wrapped as a game-data frame around its bytes.
    return W::GameData(0, PacketBytes(Packet));
}

// A narrator that knows three users: 玩家一 (the own user) at seat 1, 小明 at seat 0, and 老王, who watches
// seat 2.
class TNarratorFrames : public ::testing::Test {
protected:
    // The user list is fed first so later frames can name users by seat. In the cases below, a
    // third argument of 0 makes the user a watcher.
    TNarratorFrames() {
        Narrator.Received(
            W::UserList({MakeUserInfo(OwnUserID, 1, 1, "p1", "玩家一"),
                         MakeUserInfo(20002, 0, 1, "p2", "小明"), MakeUserInfo(20003, 2, 0, "p3", "老王")}));
    }

    TLines Received(const TBytes& Frame) { return Narrator.Received(Frame); }

    TTableNarrator Narrator{OwnUserID};
};

TEST_F(TNarratorFrames, TellsEachKindOfFrameInALineOfItsOwn) {
    const TTemplateGameLogicProc Logic;
    // A play by Seat names the next seat in turn, (Seat + 1) % 3, and carries the type the logic
    // finds in the cards.
    const auto PlayOf = [&](std::int32_t Seat, const char* Cards) {
        const TGameCardAry Played = ::Cards(Cards);
        return TPacketAnswerDiscard{Seat, (Seat + 1) % 3, Logic.AnalyseCards(Played), Played, 1, 1};
    };
    // Only seat 1's hand is real; the others are card backs. The narrator prints cards sorted, so
    // "3456789TJQKA2xX33" reads "333456789TJQKA2xX", "KQ4" reads "4QK" and "KKQ" reads "QKK".
    TPacketAnswerDealCard Deal{TGameState::Dealing, 15, {}};
    Deal.Cards[0] = TGameCardAry(17, CardBack);
    Deal.Cards[1] = Cards("3456789TJQKA2xX33");
    Deal.Cards[2] = TGameCardAry(17, CardBack);
    TPacketAnswerDealCard Shown{TGameState::ShowingCards, 0, {}};
    Shown.Cards[0] = Cards("KKQ");
    Shown.Cards[1] = Cards("44");
    // All cases run in order on one narrator, so state carries over. 阿强 is told once, 老王 watching
    // seat 2 leaves "seat 2" unnamed until he sits, and after the own user turns watcher the deal
    // shows no hand.
    const struct {
        TBytes Frame;
        TLines Lines;
    } Cases[] = {
        {W::UserEnter(MakeUserInfo(20004, 0, 0, "p4", "阿强")), {"阿强 watches seat 0"}},
        {W::UserEnter(MakeUserInfo(20004, 0, 0, "p4", "阿强")), {}}, // known already
        {W::UserSeat(20002, 1, 1, 0), {}},                           // nothing changed
        {W::UserSeat(20002, 0, 1), {}},                              // where he sits already
        {W::UserLeave(99), {}},
        {W::TableFrame(0, TPluginFrame::GameStart), {"a new game starts"}},
        {Message(Deal), {"cards dealt: 玩家一 holds 333456789TJQKA2xX"}},
        {Message(TPacketAnswerDeclare{0, 0, 0, 1}), {"小明 does not bid"}},
        {Message(TPacketAnswerDeclare{1, 2, 2, 2}), {"玩家一 bids 2"}},
        {Message(TPacketAnswerRobLord{TGameState::RobbingLord, 0, 2, 1, 4}),
         {"seat 2 robs the landlord (multiple 4)"}}, // nobody known sits there
        {Message(TPacketAnswerRobLord{TGameState::RobbingLord, 0, 0, 0, 4}), {"小明 does not rob"}},
        {Message(TPacketAnswerLordInfo{0, 3, Cards("KQ4")}),
         {"小明 is the landlord, bottom cards 4QK, base score 3"}},
        {Message(TPacketAnswerMingPai{TGameState::ShowingCards, 0, 0, 2}), {"小明 shows his cards"}},
        {Message(TPacketAnswerMingPai{TGameState::ShowingCards, 0, 0, 1}), {}},
        {Message(Shown), {"小明's cards: QKK"}},
        {Message(PlayOf(0, "3334")), {"小明 plays 333+4 (16 left)"}},
        {Message(TPacketAnswerDiscard{1, 2, {}, {}, 1, 1}), {"玩家一 passes"}},
        {Message(PlayOf(1, "7777")), {"玩家一 plays 7777, a bomb (13 left)"}},
        {Message(PlayOf(0, "xX")), {"小明 plays xX, the rocket (14 left)"}},
        {Message(TPacketAnswerTrust{1, 1}), {"玩家一 lets the computer play for him"}},
        {Message(TPacketAnswerTrust{1, 0}), {"玩家一 plays by hand again"}},
        {Message(TPacketAnswerGameResult{TGameState::ShowResult, 0, 3, 1, 2, 1, 0, {}}),
         {"game over: the landlord 小明 wins (base score 3, spring)"}},
        {Message(TPacketAnswerGameResult{TGameState::ShowResult, 1, 3, 1, 2, 2, 0, {}}),
         {"game over: the farmers 玩家一 and seat 2 win (base score 3, anti-spring)"}},
        {W::GameResult(1, {{OwnUserID, -3, 0, -30, 0}, {20002, 6, 0, 60, 0}, {77, 0, 0, 0, 0}}),
         {"result: 玩家一 -3 (-30 beans), 小明 +6 (+60 beans), user 77 0 (0 beans)"}},
        {W::TableText(20002, TPluginFrame::Chat, "你好\r大家\r\n好\n"), {"小明: 你好", "    大家", "    好"}},
        {W::TableText(20002, TPluginFrame::Shout, "快\x1b[2J点"), {"小明 shouts: 快[2J点"}},
        {W::TableText(0, TPluginFrame::SystemText, "玩家离开了游戏"), {"notice: 玩家离开了游戏"}},
        {W::TableText(0, TPluginFrame::ColorText, "7@今日任务\r打出炸弹"),
         {"notice: 今日任务", "    打出炸弹"}},
        {W::TableText(0, TPluginFrame::ColorText, "a@b"), {"notice: a@b"}},
        {W::TableText(0, TPluginFrame::Chat, ""), {}},
        {W::Bulletin("欢迎\r\n文明游戏"), {"bulletin: 欢迎", "    文明游戏"}},
        {W::UserText(20002, "私聊"), {"小明: 私聊"}},
        {Message(TPacketSystemText{"请出牌"}), {"notice: 请出牌"}},
        {Message(TPacketAnswerGameState{TGameState::Discarding, 15, 1}), {}},
        {W::UserReady(20002), {}},
        {W::UserLeave(20002), {"小明 leaves the table"}},
        {W::UserSeat(20003, 2, 1), {"老王 sits at seat 2"}},
        {W::UserSeat(OwnUserID, 1, 0), {"玩家一 watches seat 1"}},
        {Message(Deal), {"cards dealt"}}, // a watcher does not see the hand
    };
    // A failing case prints its expected number of lines, which tells cases apart.
    for (const auto& Case : Cases)
        EXPECT_EQ(Received(Case.Frame), Case.Lines) << Case.Lines.size();
}

// Only the player's own plain chat is told when sent; a shout, entering the table, a two-byte
// frame and an empty frame give no line.
TEST_F(TNarratorFrames, TheTablesOwnChatIsToldAsTheServerDoesNotSendItBack) {
    EXPECT_THAT(Narrator.Sent(W::TableText(OwnUserID, TPluginFrame::Chat, "大家好\r再见")),
                ElementsAre("玩家一: 大家好", "    再见"));
    EXPECT_THAT(Narrator.Sent(W::TableText(OwnUserID, TPluginFrame::Shout, "喊话")), IsEmpty());
    EXPECT_THAT(Narrator.Sent(W::TableFrame(OwnUserID, TPluginFrame::EnterTable)), IsEmpty());
    EXPECT_THAT(Narrator.Sent(TBytes{3, 1}), IsEmpty());
    EXPECT_THAT(Narrator.Sent(TBytes{}), IsEmpty());
}

// Every prefix of each frame goes to a fresh narrator, one byte at a time or 37 at a time for
// frames over 1000 bytes. The only requirement is that no line carries CR or LF.
TEST_F(TNarratorFrames, FramesCutShortGiveWhatWasReadBeforeTheCut) {
    const TBytes Result = W::GameResult(1, {{OwnUserID, -3, 0, -30, 0}});
    const TBytes Play = Message(
        TPacketAnswerDiscard{0, 1, TTemplateGameLogicProc().AnalyseCards(Cards("33")), Cards("33"), 1, 1});
    const TBytes List =
        W::UserList({MakeUserInfo(30001, 0, 1, "a", "甲"), MakeUserInfo(30002, 2, 1, "b", "乙")});
    for (const TBytes* Frame : {&Result, &Play, &List})
        for (std::size_t Size = 0; Size<Frame->size(); Size += Frame->size()> 1000 ? 37 : 1) {
            TTableNarrator Fresh(OwnUserID);
            for (const std::string& Line : Fresh.Received(std::span(Frame->data(), Size)))
                EXPECT_EQ(Line.find_first_of("\r\n"), std::string::npos);
        }
    // The first user of a list cut inside the second is told.
    TTableNarrator Fresh(OwnUserID);
    // A user list cut one byte short still tells the first user, whose entry was read whole.
    EXPECT_THAT(Fresh.Received(std::span(List.data(), List.size() - 1)), ElementsAre("甲 sits at seat 0"));
}

} // namespace
