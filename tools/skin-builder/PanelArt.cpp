/*
 * Paints room panel skins from the colour scheme given to TPanelArt, which holds it by reference,
 * so the scheme must outlive the object. Headers and the splitter are plain fills; the other
 * panels are antialiased rounded shapes. ChatBack, ComboButton, MenuBack and DialogBack end
 * painting and pass the image through TSkinPaint::KeyedBitmap. They pass a scheme colour plus
 * either the magenta key or that same colour.
 */
#include "skin-builder/PanelArt.h"

#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

namespace {

using G = TSkinGeometry;

const QColor SKey(255, 0, 255);

} // namespace

QImage TPanelArt::HeaderBack() const {
    QImage Image = TSkinPaint::NewImage(G::ListHeader);
    QPainter P(&Image);
    const QRectF Box(0, 0, G::ListHeader.width(), G::ListHeader.height());
    QLinearGradient Band(Box.topLeft(), Box.bottomLeft());
    Band.setColorAt(0, TSkinPaint::Lighter(FScheme.FrameLight, 0.1));
    Band.setColorAt(0.5, FScheme.FrameMid);
    Band.setColorAt(1, FScheme.FrameDark);
    P.fillRect(Box, Band);
    P.fillRect(QRectF(0, Box.height() - 1, Box.width(), 1), FScheme.Trim);
    return Image;
}

QImage TPanelArt::HeaderSplitter() const {
    QImage Image = TSkinPaint::NewImage(G::ListSplitter);
    QPainter P(&Image);
    // A dark column then a light one, each stopping 2 pixels short of the top and bottom, form a
    // groove. The height must exceed 4 for either column to show.
    P.fillRect(QRect(0, 2, 1, G::ListSplitter.height() - 4), TSkinPaint::Darker(FScheme.FrameDark, 0.4));
    P.fillRect(QRect(1, 2, 1, G::ListSplitter.height() - 4), TSkinPaint::Lighter(FScheme.FrameLight, 0.3));
    return Image;
}

QImage TPanelArt::PopBack(QSize Size, const QString& Title) const {
    QImage Image = TSkinPaint::NewImage(Size);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // The frame is inset one pixel so the 1.5-wide trim pen stays inside the image.
    const QRectF Box = QRectF(QPointF(0, 0), Size).adjusted(1, 1, -1, -1);
    P.setPen(QPen(FScheme.Trim, 1.5));
    P.setBrush(TSkinPaint::Vertical(Box, FScheme.FrameMid, FScheme.FrameDark));
    P.drawRoundedRect(Box, 9, 9);
    const QRectF Band(Box.left() + 2, Box.top() + 2, Box.width() - 4, 20);
    QLinearGradient Shine(Band.topLeft(), Band.bottomLeft());
    Shine.setColorAt(0, QColor(255, 255, 255, 80));
    Shine.setColorAt(1, QColor(255, 255, 255, 0));
    P.setPen(Qt::NoPen);
    P.setBrush(Shine);
    P.drawRoundedRect(Band, 7, 7);
    TSkinPaint::OutlinedText(P, Band, Title, TSkinPaint::Font(13), FScheme.TitleText, QColor(0, 0, 0, 110),
                             1);
    // The sunken well that the panel covers.
    P.setBrush(QColor(0, 0, 0, 90));
    // The pen is still off from the shine, so the well is a fill only. It starts at y 23, where
    // the title band ends, and sits 5 pixels in from the sides and bottom.
    P.drawRect(QRectF(5, 23, Size.width() - 10, Size.height() - 28));
    return Image;
}

QImage TPanelArt::ChatBack(QSize Size) const {
    QImage Image = TSkinPaint::NewImage(Size);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // The half-pixel inset puts the 1-pixel pen on pixel centres.
    const QRectF Box = QRectF(QPointF(0, 0), Size).adjusted(0.5, 0.5, -0.5, -0.5);
    P.setPen(QPen(FScheme.Trim, 1));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::Lighter(FScheme.PanelBack, 0.06), FScheme.PanelBack));
    P.drawRoundedRect(Box, 7, 7);
    // The input and button band at the bottom.
    const QRectF Band(3, Size.height() - 55, Size.width() - 6, 52);
    P.setPen(Qt::NoPen);
    P.setBrush(TSkinPaint::Vertical(Band, TSkinPaint::Lighter(FScheme.FrameDark, 0.1), FScheme.FrameDark));
    P.drawRoundedRect(Band, 5, 5);
    // The painter is ended first, so all drawing is finished before the image is handed to
    // KeyedBitmap.
    P.end();
    return TSkinPaint::KeyedBitmap(Image, FScheme.FrameDark, SKey);
}

QImage TPanelArt::ComboButton() const {
    QImage Image = TSkinPaint::NewImage(G::ComboButton);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::ComboButton).adjusted(0.5, 0.5, -0.5, -0.5);
    TSkinPaint::GlossyBox(P, Box, 3, FScheme.FrameLight, FScheme.FrameDark, FScheme.Trim, 1, 0.3);
    QPainterPath Arrow;
    const QPointF C = Box.center();
    // The arrow is a downward triangle 8 wide and 5 tall around the button centre.
    Arrow.moveTo(C + QPointF(-4, -2));
    Arrow.lineTo(C + QPointF(4, -2));
    Arrow.lineTo(C + QPointF(0, 3));
    Arrow.closeSubpath();
    P.setPen(Qt::NoPen);
    P.setBrush(FScheme.TitleText);
    P.drawPath(Arrow);
    P.end();
    // Both colours passed here are PanelBack, whereas the other keyed panels pass SKey as the
    // second colour.
    return TSkinPaint::KeyedBitmap(Image, FScheme.PanelBack, FScheme.PanelBack);
}

QImage TPanelArt::MenuBack() const {
    QImage Image = TSkinPaint::NewImage(G::MenuSkin);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::MenuSkin).adjusted(0.5, 0.5, -0.5, -0.5);
    P.setPen(QPen(FScheme.Trim, 1));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::Lighter(FScheme.PanelBack, 0.08), FScheme.PanelBack));
    P.drawRoundedRect(Box, 6, 6);
    P.end();
    return TSkinPaint::KeyedBitmap(Image, FScheme.PanelBack, SKey);
}

QImage TPanelArt::DialogBack(QSize Size) const {
    QImage Image = TSkinPaint::NewImage(Size);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), Size).adjusted(0.5, 0.5, -0.5, -0.5);
    P.setPen(QPen(TSkinPaint::Darker(FScheme.FrameDark, 0.4), 1));
    P.setBrush(TSkinPaint::Vertical(Box, FScheme.FrameMid, FScheme.FrameDark));
    P.drawRoundedRect(Box, 9, 9);
    QLinearGradient Shine(QPointF(0, 0), QPointF(0, 15));
    Shine.setColorAt(0, QColor(255, 255, 255, 90));
    Shine.setColorAt(1, QColor(255, 255, 255, 0));
    P.setPen(Qt::NoPen);
    P.setBrush(Shine);
    P.drawRoundedRect(QRectF(2, 2, Size.width() - 4, 14), 7, 7);
    // The light body under the title band, edged with the trim.
    const QRectF Body(5, 30, Size.width() - 10, Size.height() - 35);
    P.setPen(QPen(FScheme.Trim, 1));
    P.setBrush(TSkinPaint::Vertical(Body, TSkinPaint::Lighter(FScheme.PaperBack, 0.4), FScheme.PaperBack));
    P.drawRoundedRect(Body, 5, 5);
    P.end();
    return TSkinPaint::KeyedBitmap(Image, FScheme.FrameDark, SKey);
}
