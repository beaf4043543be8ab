// The card row on the generated red skin: selection by simulated mouse presses, moves and releases, the
// exact hit test, sorting, equality of set cards, lay-out sizes, and the painted pixels of raised cards
// and of the drag overlay; bad layouts and card values that no picture covers.
#include "cards/CardNotation.h"
#include "cardview/CardViewTable.h"
#include "cardview/TemplatePngCard.h"

#include <gtest/gtest.h>

#include <QDir>

#include <vector>

namespace {

// Accessors into the table's loaded skin: the picture sets and the layouts for the local seat
// (Self) and for the other seats (Other). The tests read sizes, spacings and lifts from these
// instead of fixed numbers, so the expectations follow whatever the skin holds.
const TCardPictureSet& SelfPictures() {
    return TCardViewTable::Images().CardPictureBlock.CardImageSelf;
}
const TCardPictureSet& OtherPictures() {
    return TCardViewTable::Images().CardPictureBlock.CardImageOther;
}
const TConfigCardLayout& SelfLayout() {
    return TCardViewTable::Layout().GameUserCard.SelfCard;
}
const TConfigCardLayout& OtherLayout() {
    return TCardViewTable::Layout().GameUserCard.OtherCard;
}

// Collects the indexes of the items whose Selected flag is set, in row order, and returns an empty
// vector when nothing is raised. The selection cases compare this with ascending index lists, so
// the row's order matters.
std::vector<int> RaisedIndexes(const TTemplatePngCard& Row) {
    std::vector<int> Raised;
    for (int I = 0; I < Row.Count(); ++I)
        if (Row.Items()[std::size_t(I)].Selected) Raised.push_back(I);
    return Raised;
}

// Writes a rendered picture to a fixed folder so it can be looked at by eye. The results of mkpath
// and save are not checked, so a failed write never fails a test.
void SaveShot(const QImage& Picture, const char* Name) {
    QDir().mkpath("/tmp/cardview-shots");
    Picture.save(QString("/tmp/cardview-shots/%1.png").arg(Name));
}

// The first and last row of the column where the picture is not transparent; (-1, -1) for none.
std::pair<int, int> OpaqueRows(const QImage& Picture, int X) {
    // Every row of the column is scanned from top to bottom. Any alpha above zero counts as
    // opaque, so a half-transparent edge pixel widens the range.
    int First = -1, Last = -1;
    for (int Y = 0; Y < Picture.height(); ++Y)
        if (Picture.pixelColor(X, Y).alpha() != 0) {
            if (First < 0) First = Y;
            Last = Y;
        }
    return {First, Last};
}

// A local hand of twelve faces on the red skin, ace first.
class PngCardRow : public testing::Test {
protected:
    // Each test of this fixture starts from these twelve faces sorted by value, highest first,
    // with none raised. Index 0 is the ace and index 11 is the three, and the index lists in the
    // cases below depend on that order.
    PngCardRow() {
        Row.SetPictures(SelfPictures());
        Row.SetLayout(SelfLayout());
        Row.SetSortMode(TTemplatePngCard::CSortByValue);
        Row.SetCards(Cards("3456789TJQKA"));
    }

public:
    // Heights of a point in a card's column: the middle of a lowered card, the strip above the lowered
    // cards, the strip below the raised ones.
    enum TLevel { Middle, AboveLowered, BelowRaised };
    // Names a point by card instead of by pixel, so the cases still hold when the skin changes. Dx
    // is measured from the card's left edge at Card * Spacing.
    struct TAt {
        int Card; // -1: far outside the row
        int Dx;   // from the card's left edge
        TLevel Level = Middle;
    };
    // Turns a TAt into widget coordinates. Lowered cards begin SelectedInterval below the top.
    // Middle is that offset plus half a card, AboveLowered is half-way into the top strip that
    // only raised cards reach, and BelowRaised is half-way into the bottom strip that only lowered
    // cards cover. With a lift of 20 and a card 100 high these are y 70, 10 and 110.
    QPoint Point(TAt At) const {
        // A point left of and below the widget, outside every card; the release-off-the-row case
        // uses it.
        if (At.Card < 0) return {-40, Row.height() + 60};
        const int Raise = SelfLayout().SelectedInterval;
        const int Y = At.Level == Middle         ? Raise + Row.CardHeight() / 2
                      : At.Level == AboveLowered ? Raise / 2
                                                 : Row.CardHeight() + Raise / 2;
        // Card N's left edge is at N * Spacing. With a spacing of 30, card 4 at Dx 5 gives x 125.
        return {At.Card * Row.Spacing() + At.Dx, Y};
    }

protected:
    // A press at the first point, moves through the middle ones and a release at the last.
    void Gesture(const std::vector<TAt>& Path) {
        // Path must not be empty. The first point is the press and the last is the release, so a
        // two-point path is a plain click and a one-point path presses and releases at the same
        // place.
        SendMouse(Row, QEvent::MouseButtonPress, Point(Path.front()));
        for (std::size_t I = 1; I + 1 < Path.size(); ++I)
            SendMouse(Row, QEvent::MouseMove, Point(Path[I]));
        SendMouse(Row, QEvent::MouseButtonRelease, Point(Path.back()));
    }
    // Indexes are turned into the cards at those places and raised through RaiseCards, the row's
    // own call, instead of by setting flags. Every index must lie inside the row.
    void Raise(const std::vector<int>& Indexes) {
        TGameCardAry Raised;
        for (int I : Indexes)
            Raised.push_back(TGameCard{Row.Items()[std::size_t(I)].Card});
        Row.RaiseCards(Raised);
    }

    TTemplatePngCard Row;
};

// Guards the geometry that the selection cases rely on. The spacing equals the face spacing, and a
// card is wider than two spacings but narrower than four, so near a left edge up to three pictures
// overlap and the hit test has to pick the one on top.
TEST_F(PngCardRow, TheSkinGivesTheGeometryTheseTestsAssume) {
    // The cards overlap: a card's picture reaches past the next two left edges.
    ASSERT_GT(Row.Spacing(), 0);
    ASSERT_GT(Row.CardWidth(), 2 * Row.Spacing());
    ASSERT_LT(Row.CardWidth(), 4 * Row.Spacing());
    ASSERT_GT(SelfLayout().SelectedInterval, 4);
    ASSERT_EQ(Row.Spacing(), SelfLayout().CardIntervalHorizontal);
}

// ---- Selection

struct TSelectCase {
    // The name is also the gtest parameter name, so it must be unique and made only of letters,
    // digits and underscores.
    const char* Name;
    std::vector<int> RaisedBefore;
    std::vector<PngCardRow::TAt> Path; // press, moves, release
    // Row indexes raised after the gesture, in ascending order to match RaisedIndexes.
    std::vector<int> Expected;
};
// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const TSelectCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PngCardSelect : public PngCardRow, public testing::WithParamInterface<TSelectCase> {};

// Besides the raised set, each case must end with no drag in progress, so the release has to clear
// the drag state wherever it lands.
TEST_P(PngCardSelect, TogglesTheCardsFromPressToRelease) {
    const TSelectCase& Case = GetParam();
    // The raised set is built first because a gesture toggles cards and the result depends on what
    // is already up.
    Raise(Case.RaisedBefore);
    Gesture(Case.Path);
    EXPECT_EQ(RaisedIndexes(Row), Case.Expected);
    EXPECT_FALSE(Row.Dragging());
    EXPECT_EQ(Row.DragStart(), -1);
    EXPECT_EQ(Row.DragEnd(), -1);
}

using At = PngCardRow::TAt;
// Short names so the case table stays on single lines.
constexpr PngCardRow::TLevel Above = PngCardRow::AboveLowered, Below = PngCardRow::BelowRaised;

// Worked cases. In DragTogglesEachCardOfTheRange, cards 3, 5 and 9 start raised and the drag from
// 2 to 6 flips each of 2 to 6, which leaves 2, 4, 6 and the untouched 9. In
// BelowARaisedCardTheCardBehindIsHit, the point lies under raised card 4, where only lowered card
// 3 reaches, so 3 goes up as well. In AboveTheLoweredCardsARaisedCardIsHit, raised card 3 covers
// the strip above card 4, so 3 comes down.
INSTANTIATE_TEST_SUITE_P(
    Mouse, PngCardSelect,
    testing::Values(
        TSelectCase{"ClickRaisesOneCard", {}, {At{4, 5}, At{4, 5}}, {4}},
        TSelectCase{"ClickLowersARaisedCard", {4, 7}, {At{4, 5}, At{4, 5}}, {7}},
        TSelectCase{"DragTwoToSix", {}, {At{2, 5}, At{3, 5}, At{5, 5}, At{6, 5}, At{6, 5}}, {2, 3, 4, 5, 6}},
        TSelectCase{"DragSixToTwo", {}, {At{6, 5}, At{4, 5}, At{2, 5}, At{2, 5}}, {2, 3, 4, 5, 6}},
        TSelectCase{"DragTogglesEachCardOfTheRange", {3, 5, 9}, {At{2, 5}, At{6, 5}}, {2, 4, 6, 9}},
        TSelectCase{"ReleaseOffTheRowKeepsTheLastHit",
                    {},
                    {At{2, 5}, At{6, 5}, At{-1, 0}, At{-1, 0}},
                    {2, 3, 4, 5, 6}},
        TSelectCase{"DraggingBackShrinksTheRange", {}, {At{2, 5}, At{6, 5}, At{4, 5}, At{4, 5}}, {2, 3, 4}},
        TSelectCase{"PressOffTheCardsStartsNoDrag", {}, {At{4, 5, Above}, At{6, 5}, At{6, 5}}, {}},
        TSelectCase{"OverlapPicksTheCardOnTop", {}, {At{4, 1}, At{4, 1}}, {4}},
        TSelectCase{"LastCardOverItsWholeWidth", {}, {At{11, 90}, At{11, 90}}, {11}},
        TSelectCase{"BelowARaisedCardTheCardBehindIsHit", {4}, {At{4, 5, Below}, At{4, 5, Below}}, {3, 4}},
        TSelectCase{"AboveTheLoweredCardsARaisedCardIsHit", {3}, {At{4, 5, Above}, At{4, 5, Above}}, {}},
        TSelectCase{"RightOfTheLastCardNothing", {}, {At{11, 100}, At{11, 100}}, {}}),
    [](const testing::TestParamInfo<TSelectCase>& Info) { return std::string(Info.param.Name); });

// A right press and its release reach OnRightPress and leave the selection alone. Only the left
// button toggles cards.
TEST_F(PngCardRow, OnlyTheLeftButtonOfASelectableFaceRowSelects) {
    int RightPresses = 0, DoubleClicks = 0;
    Row.OnRightPress = [&](TTemplatePngCard&) { ++RightPresses; };
    Row.OnDoubleClick = [&](TTemplatePngCard&) { ++DoubleClicks; };
    const QPoint Card4 = Point({4, 5});
    SendMouse(Row, QEvent::MouseButtonPress, Card4, Qt::RightButton);
    SendMouse(Row, QEvent::MouseButtonRelease, Card4, Qt::RightButton);
    EXPECT_EQ(RightPresses, 1);
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{});

    // A double click is two clicks to the selection, and reported once.
    Gesture({At{4, 5}, At{4, 5}});
    // The double-click event takes the place of the second press. Together with its release it
    // lowers the card that the first click raised.
    SendMouse(Row, QEvent::MouseButtonDblClick, Card4);
    SendMouse(Row, QEvent::MouseButtonRelease, Card4);
    EXPECT_EQ(DoubleClicks, 1);
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{});

    Row.SetSelectable(false);
    Gesture({At{4, 5}, At{4, 5}});
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{});

    Row.SetSelectable(true);
    // The row is selectable again, but now holds five card backs. A click on card 1 lands on a
    // card, yet nothing goes up.
    Row.SetCards(TGameCardAry(5, CardBack));
    Gesture({At{1, 5}, At{1, 5}});
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{}) << "card backs are never raised";
}

// Card 1 is raised, then a press at 2 and a move to 5 start a drag over 2 to 5. Changing the sort
// mode lays the row out again: this cancels the drag and also lowers card 1. The release that
// follows therefore finds no drag.
TEST_F(PngCardRow, ChangesThatLayTheRowOutEndADrag) {
    Raise({1});
    SendMouse(Row, QEvent::MouseButtonPress, Point({2, 5}));
    SendMouse(Row, QEvent::MouseMove, Point({5, 5}));
    ASSERT_TRUE(Row.Dragging());
    EXPECT_EQ(Row.DragStart(), 2);
    EXPECT_EQ(Row.DragEnd(), 5);
    Row.SetSortMode(TTemplatePngCard::CSortByCount);
    EXPECT_FALSE(Row.Dragging());
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{});
    SendMouse(Row, QEvent::MouseButtonRelease, Point({5, 5}));
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{}) << "a release without a drag does nothing";
}

// In a vertical row HitTest returns -1 at every seventh pixel down the middle, and a click raises
// nothing, so selection works only in horizontal rows.
TEST_F(PngCardRow, VerticalRowsHitNothing) {
    Row.SetOrientation(TTemplatePngCard::CVertical);
    for (int Y = 0; Y < Row.height(); Y += 7)
        ASSERT_EQ(Row.HitTest({Row.width() / 2, Y}), -1);
    Gesture({At{0, 5}, At{0, 5}});
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{});
}

// ---- Cards, sorting and equality

TEST_F(PngCardRow, SettingTheSameCardsKeepsTheRaisedOnes) {
    // Setting the identical hand again keeps each raised flag in place.
    Raise({2, 3});
    Row.SetCards(Cards("3456789TJQKA"));
    EXPECT_EQ(RaisedIndexes(Row), (std::vector<int>{2, 3}));

    // Sorted by count, the hand as the records hold it (descending) still equals what the row shows.
    Row.SetCards(Cards("33 777 K A"));
    Row.SetSortMode(TTemplatePngCard::CSortByCount);
    // In count order the row reads 77733AK, so indexes 0 and 1 are two of the sevens.
    Raise({0, 1});
    Row.SetCards(Cards("33 777 K A"));
    EXPECT_EQ(RaisedIndexes(Row), (std::vector<int>{0, 1}));
    EXPECT_EQ(Ranks(Row.Cards()), "77733AK");

    Row.SetCards(Cards("33 777 K"));
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{}) << "other cards lower everything";
}

// With sorting off, the row keeps the given order, so indexes 0 and 1 are the two nines of hearts.
TEST_F(PngCardRow, RaiseCardsRaisesEachGivenCardOnce) {
    Row.SetSortMode(TTemplatePngCard::CSortNone);
    const TGameCardAry Twins = {Card("9h"), Card("9h"), Card("5d"), Card("Ks")};
    Row.SetCards(Twins);
    // Two copies of the nine raise both matching items, one each. A card the row does not hold is
    // skipped.
    Row.RaiseCards(TGameCardAry{Card("9h"), Card("9h"), Card("Kh")});
    EXPECT_EQ(RaisedIndexes(Row), (std::vector<int>{0, 1})) << "the king of hearts is not in the row";
    EXPECT_EQ(Row.RaisedCards(), (TGameCardAry{Card("9h"), Card("9h")}));
    Row.RaiseCards(TGameCardAry{Card("5d")});
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{2}) << "raising lowers what was raised";
    Row.LowerAll();
    EXPECT_EQ(RaisedIndexes(Row), std::vector<int>{});
}

struct TSortCase {
    // Holds one of the row's sort-mode constants, as SetSortMode takes it.
    std::uint8_t Mode;
    // Read one character at a time, with spaces skipped, so each card here is a single rank
    // letter.
    const char* Given; // in this order
    const char* Shown; // ranks in row order
};

// Worked count order: 3 3 3 K 7 7 A puts the triple first, then the pair of sevens, then the
// singles A and K, highest first. When counts are equal the higher value comes first, so 5 5 9 9 K
// gives 9955K. With CSortNone the given order stands.
TEST(PngCardSort, EachModeOrdersTheRowAndCarriesTheRaisedFlag) {
    const TSortCase Cases[] = {
        {TTemplatePngCard::CSortNone, "3 K 7 A", "3K7A"},
        {TTemplatePngCard::CSortByValue, "3 K 7 A 2 x", "x2AK73"},
        {TTemplatePngCard::CSortByCount, "3 3 3 K 7 7 A", "33377AK"},
        {TTemplatePngCard::CSortByCount, "5 5 9 9 K", "9955K"},
        {TTemplatePngCard::CSortByCount, "X x 2 2 2 2 3 3 3 4 4", "222233344Xx"},
        {TTemplatePngCard::CSortByCount, "6 5 4", "654"},
    };
    for (const TSortCase& Case : Cases) {
        TTemplatePngCard Row;
        Row.SetSortMode(Case.Mode);
        TGameCardAry Given;
        // Each non-space character becomes one card through Card, parsed from a one-character
        // string.
        for (char C : std::string(Case.Given))
            if (C != ' ') Given.push_back(Card(std::string(1, C)));
        Row.SetCards(Given);
        EXPECT_EQ(Ranks(Row.Cards()), Case.Shown) << Case.Given << " in mode " << int(Case.Mode);
    }

    // The raised flag travels with its card when the mode changes.
    TTemplatePngCard Row;
    Row.SetSortMode(TTemplatePngCard::CSortByValue);
    Row.SetCards(Cards("3 3 3 K 7 7 A"));
    Row.RaiseCards(TGameCardAry{Card("K")});
    Row.SetSortMode(TTemplatePngCard::CSortByCount);
    EXPECT_EQ(Row.RaisedCards(), TGameCardAry{}) << "a new sort mode lowers everything";
    Row.RaiseCards(TGameCardAry{Card("K")});
    EXPECT_EQ(Ranks(Row.Cards()), "33377AK");
    // After the count sort the king stands last, and that item carries the flag.
    EXPECT_EQ(Row.Items().back().Selected, 1);
    Row.SetSortMode(7);
    EXPECT_EQ(Row.SortMode(), TTemplatePngCard::CSortByCount) << "unknown modes are ignored";
}

TEST(PngCardAppend, AppendedCardsAreSortedIntoPlace) {
    TTemplatePngCard Row;
    Row.SetSortMode(TTemplatePngCard::CSortByValue);
    // Each appended card is sorted into place one at a time, so 7, K, 3 and x in value order end
    // as x K 7 3.
    for (const char* C : {"7", "K", "3", "x"})
        Row.AppendCard(Card(C));
    EXPECT_EQ(Ranks(Row.Cards()), "xK73");
    // Clear empties the row entirely.
    Row.Clear();
    EXPECT_EQ(Row.Count(), 0);
}

// ---- Lay-out

struct TSizeCase {
    const char* Name;
    bool Self;
    std::uint8_t Orientation;
    TGameCardAry Cards;
    // The expected size, written in terms of the layout and the back-slot picture sizes read
    // below.
    int Width, Height; // in layout terms, below
};

// A row of N cards is (N-1) spacings plus one card long and one card wide. A horizontal row adds
// SelectedInterval to its height for raised cards; a vertical row adds nothing. Rows of backs only
// use the back spacing, and any face switches the row to the face spacing. Example: 20 faces with
// a spacing of 20 and a card 100 wide measure 19*20+100 = 480.
TEST(PngCardLayOut, SizesFollowOrientationSpacingAndCardBacks) {
    const TConfigCardLayout& S = SelfLayout();
    const TConfigCardLayout& O = OtherLayout();
    // Card size is taken from the back slot's picture, so the cases assume that faces have the
    // same size.
    const int SW = SelfPictures()[TTemplatePngCard::CBackSlot].Width();
    const int SH = SelfPictures()[TTemplatePngCard::CBackSlot].Height();
    const int OW = OtherPictures()[TTemplatePngCard::CBackSlot].Width();
    const int OH = OtherPictures()[TTemplatePngCard::CBackSlot].Height();
    // Each of the four picture sizes must be positive; the product is zero if any one of them is
    // zero.
    ASSERT_GT(SW * SH * OW * OH, 0);
    const TGameCardAry Twenty = Cards("3333 4444 5555 6666 7777");
    const TGameCardAry Backs(17, CardBack);
    const TSizeCase Cases[] = {
        {"local hand of 20", true, TTemplatePngCard::CHorizontal, Twenty, 19 * S.CardIntervalHorizontal + SW,
         SH + S.SelectedInterval},
        {"one card", true, TTemplatePngCard::CHorizontal, Cards("3"), SW, SH + S.SelectedInterval},
        {"17 backs across", false, TTemplatePngCard::CHorizontal, Backs, 16 * O.BackIntervalHorizontal + OW,
         OH + O.SelectedInterval},
        {"17 backs down", false, TTemplatePngCard::CVertical, Backs, OW, 16 * O.BackIntervalVertical + OH},
        {"shown hand down", false, TTemplatePngCard::CVertical, Cards("34567"), OW,
         4 * O.CardIntervalVertical + OH},
        {"backs and a face use the face spacing", false, TTemplatePngCard::CVertical,
         TGameCardAry{CardBack, Card("9")}, OW, O.CardIntervalVertical + OH},
        {"no cards", true, TTemplatePngCard::CHorizontal, {}, 0, 0},
    };
    for (const TSizeCase& Case : Cases) {
        TTemplatePngCard Row;
        Row.SetOrientation(Case.Orientation);
        Row.SetPictures(Case.Self ? SelfPictures() : OtherPictures());
        Row.SetLayout(Case.Self ? S : O);
        Row.SetCards(Case.Cards);
        EXPECT_EQ(Row.size(), QSize(Case.Width, Case.Height)) << Case.Name;
    }
}

// Spacing follows the cards held. Seventeen backs use the back spacing. A shown hand of seventeen
// faces switches to the face spacing, and the row's height becomes 16 spacings plus one card.
TEST(PngCardLayOut, AnOpponentShowingHisCardsSwitchesToTheFaceSpacing) {
    TTemplatePngCard Row;
    Row.SetOrientation(TTemplatePngCard::CVertical);
    Row.SetPictures(OtherPictures());
    Row.SetLayout(OtherLayout());
    Row.SetCards(TGameCardAry(17, CardBack));
    EXPECT_TRUE(Row.AllBacks());
    EXPECT_EQ(Row.Spacing(), OtherLayout().BackIntervalVertical);
    Row.SetCards(Cards("33 44 55 66 77 88 99 TT J"));
    EXPECT_FALSE(Row.AllBacks());
    EXPECT_EQ(Row.Spacing(), OtherLayout().CardIntervalVertical);
    EXPECT_EQ(Row.height(), 16 * OtherLayout().CardIntervalVertical + Row.CardHeight());
}

// A row needs both pictures and a layout. If either is missing it has no size, and HitTest finds
// no card.
TEST(PngCardLayOut, WithoutPicturesOrLayoutTheRowTakesNoRoom) {
    TTemplatePngCard NoPictures;
    NoPictures.SetLayout(SelfLayout());
    NoPictures.SetCards(Cards("345"));
    EXPECT_EQ(NoPictures.size(), QSize(0, 0));

    TTemplatePngCard NoLayout;
    NoLayout.SetPictures(SelfPictures());
    NoLayout.SetCards(Cards("345"));
    EXPECT_EQ(NoLayout.size(), QSize(0, 0));
    EXPECT_EQ(NoLayout.HitTest({10, 60}), -1);
}

// Each spacing of a layout set to zero or below: the layout is refused, never divided by.
TEST(PngCardLayOut, ALayoutWithASpacingThatIsNotPositiveIsRefused) {
    // Pointers to each spacing member, so that one loop can break each spacing in turn on a fresh
    // copy of the good layout.
    int TConfigCardLayout::*const Spacings[] = {
        &TConfigCardLayout::CardIntervalHorizontal, &TConfigCardLayout::CardIntervalVertical,
        &TConfigCardLayout::BackIntervalHorizontal, &TConfigCardLayout::BackIntervalVertical};
    for (int TConfigCardLayout::*Spacing : Spacings)
        for (int Bad : {0, -30}) {
            TConfigCardLayout Layout = SelfLayout();
            Layout.*Spacing = Bad;
            TTemplatePngCard Row;
            Row.SetPictures(SelfPictures());
            Row.SetLayout(Layout);
            Row.SetCards(Cards("3456789"));
            EXPECT_FALSE(Row.HasLayout());
            EXPECT_EQ(Row.size(), QSize(0, 0));
            EXPECT_EQ(Row.HitTest({0, 40}), -1);
            EXPECT_EQ(Row.HitTest({95, 40}), -1);
            // With a good layout this point lies on a card, so a click there would raise one. With
            // the broken layout it must raise nothing.
            SendMouse(Row, QEvent::MouseButtonPress, {40, 40});
            SendMouse(Row, QEvent::MouseButtonRelease, {40, 40});
            EXPECT_EQ(Row.RaisedCards(), TGameCardAry{});
            // Mended, it lays out again.
            Row.SetLayout(SelfLayout());
            // Seven cards take six face spacings plus one card width.
            EXPECT_EQ(Row.width(), 6 * SelfLayout().CardIntervalHorizontal + Row.CardWidth());
        }
    // A negative lift is refused as well, and so is a layout whose image list has a SmallWidth of
    // zero.
    TConfigCardLayout Sunk = SelfLayout();
    Sunk.SelectedInterval = -20;
    TTemplatePngCard Row;
    Row.SetLayout(Sunk);
    EXPECT_FALSE(Row.HasLayout()) << "a raised card would stand outside the row";
    TConfigCardLayout NoTile = SelfLayout();
    NoTile.CardImageList.SmallWidth = 0;
    Row.SetLayout(NoTile);
    EXPECT_FALSE(Row.HasLayout()) << "a zero tile width means no layout";
}

// ---- Pixels

TEST_F(PngCardRow, ARaisedCardSitsTheSelectedIntervalHigherWithItsOverlay) {
    Row.show();
    const QImage Lowered = TCardViewTable::Render(Row);
    Raise({11});
    const QImage Raised = TCardViewTable::Render(Row);
    SaveShot(Raised, "row-raised-last");
    // The last card, index 11, is drawn over the others. A column half a spacing in from the right
    // edge shows only that card: lowered, it is opaque from Lift to Lift+CardHeight-1; raised,
    // from 0 to CardHeight-1.
    const int Lift = SelfLayout().SelectedInterval;
    const int X = Row.width() - Row.Spacing() / 2; // where only the last card is
    EXPECT_EQ(OpaqueRows(Lowered, X), std::make_pair(Lift, Lift + Row.CardHeight() - 1));
    EXPECT_EQ(OpaqueRows(Raised, X), std::make_pair(0, Row.CardHeight() - 1));
    // The neighbour stays where it was.
    const int Neighbour = 10 * Row.Spacing() + Row.Spacing() / 2;
    EXPECT_EQ(OpaqueRows(Raised, Neighbour), OpaqueRows(Lowered, Neighbour));
    // Lifted, the card carries the raised overlay: its pixels are not the lowered card's.
    const QPoint Inside(X, Row.CardHeight() / 2);
    // Both points lie in the middle of the card: the raised one at CardHeight/2, and the lowered
    // one Lift lower. So any difference comes from the overlay, not from the card's position.
    EXPECT_NE(Raised.pixel(Inside), Lowered.pixel(Inside + QPoint(0, Lift)));
}

TEST_F(PngCardRow, TheDragOverlayCoversExactlyTheDraggedCards) {
    Row.show();
    const QImage Before = TCardViewTable::Render(Row);
    // A press at 6 and a move to 2 with no release: the overlay marks cards 2 to 6 while none of
    // them is raised yet.
    SendMouse(Row, QEvent::MouseButtonPress, Point({6, 5}));
    SendMouse(Row, QEvent::MouseMove, Point({2, 5}));
    const QImage During = TCardViewTable::Render(Row);
    SaveShot(During, "row-drag-6-to-2");
    ASSERT_EQ(During.size(), Before.size());
    // Across the middle of the lowered cards: changed exactly where cards 2 to 6 show, from card 2's left
    // edge to where card 7 covers card 6.
    const int Y = Point({0, 0}).y();
    // Card 2's left edge is at 2*Spacing, and card 7 covers card 6 from 7*Spacing onward. With a
    // spacing of 30, exactly x 60 to 209 change.
    const int From = 2 * Row.Spacing(), To = 7 * Row.Spacing();
    for (int X = 0; X < During.width(); ++X)
        ASSERT_EQ(During.pixel(X, Y) != Before.pixel(X, Y), X >= From && X < To) << "x " << X;
    // Down the middle of card 4: changed exactly where a lowered card is.
    const int Lift = SelfLayout().SelectedInterval;
    for (int Row4 = 0; Row4 < During.height(); ++Row4) {
        const int X = 4 * Row.Spacing() + 10;
        // Nothing is raised, so the top strip above Lift shows no card and stays the same. Every
        // row from Lift down lies on a dragged card and changes.
        ASSERT_EQ(During.pixel(X, Row4) != Before.pixel(X, Row4), Row4 >= Lift) << "y " << Row4;
    }
    SendMouse(Row, QEvent::MouseButtonRelease, Point({2, 5}));
    // The release at 2 ends the drag and raises the same five cards that the overlay marked.
    EXPECT_EQ(RaisedIndexes(Row), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST(PngCardPaint, CardValuesNoPictureCoversAreSkippedButKeepTheirPlace) {
    TTemplatePngCard Row;
    Row.SetPictures(SelfPictures());
    Row.SetLayout(SelfLayout());
    Row.show();
    // A render of the nine alone, used to check what shows through where the card with no picture
    // stands.
    Row.SetCards(TGameCardAry{Card("9d")});
    const QImage Nine = TCardViewTable::Render(Row);
    const QImage& Five = SelfPictures()[4].Image(); // the five of diamonds
    const int Spacing = SelfLayout().CardIntervalHorizontal;
    const int Y = SelfLayout().SelectedInterval + Row.CardHeight() / 2;
    const TGameCard Unknown[] = {0x0007, 0x0001, 0x1001, 0x0F05, 0x1205, 0xFFFF, 0x0F00};
    // Each value in Unknown has no picture. The row still gives it a place, so the row is three
    // cards wide and the five lands two spacings in.
    for (TGameCard Bad : Unknown) {
        Row.SetCards(TGameCardAry{Card("9d"), Bad, Card("5d")});
        const QImage Picture = TCardViewTable::Render(Row);
        ASSERT_EQ(Picture.width(), 2 * Spacing + Row.CardWidth()) << std::hex << Bad;
        // The skipped card's own strip shows the 9 beneath it; the 5 is drawn two places along.
        EXPECT_EQ(Picture.pixelColor(Spacing + 10, Y), Nine.pixelColor(Spacing + 10, Y)) << std::hex << Bad;
        // The five is drawn in its own place, so its middle pixel equals the middle of its
        // picture.
        EXPECT_EQ(Picture.pixelColor(2 * Spacing + Row.CardWidth() / 2, Y),
                  Five.pixelColor(Row.CardWidth() / 2, Row.CardHeight() / 2))
            << std::hex << Bad;
    }
}

TEST(PngCardPaint, AMissingPictureIsNotDrawn) {
    TCardPictureSet Sparse = SelfPictures();
    // The slot for the ace of spades, computed from suit and rank, is emptied; every other picture
    // stays.
    Sparse[15 * (csSpade - 1) + RankAce - 1] = TPngObject();
    TTemplatePngCard Row;
    Row.SetPictures(Sparse);
    Row.SetLayout(SelfLayout());
    Row.SetCards(TGameCardAry{Card("As")});
    Row.show();
    const QImage Picture = TCardViewTable::Render(Row);
    // The row keeps the size of one card plus the lift even though nothing is drawn.
    ASSERT_EQ(Picture.size(), QSize(Row.CardWidth(), Row.CardHeight() + SelfLayout().SelectedInterval));
    for (int X = 0; X < Picture.width(); X += 5)
        ASSERT_EQ(OpaqueRows(Picture, X), std::make_pair(-1, -1));
}

} // namespace
