/*
 * Paints the skin's animation frames with QPainter: the ready shine on a card face, the warning
 * lamp, the role medallions, the win banners, and the bomb, series, no-bigger-card, plane and
 * rocket pictures. Each method paints a fresh image per frame, sized and counted by TSkinGeometry,
 * with TSkinPaint helpers, and returns the frames in playing order. Motion is computed from the
 * frame index alone, through sines, the eased Ramp and Noise with fixed seeds. No painter state or
 * image is shared between frames or between methods.
 */
#include "skin-builder/AnimationArt.h"

#include "skin-builder/CardArt.h"
#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using G = TSkinGeometry;

constexpr double SPi = std::numbers::pi;

// 0 before Start, 1 after End, a smooth rise between.
double Ramp(double T, double Start, double End) {
    // Start and End must differ. X is clamped to 0..1, and 3X²−2X³ starts and ends with zero
    // slope. For example, Ramp(1, 0, 4) gives X 0.25 and 0.15625, and Ramp(2, 0, 4) gives 0.5.
    const double X = std::clamp((T - Start) / (End - Start), 0.0, 1.0);
    return X * X * (3 - 2 * X);
}

// A text drawn scaled about its centre.
void ScaledText(QPainter& P, const QRectF& Box, const QString& Text, double Size, double Scale,
                const QBrush& Fill, const QColor& Outline, double OutlineWidth) {
    // At a near-zero scale nothing visible would be drawn, so the painter is left untouched.
    if (Scale <= 0.01) return;
    P.save();
    // Moving to the centre, scaling and moving back makes the box centre the fixed point, so the
    // text grows in place instead of toward the top-left corner.
    P.translate(Box.center());
    P.scale(Scale, Scale);
    P.translate(-Box.center());
    TSkinPaint::ShadowedText(P, Box, Text, TSkinPaint::Font(Size), Fill, Outline, OutlineWidth);
    P.restore();
}

// Deterministic sparkles: Count stars spread over a box, each twinkling with its own phase.
void Sparkles(QPainter& P, const QRectF& Box, int Count, int Frame, std::uint32_t Seed,
              const QColor& Colour) {
    P.setPen(Qt::NoPen);
    for (int I = 0; I < Count; ++I) {
        // Each star's position and phase come from Noise on its index, with channels 1, 2 and 3
        // and the caller's seed, so equal seeds place the stars alike on every frame.
        const double X = Box.left() + TSkinPaint::Noise(I, 1, Seed) * Box.width();
        const double Y = Box.top() + TSkinPaint::Noise(I, 2, Seed) * Box.height();
        const double Phase = TSkinPaint::Noise(I, 3, Seed) * 2 * SPi;
        // The size swings between 3 and 8 and the alpha between 140 and 240. The alpha is offset
        // one radian from the size, so a star's brightest and largest moments differ slightly.
        const double Size = 3 + 5 * (0.5 + 0.5 * std::sin(Frame * 0.9 + Phase));
        P.setBrush(
            TSkinPaint::WithAlpha(Colour, 190 + static_cast<int>(50 * std::sin(Frame * 0.9 + Phase + 1))));
        P.drawPath(TSkinPaint::Star(QPointF(X, Y), Size, Size * 0.35, 4));
    }
}

} // namespace

std::vector<QImage> TAnimationArt::Ready(const QImage& Face) const {
    std::vector<QImage> Frames;
    for (int F = 0; F < G::ReadyFrames; ++F) {
        // Each frame starts from its own copy of the face, so no shine accumulates across frames.
        QImage Image = Face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Frame 0 is the plain face; every later frame carries the shine band.
        if (F > 0) {
            QPainter P(&Image);
            TSkinPaint::Prepare(P);
            // SourceAtop paints only where the face already has alpha, so the band never shows on
            // the face's transparent corners.
            P.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            // T runs from 0 to 1 over frames 1 to ReadyFrames−1, which needs ReadyFrames of at
            // least 3. With 6 frames, F 1 to 5 gives T 0, 0.25, 0.5, 0.75 and 1.
            const double T = (F - 1) / double(G::ReadyFrames - 2);
            // The band's centre travels from 40 px left of the image to 40 px past its right edge,
            // so the first and last shine frames show little or none of it.
            const double X = -40 + T * (Image.width() + 80);
            QLinearGradient Shine(QPointF(X - 24, 0), QPointF(X + 24, 0));
            Shine.setColorAt(0, QColor(255, 255, 255, 0));
            Shine.setColorAt(0.5, QColor(255, 255, 230, 170));
            Shine.setColorAt(1, QColor(255, 255, 255, 0));
            P.setPen(Qt::NoPen);
            P.setBrush(Shine);
            // The band is a slanted parallelogram: its top spans X−14 to X+30 and its bottom X−30
            // to X+14, so it leans right.
            P.drawPolygon(QPolygonF({QPointF(X - 14, 0), QPointF(X + 30, 0), QPointF(X + 14, Image.height()),
                                     QPointF(X - 30, Image.height())}));
        }
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::Warning() const {
    std::vector<QImage> Frames;
    const QPointF Dome(G::Warning.width() / 2.0, 40);
    for (int F = 0; F < G::WarningFrames; ++F) {
        QImage Image = TSkinPaint::NewImage(G::Warning);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // Glow is 1 at frame 0 and 0 halfway through, one cosine period per loop, so the last
        // frame leads smoothly back into the first.
        const double Glow = 0.5 + 0.5 * std::cos(F * 2 * SPi / G::WarningFrames);
        // Two beams that turn with the lamp.
        P.setPen(Qt::NoPen);
        for (int Beam = 0; Beam < 2; ++Beam) {
            P.save();
            P.translate(Dome - QPointF(0, 10));
            // The two beams are 180° apart and the pair turns 45° per frame, so the beams look the
            // same every 4 frames.
            P.rotate(F * 45 + Beam * 180);
            QLinearGradient Light(QPointF(0, 0), QPointF(40, 0));
            Light.setColorAt(0, QColor(255, 230, 90, 170));
            Light.setColorAt(1, QColor(255, 230, 90, 0));
            P.setBrush(Light);
            P.drawPolygon(QPolygonF({QPointF(0, -3), QPointF(40, -12), QPointF(40, 12), QPointF(0, 3)}));
            P.restore();
        }
        // The halo's alpha follows Glow from 0 up to 90.
        P.setBrush(QColor(255, 80, 40, static_cast<int>(90 * Glow)));
        P.drawEllipse(Dome - QPointF(0, 10), 22, 22);
        const QRectF Lamp(Dome.x() - 15, Dome.y() - 30, 30, 34);
        QRadialGradient Red(Lamp.center() - QPointF(4, 6), 24);
        Red.setColorAt(0, TSkinPaint::Mix(QColor(255, 150, 120), QColor(255, 250, 200), Glow));
        Red.setColorAt(1, TSkinPaint::Mix(QColor(150, 10, 10), QColor(230, 30, 20), Glow));
        P.setPen(QPen(QColor(90, 10, 10), 1.4));
        P.setBrush(Red);
        // Qt measures arc angles in sixteenths of a degree, so 0 to 180*16 keeps the top half. The
        // taller rectangle sets the dome's flat base 0.8 of the lamp's height below its top.
        P.drawChord(QRectF(Lamp.left(), Lamp.top(), Lamp.width(), Lamp.height() * 1.6), 0, 180 * 16);
        P.setBrush(TSkinPaint::Vertical(QRectF(0, 44, 1, 10), QColor(120, 120, 130), QColor(50, 50, 60)));
        // The metal base plate spans y 44 to 54, just under the dome.
        P.drawRoundedRect(QRectF(Dome.x() - 19, 44, 38, 10), 3, 3);
        TSkinPaint::OutlinedText(P, QRectF(Lamp.left(), Lamp.top() + 6, Lamp.width(), 22),
                                 QStringLiteral("!"), TSkinPaint::Font(20), Qt::white, QColor(120, 0, 0), 1);
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::UserState(bool Landlord) const {
    std::vector<QImage> Frames;
    const QColor Top = Landlord ? QColor(255, 120, 80) : QColor(130, 210, 110);
    const QColor Bottom = Landlord ? QColor(170, 20, 20) : QColor(30, 120, 50);
    for (int F = 0; F < G::UserStateFrames; ++F) {
        QImage Image = TSkinPaint::NewImage(G::UserState);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // The medallion bobs by 1.5·sin, rounded to whole pixels, so the offset stays between −2
        // and 2 px and completes one cycle per loop.
        P.translate(0, std::round(1.5 * std::sin(F * 2 * SPi / G::UserStateFrames)));
        const QPointF C(G::UserState.width() / 2.0, 34);
        const double R = 19;
        QRadialGradient Ball(C - QPointF(5, 6), R * 1.5);
        Ball.setColorAt(0, Top);
        Ball.setColorAt(1, Bottom);
        P.setPen(QPen(QColor(255, 220, 110), 2));
        P.setBrush(Ball);
        P.drawEllipse(C, R, R);
        // A glint crosses the medallion in the first half of the loop.
        if (F < G::UserStateFrames / 2) {
            P.save();
            QPainterPath Clip;
            Clip.addEllipse(C, R, R);
            // Clipping to the medallion's circle keeps the glint inside it; save and restore drop
            // the clip before the text and headwear.
            P.setClipPath(Clip);
            // X runs from C.x−1.6R to C.x+1.6R over frames 0 to UserStateFrames/2−1, which needs
            // at least 4 frames. With R 19, the glint sweeps from 30.4 px left of the centre to
            // 30.4 px right.
            const double X = C.x() - R * 1.6 + F * (R * 3.2) / (G::UserStateFrames / 2 - 1);
            QLinearGradient Shine(QPointF(X - 8, 0), QPointF(X + 8, 0));
            Shine.setColorAt(0, QColor(255, 255, 255, 0));
            Shine.setColorAt(0.5, QColor(255, 255, 255, 150));
            Shine.setColorAt(1, QColor(255, 255, 255, 0));
            P.setPen(Qt::NoPen);
            P.setBrush(Shine);
            P.drawPolygon(
                QPolygonF({QPointF(X - 4, 0), QPointF(X + 12, 0), QPointF(X + 4, 60), QPointF(X - 12, 60)}));
            P.restore();
        }
        // The words fill the medallion's bounding square, lowered 3 px, and their outline is a
        // darkened form of the role's lower colour.
        TSkinPaint::OutlinedText(P, QRectF(C.x() - R, C.y() - R + 3, 2 * R, 2 * R),
                                 Landlord ? QStringLiteral("地主") : QStringLiteral("农民"),
                                 TSkinPaint::Font(14), QColor(255, 250, 220), TSkinPaint::Darker(Bottom, 0.4),
                                 1.2);
        // The headwear: a crown for the landlord, a straw hat for a farmer.
        P.setPen(QPen(QColor(110, 60, 10), 1.2));
        if (Landlord) {
            QPainterPath Crown;
            // The crown is a closed seven-point outline with three peaks; its base sits at y 17,
            // on the medallion's top.
            Crown.moveTo(C.x() - 14, 17);
            Crown.lineTo(C.x() - 16, 4);
            Crown.lineTo(C.x() - 7, 11);
            Crown.lineTo(C.x(), 1);
            Crown.lineTo(C.x() + 7, 11);
            Crown.lineTo(C.x() + 16, 4);
            Crown.lineTo(C.x() + 14, 17);
            Crown.closeSubpath();
            P.setBrush(
                TSkinPaint::Vertical(QRectF(0, 1, 1, 16), QColor(255, 240, 140), QColor(230, 150, 20)));
            P.drawPath(Crown);
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(220, 30, 40));
            P.drawEllipse(QPointF(C.x(), 13), 2.4, 2.4);
        } else {
            P.setBrush(
                TSkinPaint::Vertical(QRectF(0, 2, 1, 16), QColor(250, 220, 140), QColor(200, 150, 60)));
            // A flat brim ellipse and a half-dome chord above it form the hat, and the red band is
            // drawn last across their join.
            P.drawEllipse(QRectF(C.x() - 24, 11, 48, 9));
            P.drawChord(QRectF(C.x() - 12, 1, 24, 22), 0, 180 * 16);
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(200, 40, 40));
            P.drawRect(QRectF(C.x() - 12, 9, 24, 3));
        }
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::Winner(bool Landlord) const {
    std::vector<QImage> Frames;
    // The first six frames pop the banner in, overshooting to 1.14 before settling at 1; every
    // later frame uses 1.
    static const std::array<double, 6> Pop = {0.3, 0.62, 0.94, 1.14, 1.04, 1.0};
    const QColor Ribbon = Landlord ? QColor(200, 30, 40) : QColor(40, 150, 60);
    const QRectF Box(0, 0, G::ResultAnimation.width(), G::ResultAnimation.height());
    for (int F = 0; F < G::ResultFrames; ++F) {
        QImage Image = TSkinPaint::NewImage(G::ResultAnimation);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        const double Scale = F < static_cast<int>(Pop.size()) ? Pop[F] : 1.0;
        // Save and restore keep this scale to the ribbon only; the words get the same Scale
        // through ScaledText, so the ribbon and words grow together without the scale being
        // applied twice.
        P.save();
        P.translate(Box.center());
        P.scale(Scale, Scale);
        P.translate(-Box.center());
        // A ribbon banner behind the words.
        const QRectF Band(40, 34, Box.width() - 80, 44);
        P.setPen(QPen(TSkinPaint::Darker(Ribbon, 0.5), 1.5));
        P.setBrush(TSkinPaint::Darker(Ribbon, 0.3));
        // The two tails are drawn before the band so the band covers their inner ends. Side
        // mirrors every offset, giving −24 px on the left tail and +24 px on the right.
        for (const int Side : {-1, 1}) {
            const double X = Side < 0 ? Band.left() : Band.right();
            P.drawPolygon(
                QPolygonF({QPointF(X, Band.top() + 10), QPointF(X + Side * 24, Band.top() + 10),
                           QPointF(X + Side * 14, Band.center().y() + 5),
                           QPointF(X + Side * 24, Band.bottom() + 8), QPointF(X, Band.bottom() + 8)}));
        }
        P.setBrush(TSkinPaint::Vertical(Band, TSkinPaint::Lighter(Ribbon, 0.25), Ribbon));
        P.drawRoundedRect(Band, 6, 6);
        P.restore();
        ScaledText(
            P, Box.adjusted(0, 2, 0, 0), Landlord ? QStringLiteral("地主胜利") : QStringLiteral("农民胜利"),
            42, Scale,
            TSkinPaint::Vertical(Box.adjusted(0, 30, 0, -30), QColor(255, 250, 190), QColor(255, 170, 30)),
            QColor(90, 20, 0), 2.6);
        // Sparkles start at frame 3, after the scale has reached 0.94, near full size. The seeds 7
        // and 11 differ, so the two banners sparkle in different patterns.
        if (F >= 3)
            Sparkles(P, Box.adjusted(8, 2, -8, -2), 16, F, Landlord ? 7u : 11u, QColor(255, 250, 190));
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::Bomb() const {
    std::vector<QImage> Frames;
    const QPointF C(G::Bomb.width() / 2.0, G::Bomb.height() / 2.0 + 6);
    for (int F = 0; F < G::BombFrames; ++F) {
        QImage Image = TSkinPaint::NewImage(G::Bomb);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // The phases overlap: the bomb shows in frames 0 to 3, fading at 3 under the first blast,
        // the blast in frames 3 to 10, smoke from 8 and the words from 4.
        if (F <= 3) { // the bomb with its burning fuse
            const double Fade = F == 3 ? 0.4 : 1.0;
            P.setOpacity(Fade);
            QRadialGradient Ball(C - QPointF(10, 10), 40);
            Ball.setColorAt(0, QColor(110, 110, 130));
            Ball.setColorAt(1, QColor(20, 20, 30));
            P.setPen(QPen(QColor(10, 10, 10), 2));
            P.setBrush(Ball);
            P.drawEllipse(C, 30, 30);
            P.setBrush(QColor(60, 60, 70));
            P.drawRect(QRectF(C.x() + 12, C.y() - 36, 14, 10));
            P.setPen(QPen(QColor(160, 120, 70), 3, Qt::SolidLine, Qt::RoundCap));
            P.setBrush(Qt::NoBrush);
            QPainterPath Fuse;
            Fuse.moveTo(C + QPointF(19, -36));
            // The fuse end moves 3 px left and 2 px down per frame, and the spark is drawn at that
            // same point, so the fuse burns shorter.
            Fuse.quadTo(C + QPointF(26, -54), C + QPointF(40 - F * 3, -58 + F * 2));
            P.drawPath(Fuse);
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(255, 220, 60));
            P.drawPath(
                TSkinPaint::Star(C + QPointF(40 - F * 3, -58 + F * 2), 10 + 4 * (F % 2), 4, 8, F * 0.3));
            P.setOpacity(1);
        }
        if (F >= 3 && F <= 10) { // the blast
            // T runs from 0 to 1 over frames 3 to 10. The radius grows from 30 to 88 in the first
            // 60%, and the alpha falls from 255 to 0 after 55%. So frame 3 gives R 30 at full
            // alpha, and frame 10 gives R 88 at alpha 0.
            const double T = (F - 3) / 7.0;
            const double R = 30 + 58 * Ramp(T, 0, 0.6);
            const int Alpha = static_cast<int>(255 * (1 - Ramp(T, 0.55, 1.0)));
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(230, 60, 20, Alpha));
            // The two star layers turn in opposite directions from frame to frame, so the blast's
            // edge churns.
            P.drawPath(TSkinPaint::Star(C, R, R * 0.62, 12, F * 0.2));
            P.setBrush(QColor(255, 150, 30, Alpha));
            P.drawPath(TSkinPaint::Star(C, R * 0.78, R * 0.5, 10, -F * 0.25));
            QRadialGradient Core(C, R * 0.55);
            Core.setColorAt(0, QColor(255, 255, 230, Alpha));
            Core.setColorAt(1, QColor(255, 220, 60, Alpha));
            P.setBrush(Core);
            P.drawEllipse(C, R * 0.5, R * 0.5);
            // Debris flying out.
            P.setBrush(QColor(80, 50, 30, Alpha));
            for (int I = 0; I < 10; ++I) {
                const double A = I * 2 * SPi / 10 + 0.3;
                // Noise on each piece's index gives it a fixed distance jitter of up to a quarter
                // of R, so the debris ring stays uneven yet the same on every frame.
                const double D = R * (0.9 + 0.25 * TSkinPaint::Noise(I, 0, 5));
                P.drawEllipse(C + QPointF(std::cos(A) * D, std::sin(A) * D), 3, 3);
            }
        }
        if (F >= 8) { // smoke that drifts up and fades
            // T runs from 0 to 1 over frames 8 to BombFrames−1, which needs more than 9 frames. As
            // T grows, the puffs fade from alpha 150, spread outward, grow and rise 16 px.
            const double T = (F - 8) / double(G::BombFrames - 9);
            const int Alpha = static_cast<int>(150 * (1 - T));
            P.setPen(Qt::NoPen);
            for (int I = 0; I < 7; ++I) {
                const double A = I * 2 * SPi / 7;
                const QPointF At =
                    C + QPointF(std::cos(A) * (40 + 20 * T), std::sin(A) * (30 + 14 * T) - 16 * T);
                P.setBrush(QColor(130, 130, 140, Alpha));
                P.drawEllipse(At, 18 + 10 * T, 16 + 8 * T);
            }
        }
        if (F >= 4) {
            // The word pops: 0.6 at frame 4, then 1.15, then 1. The last two frames draw it at
            // half opacity.
            const double Scale = F == 4 ? 0.6 : F == 5 ? 1.15 : 1.0;
            P.setOpacity(F >= G::BombFrames - 2 ? 0.5 : 1.0);
            ScaledText(P, QRectF(0, C.y() - 30, G::Bomb.width(), 60), QStringLiteral("炸弹"), 46, Scale,
                       TSkinPaint::Vertical(QRectF(0, C.y() - 22, 1, 44), QColor(255, 250, 180),
                                            QColor(255, 90, 20)),
                       QColor(90, 0, 0), 3);
            P.setOpacity(1);
        }
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::Series(bool Pairs) const {
    std::vector<QImage> Frames;
    const QSize Mini(34, 46);
    const TCardArt Cards(FScheme, Mini);
    // A straight of 3 to 7, or the pairs 3 3 4 4 5 5, in mixed suits.
    std::vector<QImage> Hand;
    if (Pairs)
        for (int Rank = 3; Rank <= 5; ++Rank) {
            // Each pair gets two different suit numbers: ranks 3 and 5 use 3 and 2, rank 4 uses 4
            // and 1. The straight's ranks 3 to 7 take suits 4, 1, 2, 3 and 4.
            Hand.push_back(Cards.Face(Rank % 2 ? 3 : 4, Rank));
            Hand.push_back(Cards.Face(Rank % 2 ? 2 : 1, Rank));
        }
    else
        for (int Rank = 3; Rank <= 7; ++Rank)
            Hand.push_back(Cards.Face(1 + Rank % 4, Rank));
    // Six pair cards are spaced 17 px apart and five straight cards 20 px, so the last card's left
    // edge lands at 93 and 88, and both hands take about the same width.
    const int Step = Pairs ? 17 : 20;
    const QRectF Words(120, 0, G::Series.width() - 124, G::Series.height());
    for (int F = 0; F < G::SeriesFrames; ++F) {
        QImage Image = TSkinPaint::NewImage(G::Series);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // The cards slide in one after another and settle in a slight fan.
        for (int I = 0; I < static_cast<int>(Hand.size()); ++I) {
            const double T = Ramp(F + 1, I * 0.8, I * 0.8 + 3);
            if (T <= 0) continue;
            P.save();
            P.setOpacity(T);
            // Each card slides in from 36 px left of its resting place while fading in.
            const double X = 8 + I * Step - (1 - T) * 36;
            P.translate(X + Mini.width() / 2.0, 70);
            // The pivot is the card's bottom centre at y 70. The fan tilts 5° per card away from
            // the hand's middle, scaled by T, so five cards settle from −10° to +10°.
            P.rotate((I - (Hand.size() - 1) / 2.0) * 5 * T);
            P.drawImage(QPointF(-Mini.width() / 2.0, -Mini.height() - 4), Hand[I]);
            P.restore();
        }
        // The word rushes in from the right with speed lines behind it.
        const double T = Ramp(F + 1, 3, 7);
        if (T > 0) {
            const double Shift = (1 - T) * 80;
            P.setPen(QPen(QColor(255, 230, 120, static_cast<int>(180 * T)), 3, Qt::SolidLine, Qt::RoundCap));
            for (int I = 0; I < 4; ++I) {
                const double Y = 26 + I * 13;
                P.drawLine(QPointF(Words.left() + Shift - 6, Y),
                           QPointF(Words.left() + Shift - 36 - 20 * (1 - T) - I * 6, Y));
            }
            P.setOpacity(T);
            ScaledText(P, Words.translated(Shift, 0), Pairs ? QStringLiteral("连对") : QStringLiteral("顺子"),
                       44, 1.0,
                       TSkinPaint::Vertical(Words.adjusted(0, 22, 0, -22), QColor(255, 250, 190),
                                            Pairs ? QColor(80, 200, 255) : QColor(255, 160, 30)),
                       Pairs ? QColor(10, 40, 100) : QColor(100, 30, 0), 2.6);
            P.setOpacity(1);
        }
        // Sparkles start only once the word has settled at frame 7.
        if (F >= 7) Sparkles(P, Words, 6, F, Pairs ? 21u : 23u, QColor(255, 250, 200));
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::NoBiggerCard() const {
    std::vector<QImage> Frames;
    for (int F = 0; F < G::NoBiggerFrames; ++F) {
        QImage Image = TSkinPaint::NewImage(G::NoBiggerCard);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // The ramp ends at NoBiggerFrames−2, so the last two frames both show the notice fully in
        // place.
        const double T = Ramp(F, 0, G::NoBiggerFrames - 2);
        P.setOpacity(0.25 + 0.75 * T);
        // The notice drops 8 px into place while its opacity rises from 0.25 to 1.
        P.translate(0, -8 * (1 - T));
        const QRectF Box = QRectF(QPointF(0, 0), G::NoBiggerCard).adjusted(2, 8, -2, -2);
        P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 200), 1.5));
        P.setBrush(QColor(0, 0, 0, 150));
        // A corner radius of half the box height gives the rounded pill shape.
        P.drawRoundedRect(Box, Box.height() / 2, Box.height() / 2);
        TSkinPaint::OutlinedText(
            P, Box, QStringLiteral("没有牌能大过上家"), TSkinPaint::Font(22),
            TSkinPaint::Vertical(Box.adjusted(0, 8, 0, -8), QColor(255, 250, 200), QColor(255, 200, 80)),
            QColor(60, 20, 0), 1.5);
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::Plane() const {
    std::vector<QImage> Frames;
    const QColor Body(236, 240, 246), Paint(210, 40, 40), Wing(60, 120, 210);
    for (int F = 0; F < G::PlanePictures; ++F) {
        QImage Image = TSkinPaint::NewImage(G::Plane);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // Speed lines behind the tail.
        P.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
        for (int I = 0; I < 3; ++I) {
            // The line starts shift by 5 px per picture and repeat every 4, with each line one
            // step out of phase with the one above.
            const double Y = 40 + I * 12, Offset = ((F + I) % 4) * 5;
            P.drawLine(QPointF(170 + Offset, Y), QPointF(196, Y));
        }
        P.setPen(QPen(QColor(40, 50, 70), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Far wing, tail fins, body, near wing.
        P.setBrush(TSkinPaint::Darker(Wing, 0.25));
        // The far wing and tail fin are drawn before the hull so the hull covers their roots; the
        // near wings come after it.
        P.drawPolygon(QPolygonF({QPointF(82, 46), QPointF(104, 14), QPointF(120, 14), QPointF(112, 46)}));
        P.setBrush(Paint);
        P.drawPolygon(QPolygonF({QPointF(150, 48), QPointF(172, 14), QPointF(186, 14), QPointF(180, 50)}));
        P.setBrush(TSkinPaint::Vertical(QRectF(0, 36, 1, 34), TSkinPaint::Lighter(Body, 0.5),
                                        TSkinPaint::Darker(Body, 0.2)));
        QPainterPath Hull;
        Hull.moveTo(22, 54);
        Hull.cubicTo(22, 38, 50, 36, 70, 36);
        Hull.lineTo(160, 40);
        Hull.quadTo(188, 42, 190, 50);
        Hull.quadTo(186, 60, 160, 62);
        Hull.lineTo(70, 70);
        Hull.cubicTo(46, 70, 22, 68, 22, 54);
        P.drawPath(Hull);
        P.setPen(Qt::NoPen);
        P.setBrush(Paint);
        P.drawRect(QRectF(60, 52, 110, 5));
        P.setBrush(QColor(120, 200, 255));
        P.setPen(QPen(QColor(40, 50, 70), 1.2));
        P.drawRoundedRect(QRectF(40, 40, 22, 9), 4, 4);
        P.setPen(QPen(QColor(40, 50, 70), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(Wing);
        P.drawPolygon(QPolygonF({QPointF(76, 60), QPointF(112, 96), QPointF(130, 96), QPointF(112, 60)}));
        P.drawPolygon(QPolygonF({QPointF(158, 58), QPointF(176, 76), QPointF(186, 76), QPointF(180, 56)}));
        // The propeller at the nose, turning a quarter each picture.
        P.setBrush(QColor(255, 255, 255, 60));
        P.setPen(Qt::NoPen);
        P.drawEllipse(QPointF(16, 54), 6, 26);
        // The blade length is |cos(F·π/4)|·26+3: 29 at picture 0, about 21.4 at 1, 3 at 2
        // (edge-on) and 21.4 again at 3. It repeats every 4 pictures, which reads as a spinning
        // propeller.
        const double Blade = std::abs(std::cos(F * SPi / 4)) * 26 + 3;
        P.setBrush(QColor(60, 60, 70));
        P.drawEllipse(QPointF(16, 54 - Blade / 2), 3, Blade / 2);
        P.drawEllipse(QPointF(16, 54 + Blade / 2), 3, Blade / 2);
        P.setBrush(Paint);
        P.drawEllipse(QPointF(18, 54), 5, 6);
        TSkinPaint::OutlinedText(P, QRectF(84, 37, 70, 16), QStringLiteral("飞机"), TSkinPaint::Font(14),
                                 QColor(210, 30, 30), QColor(255, 255, 255), 1.2);
        Frames.push_back(Image);
    }
    return Frames;
}

std::vector<QImage> TAnimationArt::Rocket() const {
    std::vector<QImage> Frames;
    const double CX = G::Rocket.width() / 2.0;
    for (int F = 0; F < G::RocketPictures; ++F) {
        QImage Image = TSkinPaint::NewImage(G::Rocket);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // Flames first, under the body: three layers that flicker.
        const std::array<double, 4> Lengths = {52, 44, 58, 48};
        const double Length = Lengths[F];
        const std::array<std::pair<QColor, double>, 3> Layers = {{{QColor(230, 40, 20, 220), 1.0},
                                                                  {QColor(255, 150, 20, 235), 0.72},
                                                                  {QColor(255, 250, 200, 245), 0.42}}};
        for (const auto& [Colour, Size] : Layers) {
            QPainterPath Flame;
            // The flame layers are drawn outermost first. Each is narrower and shorter by its
            // Size, so the hotter inner layers lie on top, and odd pictures widen every layer by 2
            // px.
            const double W = 16 * Size + (F % 2) * 2, Top = 138;
            Flame.moveTo(CX - W, Top);
            // The tip's x moves by (F−1.5)·1.5, from −2.25 to +2.25 px across the four pictures,
            // so the flame flickers sideways.
            Flame.quadTo(CX - W * 0.9, Top + Length * Size * 0.6, CX + (F - 1.5) * 1.5,
                         Top + Length * Size + 6);
            Flame.quadTo(CX + W * 0.9, Top + Length * Size * 0.6, CX + W, Top);
            Flame.closeSubpath();
            P.setPen(Qt::NoPen);
            P.setBrush(Colour);
            P.drawPath(Flame);
        }
        P.setPen(QPen(QColor(40, 40, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(QColor(210, 40, 40));
        P.drawPolygon(QPolygonF({QPointF(CX - 16, 104), QPointF(CX - 32, 142), QPointF(CX - 14, 136)}));
        P.drawPolygon(QPolygonF({QPointF(CX + 16, 104), QPointF(CX + 32, 142), QPointF(CX + 14, 136)}));
        QLinearGradient Metal(QPointF(CX - 17, 0), QPointF(CX + 17, 0));
        Metal.setColorAt(0, QColor(170, 176, 190));
        Metal.setColorAt(0.4, QColor(250, 250, 255));
        Metal.setColorAt(1, QColor(140, 146, 160));
        P.setBrush(Metal);
        QPainterPath Body;
        Body.moveTo(CX, 6);
        Body.cubicTo(CX + 22, 30, CX + 17, 60, CX + 17, 70);
        Body.lineTo(CX + 15, 140);
        Body.lineTo(CX - 15, 140);
        Body.lineTo(CX - 17, 70);
        Body.cubicTo(CX - 17, 60, CX - 22, 30, CX, 6);
        P.drawPath(Body);
        P.save();
        // Clipping to the body outline turns the full-width red rectangle into a nose cap covering
        // the body's top 36 px.
        P.setClipPath(Body);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(210, 40, 40));
        P.drawRect(QRectF(0, 0, G::Rocket.width(), 36));
        P.restore();
        P.setBrush(QColor(120, 200, 255));
        P.drawEllipse(QPointF(CX, 52), 8, 8);
        P.setPen(QPen(QColor(40, 40, 60), 1.6));
        P.setBrush(QColor(90, 90, 110));
        P.drawRect(QRectF(CX - 12, 134, 24, 8));
        for (int I = 0; I < 2; ++I)
            TSkinPaint::OutlinedText(P, QRectF(CX - 12, 72 + I * 22, 24, 22),
                                     I == 0 ? QStringLiteral("火") : QStringLiteral("箭"),
                                     TSkinPaint::Font(17), QColor(210, 30, 30), QColor(255, 255, 255), 1);
        Frames.push_back(Image);
    }
    return Frames;
}
