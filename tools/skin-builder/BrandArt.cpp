/*
 * Paints the loose pictures of the image folder with QPainter onto fresh images from TSkinPaint,
 * sized by TSkinGeometry. The logo and the icon both use DrawFan, which takes its suit outlines
 * from TCardArt::SuitShape so the sign matches the cards. The icon is finished by
 * TSkinPaint::KeyedBitmap once its painter has ended.
 */
#include "skin-builder/BrandArt.h"

#include "skin-builder/CardArt.h"
#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>

namespace {

using G = TSkinGeometry;

// A fan of three small cards, the game's sign.
void DrawFan(QPainter& P, QPointF Base, double Height) {
    // The card is 0.7 times as wide as it is high. Each card is drawn in its own frame translated
    // to Base, so the rotation turns it about its bottom centre.
    const double Width = Height * 0.7;
    // These are suit numbers as TCardArt::SuitShape reads them. The code below paints 4 dark and
    // the other two red.
    const std::array<int, 3> Suits = {4, 3, 1};
    for (int I = 0; I < 3; ++I) {
        P.save();
        P.translate(Base);
        // For I = 0, 1 and 2 the angles are -22, 0 and 22 degrees, which fans the cards out
        // evenly.
        P.rotate(-22 + 22 * I);
        const QRectF Card(-Width / 2, -Height, Width, Height);
        P.setPen(QPen(QColor(90, 60, 40), 1));
        P.setBrush(TSkinPaint::Vertical(Card, QColor(255, 255, 250), QColor(236, 230, 216)));
        P.drawRoundedRect(Card, Height * 0.1, Height * 0.1);
        const double Pip = Width * 0.55;
        QTransform T;
        // The unit suit shape is scaled to Pip pixels and centred 0.62 of the card height above
        // the base. For example, Height 22 gives Width 15.4 and Pip 8.47, centred at y = -13.64.
        T.translate(-Pip / 2, -Height * 0.62 - Pip / 2);
        T.scale(Pip, Pip);
        P.setPen(Qt::NoPen);
        P.setBrush(Suits[I] == 4 ? QColor(30, 30, 40) : QColor(200, 20, 34));
        P.drawPath(T.map(TCardArt::SuitShape(Suits[I])));
        // This undoes the translate and rotate, so the next card starts again from the
        // untransformed painter.
        P.restore();
    }
}

} // namespace

QImage TBrandArt::Logo() {
    QImage Image = TSkinPaint::NewImage(G::Logo);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // The fan's base sits 2 px above the bottom edge at x 18. The text box starts at x 38, which
    // leaves room for the rotated cards.
    DrawFan(P, QPointF(18, G::Logo.height() - 2), 22);
    QLinearGradient Gold(0, 4, 0, G::Logo.height() - 4);
    Gold.setColorAt(0, QColor(255, 246, 190));
    Gold.setColorAt(0.5, QColor(255, 206, 80));
    Gold.setColorAt(1, QColor(214, 130, 30));
    TSkinPaint::ShadowedText(P, QRectF(38, 0, 108, G::Logo.height()), QStringLiteral("欢乐斗地主"),
                             TSkinPaint::Font(20), Gold, QColor(110, 20, 10), 1.6);
    return Image;
}

QImage TBrandArt::Ad() {
    QImage Image = TSkinPaint::NewImage(G::Ad);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box(0.5, 0.5, G::Ad.width() - 1, G::Ad.height() - 1);
    TSkinPaint::GlossyBox(P, Box, G::Ad.height() / 2.0, QColor(255, 214, 110), QColor(214, 120, 24),
                          QColor(130, 60, 10), 1, 0.5);
    // There is one star 16 px in from each end of the strip.
    for (const double X : {16.0, G::Ad.width() - 16.0}) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 250, 220));
        P.drawPath(TSkinPaint::Star(QPointF(X, G::Ad.height() / 2.0), 8, 3.4, 5));
    }
    TSkinPaint::OutlinedText(P, Box, QStringLiteral("天天斗地主  每日排行赢大奖"), TSkinPaint::Font(14),
                             QColor(120, 30, 10), QColor(255, 240, 200), 1.2);
    return Image;
}

QImage TBrandArt::Icon() {
    QImage Image = TSkinPaint::NewImage(G::Icon);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box(1, 1, G::Icon.width() - 2, G::Icon.height() - 2);
    TSkinPaint::GlossyBox(P, Box, 6, QColor(226, 60, 50), QColor(140, 16, 20), QColor(90, 10, 10), 1, 0.35);
    DrawFan(P, QPointF(16, 28), 17);
    // Ending the painter here means KeyedBitmap reads the finished pixels.
    P.end();
    // The corners take the key colour exactly, so that the bottom-left pixel makes them transparent.
    return TSkinPaint::KeyedBitmap(Image, QColor(90, 10, 10), QColor(255, 0, 255));
}
