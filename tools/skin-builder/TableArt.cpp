/*
 * Paints the table's window in two passes that share the scheme held by reference. DrawChrome
 * strokes the rounded frame, title bar and trims with a QPainter. DrawFelt then fills the area
 * inside the borders with a cloth's gradient, writes a grain straight into the pixels and paints
 * the ornaments on top. Cloth and MainFrame both run the passes in that order, closing their
 * painter before DrawFelt touches pixels. Cloth flattens the result to an opaque picture, while
 * MainFrame hands it to a keying step with the frame's dark colour and the key colour.
 */
#include "skin-builder/TableArt.h"

#include "skin-builder/CardArt.h"
#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using G = TSkinGeometry;

const QColor SKey(255, 0, 255);
constexpr double SCornerRadius = 10;

// The felt starts Border in from the left edge and right under the title bar; its width drops both
// side borders and its height drops the title bar and the bottom border.
QRect FeltArea() {
    return QRect(G::Border, G::TitleHeight, G::Window.width() - 2 * G::Border,
                 G::Window.height() - G::TitleHeight - G::Border);
}

} // namespace

void TTableArt::DrawChrome(QPainter& P) const {
    const QRectF Window(0, 0, G::Window.width(), G::Window.height());
    QPainterPath Outline;
    Outline.addRoundedRect(Window, SCornerRadius, SCornerRadius);
    P.save();
    // Clipping to the rounded outline keeps the frame fill, title band and felt trim inside the
    // corners; the outer edge is stroked after restore, outside the clip.
    P.setClipPath(Outline);
    P.fillRect(Window, TSkinPaint::Vertical(Window, FScheme.FrameMid, FScheme.FrameDark));

    // The title bar: a glossy band with a faint fret pattern and a trim line under it.
    const QRectF Title(0, 0, G::Window.width(), G::TitleHeight);
    QLinearGradient Band(Title.topLeft(), Title.bottomLeft());
    Band.setColorAt(0, TSkinPaint::Lighter(FScheme.FrameLight, 0.15));
    Band.setColorAt(0.45, FScheme.FrameMid);
    Band.setColorAt(1, FScheme.FrameDark);
    P.fillRect(Title, Band);
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 38), 1));
    // Squares every 14 pixels from x 180 to 190 short of the right edge, each with a small inner
    // square, skipping those starting from 351 to 674.
    for (int X = 180; X < G::Window.width() - 190; X += 14) {
        if (X > 350 && X < 675) continue; // the advertisement lies here
        P.drawRect(QRectF(X, 11, 8, 8));
        P.drawRect(QRectF(X + 2.5, 13.5, 3, 3));
    }
    QLinearGradient Shine(Title.topLeft(), QPointF(0, G::TitleHeight / 2.0));
    Shine.setColorAt(0, QColor(255, 255, 255, 70));
    Shine.setColorAt(1, QColor(255, 255, 255, 0));
    P.fillRect(QRectF(0, 0, G::Window.width(), G::TitleHeight / 2.0), Shine);
    P.setPen(QPen(FScheme.Trim, 1.2));
    P.drawLine(QPointF(0, G::TitleHeight - 1.5), QPointF(G::Window.width(), G::TitleHeight - 1.5));

    // A trim around the felt and the window's edge.
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 200), 1));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(FeltArea()).adjusted(-1.5, -0.5, 0.5, 0.5));
    P.restore();
    P.setPen(QPen(TSkinPaint::Darker(FScheme.FrameDark, 0.5), 1.2));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(Window.adjusted(0.6, 0.6, -0.6, -0.6), SCornerRadius, SCornerRadius);
}

void TTableArt::DrawFelt(QImage& Image, int Index) const {
    // Index wraps over the scheme's cloths, so with three cloths Index 4 takes the second style;
    // the ornament below wraps on its own by Index % 3.
    const TClothStyle& Style = FScheme.Cloths[Index % FScheme.Cloths.size()];
    const QRect Area = FeltArea();
    // The light's centre sits at 44% of the felt's height, a little above the middle, and the suit
    // ring and name below centre on the same point.
    const QPointF Centre(Area.center().x(), Area.top() + Area.height() * 0.44);
    {
        // This painter must end before the scanline loop, so the gradient is already in the pixels
        // that the grain reads and rewrites.
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        QRadialGradient Light(Centre, Area.width() * 0.62);
        Light.setColorAt(0, TSkinPaint::Lighter(Style.Centre, 0.08));
        Light.setColorAt(0.55, Style.Centre);
        Light.setColorAt(1, Style.Edge);
        P.fillRect(Area, Light);
    }
    // Fibres: a fine grain of light and dark specks that follows the felt's colour.
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        // Writing rows as QRgb needs a 32-bit format, which Cloth's ARGB32_Premultiplied image
        // has; each felt pixel leaves with alpha 255.
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = Area.left(); X <= Area.right(); ++X) {
            // Two noise layers add one signed shift to all three channels: a fine one scaled by 16
            // and a coarser one scaled by 8, where X / 3 makes three neighbouring columns share a
            // sample; the third argument is offset by Index, so it differs per cloth.
            const double Grain = (TSkinPaint::Noise(X, Y, 17u + Index) - 0.5) * 16 +
                                 (TSkinPaint::Noise(X / 3, Y, 91u + Index) - 0.5) * 8;
            const QRgb Pixel = Line[X];
            // Truncating then clamping keeps a channel in 0..255, e.g. 250 with a grain of 9.3
            // gives 259 and becomes 255.
            const auto Shift = [&](int C) { return std::clamp(static_cast<int>(C + Grain), 0, 255); };
            Line[X] = qRgba(Shift(qRed(Pixel)), Shift(qGreen(Pixel)), Shift(qBlue(Pixel)), 255);
        }
    }
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QColor Line = TSkinPaint::WithAlpha(Style.Ornament, 70);
    const QColor Faint = TSkinPaint::WithAlpha(Style.Ornament, 34);
    switch (Index % 3) {
    case 0: { // the lines of a card table around the middle
        // The oval sits 96 in from each side, 130 below the felt's top and 170 above its bottom; a
        // radius of half its height makes its ends round.
        const QRectF Oval(Area.left() + 96, Area.top() + 130, Area.width() - 192, Area.height() - 300);
        P.setPen(QPen(Line, 2.5));
        P.setBrush(Qt::NoBrush);
        P.drawRoundedRect(Oval, Oval.height() / 2, Oval.height() / 2);
        P.setPen(QPen(Faint, 1.2));
        P.drawRoundedRect(Oval.adjusted(9, 9, -9, -9), Oval.height() / 2 - 9, Oval.height() / 2 - 9);
        break;
    }
    case 1: { // a quiet diamond lattice
        P.setPen(QPen(Faint, 1));
        // Starting D at minus the felt's height lets lines that begin left of the felt still cross
        // it; each line runs one felt height across and down, at 45 degrees, and the two families
        // every 46 pixels form the diamonds.
        for (int D = -Area.height(); D < Area.width(); D += 46) {
            P.drawLine(QPointF(Area.left() + D, Area.top()),
                       QPointF(Area.left() + D + Area.height(), Area.bottom()));
            P.drawLine(QPointF(Area.left() + D, Area.bottom()),
                       QPointF(Area.left() + D + Area.height(), Area.top()));
        }
        break;
    }
    default: { // a stitched border with corner flourishes
        P.setPen(QPen(Line, 2, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        P.drawRoundedRect(QRectF(Area).adjusted(14, 14, -14, -14), 18, 18);
        P.setPen(Qt::NoPen);
        P.setBrush(Faint);
        for (const QPointF Corner :
             {QPointF(Area.left() + 40, Area.top() + 40), QPointF(Area.right() - 40, Area.top() + 40),
              QPointF(Area.left() + 40, Area.bottom() - 40), QPointF(Area.right() - 40, Area.bottom() - 40)})
            P.drawPath(TSkinPaint::Star(Corner, 16, 5, 4));
        break;
    }
    }
    // The four suits and the game's name, faint, in the middle of the felt.
    const double Ring = 92;
    P.setPen(QPen(Faint, 2));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(Centre, Ring, Ring * 0.62);
    for (int Suit = 1; Suit <= 4; ++Suit) {
        // Suit 1 gets angle -π/2, the top of the ellipse, and each next suit turns a quarter, so 2
        // is right, 3 bottom and 4 left; the vertical offset is scaled by 0.62 like the ring.
        const double Angle = (Suit - 1) * std::numbers::pi / 2 - std::numbers::pi / 2;
        const QPointF At = Centre + QPointF(std::cos(Angle) * Ring, std::sin(Angle) * Ring * 0.62);
        QTransform T;
        // Moving to At minus 9 and then scaling by 18 puts the shape's point 0.5, 0.5 on At.
        T.translate(At.x() - 9, At.y() - 9);
        T.scale(18, 18);
        P.setPen(Qt::NoPen);
        P.setBrush(TSkinPaint::WithAlpha(Style.Ornament, 60));
        P.drawPath(T.map(TCardArt::SuitShape(Suit)));
    }
    TSkinPaint::OutlinedText(P, QRectF(Centre.x() - 120, Centre.y() - 30, 240, 60),
                             QStringLiteral("斗 地 主"), TSkinPaint::Font(34),
                             TSkinPaint::WithAlpha(Style.Ornament, 40), QColor(0, 0, 0, 0), 0);
    // The frame casts a shadow on the felt along the title bar and the sides.
    QLinearGradient Shade(QPointF(0, Area.top()), QPointF(0, Area.top() + 14));
    Shade.setColorAt(0, QColor(0, 0, 0, 110));
    Shade.setColorAt(1, QColor(0, 0, 0, 0));
    P.fillRect(QRect(Area.left(), Area.top(), Area.width(), 14), Shade);
    for (const bool Left : {true, false}) {
        // QRect::right is left + width - 1, so the right shadow starts one past it, at the felt's
        // outer edge, and fades over 8 pixels inward.
        const double X = Left ? Area.left() : Area.right() + 1;
        QLinearGradient Side(QPointF(X, 0), QPointF(Left ? X + 8 : X - 8, 0));
        Side.setColorAt(0, QColor(0, 0, 0, 80));
        Side.setColorAt(1, QColor(0, 0, 0, 0));
        P.fillRect(QRectF(Left ? X : X - 8, Area.top(), 8, Area.height()), Side);
    }
}

QImage TTableArt::Cloth(int Index) const {
    QImage Image(G::Window, QImage::Format_ARGB32_Premultiplied);
    // The dark fill stays outside the clipped rounded corners and survives when the RGB888
    // conversion drops alpha.
    Image.fill(FScheme.FrameDark);
    {
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        DrawChrome(P);
    }
    DrawFelt(Image, Index);
    return Image.convertToFormat(QImage::Format_RGB888);
}

QImage TTableArt::MainFrame() const {
    QImage Image = TSkinPaint::NewImage(G::Window);
    {
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        DrawChrome(P);
    }
    DrawFelt(Image, 0);
    // Outside the rounded corners the picture holds the frame's transparent colour, exactly.
    return TSkinPaint::KeyedBitmap(Image, FScheme.FrameDark, SKey);
}
