/*
 * Draws the XP-like skin pixel by pixel. Local helpers clip each write to the canvas, Blend, Tone
 * and White mix the skin's colours, and Gradient shades rectangles. DrawFrame and DrawChevron
 * build the framed, rounded shapes that DrawArrowButton and DrawThumb layer over a back bar fill.
 * Every element is first made even across the bar by Adjusted, so the one row or column it gives
 * up keeps whatever the canvas already held.
 */
#include "controls/CVXPScrollBarSkinner.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

// The rectangle from (L, T) to (R, B), right and bottom exclusive; empty when they do not follow.
QRect Box(int L, int T, int R, int B) {
    return QRect(QPoint(L, T), QSize(std::max(R - L, 0), std::max(B - T, 0)));
}

// Step i of n from First to Second, per channel with division toward zero.
QColor Step(const QColor& First, const QColor& Second, int i, int n) {
    // With one step or fewer there is nothing to run through, so the first colour is used.
    // Otherwise step 0 is First and step n - 1 is Second; for example, channels 0 to 100 over 5
    // steps give 50 at step 2.
    if (n <= 1) return First;
    const auto Channel = [&](int A, int B) { return A + (B - A) * i / (n - 1); };
    return QColor(Channel(First.red(), Second.red()), Channel(First.green(), Second.green()),
                  Channel(First.blue(), Second.blue()));
}

void SetPixel(QImage& Canvas, int X, int Y, const QColor& Colour) {
    if (Canvas.rect().contains(X, Y)) Canvas.setPixelColor(X, Y, Colour);
}

QColor PixelAt(const QImage& Canvas, int X, int Y) {
    // Off-canvas reads give black, which Gradient then uses as an edge colour.
    return Canvas.rect().contains(X, Y) ? Canvas.pixelColor(X, Y) : QColor(Qt::black);
}

// Column X over rows Top ... Bottom, or row Y over columns Left ... Right (both ends included).
void Column(QImage& Canvas, int X, int Top, int Bottom, const QColor& Colour) {
    for (int Y = Top; Y <= Bottom; ++Y)
        SetPixel(Canvas, X, Y, Colour);
}

void Row(QImage& Canvas, int Y, int Left, int Right, const QColor& Colour) {
    for (int X = Left; X <= Right; ++X)
        SetPixel(Canvas, X, Y, Colour);
}

void Fill(QImage& Canvas, const QRect& Rect, const QColor& Colour) {
    if (!Rect.isEmpty()) QPainter(&Canvas).fillRect(Rect, Colour);
}

} // namespace

QColor TCVXPScrollBarSkinner::Blend(const QColor& A, const QColor& B, int Percent) {
    const int p = std::clamp(Percent, 0, 100);
    // A + p (B - A) / 100 lies between A and B, so the exact value is never negative: truncating floors it.
    const auto Channel = [p](int From, int To) {
        // Example: channel 200 towards 100 at 30 percent is (20000 - 3000) / 100 = 170.
        return std::clamp((From * 100 + p * (To - From)) / 100, 0, 255);
    };
    return QColor(Channel(A.red(), B.red()), Channel(A.green(), B.green()), Channel(A.blue(), B.blue()));
}

void TCVXPScrollBarSkinner::Gradient(QImage& Canvas, const QRect& Rect, const QColor& First, int Direction,
                                     const QColor& Second) {
    if (Rect.isEmpty()) return;
    if (First == Second) {
        Fill(Canvas, Rect, First);
        return;
    }
    switch (Direction) {
    case 1:
    case 3:
    case 7:
    case 6:
        Gradient(Canvas, Rect, Second,
                 Direction == 1   ? 0
                 : Direction == 3 ? 2
                 : Direction == 7 ? 4
                                  : 5,
                 First);
        return;
    default:
        break;
    }
    const int L = Rect.left(), T = Rect.top(), W = Rect.width(), H = Rect.height();
    switch (Direction) {
    case 0:
        for (int i = 0; i < W; ++i)
            Column(Canvas, L + i, T, T + H - 1, Step(First, Second, i, W));
        return;
    case 2:
        for (int i = 0; i < H; ++i)
            Row(Canvas, T + i, L, L + W - 1, Step(First, Second, i, H));
        return;
    case 4:
    case 5: {
        // The other two corners take mixes a step along the combined width plus height. For W 10,
        // H 6 and black to white in direction 4, the top-right is 255 x 9 / 15 = 153 and the
        // bottom-left is 255 x 5 / 15 = 85 per channel.
        const QColor f = Step(First, Second, W - 1, W + H);
        const QColor g = Step(First, Second, H - 1, W + H);
        const QColor LeftTop = Direction == 4 ? First : f, LeftBottom = Direction == 4 ? g : Second;
        const QColor RightTop = Direction == 4 ? f : First, RightBottom = Direction == 4 ? Second : g;
        // First, both edge columns are shaded top to bottom between their corner colours.
        for (int j = 0; j < H; ++j) {
            SetPixel(Canvas, L, T + j, Step(LeftTop, LeftBottom, j, H));
            SetPixel(Canvas, L + W - 1, T + j, Step(RightTop, RightBottom, j, H));
        }
        for (int j = 0; j < H; ++j) {
            // Each row is then shaded between the two edge pixels read back from the canvas, and
            // the row overwrites those ends too.
            const QColor From = PixelAt(Canvas, L, T + j), To = PixelAt(Canvas, L + W - 1, T + j);
            for (int i = 0; i < W; ++i)
                SetPixel(Canvas, L + i, T + j, Step(From, To, i, W));
        }
        return;
    }
    default:
        return;
    }
}

QColor TCVXPScrollBarSkinner::Tone(int Percent) const {
    return Blend(Cacher().LightColor(), Cacher().DarkColor(), Percent);
}

QColor TCVXPScrollBarSkinner::White(int Percent) const {
    return Blend(Qt::white, Cacher().MainColor(), Percent);
}

QRect TCVXPScrollBarSkinner::Adjusted(const QRect& Rect, int BarKind) {
    // Example: a 17-high horizontal element becomes 16 rows starting one row lower.
    if (BarKind == CHorizontal && Rect.height() % 2 != 0) return Rect.adjusted(0, 1, 0, 0);
    if (BarKind == CVertical && Rect.width() % 2 != 0) return Rect.adjusted(1, 0, 0, 0);
    return Rect;
}

void TCVXPScrollBarSkinner::DrawFrame(QImage& Canvas, const QRect& Rect) const {
    // The outer corner pixels are never set here, so the back bar fill that callers lay first
    // shows through and rounds the corners.
    const int L = Rect.left(), T = Rect.top(), R = L + Rect.width(), B = T + Rect.height();
    SetPixel(Canvas, L, B - 2, Tone(30));
    // The shaded top of the right edge is at most 5 pixels and shrinks on short rectangles.
    const int d = std::min(5, B - T - 4);
    Gradient(Canvas, Box(R - 1, T + 1, R, T + 1 + d), Tone(30), 2, Tone(80));
    Column(Canvas, R - 1, T + d + 1, B - 4, Tone(80));
    Gradient(Canvas, Box(L + 1, B - 1, L + 5, B), Tone(50), 0, Cacher().DarkColor());
    Row(Canvas, B - 1, L + 5, R - 5, Cacher().DarkColor());
    SetPixel(Canvas, R - 4, B - 1, Tone(90));
    SetPixel(Canvas, R - 3, B - 1, Tone(70));
    SetPixel(Canvas, R - 2, B - 2, Tone(70));
    SetPixel(Canvas, R - 1, B - 3, Tone(70));
    const QColor& Light = Cacher().LightColor();
    // Light lines form the left and top edges, plus a second outline one pixel inside the right
    // and bottom shading.
    Column(Canvas, L, T + 1, B - 3, Light);
    Row(Canvas, T, L + 1, R - 2, Light);
    Column(Canvas, R - 2, T, B - 3, Light);
    Row(Canvas, B - 2, L + 1, R - 3, Light);
}

void TCVXPScrollBarSkinner::DrawChevron(QImage& Canvas, const QRect& Rect, int ArrowKind) const {
    const int L = Rect.left(), T = Rect.top(), R = L + Rect.width(), B = T + Rect.height();
    const bool Across = ArrowKind == CArrowLeft || ArrowKind == CArrowRight;
    const int s = Across ? Rect.width() : Rect.height();
    // u is the chevron's arm length and v its thickness: a 17-pixel button gives u 4, h 2 and v 1.
    const int u = s / 5 + 1, h = u / 2, v = std::max(h - 1, 0);
    QPolygon Points;
    switch (ArrowKind) {
    case CArrowLeft: {
        const int x = (L + R - 3) / 2 - h, y = (T + B - 1) / 2;
        // The six points run out along one arm and back along its inner edge, giving a V of
        // thickness v rather than a solid triangle.
        Points << QPoint(x, y) << QPoint(x + u, y + u) << QPoint(x + u + v, y + u - v) << QPoint(x + 2 * v, y)
               << QPoint(x + u + v, y - u + v) << QPoint(x + u, y - u);
        break;
    }
    case CArrowRight: {
        const int x = (L + R + 1) / 2 + h, y = (T + B - 1) / 2;
        Points << QPoint(x, y) << QPoint(x - u, y + u) << QPoint(x - u - v, y + u - v) << QPoint(x - 2 * v, y)
               << QPoint(x - u - v, y - u + v) << QPoint(x - u, y - u);
        break;
    }
    case CArrowUp: {
        const int x = (L + R - 1) / 2, y = (T + B - 3) / 2 - h;
        Points << QPoint(x, y) << QPoint(x - u, y + u) << QPoint(x - u + v, y + u + v) << QPoint(x, y + 2 * v)
               << QPoint(x + u - v, y + u + v) << QPoint(x + u, y + u);
        break;
    }
    default: {
        const int x = (L + R - 1) / 2, y = (T + B + 1) / 2 + h;
        Points << QPoint(x, y) << QPoint(x - u, y - u) << QPoint(x - u + v, y - u - v) << QPoint(x, y - 2 * v)
               << QPoint(x + u - v, y - u - v) << QPoint(x + u, y - u);
        break;
    }
    }
    QPainter Painter(&Canvas);
    Painter.setPen(Cacher().ArrowColor());
    Painter.setBrush(Cacher().ArrowColor());
    Painter.drawPolygon(Points);
}

void TCVXPScrollBarSkinner::DrawArrowButton(QImage& Canvas, const QRect& Rect, int State, int ArrowKind,
                                            int BarKind) const {
    const QRect Area = Adjusted(Rect, BarKind);
    if (Area.isEmpty()) return;
    const int L = Area.left(), T = Area.top(), R = L + Area.width(), B = T + Area.height();
    // Each layer overwrites the previous one: the back bar fill, the frame, a diagonal ring from
    // tone 30 to 70, then a lighter diagonal fill that leaves one pixel of the ring showing.
    // Corner and highlight pixels, the chevron and greying when disabled follow.
    Fill(Canvas, Area, Cacher().BackBarColor());
    DrawFrame(Canvas, Area);
    Gradient(Canvas, Box(L + 1, T + 1, R - 2, B - 2), Tone(30), 4, Tone(70));
    Gradient(Canvas, Box(L + 2, T + 2, R - 3, B - 3), White(55), 4, Cacher().MainColor());
    SetPixel(Canvas, L + 1, T + 1, Tone(10));
    SetPixel(Canvas, L + 1, B - 3, Tone(20));
    SetPixel(Canvas, R - 3, T + 1, Tone(20));
    SetPixel(Canvas, R - 3, B - 3, Tone(20));
    // The highlight steps brighten the top-left corner, lightest at the corner pixel.
    SetPixel(Canvas, L + 2, T + 2, White(30));
    SetPixel(Canvas, L + 3, T + 2, White(40));
    SetPixel(Canvas, L + 2, T + 3, White(40));
    SetPixel(Canvas, L + 4, T + 2, White(50));
    SetPixel(Canvas, L + 3, T + 3, White(50));
    SetPixel(Canvas, L + 2, T + 4, White(50));
    DrawChevron(Canvas, Area, ArrowKind);
    if (State == CDisabled) GrayArea(Canvas, Area);
}

void TCVXPScrollBarSkinner::DrawTrack(QImage& Canvas, const QRect& Rect, int, int BarKind) const {
    // State is ignored here too, so a disabled track keeps the back bar colour.
    Fill(Canvas, Adjusted(Rect, BarKind), Cacher().BackBarColor());
}

void TCVXPScrollBarSkinner::DrawThumb(QImage& Canvas, const QRect& Rect, int BarKind) const {
    const QRect Area = Adjusted(Rect, BarKind);
    if (Area.isEmpty()) return;
    const int L = Area.left(), T = Area.top(), R = L + Area.width(), B = T + Area.height();
    const bool Horizontal = BarKind == CHorizontal;
    Fill(Canvas, Area, Cacher().BackBarColor());
    DrawFrame(Canvas, Area);
    // Inside the frame, the thumb starts as the main colour darkened by 5 percent; the gradient
    // within then leaves that only as a one-pixel ring.
    Fill(Canvas, Box(L + 1, T + 1, R - 2, B - 2), Blend(Cacher().MainColor(), Cacher().DarkColor(), 5));
    // The shading runs across the thumb's thickness: top to bottom on a horizontal bar, left to
    // right on a vertical one.
    Gradient(Canvas, Box(L + 2, T + 2, R - 3, B - 3), White(70), Horizontal ? 2 : 0, White(90));
    SetPixel(Canvas, L + 1, T + 1, Tone(20));
    SetPixel(Canvas, L + 1, B - 3, Tone(20));
    SetPixel(Canvas, R - 3, T + 1, Tone(20));
    SetPixel(Canvas, R - 3, B - 3, Tone(20));
    if (Horizontal) {
        // A stripe from white 50 to the main colour lines the inner leading edge: the left column
        // on a horizontal thumb, the top row on a vertical one.
        Gradient(Canvas, Box(L + 2, T + 2, L + 3, B - 3), White(50), 2, Cacher().MainColor());
    } else {
        Gradient(Canvas, Box(L + 2, T + 2, R - 3, T + 3), White(50), 0, Cacher().MainColor());
    }
    const int cx = (L + R - 1) / 2, cy = (T + B - 1) / 2;
    // The grip needs at least 16 pixels along the bar and 12 across it. It is four light lines,
    // each followed one pixel right and one down by a dark one; on a horizontal thumb, for
    // example, the light columns are at cx - 3, cx - 1, cx + 1 and cx + 3.
    if (Horizontal && Area.width() >= 16 && Area.height() >= 12) {
        for (int i = 0; i < 4; ++i) {
            Column(Canvas, cx - 3 + 2 * i, cy - 3, cy + 2, Tone(10));
            Column(Canvas, cx - 2 + 2 * i, cy - 2, cy + 3, Tone(80));
        }
    } else if (!Horizontal && Area.height() >= 16 && Area.width() >= 12) {
        for (int i = 0; i < 4; ++i) {
            Row(Canvas, cy - 3 + 2 * i, cx - 3, cx + 2, Tone(10));
            Row(Canvas, cy - 2 + 2 * i, cx - 2, cx + 3, Tone(80));
        }
    }
}
