// A row of cards drawn from a card picture set, horizontally or vertically, painted without a background
// of its own. The player raises and lowers cards of a selectable horizontal row by clicking a card or by
// dragging across several; the row reports double clicks and right-button presses and leaves what they
// mean to its owner. It knows no rule of the game.
#pragma once

#include "cards/TemplateCardGlobalST.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// One card of a row and whether it is raised.
#pragma pack(push, 1)
struct TPngGameCard {
    std::uint8_t Selected = 0; // 0 lowered, 1 raised
    TGameCard Card = 0;
    bool operator==(const TPngGameCard&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(TPngGameCard) == 3);

using TPngGameCardAry = std::vector<TPngGameCard>;

class TTemplatePngCard : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TTemplatePngCard& Sender)>;

    enum TOrientation : std::uint8_t { CHorizontal = 0, CVertical = 1 };
    enum TSortMode : std::uint8_t { CSortNone = 0, CSortByValue = 1, CSortByCount = 2 };
    static constexpr std::uint8_t CBackStyles = 3;
    // Slots of the picture set beyond the faces.
    static constexpr std::size_t CSmallJokerSlot = 60, CBackSlot = 62, CRaisedSlot = 65, CDragSlot = 66;

    explicit TTemplatePngCard(QWidget* Parent = nullptr);

    // Replaces the cards, all lowered and sorted by the sort mode, and lays the row out again; nothing
    // happens when the sorted cards equal the shown ones, so raised cards stay raised.
    void SetCards(std::span<const TGameCard> Cards);
    // Adds the card and sorts it into place.
    void AppendCard(TGameCard Card);
    void Clear();
    // The cards in row order.
    TGameCardAry Cards() const;
    int Count() const { return int(FCards.size()); }
    const TPngGameCardAry& Items() const { return FCards; }
    TGameCardAry RaisedCards() const;
    // Lowers everything, then raises for each given card the first lowered row card equal to it.
    void RaiseCards(std::span<const TGameCard> Cards);
    // Lowers everything and ends a drag.
    void LowerAll();

    // Each setter acts only on a change. Selectable and sort mode lower everything (the sort mode also
    // sorts again); values out of range are ignored.
    void SetSelectable(bool Value);
    void SetSortMode(std::uint8_t Mode);
    void SetBackStyle(std::uint8_t Style);
    void SetOrientation(std::uint8_t Orientation);
    bool Selectable() const { return FSelectable; }
    std::uint8_t SortMode() const { return FSortMode; }
    std::uint8_t BackStyle() const { return FBackStyle; }
    std::uint8_t Orientation() const { return FOrientation; }

    // The card size is the size of the style-0 back picture. The row keeps the pictures in the pixel format
    // it paints fastest from (see PaintReady).
    void SetPictures(const TCardPictureSet& Pictures);
    // The pictures converted to premultiplied alpha; a picture already converted is shared, not copied, so
    // a set converted once costs nothing more for each row it is given to.
    static TCardPictureSet PaintReady(const TCardPictureSet& Pictures);
    // A layout without a card size or with a spacing that is not positive is refused: the row then has no
    // layout, takes no room and draws nothing.
    void SetLayout(const TConfigCardLayout& Layout);
    bool HasLayout() const { return FHasLayout; }
    const TConfigCardLayout& Layout() const { return FLayout; }

    // Every card is a card back (true for an empty row).
    bool AllBacks() const { return FAllBacks; }
    int Spacing() const { return FSpacing; }
    int CardWidth() const { return FCardWidth; }
    int CardHeight() const { return FCardHeight; }
    // Cards, card size and layout: the row takes room and draws.
    bool HasSomethingToShow() const;

    bool Dragging() const { return FDragging; }
    int DragStart() const { return FDragStart; }
    int DragEnd() const { return FDragEnd; }

    // Where card Index is drawn, in the row's coordinates.
    QRect CardRect(int Index) const;
    // The card drawn on top at the point of a horizontal row; -1 for none and in vertical rows.
    int HitTest(QPoint Point) const;

    // The player's gestures the owner gives a meaning to.
    TNotifyEvent OnDoubleClick, OnRightPress;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    // Sizes the row for its cards and orientation, lowers everything and ends a drag.
    void LayOut();
    void Sort(TPngGameCardAry& Cards) const;
    // The picture of a card, null for values no slot covers.
    const QImage* Picture(TGameCard Card) const;
    void DrawSlot(QPainter& Canvas, const QImage* Picture, QPoint At) const;
    bool Selecting() const;
    void EndDrag();

    TPngGameCardAry FCards;
    std::uint8_t FOrientation = CHorizontal;
    std::uint8_t FBackStyle = 0;
    bool FSelectable = true;
    std::uint8_t FSortMode = CSortNone;
    bool FAllBacks = false;
    int FSpacing = 0;
    int FCardWidth = 0, FCardHeight = 0;
    TCardPictureSet FPictures;
    TConfigCardLayout FLayout;
    bool FHasLayout = false;
    bool FDragging = false;
    int FDragStart = -1, FDragEnd = -1;
};
