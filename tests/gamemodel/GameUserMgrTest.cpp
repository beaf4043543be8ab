// The seat records: finding seats, the card movements of deal, bottom cards and plays (hidden hands
// included), voices from the users' records, and the seat block.
#include "cards/CardNotation.h"
#include "gamemodel/HexBytes.h"
#include "gamemodel/SeatRecordBytes.h"
#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameUserMgr.h"
#include "gamemodel/TemplateGameWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The owner of a table without a room around it: the card rules, the users it is given and a voice for
// hidden sexes.
class TTableOwner : public TTemplateUserMgrOwner {
public:
    // FindUser searches Users in order and returns a pointer into that vector. The pointer is only
    // good until Users is changed, as the voice cases do with clear and push_back.
    const TTemplateGameLogicProc& GameLogic() const override { return Logic; }
    const STRU_PLUGIN_USERINFO* FindUser(std::int64_t UserID) const override {
        const auto Found = std::find_if(Users.begin(), Users.end(), [&](const STRU_PLUGIN_USERINFO& User) {
            return User.UserID == UserID;
        });
        return Found == Users.end() ? nullptr : &*Found;
    }
    // The default of 1 is the voice that the hidden-sex case of VoicesComeFromTheUsersSex expects.
    std::uint8_t SecretSexSound() const override { return SecretVoice; }

    TTemplateGameLogicProc Logic;
    std::vector<STRU_PLUGIN_USERINFO> Users;
    std::uint8_t SecretVoice = 1;
};

// A hand whose cards the local player may not see is written as Count card backs, so only its size
// carries information.
TGameCardAry Backs(std::size_t Count) {
    return TGameCardAry(Count, CardBack);
}

class TGameUserMgrTest : public testing::Test {
protected:
    // Owner is declared before Seats, so it is constructed first and the pointer Seats receives
    // refers to a finished owner. Swapping the two declarations would hand over a pointer to an
    // unconstructed object.
    TTableOwner Owner;
    TTemplateGameUserMgr Seats{&Owner};
};

TEST_F(TGameUserMgrTest, RecordsStartWithTheirInitialValues) {
    // Three seat records, 0 to 2. UserID -1 marks a seat nobody holds, and 255 is the initial
    // DeclareScore.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        const TTemplateUserInfo& User = Seats.Users()[Seat];
        EXPECT_EQ(User.Seat, Seat);
        EXPECT_EQ(User.UserState, 0);
        EXPECT_EQ(User.UserID, -1);
        EXPECT_EQ(User.GameInfo.Spare1, 1);
        EXPECT_EQ(User.GameInfo.DeclareScore, 255);
        EXPECT_TRUE(User.GameInfo.HandCards.empty());
    }
}

TEST_F(TGameUserMgrTest, SeatsAreFoundByNumberAndByUser) {
    // Seat 0 gets user id 0, and seat 2 repeats seat 1's id 10002. Seat 2's UserState stays 0, so
    // OccupiedSeat(2) is expected to be null while seat 1 (UserState 1 from SeatedUser) is found.
    // A lookup by 10002 must return the first match, seat 1.
    Seats.Users()[0].UserID = 0;
    Seats.Users()[1] = SeatedUser();
    Seats.Users()[2].UserID = 10002; // the same user again: the first seat is found
    EXPECT_EQ(Seats.SeatRecord(2), &Seats.Users()[2]);
    for (std::int32_t Seat : {-1, 3, 1000})
        EXPECT_EQ(Seats.SeatRecord(Seat), nullptr) << Seat;
    EXPECT_EQ(Seats.OccupiedSeat(1), &Seats.Users()[1]);
    EXPECT_EQ(Seats.OccupiedSeat(2), nullptr);
    EXPECT_EQ(Seats.FindByUserID(10002), &Seats.Users()[1]);
    EXPECT_EQ(Seats.FindByUserID(0), nullptr) << "seat 0 holds 0, but 0 is nobody";
    EXPECT_EQ(Seats.FindByUserID(-1), nullptr) << "empty seats hold -1, but -1 is nobody";
    EXPECT_EQ(Seats.FindByUserID(10003), nullptr);
}

TEST_F(TGameUserMgrTest, DealGivesHandsOnlyToSeatsSomeoneHolds) {
    // State 1 is seated and state 2 is disconnected, and both receive their dealt hands. Seat 2
    // has state 0, so it keeps its earlier "3" and its dealt "A" is dropped.
    Seats.Users()[0].UserState = 1;
    Seats.Users()[1].UserState = 2; // disconnected, still holds the seat
    Seats.Users()[2].GameInfo.HandCards = Cards("3");
    Seats.DealHands({Cards("X 2 2"), Backs(17), Cards("A")});
    EXPECT_EQ(Seats.Users()[0].GameInfo.HandCards, Cards("X 2 2"));
    EXPECT_EQ(Seats.Users()[1].GameInfo.HandCards, Backs(17));
    EXPECT_EQ(Seats.Users()[2].GameInfo.HandCards, Cards("3"));
}

TEST_F(TGameUserMgrTest, BottomCardsJoinAVisibleHandInOrderAndAHiddenOneAsCardBacks) {
    struct TCase {
        const char* Name;
        std::int32_t Seat;
        TGameCardAry Hand, Bottom, After;
    } Cases[] = {
        {"the local landlord", 0, Cards("K 9 3"), Cards("x 2h Kc"), Cards("x 2h Kd Kc 9 3")},
        {"a hidden landlord", 0, Backs(17), Cards("x 2h Kc"), Backs(20)},
        {"an empty hand counts as hidden", 0, {}, Cards("x 2h Kc"), Backs(3)},
        {"no seat", 3, Cards("K"), Cards("x"), Cards("K")},
    };
    // Only seat 0's hand is checked, and each case resets it first. In the "no seat" case, seat 3
    // is out of range and the hand must stay unchanged. 17 hidden cards plus 3 bottom cards give
    // 20 backs. An empty hand is treated as hidden, so it gets 3 backs.
    for (const TCase& Case : Cases) {
        Seats.Users()[0].GameInfo.HandCards = Case.Hand;
        Seats.AddBottomCards(Case.Seat, Case.Bottom);
        EXPECT_EQ(Seats.Users()[0].GameInfo.HandCards, Case.After) << Case.Name;
    }
}

TEST_F(TGameUserMgrTest, PlaysLeaveTheHandAndBecomeTheLastPlay) {
    // The preset last play "6" shows whether a refused play left LastPlay alone.
    const TGameCardAry Before = Cards("6");
    struct TCase {
        const char* Name;
        std::int32_t Seat;
        TGameCardAry Hand, Played;
        TGameCardAry HandAfter, LastPlayAfter;
        std::uint8_t PassesAfter; // one before
    } Cases[] = {
        {"a visible hand", 1, Cards("2 K K 9 3"), Cards("K K"), Cards("2 9 3"), Cards("K K"), 1},
        {"a hidden hand keeps its first cards", 1, Backs(17), Cards("7777"), Backs(13), Cards("7777"), 1},
        {"a pass", 1, Cards("2 9"), {}, Cards("2 9"), {}, 2},
        {"a pass of a hidden hand", 1, Backs(5), {}, Backs(5), {}, 2},
        {"a card that is not in the hand", 1, Cards("2 K 9"), Cards("Q"), Cards("2 K 9"), Before, 1},
        {"more cards than the hand holds", 1, Backs(1), Cards("3 3"), Backs(1), Before, 1},
        {"no seat", 3, Cards("2"), Cards("2"), Cards("2"), Before, 1},
    };
    // Each case resets seat 1's hand, last play and pass count to 1. A pass raises the count from
    // 1 to 2; an accepted play keeps it at 1 and replaces LastPlay. A play the hand cannot hold
    // changes nothing: "Q" is not in "2 K 9", and two cards cannot leave one back. A hidden hand
    // drops backs by count, so 17 backs less 4 cards leaves 13.
    for (const TCase& Case : Cases) {
        TTemplateUserGameInfo& Game = Seats.Users()[1].GameInfo;
        Game.HandCards = Case.Hand;
        Game.LastPlay = Before;
        Game.PassCount = 1;
        Seats.ApplyPlay(Case.Seat, Case.Played);
        EXPECT_EQ(Game.HandCards, Case.HandAfter) << Case.Name;
        EXPECT_EQ(Game.LastPlay, Case.LastPlayAfter) << Case.Name;
        EXPECT_EQ(Game.PassCount, Case.PassesAfter) << Case.Name;
    }
}

TEST(GameUserMgr, WithoutAnOwnerPlaysAndVoicesChangeNothing) {
    // A default-constructed manager has no owner. A play it could otherwise accept must leave the
    // hand as it was and set no last play, and FillVoices must simply return.
    TTemplateGameUserMgr Seats;
    Seats.Users()[0].UserID = 10001;
    Seats.Users()[0].GameInfo.HandCards = Cards("3 3");
    Seats.ApplyPlay(0, Cards("3 3"));
    Seats.FillVoices();
    EXPECT_EQ(Seats.Users()[0].GameInfo.HandCards, Cards("3 3"));
    EXPECT_TRUE(Seats.Users()[0].GameInfo.LastPlay.empty());
}

TEST_F(TGameUserMgrTest, VoicesComeFromTheUsersSex) {
    struct TCase {
        const char* Name;
        std::int64_t UserID;
        std::uint8_t Sex;
        bool InRoom;
        std::uint8_t Voice; // was 7
    } Cases[] = {
        {"female", 10001, 0, true, 0},
        {"male", 10001, 1, true, 1},
        {"hidden: the configured voice", 10001, 2, true, 1},
        {"not in the room", 10001, 1, false, 7},
        {"nobody at the seat", -1, 1, true, 7},
    };
    // Voice is preset to 7 so an untouched record shows. Sex 0 gives 0, sex 1 gives 1, and sex 2
    // gives the owner's SecretVoice. A user the owner cannot find keeps 7. A seat holding -1 keeps
    // 7 even though the owner does list a user -1.
    for (const TCase& Case : Cases) {
        Owner.Users.clear();
        if (Case.InRoom) {
            Owner.Users.push_back(MakeUserInfo(Case.UserID, 0, 1, "u", "n"));
            Owner.Users.back().Sex = Case.Sex;
        }
        Seats.Users()[0].UserID = Case.UserID;
        Seats.Users()[0].Voice = 7;
        Seats.FillVoices();
        EXPECT_EQ(Seats.Users()[0].Voice, Case.Voice) << Case.Name;
    }
}

TEST_F(TGameUserMgrTest, SeatBlockReplacesTheRecordsAndFillsTheirVoices) {
    Owner.Users = {MakeUserInfo(10002, 1, 1, "u", "n")};
    Owner.Users[0].Sex = 1;
    // PrevPlay is set before the read, to show that ReadSeats leaves it alone because it is not
    // part of the seat bytes.
    Seats.Users()[1].GameInfo.PrevPlay = Cards("5 5");
    // Three records back to back: empty seat 0, the seated user at seat 1 and empty seat 2. Seat
    // 1's voice of 1 comes from the owner's user with sex 1.
    TTemplateGameReader Reader(FromHex(EmptySeatHex(0) + SeatedUserHex + EmptySeatHex(2)));
    Seats.ReadSeats(Reader);
    const TTemplateUserInfo& User = Seats.Users()[1];
    EXPECT_EQ(User.UserID, 10002);
    EXPECT_EQ(User.GameInfo.HandCards, Cards("3d"));
    EXPECT_EQ(User.ScoreInfo.GameScore, -120);
    EXPECT_EQ(User.Voice, 1);
    EXPECT_EQ(User.GameInfo.PrevPlay, Cards("5 5")) << "the previous play does not travel";

    TTemplateGameWriter Writer;
    Seats.WriteSeats(Writer);
    // WriteSeats must write exactly the bytes that were read. PlainHex strips the spaces of the
    // hand-written text so it matches ToHex output.
    EXPECT_EQ(ToHex(Writer.Bytes()), PlainHex(EmptySeatHex(0) + SeatedUserHex + EmptySeatHex(2)));
}

TEST_F(TGameUserMgrTest, ShortSeatBlockReplacesOnlyTheRecordsReadWhole) {
    // Seat 0 whole, seat 1 cut in its score part: seat 1 keeps its record.
    std::string Hex = SeatedUserHex;
    // The first "01000000" in SeatedUserHex is its seat number, so this copy becomes a record for
    // seat 0. Dropping the last 5 bytes cuts the second record inside its trailing spare int32
    // values. The read must throw, seat 0 must be replaced, and seat 1 must keep its 777.
    Hex.replace(Hex.find("01000000"), 8, "00000000");
    const std::vector<std::uint8_t> Bytes = FromHex(Hex + SeatedUserHex);
    Seats.Users()[1].UserID = 777;
    TTemplateGameReader Reader{std::span(Bytes).first(Bytes.size() - 5)};
    EXPECT_THROW(Seats.ReadSeats(Reader), EReadError);
    EXPECT_EQ(Seats.Users()[0].UserID, 10002);
    EXPECT_EQ(Seats.Users()[1].UserID, 777);
}

} // namespace
