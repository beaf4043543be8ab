// The bid buttons and bid pictures on the real table with the generated red skin: when the buttons show and
// which are enabled, whose bid shows where, the bid a mouse click sends, bad records, and the painted table
// during a bidding round.
#include "cardview/CardViewTable.h"
#include "cardview/TemplateDeclareInfo.h"
#include "gamemodel/HexBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLayout>

#include <array>
#include <ostream>
#include <vector>

namespace {

// BidCount covers no bid and 1 to 3 points, so bid indices run 0 to 3; NoPicture marks a hidden
// seat picture in PicturesShown.
constexpr int BidCount = TTemplateDeclareInfo::BidCount;
constexpr int SeatCount = TTemplateDeclareInfo::SeatCount;
constexpr int NoPicture = -1;

// Fixture with one bid control attached to the table's game client, configured from the red skin
// and told the local seat is OwnSeat before any test body runs.
class DeclareInfoTable : public TCardViewTable {
protected:
    DeclareInfoTable() {
        Bids.Attach(&Client);
        Bids.Configure(Images(), Layout().DeclareInfo);
        Bids.SetLocalSeat(OwnSeat);
    }
    // Writes the turn directly into the game state, bypassing messages, then refreshes so the
    // buttons and pictures reflect it.
    void Bidding(std::uint8_t GameState, std::int32_t CurrentSeat, std::uint8_t MinDeclare) {
        State().SetGameState(GameState);
        State().SetCurrentSeat(CurrentSeat);
        State().SetMinDeclare(MinDeclare);
        Bids.Refresh();
    }
    // The bid each seat's picture shows; NoPicture when hidden.
    std::array<int, SeatCount> PicturesShown() {
        std::array<int, SeatCount> Shown{};
        for (int Seat = 0; Seat < SeatCount; ++Seat) {
            Shown[Seat] = NoPicture;
            const TTemplateSinglePngImage& Picture = Bids.BidPicture(Seat);
            if (Picture.isHidden()) continue;
            // Identifies the bid by comparing the shown image with each skin score picture; a
            // visible picture matching none fails the next check.
            for (int Bid = 0; Bid < BidCount; ++Bid)
                if (Picture.Picture() && Picture.Picture()->Image() == Images().ImageScore[Bid].Image())
                    Shown[Seat] = Bid;
            EXPECT_NE(Shown[Seat], NoPicture) << "seat " << Seat << " shows a picture that is no bid";
            // The picture widget must take exactly its image's size.
            EXPECT_EQ(Picture.size(), Picture.Picture()->Image().size());
        }
        return Shown;
    }
    // A left click in the middle of the widget, as the mouse gives it.
    static void Click(QWidget& Widget) {
        // Press and release both land at the centre, so the button sees a complete click inside
        // its area.
        SendMouse(Widget, QEvent::MouseButtonPress, Widget.rect().center());
        SendMouse(Widget, QEvent::MouseButtonRelease, Widget.rect().center());
    }

    TTemplateDeclareInfo Bids;
};

// ---- Bid buttons

struct TButtonCase {
    const char* Name;
    std::uint8_t GameState;
    std::int32_t CurrentSeat;
    std::uint8_t MinDeclare;
    bool Shown;
    // Ignored when Shown is false, which is why those cases leave it all false.
    std::array<bool, BidCount> Enabled; // while shown: no bid, 1, 2, 3 points
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const TButtonCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DeclareInfoButtons : public DeclareInfoTable, public testing::WithParamInterface<TButtonCase> {};

// Only the own seat 1 in the Declaring state shows the four buttons; bid 0 stays enabled, and a
// point bid is enabled only when it is at least MinDeclare, so minimum 0 and 1 enable all and
// minimum 4 or more leaves only bid 0.
TEST_P(DeclareInfoButtons, ShowOnTheOwnBidTurnWithBidsFromTheMinimumEnabled) {
    const TButtonCase& Case = GetParam();
    Bidding(Case.GameState, Case.CurrentSeat, Case.MinDeclare);
    for (int Bid = 0; Bid < BidCount; ++Bid) {
        EXPECT_EQ(!Bids.BidButton(Bid).isHidden(), Case.Shown) << "bid " << Bid;
        if (Case.Shown) {
            EXPECT_EQ(Bids.BidButton(Bid).isEnabled(), Case.Enabled[Bid]) << "bid " << Bid;
        }
    }
}

// Turn seats 7 and -1 lie off the three-seat table; like another seat's turn or any state other
// than Declaring, they hide every button. Case names become the test names.
INSTANTIATE_TEST_SUITE_P(
    Turns, DeclareInfoButtons,
    testing::Values(
        TButtonCase{"AnyBid", TGameState::Declaring, 1, 0, true, {true, true, true, true}},
        TButtonCase{"FromOne", TGameState::Declaring, 1, 1, true, {true, true, true, true}},
        TButtonCase{"FromTwo", TGameState::Declaring, 1, 2, true, {true, false, true, true}},
        TButtonCase{"OnlyThree", TGameState::Declaring, 1, 3, true, {true, false, false, true}},
        TButtonCase{"MinimumAboveThree", TGameState::Declaring, 1, 4, true, {true, false, false, false}},
        TButtonCase{"MinimumFarOut", TGameState::Declaring, 1, 255, true, {true, false, false, false}},
        TButtonCase{"AnotherSeatsTurn", TGameState::Declaring, 0, 1, false, {}},
        TButtonCase{"NoTurnSeat", TGameState::Declaring, -1, 1, false, {}},
        TButtonCase{"TurnSeatOutsideTheTable", TGameState::Declaring, 7, 1, false, {}},
        TButtonCase{"Dealing", TGameState::Dealing, 1, 1, false, {}},
        TButtonCase{"Robbing", TGameState::RobbingLord, 1, 1, false, {}},
        TButtonCase{"Playing", TGameState::Discarding, 1, 1, false, {}}),
    [](const testing::TestParamInfo<TButtonCase>& Info) { return std::string(Info.param.Name); });

// The turn arrives as a game message with minimum 2, so clicking each button in order sends one
// packet for bids 0, 2 and 3 and nothing for bid 1.
TEST_F(DeclareInfoTable, AMouseClickSendsItsBidAndADisabledButtonIgnoresThePress) {
    SendScene();
    Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, OwnSeat, 2});
    Bids.Refresh();
    const std::array<std::vector<std::string>, BidCount> Sent = {
        std::vector<std::string>{PlainHex("03 01000000 00")},
        {},
        {PlainHex("03 01000000 02")},
        {PlainHex("03 01000000 03")}};
    for (int Bid = 0; Bid < BidCount; ++Bid) {
        Click(Bids.BidButton(Bid));
        EXPECT_EQ(TakeSent(), Sent[Bid]) << "bid " << Bid;
    }
    // State 3 is the button's disabled look; the painted-table test below expects the same index
    // into ButtonScore for bid 1.
    EXPECT_EQ(Bids.BidButton(1).State(), 3) << "drawn disabled";

    // A fast second click, which arrives as a double click, does not bid again.
    TPluginPictureButton& Three = Bids.BidButton(3);
    const QPoint Middle = Three.rect().center();
    // Press, release, double click, release on bid 3 must yield only the single packet of the
    // first click.
    for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        SendMouse(Three, Type, Middle);
    EXPECT_EQ(TakeSent(), Sent[3]);
}

// A control never attached to a game client: despite a recorded bid and the own turn, its buttons
// stay unparented and hidden, a programmatic click sends nothing, and every seat picture stays
// hidden.
TEST_F(DeclareInfoTable, WithoutGameClientNothingShowsOrIsSent) {
    TTemplateDeclareInfo Loose;
    Loose.Attach(nullptr);
    Loose.Configure(Images(), Layout().DeclareInfo);
    Seat(0).GameInfo.DeclareScore = 2;
    // This refreshes the fixture's Bids; Loose is refreshed on its own below.
    Bidding(TGameState::Declaring, OwnSeat, 0);
    Loose.Refresh();
    for (int Bid = 0; Bid < BidCount; ++Bid) {
        EXPECT_EQ(Loose.BidButton(Bid).parentWidget(), nullptr);
        EXPECT_TRUE(Loose.BidButton(Bid).isHidden());
        Loose.BidButton(Bid).click();
    }
    for (int Seat = 0; Seat < SeatCount; ++Seat)
        EXPECT_TRUE(Loose.BidPicture(Seat).isHidden());
    EXPECT_TRUE(TakeSent().empty());
}

// ---- Bid pictures

struct TPictureCase {
    const char* Name;
    std::uint8_t GameState;
    std::int32_t CurrentSeat;
    // UserState 0 marks an empty seat and 1 a seated player, as AllSeated and the EmptySeat case
    // use them.
    std::array<std::uint8_t, SeatCount> UserState, DeclareScore;
    std::array<int, SeatCount> Shown; // the bid pictured per seat
};

void PrintTo(const TPictureCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DeclareInfoPictures : public DeclareInfoTable, public testing::WithParamInterface<TPictureCase> {};

// Seat records are written directly; the minimum is fixed at 1 because only pictures are checked.
TEST_P(DeclareInfoPictures, ShowEachSeatedBidderExceptTheTurnSeat) {
    const TPictureCase& Case = GetParam();
    for (int Each = 0; Each < SeatCount; ++Each) {
        Seat(Each).UserState = Case.UserState[Each];
        Seat(Each).GameInfo.DeclareScore = Case.DeclareScore[Each];
    }
    Bidding(Case.GameState, Case.CurrentSeat, 1);
    EXPECT_EQ(PicturesShown(), Case.Shown);
}

// A DeclareScore of 255 means the seat has not bid yet and shows no picture.
constexpr std::uint8_t NotBid = 255;
constexpr std::array<std::uint8_t, SeatCount> AllSeated = {1, 1, 1};

// A picture shows for each seated seat whose bid is 0 to 3 while Declaring, except the turn seat,
// and the own seat's bid shows on another seat's turn; with no turn seat every bid shows, while
// out-of-range bids, empty seats and later states show none.
INSTANTIATE_TEST_SUITE_P(
    Records, DeclareInfoPictures,
    testing::Values(
        TPictureCase{"OthersBids", TGameState::Declaring, 1, AllSeated, {2, NotBid, 0}, {2, NoPicture, 0}},
        TPictureCase{"OwnBidOnAnotherTurn",
                     TGameState::Declaring,
                     2,
                     AllSeated,
                     {NotBid, 1, NotBid},
                     {NoPicture, 1, NoPicture}},
        TPictureCase{"TurnSeatShowsNone", TGameState::Declaring, 0, AllSeated, {3, 1, 2}, {NoPicture, 1, 2}},
        TPictureCase{"NobodyBidYet",
                     TGameState::Declaring,
                     1,
                     AllSeated,
                     {NotBid, NotBid, NotBid},
                     {NoPicture, NoPicture, NoPicture}},
        TPictureCase{
            "EmptySeat", TGameState::Declaring, 1, {0, 1, 1}, {2, NotBid, 3}, {NoPicture, NoPicture, 3}},
        TPictureCase{"BidsOutsideZeroToThree",
                     TGameState::Declaring,
                     1,
                     AllSeated,
                     {4, NotBid, 200},
                     {NoPicture, NoPicture, NoPicture}},
        TPictureCase{"NoTurnSeat", TGameState::Declaring, -1, AllSeated, {2, 1, 3}, {2, 1, 3}},
        TPictureCase{"BiddingOver",
                     TGameState::RobbingLord,
                     1,
                     AllSeated,
                     {2, NotBid, 3},
                     {NoPicture, NoPicture, NoPicture}}),
    [](const testing::TestParamInfo<TPictureCase>& Info) { return std::string(Info.param.Name); });

// Views follows view = (seat - local + 3) mod 3: for local seat 1, seat 0 gets view 2 and seat 2
// gets view 1, matching the row {2, 0, 1}.
TEST_F(DeclareInfoTable, BidPicturesSitAtTheViewPositionOfTheirSeat) {
    const TConfigSeatPos& Places = Layout().DeclareInfo.ImageScore;
    // The view position of seats 0, 1, 2 for each local seat: 0 the local player, 1 the next seat.
    const std::array<std::array<int, SeatCount>, SeatCount> Views = {{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}};
    auto ExpectPlaces = [&](int Local) {
        for (int Seat = 0; Seat < SeatCount; ++Seat) {
            const TConfigPos& Place = Places.Seat[Views[Local][Seat]];
            EXPECT_EQ(Bids.BidPicture(Seat).pos(), QPoint(Place.Left, Place.Top))
                << "local seat " << Local << ", seat " << Seat;
        }
    };
    for (int Local = 0; Local < SeatCount; ++Local) {
        Bids.SetLocalSeat(Local);
        ExpectPlaces(Local);
    }
    // Out-of-range local seats are ignored, so the last valid seat, 2, stays and the pictures keep
    // its places.
    for (std::int32_t Bad : {3, -1, -4, 1000})
        Bids.SetLocalSeat(Bad);
    EXPECT_EQ(Bids.LocalSeat(), 2);
    ExpectPlaces(2);
}

// ---- The painted table

TEST_F(DeclareInfoTable, ABiddingRoundAsTheTableShowsIt) {
    // The right seat bids 1, the left seat passes, then the local player bids from 2 on.
    SendScene();
    Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, 2, 1});
    Message(TPacketAnswerDeclare{2, 1, 1, 0});
    Message(TPacketAnswerDeclare{0, 0, 1, OwnSeat});
    Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, OwnSeat, 2});
    Bids.Refresh();
    // Seat 0's pass shows bid picture 0, seat 2's bid shows picture 1, and the own turn seat shows
    // none.
    EXPECT_EQ(PicturesShown(), (std::array<int, SeatCount>{0, NoPicture, 1}));

    Client.parentWidget()->layout()->activate(); // the game client at its size on the form
    const QImage Table = Render(Form);
    // The render is also saved under /tmp for looking at by eye; nothing reads the file back.
    QDir().mkpath("/tmp/cardview-shots");
    Table.save("/tmp/cardview-shots/declare-round.png");
    // The table shows the control's picture wherever the picture is opaque; checked on its middle row.
    const auto ExpectPainted = [&](const QWidget& Control, const TPngObject& Picture, const char* What) {
        int Opaque = 0, Differing = 0;
        // Only the middle row is scanned, and only its opaque pixels, each mapped from control to
        // form coordinates before the colours are compared.
        for (QPoint At(0, Picture.Height() / 2); At.x() < Picture.Width(); ++At.rx()) {
            if (Picture.Image().pixelColor(At).alpha() != 255) continue;
            ++Opaque;
            Differing += Table.pixelColor(Control.mapTo(&Form, At)) != Picture.Image().pixelColor(At);
        }
        // A row with no opaque pixel would pass vacuously, so at least one is required.
        EXPECT_GT(Opaque, 0) << What;
        EXPECT_EQ(Differing, 0) << What;
    };
    const TConfigSeatPos& Places = Layout().DeclareInfo.ImageScore;
    // For local seat 1, seat 2 sits at view position 1, the right seat of the round.
    EXPECT_EQ(Bids.BidPicture(2).pos(), QPoint(Places.Seat[1].Left, Places.Seat[1].Top));
    ExpectPainted(Bids.BidPicture(2), Images().ImageScore[1], "right seat's bid");
    ExpectPainted(Bids.BidPicture(0), Images().ImageScore[0], "left seat's pass");
    for (int Bid = 0; Bid < BidCount; ++Bid) {
        const TConfigPos& Place = Layout().DeclareInfo.Declare[Bid].Pos;
        EXPECT_EQ(Bids.BidButton(Bid).pos(), QPoint(Place.Left, Place.Top)) << "bid " << Bid;
        // Bid 1, below the minimum of 2, must be painted with its disabled picture, index 3; the
        // other bids with picture 0.
        ExpectPainted(Bids.BidButton(Bid), Images().ButtonScore[Bid][Bid == 1 ? 3 : 0], "bid button");
    }
}

} // namespace
