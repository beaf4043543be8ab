/*
 * Renders number tiles as filled text paths. Each style maps to a two-colour vertical fill and an
 * outline. A glyph is shrunk about the tile centre until ink and outline fit, and the rows are
 * joined by TButtonArt::Strip.
 */
#include "skin-builder/NumberArt.h"

#include "skin-builder/ButtonArt.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <vector>

namespace {

struct TInk {
    QColor Top, Bottom, Outline;
    double OutlineWidth;
};

// Clock's outline has zero width, so Glyph skips the outline pass for it. A value outside these
// cases gets a value-initialized ink whose width is also zero.
TInk InkOf(TDigitStyle Style) {
    switch (Style) {
    case TDigitStyle::CardCount:
    case TDigitStyle::Recent:
        return {QColor(255, 255, 255), QColor(225, 232, 240), QColor(30, 30, 40), 1.2};
    case TDigitStyle::CardCountBig:
        return {QColor(255, 250, 160), QColor(255, 170, 30), QColor(120, 40, 0), 1.5};
    case TDigitStyle::Clock:
        return {QColor(220, 40, 30), QColor(140, 10, 10), QColor(255, 255, 255, 0), 0};
    case TDigitStyle::Change:
        return {QColor(235, 245, 255), QColor(170, 200, 230), QColor(20, 30, 60), 1.2};
    case TDigitStyle::Score:
    case TDigitStyle::Multiple:
    case TDigitStyle::SelfChange:
        return {QColor(255, 246, 170), QColor(240, 160, 30), QColor(90, 40, 0), 1.3};
    }
    return {};
}

QImage Row(QSize Tile, int Gap, TDigitStyle Style, const QStringList& Texts) {
    std::vector<QImage> Tiles;
    for (const QString& Text : Texts)
        Tiles.push_back(TNumberArt::Glyph(Tile, Text, Style));
    return TButtonArt::Strip(Tiles, Gap);
}

QStringList DigitTexts() {
    QStringList Texts;
    for (int D = 0; D < 10; ++D)
        Texts << QString::number(D);
    return Texts;
}

} // namespace

QImage TNumberArt::Glyph(QSize Tile, const QString& Text, TDigitStyle Style) {
    QImage Image = TSkinPaint::NewImage(Tile);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const TInk Ink = InkOf(Style);
    const QRectF Box(0, 0, Tile.width(), Tile.height());
    QPainterPath Path = TSkinPaint::CentredText(Text, TSkinPaint::Font(Tile.height() * 1.05), Box.center());
    // Fit the ink inside the tile, leaving room for the outline.
    const QRectF Ink0 = Path.boundingRect();
    const double Room = Ink.OutlineWidth + 0.5;
    // The scale is capped at 1.0, so glyphs only ever shrink. For example, a 12 by 16 tile with
    // outline 1.2 gives Room 1.7, and ink 11 by 15 gives min(1, 8.6/11, 12.6/15) = 0.78.
    const double Scale =
        std::min({1.0, (Tile.width() - 2 * Room) / Ink0.width(), (Tile.height() - 2 * Room) / Ink0.height()});
    // Moving the centre to the origin, scaling and moving it back shrinks the path about the tile
    // centre, so the glyph stays centred.
    QTransform Fit;
    Fit.translate(Box.center().x(), Box.center().y());
    Fit.scale(Scale, Scale);
    Fit.translate(-Box.center().x(), -Box.center().y());
    Path = Fit.map(Path);
    if (Ink.OutlineWidth > 0) {
        // The pen is twice the outline width because the stroke straddles the path and the fill
        // drawn next covers its inner half.
        P.setPen(QPen(Ink.Outline, Ink.OutlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.drawPath(Path);
    }
    P.setPen(Qt::NoPen);
    P.setBrush(TSkinPaint::Vertical(Path.boundingRect(), Ink.Top, Ink.Bottom));
    P.drawPath(Path);
    return Image;
}

QImage TNumberArt::Digits(QSize Tile, int Gap, TDigitStyle Style) {
    return Row(Tile, Gap, Style, DigitTexts());
}

QImage TNumberArt::SignedDigits(QSize Tile, int Gap, TDigitStyle Style) {
    QStringList Texts;
    // Tile 0 is the sign and tile 1 the minus, so digit d is tile d + 2.
    Texts << (Style == TDigitStyle::Multiple ? QStringLiteral("×") : QStringLiteral("+"))
          << QStringLiteral("-");
    Texts << DigitTexts();
    return Row(Tile, Gap, Style, Texts);
}
