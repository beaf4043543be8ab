// Card pictures at one size: the 52 faces, two jokers, three back styles and the two overlays, in the order
// of a card folder ("CardImageSelf", "CardImageOther"). Every face carries its rank and suit in the top
// left corner, inside the strip that stays visible when the cards of a row overlap, and again upside down
// in the bottom right corner.
#pragma once

#include "skin-builder/SkinScheme.h"

#include <QImage>
#include <QPainterPath>
#include <QSize>

#include <vector>

class TCardArt {
public:
    TCardArt(const TSkinScheme& Scheme, QSize Size);

    // The 59 pictures: for diamonds, clubs, hearts, spades in turn A, 2, 3 ... K; the small and the big
    // joker; the backs of style 0, 1, 2; the raised and the drag overlay.
    std::vector<QImage> Folder() const;

    // Suit 1 to 4 (diamonds, clubs, hearts, spades); rank 1 to 13 (A, 2 ... 10, J, Q, K).
    QImage Face(int Suit, int Rank) const;
    QImage Joker(bool Big) const;
    // 0 before the landlord is known, 1 a farmer's seat, 2 the landlord's seat.
    QImage Back(int Style) const;
    QImage RaisedOverlay() const;
    QImage DragOverlay() const;

    // A suit symbol filling the unit square (0,0)-(1,1).
    static QPainterPath SuitShape(int Suit);

private:
    QImage Blank() const;
    void DrawSuit(QPainter& Painter, int Suit, QPointF Centre, double Size, bool UpsideDown) const;
    void DrawIndex(QPainter& Painter, const QString& Rank, int Suit, bool UpsideDown) const;
    void DrawPips(QPainter& Painter, int Suit, int Rank) const;
    void DrawCourt(QPainter& Painter, int Suit, int Rank) const;
    void DrawCrown(QPainter& Painter, QRectF Box, int Rank, const QColor& Colour) const;

    const TSkinScheme& FScheme;
    QSize FSize;
    double FUnit; // card width / 100
};
