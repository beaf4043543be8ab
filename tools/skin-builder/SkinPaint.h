// Drawing helpers shared by the painters of the skin: blank pictures, the Chinese font, outlined text,
// glossy rounded shapes, colour mixing and a repeatable noise. Everything is deterministic: the same build
// draws the same pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

class TSkinPaint {
public:
    // A transparent picture to paint on.
    static QImage NewImage(QSize Size);
    // A painter with antialiasing for shapes and text.
    static void Prepare(QPainter& Painter);

    // "WenQuanYi Micro Hei" at a pixel size.
    static QFont Font(double PixelSize, bool Bold = true);
    // Raises std::runtime_error when that font is not installed: Qt would draw the captions with another
    // font, or with empty boxes, without a word.
    static void RequireFont();

    // The outline of a text, centred on a point (by its ink, not its line box).
    static QPainterPath CentredText(const QString& Text, const QFont& Font, QPointF Centre);
    // Text filled with a colour or gradient and stroked with an outline, centred in a rectangle.
    static void OutlinedText(QPainter& Painter, const QRectF& Box, const QString& Text, const QFont& Font,
                             const QBrush& Fill, const QColor& Outline, double OutlineWidth);
    // The same with a soft drop shadow below it.
    static void ShadowedText(QPainter& Painter, const QRectF& Box, const QString& Text, const QFont& Font,
                             const QBrush& Fill, const QColor& Outline, double OutlineWidth);

    // A rounded rectangle filled top to bottom with a gradient, with a border and a glossy upper half.
    static void GlossyBox(QPainter& Painter, const QRectF& Box, double Radius, const QColor& Top,
                          const QColor& Bottom, const QColor& Border, double BorderWidth, double Gloss);
    static QLinearGradient Vertical(const QRectF& Box, const QColor& Top, const QColor& Bottom);

    static QColor Mix(const QColor& A, const QColor& B, double T);
    static QColor Lighter(const QColor& Colour, double T) { return Mix(Colour, Qt::white, T); }
    static QColor Darker(const QColor& Colour, double T) { return Mix(Colour, Qt::black, T); }
    static QColor WithAlpha(QColor Colour, int Alpha);

    // A value from 0 to 1 that depends only on the point and the seed.
    static double Noise(int X, int Y, std::uint32_t Seed);

    // A platform colour value: red in the lowest byte, then green, then blue.
    static std::int32_t ColourValue(const QColor& Colour);

    // A picture as a bitmap for an image list: drawn over Backdrop, and every pixel that is mostly
    // transparent becomes the key colour that the list draws transparent.
    static QImage KeyedBitmap(const QImage& Picture, const QColor& Backdrop, const QColor& Key);

    // A star with Points tips.
    static QPainterPath Star(QPointF Centre, double Outer, double Inner, int Points, double Turn = 0);
};
