// The game client on the real table form and share hub: which messages it takes, what each one changes in
// the records and which reaction follows, what bad messages leave behind, and the player's decisions with
// their preconditions.
#include "cards/CardNotation.h"
#include "game/GameTable.h"
#include "gamemodel/HexBytes.h"

#include <gmock/gmock.h>

#include <QApplication>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The one error text the client reports through Errors when a scene or message ends before its
// layout does; each cut-message check below expects exactly one entry of it.
constexpr const char* ReadError = "数据读取错误";

// A hand of Count card backs, the form in which the client keeps a hand the player may not see, so
// hidden seats compare by size only.
TGameCardAry Backs(std::size_t Count) {
    return TGameCardAry(Count, CardBack);
}

// ---- Before and at the first game scene

class TGameStartTest : public TGameTable {};

// Until a scene seats the player, game messages are not parsed at all: the records stay byte for
// byte the same, the view gets no call and no error is logged, and the client stays uninitialised.
TEST_F(TGameStartTest, GameMessagesBeforeTheFirstSceneAreDropped) {
    const std::string Before = RecordsHex();
    Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, OwnSeat, 1});
    Message(TPacketAnswerDealCard{TGameState::Dealing, 5, {Cards("3"), Cards("4"), Cards("5")}});
    GameData({TPacketAnswerTrust::Id, 1}); // short, but never read
    EXPECT_EQ(RecordsHex(), Before);
    EXPECT_THAT(View.Take(), IsEmpty());
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_FALSE(Client.Initialised());
}

TEST_F(TGameStartTest, FirstSceneThatSeatsThePlayerInitialisesTheTableOnce) {
    // Switching the tasks rule off in the scene shows that the client takes the rule table sent in
    // the scene rather than keeping its own value.
    SceneRules.BoolRules()[TTemplateGameRuleMgr::TasksEnabled].Value = false;
    SceneState.SetTaskText("春天");
    SendScene();
    EXPECT_TRUE(Client.Initialised());
    // Laying out the table tells the view the own seat before the first refresh.
    EXPECT_THAT(View.Take(), ElementsAre("SetLocalSeat 1", "Refresh"));
    // The records serialise back to exactly the scene's bytes, so every state, seat and rule field
    // was taken as sent.
    EXPECT_EQ(RecordsHex(), ToHex(SceneBytes()));
    EXPECT_FALSE(Client.GameRuleMgr().IsRuleOn(TTemplateGameRuleMgr::TasksEnabled));
    // Voices from the room's records: female, male, and the voice of a hidden sex (no configuration: 0).
    EXPECT_EQ(Seat(0).Voice, 0);
    EXPECT_EQ(Seat(1).Voice, 1);
    EXPECT_EQ(Seat(2).Voice, 0);

    // A second scene refreshes again but does not repeat SetLocalSeat.
    SendScene();
    EXPECT_THAT(View.Take(), ElementsAre("Refresh")) << "the table is laid out once";
}

TEST_F(TGameStartTest, SceneWithoutThePlayerKeepsDroppingMessages) {
    // Giving seat 1 a user id that is not the player's leaves the player unseated in the scene.
    SceneSeats.Users()[1].UserID = 99999;
    SendScene();
    EXPECT_FALSE(Client.Initialised());
    EXPECT_THAT(View.Take(), IsEmpty());
    // The later state message is dropped, so the game state stays WaitReady instead of taking
    // Declaring.
    Message(TPacketAnswerGameState{TGameState::Declaring, 15, 0});
    EXPECT_EQ(State().GameState(), TGameState::WaitReady);
}

// A scene cut short keeps what it read before the cut and reports one read error, and the table is
// neither initialised nor shown.
TEST_F(TGameStartTest, ShortSceneKeepsWhatWasReadAndIsNotShown) {
    // Cut inside the seat block: the state block and seat 0 are the scene's, seat 1 and the rules are not.
    SceneState.SetGameNo(12);
    SceneRules.IntRules()[0].Value = 99;
    std::vector<std::uint8_t> Bytes = SceneBytes();
    TTemplateGameWriter StateOnly;
    SceneState.WriteState(StateOnly);
    // The cut is measured from the size the state block writes for itself, so it follows the state
    // layout and lands inside the seat block.
    Bytes.resize(StateOnly.Bytes().size() + 61 + 30);
    Scene(Bytes);
    EXPECT_THAT(Errors, ElementsAre(ReadError));
    EXPECT_EQ(State().GameNo(), 12);
    EXPECT_EQ(Seat(0).UserID, LeftID);
    // Seat 1 lies past the cut and keeps the user id -1 of an unfilled record.
    EXPECT_EQ(Seat(1).UserID, -1);
    // The rules lie past the cut too, so the client keeps its value 10 and never sees the 99
    // written into the scene.
    EXPECT_EQ(Client.GameRuleMgr().IntRules()[0].Value, 10);
    EXPECT_FALSE(Client.Initialised());
    EXPECT_THAT(View.Take(), IsEmpty());
}

TEST_F(TGameStartTest, OwnRightToSeeUsersOpensTheirInformationAndTheMenu) {
    // The menu starts disabled so that enabling it can only come from the scene's seat records.
    Share().SetMenuEnabled(false);
    SceneSeats.Users()[1].UserInfoRight = 1;
    SendScene();
    EXPECT_TRUE(Share().MenuEnabled());
}

// ---- Messages of a game

// The table during bidding: seat 0 holds a hidden hand, the own seat 1 a visible one; seat 2 is empty and
// keeps a stale hand.
class TGameClientTest : public TGameTable {
protected:
    // The scene puts the game in bidding with seat 0 on turn and 15 seconds left; View.Take then
    // drops the scene's SetLocalSeat and Refresh so each test sees only its own reactions.
    void SetUp() override {
        SceneState.SetGameState(TGameState::Declaring);
        SceneState.SetCurrentSeat(0);
        SceneState.SetTimeLeft(15);
        SceneSeats.Users()[0].GameInfo.HandCards = Backs(17);
        SceneSeats.Users()[1].GameInfo.HandCards = Cards("2 K 9 3 3");
        SceneSeats.Users()[1].GameInfo.LastPlay = Cards("6 6");
        // Resetting seat 2 to a default record empties it; its seat number and a one-card hand are
        // set again so the cases show which messages still write an empty seat (rob state, shown
        // cards, state fields) and which leave it alone (hand, bid, trust).
        SceneSeats.Users()[2] = TTemplateUserInfo{};
        SceneSeats.Users()[2].Seat = 2;
        SceneSeats.Users()[2].GameInfo.HandCards = Cards("5");
        SendScene();
        View.Take();
    }
};

// One server message as raw bytes, the view calls it must cause in order, and a check on the
// records afterwards; the same list drives both the whole-message and the cut-by-one-byte tests.
struct TMessageCase {
    const char* Name;
    std::vector<std::uint8_t> Message;
    std::vector<std::string> Reaction;
    std::function<void(TGameTable&)> Check;
};

std::vector<TMessageCase> MessageCases() {
    // PairOf9 and PairOf3 differ only in their key card; Single differs from them in its second
    // field as well.
    const TCardTypeInfo PairOf9{1, 2, 0, 0, Card("9s")};
    const TCardTypeInfo PairOf3{1, 2, 0, 0, Card("3c")};
    const TCardTypeInfo Single{1, 1, 0, 0, Card("5")};
    return {
        {"deal: only held seats take their hands",
         PacketBytes(TPacketAnswerDealCard{TGameState::Dealing, 17, {Backs(17), Cards("A A K"), Cards("Q")}}),
         {"OnGameMessage 1", "Refresh", "AfterRefresh 1"},
         [](TGameTable& T) {
             EXPECT_EQ(T.State().GameState(), TGameState::Dealing);
             EXPECT_EQ(T.State().TimeLeft(), 17);
             // The own seat takes the cards dealt to it.
             EXPECT_EQ(T.Seat(1).GameInfo.HandCards, Cards("A A K"));
             // The empty seat keeps its stale "5" and ignores the "Q" sent for it.
             EXPECT_EQ(T.Seat(2).GameInfo.HandCards, Cards("5"));
         }},
        {"bid turn",
         PacketBytes(TPacketAnswerDeclareTurn{TGameState::Declaring, 12, 1, 2}),
         {"OnGameMessage 2 seat 1", "Refresh", "AfterRefresh 2 seat 1"},
         [](TGameTable& T) {
             EXPECT_EQ(T.State().TimeLeft(), 12);
             EXPECT_EQ(T.State().CurrentSeat(), 1);
             EXPECT_EQ(T.State().MinDeclare(), 2);
         }},
        {"bid: neither state nor time change",
         PacketBytes(TPacketAnswerDeclare{0, 2, 2, 1}),
         {"OnGameMessage 3 seat 0", "Refresh", "AfterRefresh 3 seat 0"},
         [](TGameTable& T) {
             // The bid message carries the seat's score, the base score and the next seat; game
             // state and time keep the scene's Declaring and 15.
             EXPECT_EQ(T.Seat(0).GameInfo.DeclareScore, 2);
             EXPECT_EQ(T.State().BaseScore(), 2);
             EXPECT_EQ(T.State().CurrentSeat(), 1);
             EXPECT_EQ(T.State().GameState(), TGameState::Declaring);
             EXPECT_EQ(T.State().TimeLeft(), 15);
         }},
        {"bid of the empty seat sets only the state fields",
         PacketBytes(TPacketAnswerDeclare{2, 3, 3, 1}),
         {"OnGameMessage 3 seat 2", "Refresh", "AfterRefresh 3 seat 2"},
         [](TGameTable& T) {
             // The empty seat's record is not written, so it keeps 255, the value an unbid seat
             // shows, while the base score and next seat are still taken.
             EXPECT_EQ(T.Seat(2).GameInfo.DeclareScore, 255);
             EXPECT_EQ(T.State().BaseScore(), 3);
             EXPECT_EQ(T.State().CurrentSeat(), 1);
         }},
        {"own landlord merges the bottom cards",
         PacketBytes(TPacketAnswerLordInfo{1, 3, Cards("x 6 6")}),
         {"OnGameMessage 4 seat 1", "Refresh", "AfterRefresh 4 seat 1"},
         [](TGameTable& T) {
             EXPECT_EQ(T.State().LordSeat(), 1);
             EXPECT_EQ(T.State().BaseScore(), 3);
             EXPECT_EQ(T.State().BottomCards(), Cards("x 6 6"));
             // Merging "x 6 6" into "2 K 9 3 3" gives "x 2 K 9 6 6 3 3": the bottom cards are
             // sorted into the hand, not appended.
             EXPECT_EQ(T.Seat(1).GameInfo.HandCards, Cards("x 2 K 9 6 6 3 3"));
         }},
        {"hidden landlord gains card backs",
         PacketBytes(TPacketAnswerLordInfo{0, 2, Cards("x 6 6")}),
         {"OnGameMessage 4 seat 0", "Refresh", "AfterRefresh 4 seat 0"},
         [](TGameTable& T) { EXPECT_EQ(T.Seat(0).GameInfo.HandCards, Backs(20)); }},
        {"landlord at the empty seat",
         PacketBytes(TPacketAnswerLordInfo{2, 1, Cards("x")}),
         {"OnGameMessage 4 seat 2", "Refresh", "AfterRefresh 4 seat 2"},
         [](TGameTable& T) {
             // The state takes the empty seat as landlord and the bottom cards, but its stale "5"
             // is not merged with "x".
             EXPECT_EQ(T.State().LordSeat(), 2);
             EXPECT_EQ(T.State().BottomCards(), Cards("x"));
             EXPECT_EQ(T.Seat(2).GameInfo.HandCards, Cards("5"));
         }},
        {"play turn keeps the turn seat's last play",
         PacketBytes(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 1, 0, PairOf9}),
         {"OnGameMessage 5 seat 1", "Refresh", "AfterRefresh 5 seat 1"},
         [PairOf9](TGameTable& T) {
             EXPECT_EQ(T.State().GameState(), TGameState::Discarding);
             EXPECT_EQ(T.State().TimeLeft(), 20);
             EXPECT_EQ(T.State().CurrentSeat(), 1);
             EXPECT_EQ(T.State().TrickSeat(), 0);
             EXPECT_EQ(T.State().TrickType(), PairOf9);
             // PrevPlay of the seat on turn takes that seat's LastPlay "6 6" from the scene.
             EXPECT_EQ(T.Seat(1).GameInfo.PrevPlay, Cards("6 6"));
         }},
        {"play turn of seat 5 sets the state fields",
         PacketBytes(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 5, 5, PairOf9}),
         {"OnGameMessage 5 seat 5", "Refresh", "AfterRefresh 5 seat 5"},
         [](TGameTable& T) {
             // No seat record exists for seat 5, yet the current and trick seats still take it.
             EXPECT_EQ(T.State().CurrentSeat(), 5);
             EXPECT_EQ(T.State().TrickSeat(), 5);
         }},
        {"play: neither state, time nor trick seat change",
         PacketBytes(TPacketAnswerDiscard{1, 2, PairOf3, Cards("3 3"), 2, 4}),
         {"OnGameMessage 6 seat 1", "Refresh", "AfterRefresh 6 seat 1"},
         [](TGameTable& T) {
             // Removing the played "3 3" from "2 K 9 3 3" leaves "2 K 9"; the play message does
             // not carry a trick seat, so it stays at -1.
             EXPECT_EQ(T.State().CurrentSeat(), 2);
             EXPECT_EQ(T.State().MultipleFactor(), 2);
             EXPECT_EQ(T.State().PlayMultiple(), 4);
             EXPECT_EQ(T.Seat(1).GameInfo.HandCards, Cards("2 K 9"));
             EXPECT_EQ(T.Seat(1).GameInfo.LastPlay, Cards("3 3"));
             EXPECT_EQ(T.State().GameState(), TGameState::Declaring);
             EXPECT_EQ(T.State().TimeLeft(), 15);
             EXPECT_EQ(T.State().TrickSeat(), -1);
         }},
        {"pass of a hidden hand",
         PacketBytes(TPacketAnswerDiscard{0, 1, {}, {}, 1, 1}),
         {"OnGameMessage 6 seat 0", "Refresh", "AfterRefresh 6 seat 0"},
         [](TGameTable& T) {
             // A pass has an empty type and no cards: the pass count goes from 0 to 1, LastPlay is
             // cleared, and the hidden hand keeps its 17 backs because nothing left it.
             EXPECT_EQ(T.Seat(0).GameInfo.PassCount, 1);
             EXPECT_TRUE(T.Seat(0).GameInfo.LastPlay.empty());
             EXPECT_EQ(T.Seat(0).GameInfo.HandCards, Backs(17));
         }},
        {"play of the empty seat",
         PacketBytes(TPacketAnswerDiscard{2, 0, Single, Cards("5"), 3, 3}),
         {"OnGameMessage 6 seat 2", "Refresh", "AfterRefresh 6 seat 2"},
         [](TGameTable& T) {
             // The multiple factor is a state field and is taken; the empty seat's hand and last
             // play are untouched.
             EXPECT_EQ(T.State().MultipleFactor(), 3);
             EXPECT_EQ(T.Seat(2).GameInfo.HandCards, Cards("5"));
             EXPECT_TRUE(T.Seat(2).GameInfo.LastPlay.empty());
         }},
        {"trustee",
         PacketBytes(TPacketAnswerTrust{0, 2}),
         {"OnGameMessage 8 seat 0", "Refresh", "AfterRefresh 8 seat 0"},
         [](TGameTable& T) { EXPECT_EQ(T.Seat(0).GameInfo.TrustState, 2); }},
        {"trustee of the empty seat changes nothing and is not shown",
         PacketBytes(TPacketAnswerTrust{2, 1}),
         {},
         [](TGameTable& T) { EXPECT_EQ(T.Seat(2).GameInfo.TrustState, 0); }},
        {"state",
         PacketBytes(TPacketAnswerGameState{TGameState::GameOver, -1, -1}),
         {"OnGameMessage 9 seat -1", "Refresh", "AfterRefresh 9 seat -1"},
         [](TGameTable& T) {
             // The state message's -1 time and -1 seat are taken as sent.
             EXPECT_EQ(T.State().GameState(), TGameState::GameOver);
             EXPECT_EQ(T.State().TimeLeft(), -1);
             EXPECT_EQ(T.State().CurrentSeat(), -1);
         }},
        {"rob answer does not move the turn",
         PacketBytes(TPacketAnswerRobLord{TGameState::RobbingLord, 5, 1, 1, 2}),
         {"OnGameMessage 16 seat 1", "Refresh", "AfterRefresh 16 seat 1"},
         [](TGameTable& T) {
             // The stored RobState is the answer plus one: answer 1 gives 2 here, answer 0 gives 1
             // in the declined case, and 0 stays for a seat that has not answered.
             EXPECT_EQ(T.State().GameState(), TGameState::RobbingLord);
             EXPECT_EQ(T.State().RobMultiple(), 2);
             EXPECT_EQ(T.Seat(1).GameInfo.RobState, 2);
             EXPECT_EQ(T.Seat(0).GameInfo.RobState, 0) << "a seat that has not answered";
             EXPECT_EQ(T.State().CurrentSeat(), 0);
         }},
        {"declined rob of the empty seat is stored",
         PacketBytes(TPacketAnswerRobLord{TGameState::RobbingLord, 5, 2, 0, 2}),
         {"OnGameMessage 16 seat 2", "Refresh", "AfterRefresh 16 seat 2"},
         [](TGameTable& T) { EXPECT_EQ(T.Seat(2).GameInfo.RobState, 1); }},
        {"rob answer of seat 3 sets the state fields",
         PacketBytes(TPacketAnswerRobLord{TGameState::RobbingLord, 6, 3, 1, 4}),
         {"OnGameMessage 16 seat 3", "Refresh", "AfterRefresh 16 seat 3"},
         [](TGameTable& T) {
             // Seat 3 has no record, but the time and rob multiple in its message are still taken.
             EXPECT_EQ(T.State().TimeLeft(), 6);
             EXPECT_EQ(T.State().RobMultiple(), 4);
         }},
        {"shown cards of the empty seat",
         PacketBytes(TPacketAnswerMingPai{TGameState::ShowingCards, 5, 2, 2}),
         {"OnGameMessage 17 seat 2", "Refresh", "AfterRefresh 17 seat 2"},
         [](TGameTable& T) {
             // The stored MingPaiFlag is the answer minus one: answer 2 gives 1 here, answer 1
             // gives 0 in the next case; the empty seat's record is still written.
             EXPECT_EQ(T.State().CurrentSeat(), 2);
             EXPECT_EQ(T.Seat(2).GameInfo.MingPaiFlag, 1);
         }},
        {"declined to show",
         PacketBytes(TPacketAnswerMingPai{TGameState::ShowingCards, 5, 1, 1}),
         {"OnGameMessage 17 seat 1", "Refresh", "AfterRefresh 17 seat 1"},
         [](TGameTable& T) {
             EXPECT_EQ(T.State().CurrentSeat(), 1);
             EXPECT_EQ(T.Seat(1).GameInfo.MingPaiFlag, 0);
         }},
    };
}

TEST_F(TGameClientTest, EachMessageChangesItsRecordsAndTheViewReacts) {
    for (const TMessageCase& Case : MessageCases()) {
        // Each case starts from a fresh scene, so no case sees the changes of an earlier one.
        SendScene();
        View.Take();
        GameData(Case.Message);
        EXPECT_EQ(View.Take(), Case.Reaction) << Case.Name;
        SCOPED_TRACE(Case.Name);
        Case.Check(*this);
    }
    EXPECT_THAT(Errors, IsEmpty());
}

// Dropping each message's last byte must leave the records byte-identical, with nothing
// half-applied, cause no view call and log exactly one read error; Errors is cleared each round so
// the count stays per message.
TEST_F(TGameClientTest, ShortMessagesChangeNothing) {
    for (const TMessageCase& Case : MessageCases()) {
        SendScene();
        View.Take();
        const std::string Before = RecordsHex();
        GameData(std::vector<std::uint8_t>(Case.Message.begin(), Case.Message.end() - 1));
        EXPECT_EQ(RecordsHex(), Before) << Case.Name;
        EXPECT_THAT(View.Take(), IsEmpty()) << Case.Name;
        EXPECT_THAT(Errors, ElementsAre(ReadError)) << Case.Name;
        Errors.clear();
    }
}

// Three trailing bytes after a complete state message are ignored without an error.
TEST_F(TGameClientTest, OverlongMessageIsTakenAsItsLayout) {
    std::vector<std::uint8_t> Bytes = PacketBytes(TPacketAnswerGameState{TGameState::RobbingLord, 7, 2});
    Bytes.insert(Bytes.end(), {9, 9, 9});
    GameData(Bytes);
    EXPECT_EQ(State().GameState(), TGameState::RobbingLord);
    EXPECT_EQ(State().TimeLeft(), 7);
    EXPECT_EQ(State().CurrentSeat(), 2);
    EXPECT_THAT(Errors, IsEmpty());
}

// Unknown ids, request packets, a system text and an empty GameDataIn frame each leave the
// records, the view and the error list as they were.
TEST_F(TGameClientTest, OtherIdsAndRequestsAreIgnored) {
    const std::string Before = RecordsHex();
    const std::vector<std::uint8_t> Messages[] = {
        {0},
        {10, 1, 2, 3},
        PacketBytes(TPacketQuestRobLord{0, 1}),
        PacketBytes(TPacketQuestMingPai{0, 1}),
        {200},
        PacketBytes(TPacketSystemText{"提示"}),
    };
    for (const std::vector<std::uint8_t>& Each : Messages)
        GameData(Each);
    Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameDataIn)); // an empty message
    EXPECT_EQ(RecordsHex(), Before);
    EXPECT_THAT(View.Take(), IsEmpty());
    EXPECT_THAT(Errors, IsEmpty());
}

// The result replaces the seat records from the packet and then sets the state's fields from it.
TEST_F(TGameClientTest, ResultReplacesTheSeatsAndThenTheState) {
    TPacketAnswerGameResult Result{.State = TGameState::ShowResult,
                                   .WinnerSeat = 1,
                                   .BaseScore = 3,
                                   .MultipleFactor = 2,
                                   .PlayMultiple = 4,
                                   .SpringKind = 2,
                                   .TaskFinished = 1,
                                   .Seats = SceneSeats.Users()};
    // Seat 1's score changes and seat 2 becomes a held seat of RightID, so the replacement is
    // visible in both seats.
    Result.Seats[1].ScoreInfo.GameScore = 96;
    Result.Seats[1].Voice = 0; // does not travel
    Result.Seats[2].UserState = 1;
    Result.Seats[2].UserID = RightID;
    // PrevPlay is set locally before the result and must survive the replacement.
    Seat(1).GameInfo.PrevPlay = Cards("4");
    Message(Result);
    EXPECT_THAT(View.Take(), ElementsAre("OnGameMessage 7 seat 1", "Refresh", "AfterRefresh 7 seat 1"));
    EXPECT_EQ(State().GameState(), TGameState::ShowResult);
    EXPECT_EQ(State().WinnerSeat(), 1);
    EXPECT_EQ(State().BaseScore(), 3);
    EXPECT_EQ(State().MultipleFactor(), 2);
    EXPECT_EQ(State().PlayMultiple(), 4);
    EXPECT_EQ(State().SpringKind(), 2);
    EXPECT_EQ(State().TaskFinished(), 1);
    EXPECT_EQ(Seat(1).ScoreInfo.GameScore, 96);
    EXPECT_EQ(Seat(1).Voice, 1) << "refilled from the room";
    EXPECT_EQ(Seat(1).GameInfo.PrevPlay, Cards("4")) << "kept";
    EXPECT_EQ(Seat(2).UserID, RightID);
}

// A result cut by one byte keeps seats 0 and 1 as they were read, leaves the cut seat 2 with its
// stale hand and sets none of the state fields; the view gets no call.
TEST_F(TGameClientTest, ShortResultLeavesTheSeatsReadSoFarAndNoneOfTheHeader) {
    TPacketAnswerGameResult Result{
        .State = TGameState::ShowResult, .WinnerSeat = 1, .Seats = SceneSeats.Users()};
    Result.Seats[0].ScoreInfo.GameScore = -50;
    Result.Seats[1].ScoreInfo.GameScore = 100;
    std::vector<std::uint8_t> Bytes = PacketBytes(Result);
    Bytes.pop_back();
    GameData(Bytes);
    EXPECT_THAT(Errors, ElementsAre(ReadError));
    EXPECT_EQ(Seat(0).ScoreInfo.GameScore, -50);
    EXPECT_EQ(Seat(1).ScoreInfo.GameScore, 100);
    EXPECT_EQ(Seat(2).GameInfo.HandCards, Cards("5")) << "the cut record is not taken";
    EXPECT_EQ(State().GameState(), TGameState::Declaring);
    EXPECT_EQ(State().WinnerSeat(), -1);
    EXPECT_THAT(View.Take(), IsEmpty());
}

// ---- Table events

TEST_F(TGameClientTest, ReadyMarksTheSeatOfAnyNumberFromZeroToTwo) {
    // Ready by RightID marks seat 2 although that seat is empty in the game records.
    Command(TPluginFrameWriter::UserReady(RightID));
    EXPECT_EQ(Seat(2).ReadyFlag, 1) << "the seat is empty in the game, but its number is valid";
    EXPECT_THAT(View.Take(), ElementsAre("OnUserReady 2", "Refresh", "AfterReady 2"));
    const std::string Before = RecordsHex();
    // Seat 3 is out of range, so the records and the view stay unchanged.
    Client.OnUserReady(3);
    EXPECT_EQ(RecordsHex(), Before);
    EXPECT_THAT(View.Take(), IsEmpty());
}

TEST_F(TGameClientTest, TableEventsReachTheView) {
    Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart));
    Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameEnd));
    Command(TPluginFrameWriter::Bulletin("公告"));
    Command({TPluginFrame::RushTipsMain, 1, 2, 3});
    Command(TPluginFrameWriter::UserLeave(RightID));
    // A user entering who does not sit at the table reaches the view without a refresh.
    Command(TPluginFrameWriter::UserEnter(MakeUserInfo(30009, 2, 0, "u", "看客")));
    // The seated player who leaves also stands up, which refreshes the table.
    EXPECT_THAT(View.Take(), ElementsAre("OnGameStart", "OnGameEnd", "ShowBulletinText 公告", "SetRushTips 4",
                                         "OnUserLeave 30003", "Refresh", "OnUserEnter 30009"));
    // Chat from LeftID is shown under seat 0; the other two ids cause no call.
    Client.OnChatText("你好", LeftID);
    Client.OnChatText("系统", 7);
    Client.OnChatText("谁", 40000);
    // Sitting down and standing up each cause one refresh.
    Client.OnUserSitDown("右家", 0, 2, RightID);
    Client.OnUserStandUp(2, RightID);
    EXPECT_THAT(View.Take(), ElementsAre("ShowChatText 0 你好", "Refresh", "Refresh"));
}

// Before initialisation, chat and sitting down reach no view call.
TEST_F(TGameStartTest, ChatBeforeTheTableIsInitialisedIsNotShown) {
    Client.OnChatText("你好", LeftID);
    Client.OnUserSitDown("右家", 0, 2, RightID);
    EXPECT_THAT(View.Take(), IsEmpty());
}

TEST_F(TGameClientTest, ShowTableHidesAndShowsTheForm) {
    // 1 shows the form and 0 hides it.
    Client.OnShowTable(1);
    EXPECT_TRUE(Form.isVisible());
    Client.OnShowTable(0);
    EXPECT_FALSE(Form.isVisible());
}

// ---- Decisions

TEST_F(TGameClientTest, DecisionsAreSentOnlyInTheirStateAndTurn) {
    // Each case sets the game state and current seat directly, makes one decision and lists the
    // messages that must be sent, as spaced hex strings normalised by PlainHex before comparing.
    struct TCase {
        const char* Name;
        std::uint8_t GameState;
        std::int32_t CurrentSeat;
        std::function<void(TTemplateGameClient&)> Decide;
        std::vector<std::string> Sent;
    } Cases[] = {
        {"bid on the own turn",
         TGameState::Declaring,
         1,
         [](auto& C) { C.SendDeclare(3); },
         {"030100000003"}},
        {"no bid on the own turn",
         TGameState::Declaring,
         1,
         [](auto& C) { C.SendDeclare(0); },
         {"030100000000"}},
        {"bid on another turn", TGameState::Declaring, 0, [](auto& C) { C.SendDeclare(3); }, {}},
        {"bid while playing", TGameState::Discarding, 1, [](auto& C) { C.SendDeclare(3); }, {}},
        {"play on the own turn",
         TGameState::Discarding,
         1,
         [](auto& C) { C.SendDiscard(Cards("3 3")); },
         {"06 01000000 0200 0203 0103"}},
        {"pass: exactly seven bytes",
         TGameState::Discarding,
         1,
         [](auto& C) { C.SendDiscard({}); },
         {"060100000000 00"}},
        {"play on another turn", TGameState::Discarding, 2, [](auto& C) { C.SendDiscard(Cards("3")); }, {}},
        {"play while bidding", TGameState::Declaring, 1, [](auto& C) { C.SendDiscard(Cards("3")); }, {}},
        {"rob in any state", TGameState::Idle, -1, [](auto& C) { C.SendRobAnswer(true); }, {"120100000001"}},
        {"no rob", TGameState::RobbingLord, 1, [](auto& C) { C.SendRobAnswer(false); }, {"120100000000"}},
        {"show cards in any state",
         TGameState::GameOver,
         0,
         [](auto& C) { C.SendShowCardsAnswer(true); },
         {"130100000001"}},
        {"no show",
         TGameState::ShowingCards,
         1,
         [](auto& C) { C.SendShowCardsAnswer(false); },
         {"130100000000"}},
    };
    // The cases share one client; each one sets both fields it depends on before deciding, so
    // earlier cases carry nothing over.
    for (TCase& Case : Cases) {
        State().SetGameState(Case.GameState);
        State().SetCurrentSeat(Case.CurrentSeat);
        Case.Decide(Client);
        std::vector<std::string> Expected;
        for (const std::string& Each : Case.Sent)
            Expected.push_back(PlainHex(Each));
        // A bid is the id byte, the seat as four little-endian bytes and the bid byte; bids and
        // plays are sent only in their state on the own turn, while rob and show answers go out in
        // any state and turn.
        EXPECT_EQ(TakeSent(), Expected) << Case.Name;
    }
}

// A trust request goes out only when it changes the own seat's TrustState; of the states shown,
// Dealing and GameOver send nothing and give no hint, even when locked.
TEST_F(TGameClientTest, TrusteeIsAskedOnlyForAChangeAndNeverOutOfALock) {
    struct TCase {
        const char* Name;
        std::uint8_t GameState;
        std::uint8_t UserState, TrustState, On;
        std::vector<std::string> Sent;
        std::vector<std::string> Reaction;
    } Cases[] = {
        {"switch on while bidding", TGameState::Declaring, 1, 0, 1, {"080100000001"}, {}},
        {"switch off while playing", TGameState::Discarding, 1, 1, 0, {"080100000000"}, {}},
        {"switch on while robbing", TGameState::RobbingLord, 1, 0, 1, {"080100000001"}, {}},
        {"already on", TGameState::ShowingCards, 1, 1, 1, {}, {}},
        {"locked: told so", TGameState::Discarding, 1, 2, 0, {}, {"ShowSystemHint CanNotCacelTrust"}},
        {"locked, asked to switch on: told so",
         TGameState::Discarding,
         1,
         2,
         1,
         {},
         {"ShowSystemHint CanNotCacelTrust"}},
        {"dealing", TGameState::Dealing, 1, 0, 1, {}, {}},
        {"game over", TGameState::GameOver, 1, 2, 0, {}, {}},
        {"own seat not held", TGameState::Discarding, 0, 2, 1, {}, {}},
    };
    // TrustState 2 locks the seat: in Discarding it sends nothing and shows the hint whichever way
    // is asked; a seat with UserState 0 gets neither a message nor a hint, so that check comes
    // before the lock.
    for (const TCase& Case : Cases) {
        State().SetGameState(Case.GameState);
        Seat(OwnSeat).UserState = Case.UserState;
        Seat(OwnSeat).GameInfo.TrustState = Case.TrustState;
        Client.RequestTrust(Case.On);
        EXPECT_EQ(TakeSent(), Case.Sent) << Case.Name;
        // A request that is sent causes no view call of its own.
        EXPECT_EQ(View.Take(), Case.Reaction) << Case.Name;
    }
}

} // namespace
