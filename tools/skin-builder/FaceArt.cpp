/*
 * Draws cartoon faces in a 100 by 100 design space scaled to the requested side, so one routine
 * serves both the strip and the large pictures. Every trait comes from the index alone, through
 * separate modulo picks over the colour tables. FaceList and BigFace only choose the size and
 * placement. Face does all the layering: back glow, then the clipped body, head, hair, features
 * and accessory, then an unclipped rim.
 */
#include "skin-builder/FaceArt.h"

#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>

namespace {

const std::array<QColor, 4> SSkins = {QColor(255, 224, 196), QColor(242, 200, 160), QColor(214, 164, 120),
                                      QColor(170, 120, 84)};
const std::array<QColor, 5> SHair = {QColor(30, 24, 22), QColor(88, 52, 26), QColor(150, 96, 40),
                                     QColor(200, 160, 90), QColor(120, 40, 30)};
const std::array<QColor, 8> SBackgrounds = {
    QColor(120, 180, 240), QColor(250, 190, 120), QColor(150, 220, 160), QColor(230, 150, 190),
    QColor(190, 170, 240), QColor(250, 220, 110), QColor(140, 210, 220), QColor(240, 140, 130)};
const std::array<QColor, 6> SShirts = {QColor(200, 40, 40),  QColor(40, 90, 180),  QColor(40, 140, 80),
                                       QColor(230, 150, 30), QColor(120, 60, 160), QColor(60, 60, 70)};

} // namespace

QImage TFaceArt::Face(int Index, int Side) {
    const bool Female = Index % 2 == 1;
    // Index must be non-negative, since each pick uses % on it as an array index. For Index 5 the
    // picks are skin 2, hair 16 % 5 = 1, background 5 and shirt 27 % 6 = 3.
    const QColor Skin = SSkins[(Index / 2) % SSkins.size()];
    const QColor Hair = SHair[(Index * 3 + 1) % SHair.size()];
    const QColor Back = SBackgrounds[Index % SBackgrounds.size()];
    const QColor Shirt = SShirts[(Index * 5 + 2) % SShirts.size()];
    // Because 7 and 5 share no factor, indexes 0 to 4 each give a different value. That puts
    // glasses on faces 0, 5, 10 and 15 and a cap on faces 3, 8 and 13.
    const int Accessory = (Index * 7) % 5; // 0 glasses, 1 cap, else none

    QImage Image = TSkinPaint::NewImage(QSize(Side, Side));
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    P.scale(Side / 100.0, Side / 100.0);
    QRadialGradient Glow(QPointF(50, 40), 70);
    Glow.setColorAt(0, TSkinPaint::Lighter(Back, 0.45));
    Glow.setColorAt(1, Back);
    P.setPen(Qt::NoPen);
    P.setBrush(Glow);
    P.drawRoundedRect(QRectF(0, 0, 100, 100), 14, 14);

    // The clip keeps the shirt ellipse, which reaches y 128, and the hair inside the rounded tile;
    // the restore below drops it so the rim is drawn whole.
    P.save();
    QPainterPath Clip;
    Clip.addRoundedRect(QRectF(0, 0, 100, 100), 14, 14);
    P.setClipPath(Clip);
    if (Female) { // long hair behind the head
        P.setBrush(Hair);
        P.drawRoundedRect(QRectF(22, 24, 56, 62), 26, 26);
    }
    P.setBrush(TSkinPaint::Vertical(QRectF(10, 78, 80, 30), TSkinPaint::Lighter(Shirt, 0.15), Shirt));
    P.drawEllipse(QRectF(12, 78, 76, 50));
    P.setBrush(TSkinPaint::Darker(Skin, 0.08));
    P.drawRect(QRectF(42, 66, 16, 16));
    P.setBrush(Skin);
    P.drawEllipse(QRectF(27, 22, 46, 52));
    P.drawEllipse(QRectF(23, 44, 8, 12));
    P.drawEllipse(QRectF(69, 44, 8, 12));

    // Hair on top: short with a side parting, or a fringe.
    P.setBrush(Hair);
    QPainterPath Top;
    Top.moveTo(26, 48);
    Top.cubicTo(22, 14, 78, 10, 74, 48);
    if (Female) {
        Top.cubicTo(66, 36, 52, 34, 46, 30);
        Top.cubicTo(40, 38, 32, 38, 26, 48);
    } else {
        Top.cubicTo(70, 34, 60, 30, 38, 32);
        Top.cubicTo(32, 34, 28, 40, 26, 48);
    }
    P.drawPath(Top);

    // Eyes, brows, cheeks and a smile.
    for (const double X : {41.0, 59.0}) {
        P.setBrush(QColor(40, 30, 30));
        P.drawEllipse(QPointF(X, 50), 3.4, Female ? 4.2 : 3.6);
        P.setBrush(Qt::white);
        P.drawEllipse(QPointF(X + 1.2, 48.6), 1.2, 1.2);
        P.setPen(QPen(TSkinPaint::Darker(Hair, 0.1), 2, Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(X - 5, 42 - (Index % 3 == 0 ? 1 : 0)), QPointF(X + 5, 42));
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 120, 120, 70));
        P.drawEllipse(QPointF(X + (X < 50 ? -4 : 4), 59), 5, 3);
    }
    P.setPen(QPen(QColor(150, 60, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
    P.setBrush(Qt::NoBrush);
    // Faces 3, 7, 11 and 15 get a small open mouth. The rest get a smile arc from 210 to 330
    // degrees, given in sixteenths of a degree, which is the lower edge of the ellipse.
    if (Index % 4 == 3)
        P.drawEllipse(QRectF(46, 61, 8, 6));
    else
        P.drawArc(QRectF(42, 54, 16, 12), 210 * 16, 120 * 16);

    if (Accessory == 0) {
        P.setPen(QPen(QColor(40, 40, 50), 1.8));
        P.drawEllipse(QPointF(41, 50), 7, 6);
        P.drawEllipse(QPointF(59, 50), 7, 6);
        P.drawLine(QPointF(48, 50), QPointF(52, 50));
    } else if (Accessory == 1) {
        const QColor Cap = SShirts[(Index + 3) % SShirts.size()];
        P.setPen(Qt::NoPen);
        P.setBrush(Cap);
        // The upper half of the ellipse forms the crown. The brim then reaches left (24 to 62) on
        // female faces and right (40 to 78) on male ones.
        P.drawChord(QRectF(26, 14, 48, 36), 0, 180 * 16);
        P.setBrush(TSkinPaint::Darker(Cap, 0.25));
        P.drawRoundedRect(QRectF(Female ? 24 : 40, 29, 38, 6), 3, 3);
    }
    P.restore();
    P.setPen(QPen(QColor(255, 255, 255, 160), 2));
    P.setBrush(Qt::NoBrush);
    // The rim is inset one unit with a radius one less than the tile's, so the 2-wide pen stays
    // inside the rounded edge.
    P.drawRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
    return Image;
}

QImage TFaceArt::FaceList() {
    const QSize Size = TSkinGeometry::Face;
    QImage Strip = TSkinPaint::NewImage(QSize(Size.width() * FaceCount, Size.height()));
    QPainter P(&Strip);
    for (int I = 0; I < FaceCount; ++I)
        P.drawImage(I * Size.width(), 0, Face(I, Size.width()));
    return Strip;
}

QImage TFaceArt::BigFace(int Index) {
    return Face(Index, BigSize.width());
}
