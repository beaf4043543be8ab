/*
 * Paints a playing-card deck at any size: faces, jokers, three backs and two overlays. Every
 * measure is in FUnit, one hundredth of the card width, so one layout scales to the size given to
 * the constructor. Suits are numbered 1 diamonds, 2 clubs, 3 hearts and 4 spades, and ranks run
 * from 1 to 13. SuitShape gives each suit as a path in the unit square, and Fit and DrawSuit scale
 * it into place. Face builds a card from Blank, then pips or a court figure, then the two corner
 * indices, and Folder returns every picture in a fixed order.
 */
#include "skin-builder/CardArt.h"

#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

// These colours are shared by the faces: red and near-black ink, plus gold for crowns, frames and
// jewels.
const QColor SRed(196, 18, 34);
const QColor SBlack(24, 24, 34);
const QColor SGold(232, 182, 62);
const QColor SGoldDark(150, 98, 20);

// Suits 1 and 3 are red; every other number counts as black.
bool IsRed(int Suit) {
    return Suit == 1 || Suit == 3;
}
QColor SuitColour(int Suit) {
    return IsRed(Suit) ? SRed : SBlack;
}

// Rank 1 to 13 indexes the table at Rank - 1, so a rank outside that range falls outside the
// table.
QString RankText(int Rank) {
    static const std::array<const char*, 13> Texts = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
    return QString::fromUtf8(Texts[Rank - 1]);
}

// A copy of a unit shape scaled into a box.
QPainterPath Fit(const QPainterPath& Unit, const QRectF& Box) {
    QTransform T;
    T.translate(Box.left(), Box.top());
    T.scale(Box.width(), Box.height());
    return T.map(Unit);
}

// The heart is made of four curves that start and end at the notch at (0.5, 0.26) and meet at the
// point (0.5, 0.98).
QPainterPath HeartShape() {
    QPainterPath P;
    P.moveTo(0.5, 0.26);
    P.cubicTo(0.5, 0.02, 0.04, -0.02, 0.03, 0.33);
    P.cubicTo(0.02, 0.6, 0.34, 0.76, 0.5, 0.98);
    P.cubicTo(0.66, 0.76, 0.98, 0.6, 0.97, 0.33);
    P.cubicTo(0.96, -0.02, 0.5, 0.02, 0.5, 0.26);
    return P;
}

// The stem under a spade or a club: a narrow foot that flares at the bottom.
QPainterPath Stem() {
    QPainterPath P;
    // The stem runs from y 0.55 down to the bottom edge. It is 0.08 wide at the top and 0.4 wide
    // at its foot.
    P.moveTo(0.46, 0.55);
    P.quadTo(0.45, 0.86, 0.3, 1.0);
    P.lineTo(0.7, 1.0);
    P.quadTo(0.55, 0.86, 0.54, 0.55);
    P.closeSubpath();
    return P;
}

} // namespace

// A card 100 px wide draws with FUnit 1, and a 71 px card with FUnit 0.71.
TCardArt::TCardArt(const TSkinScheme& Scheme, QSize Size)
    : FScheme(Scheme), FSize(Size), FUnit(Size.width() / 100.0) {}

// Any suit number other than 1, 2 or 3 gives the spade.
QPainterPath TCardArt::SuitShape(int Suit) {
    QPainterPath P;
    switch (Suit) {
    case 1: // diamonds
        P.moveTo(0.5, 0.0);
        P.quadTo(0.66, 0.3, 0.9, 0.5);
        P.quadTo(0.66, 0.7, 0.5, 1.0);
        P.quadTo(0.34, 0.7, 0.1, 0.5);
        P.quadTo(0.34, 0.3, 0.5, 0.0);
        P.closeSubpath();
        break;
    case 2: { // clubs
        P.addEllipse(QPointF(0.5, 0.25), 0.22, 0.22);
        P.addEllipse(QPointF(0.26, 0.56), 0.22, 0.22);
        P.addEllipse(QPointF(0.74, 0.56), 0.22, 0.22);
        P.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
        // The winding fill makes the overlapping circles count as one solid area before they are
        // joined with the stem.
        P.setFillRule(Qt::WindingFill);
        // united merges the lobes and the stem into one outline, and simplified removes the
        // overlaps, so the shape fills without holes.
        P = P.united(Stem()).simplified();
        break;
    }
    case 3:
        P = HeartShape();
        break;
    default: { // spades: a heart standing on its point, with a stem
        QTransform Flip;
        // The flip maps y to 0.8 - 0.8 y. The heart's point at 0.98 moves near the top at 0.016,
        // and its notch at 0.26 lands at 0.592, inside the stem that starts at 0.55.
        Flip.translate(0, 0.8);
        Flip.scale(1, -0.8);
        P = Flip.map(HeartShape()).united(Stem()).simplified();
        break;
    }
    }
    return P;
}

QImage TCardArt::Blank() const {
    QImage Image = TSkinPaint::NewImage(FSize);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // The half-pixel inset puts the 1 px border on whole pixels.
    const QRectF Box = QRectF(0.5, 0.5, FSize.width() - 1, FSize.height() - 1);
    // The 7-unit corner radius is also used by the backs and the overlays.
    const double Radius = 7 * FUnit;
    P.setPen(QPen(QColor(96, 96, 108), 1));
    P.setBrush(TSkinPaint::Vertical(Box, QColor(255, 255, 253), QColor(243, 240, 232)));
    P.drawRoundedRect(Box, Radius, Radius);
    // A faint inner line keeps the edge crisp where cards overlap.
    P.setPen(QPen(QColor(255, 255, 255, 200), 1));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(Box.adjusted(1, 1, -1, -1), Radius - 1, Radius - 1);
    return Image;
}

void TCardArt::DrawSuit(QPainter& Painter, int Suit, QPointF Centre, double Size, bool UpsideDown) const {
    Painter.save();
    Painter.translate(Centre);
    if (UpsideDown) Painter.rotate(180);
    // The shape is centred on the origin, so the rotation turns it about its own centre.
    const QPainterPath Shape = Fit(SuitShape(Suit), QRectF(-Size / 2, -Size / 2, Size, Size));
    const QColor Colour = SuitColour(Suit);
    // The gradient runs lighter at the top of the pip and darker at the bottom.
    QLinearGradient Shade(0, -Size / 2, 0, Size / 2);
    Shade.setColorAt(0, TSkinPaint::Lighter(Colour, 0.18));
    Shade.setColorAt(1, TSkinPaint::Darker(Colour, 0.12));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Shade);
    Painter.drawPath(Shape);
    Painter.restore();
}

void TCardArt::DrawIndex(QPainter& Painter, const QString& Rank, int Suit, bool UpsideDown) const {
    Painter.save();
    // For the lower corner the whole card is turned half round about its centre, so the same code
    // draws the index upside down in the opposite corner.
    if (UpsideDown) {
        Painter.translate(FSize.width(), FSize.height());
        Painter.rotate(180);
    }
    const double FontSize = 26 * FUnit;
    const double ColumnX = 14 * FUnit;
    const double RankY = 5 * FUnit + FontSize / 2;
    // The text is built at the origin so that the squeeze scales it about its own centre before it
    // moves to the column.
    QPainterPath Text = TSkinPaint::CentredText(Rank, TSkinPaint::Font(FontSize), QPointF(0, 0));
    // "10" is squeezed to the width of one figure so that the strip of an overlapped card shows it whole.
    const double MaxWidth = 21 * FUnit;
    // Text no wider than 21 units keeps a factor of 1. Wider text is scaled so that its width is
    // exactly 21 units.
    const double Squeeze = std::min(1.0, MaxWidth / Text.boundingRect().width());
    QTransform Place;
    Place.translate(ColumnX, RankY);
    Place.scale(Squeeze, 1.0);
    Text = Place.map(Text);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(SuitColour(Suit));
    Painter.drawPath(Text);
    const double Pip = 15 * FUnit;
    // The small suit sits below the rank, with its centre 0.55 of the font size plus 0.62 of the
    // pip size lower. At FUnit 1 the rank's centre is at y 18 and the suit's at 18 + 14.3 + 9.3 =
    // 41.6.
    DrawSuit(Painter, Suit, QPointF(ColumnX, RankY + FontSize * 0.55 + Pip * 0.62), Pip, false);
    Painter.restore();
}

void TCardArt::DrawPips(QPainter& Painter, int Suit, int Rank) const {
    // An ace gets one large centred pip: 50 units for spades and 40 for the other suits.
    if (Rank == 1) {
        const double Size = (Suit == 4 ? 50 : 40) * FUnit;
        const QPointF Centre(FSize.width() / 2.0, FSize.height() / 2.0);
        if (Suit == 4) {
            // The ace of spades carries a ring around its pip.
            Painter.setPen(QPen(SGoldDark, 1.2 * FUnit));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawEllipse(Centre, Size * 0.72, Size * 0.72);
        }
        DrawSuit(Painter, Suit, Centre, Size, false);
        return;
    }
    // Each layout gives a pip's place in the unit area: x is left, middle or right, and y runs
    // from 0 at the top to 1 at the bottom. Entries 0 and 1 are empty because aces return above
    // and Face sends ranks 11 to 13 to DrawCourt.
    constexpr double L = 0, M = 0.5, R = 1;
    static const std::array<std::vector<QPointF>, 11> Layouts = {{
        {},
        {},
        {{M, 0}, {M, 1}},
        {{M, 0}, {M, 0.5}, {M, 1}},
        {{L, 0}, {R, 0}, {L, 1}, {R, 1}},
        {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}},
        {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}},
        {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}},
        {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}},
        {{L, 0}, {R, 0}, {L, 1 / 3.0}, {R, 1 / 3.0}, {M, 0.5}, {L, 2 / 3.0}, {R, 2 / 3.0}, {L, 1}, {R, 1}},
        {{L, 0},
         {R, 0},
         {M, 1 / 6.0},
         {L, 1 / 3.0},
         {R, 1 / 3.0},
         {L, 2 / 3.0},
         {R, 2 / 3.0},
         {M, 5 / 6.0},
         {L, 1},
         {R, 1}},
    }};
    // The pip area covers the middle 28% of the width and 60% of the height, starting 36% from the
    // left and 20% from the top.
    const QRectF Area(FSize.width() * 0.36, FSize.height() * 0.2, FSize.width() * 0.28, FSize.height() * 0.6);
    const double Size = 17 * FUnit;
    for (const QPointF& At : Layouts[Rank]) {
        const QPointF Centre(Area.left() + At.x() * Area.width(), Area.top() + At.y() * Area.height());
        // Pips below the middle are drawn upside down; a pip exactly at 0.5 stays upright.
        DrawSuit(Painter, Suit, Centre, Size, At.y() > 0.5);
    }
}

void TCardArt::DrawCrown(QPainter& Painter, QRectF Box, int Rank, const QColor& Colour) const {
    Painter.save();
    Painter.setPen(QPen(SGoldDark, 0.9 * FUnit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(TSkinPaint::Vertical(Box, QColor(255, 226, 120), SGold));
    QPainterPath Shape;
    const double X = Box.left(), Y = Box.top(), W = Box.width(), H = Box.height();
    // Rank 13 gets the crown, 12 the tiara, and any other rank the cap.
    if (Rank == 13) { // a crown with three points
        Shape.moveTo(X, Y + H);
        Shape.lineTo(X, Y + H * 0.3);
        Shape.lineTo(X + W * 0.25, Y + H * 0.6);
        Shape.lineTo(X + W * 0.5, Y);
        Shape.lineTo(X + W * 0.75, Y + H * 0.6);
        Shape.lineTo(X + W, Y + H * 0.3);
        Shape.lineTo(X + W, Y + H);
        Shape.closeSubpath();
    } else if (Rank == 12) { // a tiara of arches
        Shape.moveTo(X, Y + H);
        Shape.quadTo(X + W * 0.1, Y + H * 0.1, X + W * 0.33, Y + H * 0.45);
        Shape.quadTo(X + W * 0.5, Y - H * 0.1, X + W * 0.67, Y + H * 0.45);
        Shape.quadTo(X + W * 0.9, Y + H * 0.1, X + W, Y + H);
        Shape.closeSubpath();
    } else { // a cap with a feather
        Shape.moveTo(X, Y + H);
        Shape.quadTo(X + W * 0.1, Y + H * 0.2, X + W * 0.55, Y + H * 0.25);
        Shape.quadTo(X + W * 0.95, Y + H * 0.35, X + W, Y + H);
        Shape.closeSubpath();
        QPainterPath Feather;
        Feather.moveTo(X + W * 0.55, Y + H * 0.3);
        Feather.quadTo(X + W * 0.7, Y - H * 0.2, X + W * 1.0, Y - H * 0.1);
        Feather.quadTo(X + W * 0.75, Y + H * 0.15, X + W * 0.62, Y + H * 0.35);
        // The feather gets its own save so that its brush does not replace the gold fill used for
        // the cap.
        Painter.save();
        Painter.setBrush(Colour);
        Painter.drawPath(Feather);
        Painter.restore();
    }
    Painter.drawPath(Shape);
    // Jewels along the band.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour);
    // Three jewels sit at 0.25, 0.5 and 0.75 of the width, 0.8 of the way down the band.
    for (int I = 0; I < 3; ++I)
        Painter.drawEllipse(QPointF(X + W * (0.25 + 0.25 * I), Y + H * 0.8), W * 0.06, W * 0.06);
    Painter.restore();
}

void TCardArt::DrawCourt(QPainter& Painter, int Suit, int Rank) const {
    const QColor Colour = SuitColour(Suit);
    // The robe is red for red suits and blue for black ones. The sash below takes the other
    // colour.
    const QColor Robe = IsRed(Suit) ? QColor(196, 36, 44) : QColor(34, 70, 150);
    // The portrait frame covers the middle half of the width and 84% of the height.
    const QRectF Frame(FSize.width() * 0.25, FSize.height() * 0.08, FSize.width() * 0.5,
                       FSize.height() * 0.84);
    Painter.setPen(QPen(SGoldDark, 1.2 * FUnit));
    Painter.setBrush(TSkinPaint::Vertical(Frame, TSkinPaint::Mix(QColor(255, 250, 236), Colour, 0.06),
                                          TSkinPaint::Mix(QColor(255, 244, 220), Colour, 0.14)));
    Painter.drawRoundedRect(Frame, 3 * FUnit, 3 * FUnit);
    QPainterPath Clip;
    // The clip is inset one pixel so the figure stays inside the frame's border.
    Clip.addRoundedRect(Frame.adjusted(1, 1, -1, -1), 3 * FUnit, 3 * FUnit);
    // A figure from the waist up, then the same turned over for the lower half.
    const double W = Frame.width(), H = Frame.height() / 2, X = Frame.center().x(), Top = Frame.top();
    const QPen Line(TSkinPaint::Darker(Robe, 0.5), 0.8 * FUnit);
    for (int Half = 0; Half < 2; ++Half) {
        Painter.save();
        if (Half == 1) {
            Painter.translate(FSize.width(), FSize.height());
            Painter.rotate(180);
        }
        // The frame is symmetric about the card's centre, so a clip set under the half-turn still
        // covers the same area.
        Painter.setClipPath(Clip);
        QPainterPath Body;
        Body.moveTo(X - W * 0.5, Top + H);
        Body.lineTo(X - W * 0.5, Top + H * 0.78);
        Body.quadTo(X - W * 0.44, Top + H * 0.56, X - W * 0.14, Top + H * 0.54);
        Body.lineTo(X + W * 0.14, Top + H * 0.54);
        Body.quadTo(X + W * 0.44, Top + H * 0.56, X + W * 0.5, Top + H * 0.78);
        Body.lineTo(X + W * 0.5, Top + H);
        Body.closeSubpath();
        Painter.setPen(Line);
        Painter.setBrush(TSkinPaint::Vertical(Body.boundingRect(), TSkinPaint::Lighter(Robe, 0.15), Robe));
        Painter.drawPath(Body);
        // Shoulder pieces, a sash across the chest in the other court colour, a collar.
        const QColor Sash = IsRed(Suit) ? QColor(40, 80, 170) : QColor(200, 40, 48);
        Painter.save();
        // The sash and shoulder pieces are clipped to the robe so they do not spill past it.
        Painter.setClipPath(Body, Qt::IntersectClip);
        Painter.setBrush(Sash);
        Painter.drawPolygon(
            QPolygonF({QPointF(X - W * 0.5, Top + H * 0.62), QPointF(X - W * 0.36, Top + H * 0.54),
                       QPointF(X + W * 0.5, Top + H * 0.98), QPointF(X + W * 0.36, Top + H * 1.06)}));
        Painter.setBrush(SGold);
        Painter.drawEllipse(QPointF(X - W * 0.42, Top + H * 0.64), W * 0.14, H * 0.1);
        Painter.drawEllipse(QPointF(X + W * 0.42, Top + H * 0.64), W * 0.14, H * 0.1);
        Painter.restore();
        Painter.setBrush(SGold);
        // The chord runs from 180 to 360 degrees, so it draws the lower half of the ellipse as a
        // collar.
        Painter.drawChord(QRectF(X - W * 0.22, Top + H * 0.45, W * 0.44, H * 0.2), 180 * 16, 180 * 16);
        DrawSuit(Painter, Suit, QPointF(X + W * 0.26, Top + H * 0.86), 10 * FUnit, false);
        // Head, hair and face.
        const QPointF Head(X, Top + H * 0.36);
        const double R = W * 0.19;
        const QColor Hair = Rank == 13   ? QColor(236, 232, 220)
                            : Rank == 12 ? QColor(250, 206, 90)
                                         : QColor(120, 70, 30);
        Painter.setBrush(Hair);
        // Only the queen has this rounded block of hair, drawn before the face so it sits behind
        // the head.
        if (Rank == 12)
            Painter.drawRoundedRect(QRectF(Head.x() - R * 1.35, Head.y() - R * 0.6, R * 2.7, R * 2.4), R, R);
        Painter.setBrush(QColor(255, 226, 196));
        Painter.drawEllipse(Head, R, R * 1.1);
        if (Rank == 13) { // a beard
            Painter.setBrush(Hair);
            // The king's beard is the lower half of an ellipse, drawn after the face so that it
            // covers the chin.
            Painter.drawChord(QRectF(Head.x() - R, Head.y() - R * 0.6, 2 * R, R * 2.2), 180 * 16, 180 * 16);
        }
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(60, 40, 30));
        Painter.drawEllipse(Head + QPointF(-R * 0.4, -R * 0.15), R * 0.13, R * 0.13);
        Painter.drawEllipse(Head + QPointF(R * 0.4, -R * 0.15), R * 0.13, R * 0.13);
        Painter.setBrush(QColor(200, 60, 60));
        // The king's mouth sits higher, at 0.25 R, so it shows above the beard.
        Painter.drawEllipse(Head + QPointF(0, R * (Rank == 13 ? 0.25 : 0.5)), R * 0.22, R * 0.1);
        // The crown is drawn last so it overlaps the top of the head.
        DrawCrown(Painter, QRectF(X - W * 0.24, Top + H * 0.04, W * 0.48, H * 0.2), Rank, Colour);
        Painter.restore();
    }
    Painter.setPen(QPen(SGoldDark, 0.9 * FUnit));
    // A gold line across the frame's middle marks where the two halves meet.
    Painter.drawLine(QPointF(Frame.left(), Frame.center().y()), QPointF(Frame.right(), Frame.center().y()));
}

QImage TCardArt::Face(int Suit, int Rank) const {
    QImage Image = Blank();
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // Ranks 11 to 13 are court cards; all lower ranks get pips.
    if (Rank >= 11)
        DrawCourt(P, Suit, Rank);
    else
        DrawPips(P, Suit, Rank);
    // The indices are painted after the centre art so that they lie on top of it.
    DrawIndex(P, RankText(Rank), Suit, false);
    DrawIndex(P, RankText(Rank), Suit, true);
    return Image;
}

QImage TCardArt::Joker(bool Big) const {
    QImage Image = Blank();
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QColor Ink = Big ? SRed : SBlack;
    // "JOKER" stacked in both corners.
    for (int Corner = 0; Corner < 2; ++Corner) {
        P.save();
        if (Corner == 1) {
            P.translate(FSize.width(), FSize.height());
            P.rotate(180);
        }
        const double Letter = 15 * FUnit;
        const QString Word = QStringLiteral("JOKER");
        for (int I = 0; I < Word.size(); ++I) {
            const QPainterPath Glyph =
                TSkinPaint::CentredText(Word.mid(I, 1), TSkinPaint::Font(Letter),
                                        QPointF(13 * FUnit, 6 * FUnit + Letter * (0.55 + 1.02 * I)));
            P.setPen(Qt::NoPen);
            P.setBrush(Ink);
            P.drawPath(Glyph);
        }
        P.restore();
    }
    // The jester: a three-pointed hat with bells over a star.
    const double W = FSize.width(), H = FSize.height();
    const QPointF Centre(W / 2, H * 0.42);
    const QColor Main = Big ? QColor(214, 30, 40) : QColor(60, 60, 70);
    const QColor Second = Big ? QColor(250, 190, 40) : QColor(150, 150, 160);
    const QColor Third = Big ? QColor(110, 50, 170) : QColor(100, 100, 112);
    P.setPen(Qt::NoPen);
    P.setBrush(TSkinPaint::WithAlpha(Second, 90));
    // A translucent star is drawn first, slightly below Centre, so the hat covers it.
    P.drawPath(TSkinPaint::Star(Centre + QPointF(0, H * 0.08), W * 0.3, W * 0.14, 8));
    const double Brim = H * 0.5;
    const std::array<QPointF, 3> Tips = {QPointF(W * 0.27, H * 0.2), QPointF(W * 0.5, H * 0.12),
                                         QPointF(W * 0.73, H * 0.2)};
    const std::array<QColor, 3> Colours = {Main, Third, Main};
    for (int I = 0; I < 3; ++I) {
        QPainterPath Flap;
        // The three flaps start at 0.30, 0.43 and 0.56 of the width and are each 0.14 wide, so
        // neighbours overlap by 0.01 W at the brim.
        const double Left = W * (0.3 + 0.13 * I), Right = Left + W * 0.14;
        Flap.moveTo(Left, Brim);
        // The control points bulge each side of the flap outward by 0.04 W as it curves to its
        // tip.
        Flap.quadTo((Left + Tips[I].x()) / 2 - W * 0.04, (Brim + Tips[I].y()) / 2, Tips[I].x(), Tips[I].y());
        Flap.quadTo((Right + Tips[I].x()) / 2 + W * 0.04, (Brim + Tips[I].y()) / 2, Right, Brim);
        Flap.closeSubpath();
        P.setPen(QPen(TSkinPaint::Darker(Colours[I], 0.35), 0.8 * FUnit));
        P.setBrush(
            TSkinPaint::Vertical(Flap.boundingRect(), TSkinPaint::Lighter(Colours[I], 0.2), Colours[I]));
        P.drawPath(Flap);
        P.setBrush(Second);
        P.drawEllipse(Tips[I], W * 0.045, W * 0.045);
    }
    const QRectF Band(W * 0.28, Brim - H * 0.02, W * 0.44, H * 0.06);
    P.setPen(QPen(TSkinPaint::Darker(Second, 0.4), 0.8 * FUnit));
    P.setBrush(Second);
    P.drawRoundedRect(Band, 2 * FUnit, 2 * FUnit);
    // Its face: two eyes and a grin under the hat.
    const QRectF Head(W * 0.36, Brim + H * 0.035, W * 0.28, H * 0.15);
    P.setBrush(QColor(255, 236, 214));
    P.drawEllipse(Head);
    P.setPen(QPen(Ink, 1.1 * FUnit, Qt::SolidLine, Qt::RoundCap));
    P.drawPoint(QPointF(Head.left() + Head.width() * 0.32, Head.top() + Head.height() * 0.42));
    P.drawPoint(QPointF(Head.left() + Head.width() * 0.68, Head.top() + Head.height() * 0.42));
    P.setBrush(Qt::NoBrush);
    P.drawArc(
        Head.adjusted(Head.width() * 0.22, Head.height() * 0.3, -Head.width() * 0.22, -Head.height() * 0.18),
        200 * 16, 140 * 16);
    // The name goes in the band from 72% to 86% of the height.
    const QRectF Title(W * 0.2, H * 0.72, W * 0.6, H * 0.14);
    TSkinPaint::OutlinedText(P, Title, Big ? QStringLiteral("大王") : QStringLiteral("小王"),
                             TSkinPaint::Font(21 * FUnit), Ink,
                             Big ? QColor(255, 220, 120) : QColor(230, 230, 236), 1.0 * FUnit);
    return Image;
}

QImage TCardArt::Back(int Style) const {
    // The back starts from a plain image instead of Blank and draws its own white margin.
    QImage Image = TSkinPaint::NewImage(FSize);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Outer(0.5, 0.5, FSize.width() - 1, FSize.height() - 1);
    P.setPen(QPen(QColor(96, 96, 108), 1));
    P.setBrush(QColor(252, 250, 245));
    P.drawRoundedRect(Outer, 7 * FUnit, 7 * FUnit);

    // Style 0 takes the scheme's pattern colour, 1 a fixed green and 2 a fixed orange. Style must
    // be 0, 1 or 2 to index this array.
    const std::array<QColor, 3> Bases = {FScheme.BackPattern, QColor(36, 132, 78), QColor(214, 132, 24)};
    const QColor Base = Bases[Style];
    const QRectF Inner = Outer.adjusted(5 * FUnit, 5 * FUnit, -5 * FUnit, -5 * FUnit);
    P.setPen(Qt::NoPen);
    QRadialGradient Glow(Inner.center(), Inner.height() * 0.7);
    Glow.setColorAt(0, TSkinPaint::Lighter(Base, 0.2));
    Glow.setColorAt(1, TSkinPaint::Darker(Base, 0.25));
    P.setBrush(Glow);
    P.drawRoundedRect(Inner, 4 * FUnit, 4 * FUnit);

    // A diagonal lattice with dots at its crossings.
    P.save();
    QPainterPath Clip;
    Clip.addRoundedRect(Inner, 4 * FUnit, 4 * FUnit);
    P.setClipPath(Clip);
    const double Step = 10 * FUnit;
    P.setPen(QPen(TSkinPaint::WithAlpha(TSkinPaint::Lighter(Base, 0.55), 90), 0.9 * FUnit));
    // The lines run at 45 degrees, one Step apart. D starts at minus the height so that lines
    // starting left of the card still cross it, and the clip trims them to Inner.
    for (double D = -FSize.height(); D < FSize.width() + FSize.height(); D += Step) {
        P.drawLine(QPointF(D, 0), QPointF(D + FSize.height(), FSize.height()));
        P.drawLine(QPointF(D, FSize.height()), QPointF(D + FSize.height(), 0));
    }
    P.restore();
    // A thin pale frame is drawn 3 units inside the pattern.
    P.setPen(QPen(TSkinPaint::WithAlpha(QColor(255, 236, 180), 170), 1.0 * FUnit));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(Inner.adjusted(3 * FUnit, 3 * FUnit, -3 * FUnit, -3 * FUnit), 3 * FUnit, 3 * FUnit);

    // The emblem in the middle: suits for the open deal, a character for the farmers, a crown for the
    // landlord.
    const QPointF Centre = Inner.center();
    const double Radius = 22 * FUnit;
    P.setPen(QPen(SGold, 2 * FUnit));
    P.setBrush(TSkinPaint::Darker(Base, 0.35));
    P.drawEllipse(Centre, Radius, Radius);
    if (Style == 0) {
        const std::array<QPointF, 4> At = {QPointF(0, -0.5), QPointF(0.5, 0), QPointF(0, 0.5),
                                           QPointF(-0.5, 0)};
        for (int Suit = 1; Suit <= 4; ++Suit) {
            // The four suits sit at the compass points, 1.05 radii from the centre, each 15 units
            // across.
            const QPointF C = Centre + At[Suit - 1] * Radius * 1.05;
            const double S = 15 * FUnit;
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(255, 226, 130));
            P.drawPath(Fit(SuitShape(Suit), QRectF(C.x() - S / 2, C.y() - S / 2, S, S)));
        }
    } else if (Style == 1) {
        TSkinPaint::OutlinedText(P, QRectF(Centre.x() - Radius, Centre.y() - Radius, 2 * Radius, 2 * Radius),
                                 QStringLiteral("农"), TSkinPaint::Font(26 * FUnit), QColor(255, 236, 170),
                                 TSkinPaint::Darker(Base, 0.5), 1.2 * FUnit);
    } else {
        // Passing rank 13 selects the three-pointed crown.
        DrawCrown(P,
                  QRectF(Centre.x() - Radius * 0.65, Centre.y() - Radius * 0.45, Radius * 1.3, Radius * 0.9),
                  13, QColor(200, 30, 40));
    }
    return Image;
}

QImage TCardArt::RaisedOverlay() const {
    QImage Image = TSkinPaint::NewImage(FSize);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // The box is inset one pixel so the 2 px pen stays inside the image.
    const QRectF Box(1, 1, FSize.width() - 2, FSize.height() - 2);
    P.setPen(QPen(QColor(255, 196, 40, 230), 2));
    P.setBrush(QColor(255, 236, 140, 46));
    P.drawRoundedRect(Box, 7 * FUnit, 7 * FUnit);
    return Image;
}

QImage TCardArt::DragOverlay() const {
    QImage Image = TSkinPaint::NewImage(FSize);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box(0.5, 0.5, FSize.width() - 1, FSize.height() - 1);
    // The drag overlay tints the whole card blue, while the raised overlay is mostly a gold
    // outline.
    P.setPen(QPen(QColor(40, 110, 230, 200), 1));
    P.setBrush(QColor(70, 140, 255, 96));
    P.drawRoundedRect(Box, 7 * FUnit, 7 * FUnit);
    return Image;
}

// The order is fixed: 52 faces suit by suit, ace to king within each suit, then the small and big
// jokers, the three backs, and the raised and drag overlays, 59 pictures in all. A face's index is
// (Suit - 1) * 13 + Rank - 1.
std::vector<QImage> TCardArt::Folder() const {
    std::vector<QImage> Pictures;
    for (int Suit = 1; Suit <= 4; ++Suit)
        for (int Rank = 1; Rank <= 13; ++Rank)
            Pictures.push_back(Face(Suit, Rank));
    Pictures.push_back(Joker(false));
    Pictures.push_back(Joker(true));
    for (int Style = 0; Style < 3; ++Style)
        Pictures.push_back(Back(Style));
    Pictures.push_back(RaisedOverlay());
    Pictures.push_back(DragOverlay());
    return Pictures;
}
