/*
 * Stateless drawing helpers used by the skin painters. They create transparent premultiplied
 * pictures, build text outlines centred by their ink, stroke and fill them, and draw gradient
 * boxes with a gloss band. They also blend colours and turn pictures into colour-keyed bitmaps.
 * Every function is static and either returns a value or draws on the painter it is given. Those
 * that change pen or brush wrap the change in save and restore, so the caller's painter state is
 * kept, and Noise is a pure integer hash of its inputs.
 */
#include "skin-builder/SkinPaint.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// The family named by every font made here; RequireFont looks for this same exact string, so the
// two stay in step.
const QString SFamily = QStringLiteral("WenQuanYi Micro Hei");

} // namespace

QImage TSkinPaint::NewImage(QSize Size) {
    // A new QImage has undefined pixel data, so the fill is needed; transparent leaves unpainted
    // areas see-through when the picture is saved as PNG or keyed.
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    return Image;
}

void TSkinPaint::Prepare(QPainter& Painter) {
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont TSkinPaint::Font(double PixelSize, bool Bold) {
    QFont Result(SFamily);
    // Rounded to whole pixels and kept at least 1: 12.6 becomes 13, and 0.3 rounds to 0 and is
    // raised to 1.
    Result.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelSize))));
    Result.setBold(Bold);
    // Hinting is turned off so glyph outlines are not snapped to the pixel grid.
    Result.setHintingPreference(QFont::PreferNoHinting);
    return Result;
}

void TSkinPaint::RequireFont() {
    // Exact, case-sensitive match against the installed family names.
    if (!QFontDatabase::families().contains(SFamily))
        throw std::runtime_error(
            "the font \"WenQuanYi Micro Hei\" is not installed (Debian package fonts-wqy-microhei)");
}

QPainterPath TSkinPaint::CentredText(const QString& Text, const QFont& Font, QPointF Centre) {
    QPainterPath Path;
    // The text is laid with its baseline at the origin; the bounding rectangle then covers the
    // glyph ink only, so centring on it ignores the font's ascent and descent.
    Path.addText(0, 0, Font, Text);
    const QRectF Ink = Path.boundingRect();
    // Moves the ink centre onto Centre: ink centred at (20, -6) with Centre (50, 30) shifts the
    // path by (30, 36).
    Path.translate(Centre - Ink.center());
    return Path;
}

void TSkinPaint::OutlinedText(QPainter& Painter, const QRectF& Box, const QString& Text, const QFont& Font,
                              const QBrush& Fill, const QColor& Outline, double OutlineWidth) {
    const QPainterPath Path = CentredText(Text, Font, Box.center());
    Painter.save();
    if (OutlineWidth > 0) {
        // The pen straddles the path, so it is twice OutlineWidth: half falls inside the glyphs
        // and is covered by the fill drawn next, half shows as the outline; round joins keep sharp
        // glyph corners from spiking.
        Painter.setPen(QPen(Outline, OutlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPath(Path);
    }
    // The fill is drawn after the stroke so it covers the inner half of the outline; with
    // OutlineWidth 0 only this fill is drawn.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Fill);
    Painter.drawPath(Path);
    Painter.restore();
}

void TSkinPaint::ShadowedText(QPainter& Painter, const QRectF& Box, const QString& Text, const QFont& Font,
                              const QBrush& Fill, const QColor& Outline, double OutlineWidth) {
    // The shadow offset grows with the font: 28 px text drops 2 right and 2.6 down, and text of 14
    // px or less drops 1 and 1.3.
    const double Drop = std::max(1.0, Font.pixelSize() / 14.0);
    // The shadow is the same text in translucent black, drawn first so the real text lands on top
    // of it.
    OutlinedText(Painter, Box.translated(Drop, Drop * 1.3), Text, Font, QColor(0, 0, 0, 110),
                 QColor(0, 0, 0, 80), OutlineWidth);
    OutlinedText(Painter, Box, Text, Font, Fill, Outline, OutlineWidth);
}

QLinearGradient TSkinPaint::Vertical(const QRectF& Box, const QColor& Top, const QColor& Bottom) {
    QLinearGradient Gradient(Box.topLeft(), Box.bottomLeft());
    Gradient.setColorAt(0, Top);
    Gradient.setColorAt(1, Bottom);
    return Gradient;
}

void TSkinPaint::GlossyBox(QPainter& Painter, const QRectF& Box, double Radius, const QColor& Top,
                           const QColor& Bottom, const QColor& Border, double BorderWidth, double Gloss) {
    Painter.save();
    // Inset by half the border so the centred pen stays inside Box; a 2 px border moves each edge
    // in by 1.
    const QRectF Inner = Box.adjusted(BorderWidth / 2, BorderWidth / 2, -BorderWidth / 2, -BorderWidth / 2);
    Painter.setPen(BorderWidth > 0 ? QPen(Border, BorderWidth) : QPen(Qt::NoPen));
    Painter.setBrush(Vertical(Inner, Top, Bottom));
    Painter.drawRoundedRect(Inner, Radius, Radius);
    if (Gloss > 0) {
        // The gloss band is inset a further border plus 1 px on the left, top and right, and cut
        // at half the inner height; for Inner 100 × 38 with border 2 it is 94 × 16, starting 3 px
        // below the top.
        const QRectF Shine =
            Inner.adjusted(BorderWidth + 1, BorderWidth + 1, -BorderWidth - 1, -Inner.height() * 0.5);
        QLinearGradient Glow(Shine.topLeft(), Shine.bottomLeft());
        // Gloss scales both stops: 0.5 gives alpha 127 at the top fading to 20 at the band's foot.
        Glow.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * Gloss)));
        Glow.setColorAt(1, QColor(255, 255, 255, static_cast<int>(40 * Gloss)));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Glow);
        // The radius is reduced by the same inset so the band follows the outer corner, and it is
        // clamped at 0 for tight corners.
        const double ShineRadius = std::max(0.0, Radius - BorderWidth - 1);
        Painter.drawRoundedRect(Shine, ShineRadius, ShineRadius);
    }
    Painter.restore();
}

QColor TSkinPaint::Mix(const QColor& A, const QColor& B, double T) {
    // Linear blend per channel, rounded: T 0 gives A, T 1 gives B, and black to white at 0.5 gives
    // 128 (127.5 rounded away from zero); alpha is blended too.
    const auto Channel = [T](int X, int Y) { return static_cast<int>(std::lround(X + (Y - X) * T)); };
    return QColor(Channel(A.red(), B.red()), Channel(A.green(), B.green()), Channel(A.blue(), B.blue()),
                  Channel(A.alpha(), B.alpha()));
}

QColor TSkinPaint::WithAlpha(QColor Colour, int Alpha) {
    Colour.setAlpha(Alpha);
    return Colour;
}

double TSkinPaint::Noise(int X, int Y, std::uint32_t Seed) {
    // Coordinates and seed are spread by wrapping 32-bit multiplies and mixed by xor-shifts, so
    // neighbouring points get unrelated values while the same input always gives the same output.
    std::uint32_t H = static_cast<std::uint32_t>(X) * 374761393u +
                      static_cast<std::uint32_t>(Y) * 668265263u + Seed * 2246822519u;
    H = (H ^ (H >> 13)) * 1274126177u;
    H ^= H >> 16;
    // The low 24 bits are scaled to the closed range 0 to 1.
    return (H & 0xFFFFFF) / double(0xFFFFFF);
}

std::int32_t TSkinPaint::ColourValue(const QColor& Colour) {
    // Alpha is dropped; red (12, 34, 56) gives 0x38220C, the same order the preview's Colour()
    // reads back.
    return Colour.red() | (Colour.green() << 8) | (Colour.blue() << 16);
}

QImage TSkinPaint::KeyedBitmap(const QImage& Picture, const QColor& Backdrop, const QColor& Key) {
    // Straight, not premultiplied, ARGB, so each pixel's RGB is its own colour and alpha can serve
    // as the blend weight.
    const QImage Source = Picture.convertToFormat(QImage::Format_ARGB32);
    // The 24-bit result has no alpha; transparency survives only as the key colour.
    QImage Result(Source.size(), QImage::Format_RGB888);
    for (int Y = 0; Y < Source.height(); ++Y)
        for (int X = 0; X < Source.width(); ++X) {
            const QColor Pixel = QColor::fromRgba(Source.pixel(X, Y));
            // Pixels under alpha 96 (about 38%) become the key; the rest are blended onto
            // Backdrop, so soft edges take Backdrop's colour instead of a fringe.
            if (Pixel.alpha() < 96) {
                Result.setPixelColor(X, Y, Key);
                continue;
            }
            const double A = Pixel.alpha() / 255.0;
            // Alpha 255 keeps the pixel's colour, and alpha 128 gives roughly the midpoint of
            // Backdrop and pixel.
            Result.setPixelColor(X, Y, Mix(Backdrop, QColor(Pixel.red(), Pixel.green(), Pixel.blue()), A));
        }
    return Result;
}

QPainterPath TSkinPaint::Star(QPointF Centre, double Outer, double Inner, int Points, double Turn) {
    QPainterPath Path;
    // Two vertices per tip, alternating outer and inner radius, π/Points apart; with Turn 0 the
    // first tip points straight up, and five points give ten vertices 36° apart.
    for (int I = 0; I < Points * 2; ++I) {
        const double Angle = Turn - std::numbers::pi / 2 + I * std::numbers::pi / Points;
        const double R = I % 2 == 0 ? Outer : Inner;
        const QPointF P = Centre + QPointF(std::cos(Angle) * R, std::sin(Angle) * R);
        if (I == 0)
            Path.moveTo(P);
        else
            Path.lineTo(P);
    }
    Path.closeSubpath();
    return Path;
}
