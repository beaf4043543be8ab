/*
 * Keeps a row of cards, each with a raised flag, sorts it by the sort mode, sizes the widget from
 * the card size, the layout's spacing and the orientation, and paints each card followed by its
 * raised and drag overlays. LayOut runs after every change of cards, pictures, layout or
 * orientation and lowers every card, so such a change drops the selection. In a selectable
 * horizontal row, a left press and the following moves mark a range of card indices through
 * HitTest, and the release toggles the raised flag of every card in that range.
 */
#include "cardview/TemplatePngCard.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Higher values first; stable_sort keeps equal cards in their given order.
bool HigherCard(const TPngGameCard& A, const TPngGameCard& B) {
    return A.Card > B.Card; // rank above suit is the order of the 16-bit values
}

// Zero is allowed only for SelectedInterval, because HitTest divides by the spacing.
bool PositiveSpacings(const TConfigCardLayout& Layout) {
    return Layout.CardIntervalHorizontal > 0 && Layout.CardIntervalVertical > 0 &&
           Layout.BackIntervalHorizontal > 0 && Layout.BackIntervalVertical > 0 &&
           Layout.SelectedInterval >= 0;
}

// Rows stay far below the largest widget size even for absurd card counts or spacings.
int Extent(int CardSize, std::size_t Count, int Spacing) {
    // One full card plus Count - 1 steps: 17 cards of width 71 at spacing 20 give 16 * 20 + 71 =
    // 391. LayOut calls this only for a non-empty row.
    const long long Length = (long long)(Count - 1) * Spacing + CardSize;
    return int(std::min<long long>(Length, QWIDGETSIZE_MAX));
}

} // namespace

TTemplatePngCard::TTemplatePngCard(QWidget* Parent) : QWidget(Parent) {}

// ---- Cards

void TTemplatePngCard::SetCards(std::span<const TGameCard> Cards) {
    TPngGameCardAry Items;
    Items.reserve(Cards.size());
    for (TGameCard Card : Cards)
        Items.push_back({0, Card});
    // Sorted with the current sort mode, so the comparison below sees the order the row would
    // show.
    Sort(Items);
    // Judged in the row's own order, so that a hand given in another order keeps its raised cards.
    if (std::equal(Items.begin(), Items.end(), FCards.begin(), FCards.end(),
                   [](const TPngGameCard& A, const TPngGameCard& B) { return A.Card == B.Card; }))
        return;
    // Only a row that really changed reaches LayOut, which lowers every card.
    FCards = std::move(Items);
    LayOut();
}

void TTemplatePngCard::AppendCard(TGameCard Card) {
    // The longer list always differs from the shown row, so appending lowers every card.
    TGameCardAry All = Cards();
    All.push_back(Card);
    SetCards(All);
}

void TTemplatePngCard::Clear() {
    SetCards({});
}

TGameCardAry TTemplatePngCard::Cards() const {
    TGameCardAry Result;
    Result.reserve(FCards.size());
    for (const TPngGameCard& Item : FCards)
        Result.push_back(TGameCard{Item.Card}); // a copy: the packed member is not aligned
    return Result;
}

TGameCardAry TTemplatePngCard::RaisedCards() const {
    TGameCardAry Result;
    for (const TPngGameCard& Item : FCards)
        if (Item.Selected) Result.push_back(TGameCard{Item.Card});
    return Result;
}

void TTemplatePngCard::RaiseCards(std::span<const TGameCard> Cards) {
    for (TPngGameCard& Item : FCards)
        Item.Selected = 0;
    for (TGameCard Card : Cards) {
        // The search item has Selected 0, so a copy already raised does not match and a duplicate
        // value raises the next lowered copy.
        const auto Found = std::find(FCards.begin(), FCards.end(), TPngGameCard{0, Card});
        if (Found != FCards.end()) Found->Selected = 1;
    }
    update();
}

void TTemplatePngCard::LowerAll() {
    for (TPngGameCard& Item : FCards)
        Item.Selected = 0;
    EndDrag();
    update();
}

void TTemplatePngCard::Sort(TPngGameCardAry& Cards) const {
    if (FSortMode == CSortNone) return;
    std::stable_sort(Cards.begin(), Cards.end(), HigherCard);
    if (FSortMode != CSortByCount) return;
    // Runs of equal rank, larger runs first, among equal sizes the higher run first.
    struct TRun {
        std::size_t First, Count;
    };
    std::vector<TRun> Runs;
    // After the value sort, cards of equal rank are neighbours. Example ranks K, 7, 7, 3 give runs
    // K (1), 7 (2), 3 (1); the stable sort by size keeps their descending order among equal sizes,
    // so the row becomes 7, 7, K, 3.
    for (std::size_t I = 0; I < Cards.size(); ++I) {
        if (!Runs.empty() && CardRank(Cards[I].Card) == CardRank(Cards[Runs.back().First].Card))
            ++Runs.back().Count;
        else
            Runs.push_back({I, 1});
    }
    std::stable_sort(Runs.begin(), Runs.end(),
                     [](const TRun& A, const TRun& B) { return A.Count > B.Count; });
    TPngGameCardAry Sorted;
    Sorted.reserve(Cards.size());
    for (const TRun& Run : Runs)
        Sorted.insert(Sorted.end(), Cards.begin() + Run.First, Cards.begin() + Run.First + Run.Count);
    Cards = std::move(Sorted);
}

// ---- Settings

void TTemplatePngCard::SetSelectable(bool Value) {
    if (Value == FSelectable) return;
    FSelectable = Value;
    // The row is not laid out again; only the raised flags and a drag are dropped.
    LowerAll();
}

void TTemplatePngCard::SetSortMode(std::uint8_t Mode) {
    if (Mode == FSortMode || Mode > CSortByCount) return;
    FSortMode = Mode;
    // The card count is unchanged, so the size stays and only the order and the raised flags
    // change.
    Sort(FCards);
    LowerAll();
}

void TTemplatePngCard::SetBackStyle(std::uint8_t Style) {
    // The limit keeps CBackSlot + style on the back slots, below CRaisedSlot.
    if (Style == FBackStyle || Style >= CBackStyles) return;
    FBackStyle = Style;
    update();
}

void TTemplatePngCard::SetOrientation(std::uint8_t Orientation) {
    // The row's width and height swap roles, so it is laid out again.
    if (Orientation == FOrientation || Orientation > CVertical) return;
    FOrientation = Orientation;
    LayOut();
}

TCardPictureSet TTemplatePngCard::PaintReady(const TCardPictureSet& Pictures) {
    TCardPictureSet Ready = Pictures;
    for (TPngObject& Picture : Ready)
        if (!Picture.Empty())
            Picture.Image() = Picture.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Ready;
}

void TTemplatePngCard::SetPictures(const TCardPictureSet& Pictures) {
    FPictures = PaintReady(Pictures);
    // Face pictures larger than this back are cut to its size when drawn.
    const TPngObject& Back = FPictures[CBackSlot];
    FCardWidth = Back.Width();
    FCardHeight = Back.Height();
    LayOut();
}

void TTemplatePngCard::SetLayout(const TConfigCardLayout& Layout) {
    FLayout = Layout;
    // The card size still comes from the back picture; CardImageList.SmallWidth only has to be
    // non-zero.
    FHasLayout = Layout.CardImageList.SmallWidth != 0 && PositiveSpacings(Layout);
    LayOut();
}

bool TTemplatePngCard::HasSomethingToShow() const {
    return !FCards.empty() && FCardWidth > 0 && FCardHeight > 0 && FHasLayout;
}

// ---- Geometry

void TTemplatePngCard::LayOut() {
    FAllBacks = std::all_of(FCards.begin(), FCards.end(),
                            [](const TPngGameCard& Item) { return CardSuit(Item.Card) == csBack; });
    if (!HasSomethingToShow()) {
        FSpacing = 0;
        resize(0, 0);
    } else if (FOrientation == CHorizontal) {
        FSpacing = FAllBacks ? FLayout.BackIntervalHorizontal : FLayout.CardIntervalHorizontal;
        // The extra SelectedInterval is the band a raised card moves up into: lowered cards are
        // drawn at that top and raised ones at 0.
        resize(Extent(FCardWidth, FCards.size(), FSpacing), FCardHeight + FLayout.SelectedInterval);
    } else {
        FSpacing = FAllBacks ? FLayout.BackIntervalVertical : FLayout.CardIntervalVertical;
        // Vertical rows have no raise band and draw no overlays.
        resize(FCardWidth, Extent(FCardHeight, FCards.size(), FSpacing));
    }
    LowerAll();
}

QRect TTemplatePngCard::CardRect(int Index) const {
    // An empty rect for an index outside the row or a row that shows nothing.
    if (Index < 0 || Index >= Count() || !HasSomethingToShow()) return {};
    if (FOrientation == CVertical) return {0, Index * FSpacing, FCardWidth, FCardHeight};
    const int Top = FCards[std::size_t(Index)].Selected ? 0 : FLayout.SelectedInterval;
    return {Index * FSpacing, Top, FCardWidth, FCardHeight};
}

int TTemplatePngCard::HitTest(QPoint Point) const {
    if (FOrientation != CHorizontal || !HasSomethingToShow() || Point.x() < 0 || Point.y() < 0) return -1;
    // Only the cards whose left edge lies within one card width left of the point can hold it; the one
    // drawn last (the highest index) is on top.
    const int Highest = std::min(Point.x() / FSpacing, Count() - 1);
    // The extra step back covers the division's rounding. Example: spacing 20, width 71 and x 100
    // scan cards 5 down to 0. CardRect also checks the height, so the empty band above a lowered
    // card is not a hit.
    const int Lowest = std::max((Point.x() - FCardWidth) / FSpacing - 1, 0);
    for (int I = Highest; I >= Lowest; --I)
        if (CardRect(I).contains(Point)) return I;
    return -1;
}

// ---- Painting

const QImage* TTemplatePngCard::Picture(TGameCard Card) const {
    std::size_t Slot;
    switch (CardSuit(Card)) {
    case csDiamond:
    case csClub:
    case csHeart:
    case csSpade:
        if (Card < 0x0100 || Card > 0x0FFF) return nullptr;
        // 15 slots per suit from slot 0: suit 2, rank 3 gives 15 * 1 + 2 = 17.
        Slot = 15 * std::size_t(CardSuit(Card) - 1) + CardRank(Card) - 1;
        break;
    case csJoker:
        if (Card < 0x1000 || Card > 0x11FF) return nullptr;
        // Joker slots start at CSmallJokerSlot: a rank one above RankSmallJoker gives slot 61.
        Slot = CSmallJokerSlot + CardRank(Card) - RankSmallJoker;
        break;
    case csBack:
        Slot = CBackSlot + FBackStyle;
        break;
    default:
        return nullptr;
    }
    return &FPictures[Slot].Image();
}

void TTemplatePngCard::DrawSlot(QPainter& Canvas, const QImage* Picture, QPoint At) const {
    // A picture larger than the card size is cut to it.
    if (Picture && !Picture->isNull()) Canvas.drawImage(At, *Picture, QRect(0, 0, FCardWidth, FCardHeight));
}

void TTemplatePngCard::paintEvent(QPaintEvent*) {
    if (!HasSomethingToShow() || width() == 0) return;
    QPainter Canvas(this);
    // A drag can run leftwards, so its ends are ordered before the range is tested.
    const int DragLow = std::min(FDragStart, FDragEnd), DragHigh = std::max(FDragStart, FDragEnd);
    for (int I = 0; I < Count(); ++I) {
        const QPoint At = CardRect(I).topLeft();
        DrawSlot(Canvas, Picture(FCards[std::size_t(I)].Card), At);
        if (FOrientation == CVertical) continue;
        // The overlays are drawn over the card at the same place, the raised one first, then the
        // drag one.
        if (FCards[std::size_t(I)].Selected) DrawSlot(Canvas, &FPictures[CRaisedSlot].Image(), At);
        if (FDragging && I >= DragLow && I <= DragHigh) DrawSlot(Canvas, &FPictures[CDragSlot].Image(), At);
    }
}

// ---- Mouse selection

bool TTemplatePngCard::Selecting() const {
    return FSelectable && HasSomethingToShow();
}

void TTemplatePngCard::EndDrag() {
    FDragging = false;
    FDragStart = FDragEnd = -1;
}

void TTemplatePngCard::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::RightButton) {
        if (OnRightPress) OnRightPress(*this);
        return;
    }
    // Rows of card backs are never selected. A press that misses every card leaves FDragging false
    // and both ends at -1.
    if (Event->button() != Qt::LeftButton || !Selecting() || FDragging || FAllBacks) return;
    const int Hit = HitTest(Event->position().toPoint());
    FDragStart = FDragEnd = Hit;
    FDragging = Hit != -1;
    update();
}

void TTemplatePngCard::mouseMoveEvent(QMouseEvent* Event) {
    if (!FDragging) return;
    const int Hit = HitTest(Event->position().toPoint());
    // Moving over no card keeps the last card reached as the end.
    if (Hit == -1 || Hit == FDragEnd) return;
    FDragEnd = Hit;
    update();
}

void TTemplatePngCard::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || !FDragging) return;
    const int Hit = HitTest(Event->position().toPoint());
    if (Hit != -1) FDragEnd = Hit;
    // Clamped to the row. XOR means a single click lowers a raised card, and a drag toggles each
    // card it covers.
    const int Low = std::max(std::min(FDragStart, FDragEnd), 0);
    const int High = std::min(std::max(FDragStart, FDragEnd), Count() - 1);
    for (int I = Low; I <= High; ++I)
        FCards[std::size_t(I)].Selected ^= 1;
    EndDrag();
    update();
}

void TTemplatePngCard::mouseDoubleClickEvent(QMouseEvent* Event) {
    // The second press of a double click selects like any press.
    mousePressEvent(Event);
    // Called after the press handler, so the second click can also start a drag before the owner
    // hears of the double click.
    if (Event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick(*this);
}
