/*
 * Draws the standard skin. The thumb and both arrow buttons share one bevelled face, arrows add a
 * filled triangle, and the track is a flat fill.
 */
#include "controls/CVStdScrollBarSkinner.h"

#include <QPainter>
#include <QPolygon>

void TCVStdScrollBarSkinner::DrawFace(QImage& Canvas, const QRect& Rect) const {
    if (Rect.isEmpty()) return;
    QPainter Painter(&Canvas);
    Painter.fillRect(Rect, Cacher().MainColor());
    // R and B lie one past the last pixel. The dark edges are drawn last, so the top-right and
    // bottom-left corner pixels end up dark.
    const int L = Rect.left(), T = Rect.top(), R = Rect.left() + Rect.width(), B = Rect.top() + Rect.height();
    Painter.setPen(Cacher().LightColor());
    Painter.drawLine(L, B - 1, L, T);
    Painter.drawLine(L, T, R - 1, T);
    Painter.setPen(Cacher().DarkColor());
    Painter.drawLine(R - 1, T, R - 1, B - 1);
    Painter.drawLine(R - 1, B - 1, L, B - 1);
}

void TCVStdScrollBarSkinner::DrawArrowButton(QImage& Canvas, const QRect& Rect, int State, int ArrowKind,
                                             int) const {
    if (Rect.isEmpty()) return;
    DrawFace(Canvas, Rect);
    const int L = Rect.left(), T = Rect.top(), R = Rect.left() + Rect.width(), B = Rect.top() + Rect.height();
    const bool Across = ArrowKind == CArrowLeft || ArrowKind == CArrowRight;
    // Arrow size is a fifth of the button's length along the arrow. A 17-pixel button gives 3, and
    // for a left arrow in (0, 0, 17, 17) the triangle is (6, 8), (9, 5), (9, 11).
    const int d = (Across ? Rect.width() : Rect.height()) / 5;
    const int cx = (L + R - 1) / 2, cy = (T + B - 1) / 2;
    QPolygon Triangle;
    switch (ArrowKind) {
    case CArrowLeft: {
        const int x = (L + R - 2) / 2 - d / 2;
        Triangle << QPoint(x, cy) << QPoint(x + d, cy - d) << QPoint(x + d, cy + d);
        break;
    }
    case CArrowRight: {
        const int x = (L + R + 1) / 2 + d / 2;
        Triangle << QPoint(x, cy) << QPoint(x - d, cy - d) << QPoint(x - d, cy + d);
        break;
    }
    case CArrowUp: {
        const int y = (T + B - 2) / 2 - d / 2;
        Triangle << QPoint(cx, y) << QPoint(cx - d, y + d) << QPoint(cx + d, y + d);
        break;
    }
    // Any kind other than left, right or up draws a down arrow.
    default: {
        const int y = (T + B + 1) / 2 + d / 2;
        Triangle << QPoint(cx, y) << QPoint(cx - d, y - d) << QPoint(cx + d, y - d);
        break;
    }
    }
    {
        QPainter Painter(&Canvas);
        Painter.setPen(Cacher().ArrowColor());
        Painter.setBrush(Cacher().ArrowColor());
        Painter.drawPolygon(Triangle);
    }
    // Greying runs after the arrow is drawn, so the face and the arrow are dimmed together.
    if (State == CDisabled) GrayArea(Canvas, Rect);
}

void TCVStdScrollBarSkinner::DrawTrack(QImage& Canvas, const QRect& Rect, int, int) const {
    if (Rect.isEmpty()) return;
    // State and bar kind are ignored: a disabled track looks the same as an enabled one.
    QPainter(&Canvas).fillRect(Rect, Cacher().BackBarColor());
}

void TCVStdScrollBarSkinner::DrawThumb(QImage& Canvas, const QRect& Rect, int) const {
    DrawFace(Canvas, Rect);
}
