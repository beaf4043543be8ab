/*
 * Draws chat emotion pictures on a 100 by 100 design square and packs them into one sheet. Emotion
 * scales the painter to the requested size and sends index 37 to DrawSkull, indices below the size
 * of SFaces to DrawFace, and everything else to DrawObject. DrawFace layers a tinted ball, the
 * eyes, the mouth and up to two extras from one table row. DrawObject draws one picture per case,
 * and hand signs go through DrawGesture. The helpers share only the painter: each one sets the pen
 * and brush it needs, because the previous step leaves them changed.
 */
#include "skin-builder/EmotionArt.h"

#include "skin-builder/CardArt.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Each value picks one branch of DrawEyes, which draws it once for each of the two eyes.
enum class TEyes { Dot, Happy, Closed, Heart, Wide, Cross, Spiral, Shades, Angry, Roll, Wink, Sad };
// Each value picks one branch of DrawMouth; Grin and Cry share one path and differ only in their
// control points.
enum class TMouth { Smile, Grin, Open, Flat, Frown, Tongue, Pout, Zip, Kiss, Wavy, Cry, Smirk, Drool, Yawn };
// Overlays drawn by DrawExtra after the mouth; None draws nothing, and PuffLeft and PuffRight are
// mirror images.
enum class TExtra {
    None,
    Blush,
    Tears,
    Sweat,
    Zzz,
    Anger,
    Question,
    Helmet,
    Headband,
    Symbols,
    Dizzy,
    Hammer,
    Wave,
    Finger,
    Clap,
    Shh,
    Cloud,
    Vomit,
    PuffLeft,
    PuffRight
};
// Turned into a ball colour by TintColour; Yellow falls to its default branch.
enum class TTint { Yellow, Red, Green, Pale, Grey };

// One row of SFaces; Tint and Second have defaults, so most rows give only three fields.
struct TFace {
    TEyes Eyes;
    TMouth Mouth;
    TExtra Extra;
    TTint Tint = TTint::Yellow;
    TExtra Second = TExtra::None;
};

// The faces 0 ... 54 in code order (37, the skull, is drawn apart).
const std::array<TFace, 55> SFaces = {{
    {TEyes::Dot, TMouth::Smile, TExtra::None},                                  // 微笑
    {TEyes::Dot, TMouth::Frown, TExtra::None},                                  // 撇嘴
    {TEyes::Heart, TMouth::Smile, TExtra::None},                                // 色
    {TEyes::Wide, TMouth::Flat, TExtra::None},                                  // 发呆
    {TEyes::Happy, TMouth::Smirk, TExtra::Blush},                               // 得意
    {TEyes::Sad, TMouth::Frown, TExtra::Tears},                                 // 流泪
    {TEyes::Happy, TMouth::Smile, TExtra::Blush},                               // 害羞
    {TEyes::Dot, TMouth::Zip, TExtra::None},                                    // 闭嘴
    {TEyes::Closed, TMouth::Flat, TExtra::Zzz},                                 // 睡
    {TEyes::Closed, TMouth::Cry, TExtra::Tears},                                // 大哭
    {TEyes::Dot, TMouth::Wavy, TExtra::Sweat},                                  // 尴尬
    {TEyes::Angry, TMouth::Frown, TExtra::Anger, TTint::Red},                   // 发怒
    {TEyes::Wink, TMouth::Tongue, TExtra::None},                                // 调皮
    {TEyes::Happy, TMouth::Grin, TExtra::None},                                 // 呲牙
    {TEyes::Wide, TMouth::Open, TExtra::None},                                  // 惊讶
    {TEyes::Sad, TMouth::Frown, TExtra::None},                                  // 难过
    {TEyes::Shades, TMouth::Smile, TExtra::None},                               // 酷
    {TEyes::Dot, TMouth::Flat, TExtra::Sweat, TTint::Pale},                     // 冷汗
    {TEyes::Cross, TMouth::Cry, TExtra::Anger, TTint::Red},                     // 抓狂
    {TEyes::Closed, TMouth::Open, TExtra::Vomit, TTint::Green},                 // 吐
    {TEyes::Happy, TMouth::Smirk, TExtra::Blush},                               // 偷笑
    {TEyes::Wide, TMouth::Smile, TExtra::Blush},                                // 可爱
    {TEyes::Roll, TMouth::Flat, TExtra::None},                                  // 白眼
    {TEyes::Closed, TMouth::Smirk, TExtra::None},                               // 傲慢
    {TEyes::Dot, TMouth::Drool, TExtra::None},                                  // 饥饿
    {TEyes::Closed, TMouth::Yawn, TExtra::None},                                // 困
    {TEyes::Wide, TMouth::Cry, TExtra::None, TTint::Pale},                      // 惊恐
    {TEyes::Happy, TMouth::Smile, TExtra::Sweat},                               // 流汗
    {TEyes::Happy, TMouth::Grin, TExtra::Blush},                                // 憨笑
    {TEyes::Dot, TMouth::Smile, TExtra::Helmet},                                // 大兵
    {TEyes::Angry, TMouth::Grin, TExtra::Headband},                             // 奋斗
    {TEyes::Angry, TMouth::Open, TExtra::Symbols, TTint::Red},                  // 咒骂
    {TEyes::Dot, TMouth::Flat, TExtra::Question},                               // 疑问
    {TEyes::Dot, TMouth::Pout, TExtra::Shh},                                    // 嘘...
    {TEyes::Spiral, TMouth::Wavy, TExtra::Dizzy},                               // 晕
    {TEyes::Cross, TMouth::Wavy, TExtra::Sweat},                                // 折磨
    {TEyes::Sad, TMouth::Frown, TExtra::Cloud, TTint::Grey},                    // 衰
    {TEyes::Dot, TMouth::Flat, TExtra::None},                                   // 骷髅 (drawn apart)
    {TEyes::Cross, TMouth::Open, TExtra::Hammer},                               // 敲打
    {TEyes::Happy, TMouth::Smile, TExtra::Wave},                                // 再见
    {TEyes::Closed, TMouth::Smile, TExtra::Sweat},                              // 擦汗
    {TEyes::Dot, TMouth::Flat, TExtra::Finger},                                 // 抠鼻
    {TEyes::Happy, TMouth::Grin, TExtra::Clap},                                 // 鼓掌
    {TEyes::Closed, TMouth::Wavy, TExtra::Blush, TTint::Yellow, TExtra::Sweat}, // 糗大了
    {TEyes::Angry, TMouth::Smirk, TExtra::None},                                // 坏笑
    {TEyes::Closed, TMouth::Pout, TExtra::PuffLeft},                            // 左哼哼
    {TEyes::Closed, TMouth::Pout, TExtra::PuffRight},                           // 右哼哼
    {TEyes::Closed, TMouth::Yawn, TExtra::Tears},                               // 哈欠
    {TEyes::Roll, TMouth::Smirk, TExtra::None},                                 // 鄙视
    {TEyes::Sad, TMouth::Wavy, TExtra::Tears},                                  // 委屈
    {TEyes::Sad, TMouth::Frown, TExtra::None, TTint::Yellow, TExtra::Blush},    // 快哭了
    {TEyes::Angry, TMouth::Smirk, TExtra::None, TTint::Green},                  // 阴险
    {TEyes::Closed, TMouth::Kiss, TExtra::Blush},                               // 亲亲
    {TEyes::Wide, TMouth::Open, TExtra::Sweat, TTint::Pale},                    // 吓
    {TEyes::Sad, TMouth::Pout, TExtra::Blush},                                  // 可怜
}};

// Shared ink for the features, the outlines of hands and gestures, and InkPen.
const QColor SInk(70, 40, 10);
// Fill for hands, fingers and fists, shared by DrawHand, DrawGesture and several extras.
const QColor SSkin(255, 214, 150);

// Any tint not listed, Yellow included, gets the default colour.
QColor TintColour(TTint Tint) {
    switch (Tint) {
    case TTint::Red:
        return QColor(255, 110, 80);
    case TTint::Green:
        return QColor(170, 220, 90);
    case TTint::Pale:
        return QColor(210, 230, 255);
    case TTint::Grey:
        return QColor(170, 170, 160);
    default:
        return QColor(255, 210, 60);
    }
}

// Round caps and joins make the thick short strokes of eyes and mouths end in rounded tips instead
// of square ones.
QPen InkPen(double Width) {
    return QPen(SInk, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills the heart suit shape from TCardArt (suit 3) into a square of side S centred on C, with no
// outline.
void DrawHeart(QPainter& P, QPointF C, double S, const QColor& Colour) {
    // With QTransform the later scale acts first, so a unit-square point u becomes C − S/2 + u·S.
    // For example, C (50,52) and S 86 give the square (7,9)–(93,95).
    QTransform T;
    T.translate(C.x() - S / 2, C.y() - S / 2);
    T.scale(S, S);
    P.setPen(Qt::NoPen);
    P.setBrush(Colour);
    P.drawPath(T.map(TCardArt::SuitShape(3)));
}

// Draws both eyes at (33,42) and (67,42); Side is −1 for the left eye and +1 for the right, and it
// also mirrors brows and pupils.
void DrawEyes(QPainter& P, TEyes Eyes) {
    for (const int Side : {-1, 1}) {
        const QPointF C(50 + Side * 17, 42);
        // Resets the brush on every pass so the open spiral path and the arcs are not filled with
        // the brush left by the previous eye or by the face ball.
        P.setBrush(Qt::NoBrush);
        switch (Eyes) {
        case TEyes::Dot:
            P.setPen(Qt::NoPen);
            P.setBrush(SInk);
            P.drawEllipse(C, 6, 8);
            break;
        case TEyes::Happy:
            P.setPen(InkPen(6));
            // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three
            // o'clock; 20° to 160° is the top of the ellipse, which gives an upward arch.
            P.drawArc(QRectF(C.x() - 9, C.y() - 4, 18, 16), 20 * 16, 140 * 16);
            break;
        case TEyes::Closed:
            P.setPen(InkPen(6));
            // 200° to 340° is the bottom of an ellipse raised by 8, which gives a downward curve
            // for shut eyes.
            P.drawArc(QRectF(C.x() - 9, C.y() - 12, 18, 16), 200 * 16, 140 * 16);
            break;
        case TEyes::Heart:
            DrawHeart(P, C, 24, QColor(230, 30, 60));
            break;
        case TEyes::Wide:
            P.setPen(InkPen(3));
            P.setBrush(Qt::white);
            P.drawEllipse(C, 10, 12);
            P.setPen(Qt::NoPen);
            P.setBrush(SInk);
            // The pupil sits 2 units low in the white, and a small white highlight is drawn up and
            // to the right.
            P.drawEllipse(C + QPointF(0, 2), 5, 6);
            P.setBrush(Qt::white);
            P.drawEllipse(C + QPointF(2, -1), 2, 2);
            break;
        case TEyes::Cross:
            P.setPen(InkPen(5));
            P.drawLine(C + QPointF(-7, -7), C + QPointF(7, 7));
            P.drawLine(C + QPointF(7, -7), C + QPointF(-7, 7));
            break;
        case TEyes::Spiral: {
            P.setPen(InkPen(3.5));
            QPainterPath Spiral;
            for (int I = 0; I <= 40; ++I) {
                // Across 41 points the angle grows by 0.45 rad and the radius by 0.28 per step,
                // ending at about 2.9 turns and radius 11.2.
                const double A = I * 0.45, R = I * 0.28;
                const QPointF At = C + QPointF(std::cos(A) * R, std::sin(A) * R);
                // The first point starts the path and every later point extends it.
                if (I == 0)
                    Spiral.moveTo(At);
                else
                    Spiral.lineTo(At);
            }
            P.drawPath(Spiral);
            break;
        }
        case TEyes::Shades:
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(30, 30, 40));
            // Dark rounded lenses 26 by 16; the bar at y 38 is the bridge from x 37 to 63, which
            // overlaps both lenses.
            P.drawRoundedRect(QRectF(C.x() - 13, C.y() - 8, 26, 16), 6, 6);
            P.setPen(InkPen(4));
            P.drawLine(QPointF(37, 38), QPointF(63, 38));
            break;
        case TEyes::Angry:
            P.setPen(InkPen(5));
            // Multiplying by Side mirrors the brow, so the two eyes get symmetric slants from a
            // single formula.
            P.drawLine(C + QPointF(-10 * Side, -14), C + QPointF(8 * Side, -6));
            P.setPen(Qt::NoPen);
            P.setBrush(SInk);
            P.drawEllipse(C + QPointF(0, 2), 5, 6);
            break;
        case TEyes::Roll:
            P.setPen(InkPen(3));
            P.setBrush(Qt::white);
            P.drawEllipse(C, 10, 11);
            P.setPen(Qt::NoPen);
            P.setBrush(SInk);
            // The pupil moves 6 units up and 3 outward, toward the side of its own eye.
            P.drawEllipse(C + QPointF(Side * 3, -6), 5, 4);
            break;
        case TEyes::Wink:
            // Only the left eye stays a dot; the right becomes two strokes that meet at x 59 and
            // open to the right.
            if (Side < 0) {
                P.setPen(Qt::NoPen);
                P.setBrush(SInk);
                P.drawEllipse(C, 6, 8);
            } else {
                P.setPen(InkPen(5));
                P.drawLine(C + QPointF(-8, 0), C + QPointF(8, -4));
                P.drawLine(C + QPointF(-8, 0), C + QPointF(8, 5));
            }
            break;
        case TEyes::Sad:
            P.setPen(InkPen(4.5));
            // A slanted brow mirrored by Side, above a larger pupil with a highlight.
            P.drawLine(C + QPointF(-9 * Side, -8), C + QPointF(7 * Side, -15));
            P.setPen(Qt::NoPen);
            P.setBrush(SInk);
            P.drawEllipse(C + QPointF(0, 2), 6, 7);
            P.setBrush(Qt::white);
            P.drawEllipse(C + QPointF(2, -1), 2.5, 2.5);
            break;
        }
    }
}

void DrawMouth(QPainter& P, TMouth Mouth) {
    // Cleared so that the arcs, lines and the wavy path stay unfilled; the cases that fill set
    // their own brush.
    P.setBrush(Qt::NoBrush);
    switch (Mouth) {
    case TMouth::Smile:
        P.setPen(InkPen(5));
        // The lower half of a 36 by 26 box, bottoming out at y 72.
        P.drawArc(QRectF(32, 46, 36, 26), 200 * 16, 140 * 16);
        break;
    case TMouth::Grin:
    case TMouth::Cry: {
        const bool Cry = Mouth == TMouth::Cry;
        QPainterPath Open;
        // Grin runs between corners at y 60 with a flat top and a deep bottom; Cry raises the top
        // control to 54 and lowers the corners to 70, so the top arches upward.
        Open.moveTo(30, Cry ? 70 : 60);
        Open.quadTo(50, Cry ? 54 : 64, 70, Cry ? 70 : 60);
        Open.quadTo(50, Cry ? 96 : 90, 30, Cry ? 70 : 60);
        P.setPen(InkPen(3));
        P.setBrush(QColor(150, 30, 30));
        P.drawPath(Open);
        if (!Cry) {
            P.setPen(Qt::NoPen);
            P.setBrush(Qt::white);
            // A white band across the upper part of the grin; it is not drawn for Cry.
            P.drawRect(QRectF(36, 62, 28, 7));
        }
        break;
    }
    case TMouth::Open:
        P.setPen(InkPen(3));
        P.setBrush(QColor(150, 30, 30));
        P.drawEllipse(QPointF(50, 70), 8, 10);
        break;
    case TMouth::Flat:
        P.setPen(InkPen(5));
        P.drawLine(QPointF(38, 68), QPointF(62, 68));
        break;
    case TMouth::Frown:
        P.setPen(InkPen(5));
        // The upper half of the ellipse, so the curve bends downward at the corners.
        P.drawArc(QRectF(34, 64, 32, 22), 20 * 16, 140 * 16);
        break;
    case TMouth::Tongue:
        P.setPen(InkPen(5));
        // Repeats the smile arc, then adds the lower half of a 16 by 20 ellipse below it as the
        // tongue.
        P.drawArc(QRectF(32, 46, 36, 26), 200 * 16, 140 * 16);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(240, 90, 110));
        P.drawChord(QRectF(44, 60, 16, 20), 180 * 16, 180 * 16);
        break;
    case TMouth::Pout:
        P.setPen(InkPen(5));
        // A small downward curve only 16 wide.
        P.drawArc(QRectF(42, 66, 16, 12), 20 * 16, 140 * 16);
        break;
    case TMouth::Zip:
        P.setPen(InkPen(4));
        P.drawLine(QPointF(32, 68), QPointF(68, 68));
        // Cross ticks at x 36, 43, 50, 57 and 64, five in all, across the zip line.
        for (int X = 36; X <= 64; X += 7)
            P.drawLine(QPointF(X, 63), QPointF(X, 73));
        break;
    case TMouth::Kiss:
        // A 16-unit heart placed slightly to the right of centre, below the eyes.
        DrawHeart(P, QPointF(54, 70), 16, QColor(230, 40, 80));
        break;
    case TMouth::Wavy: {
        // Three quadratic segments alternate up and down between y 62 and 78.
        QPainterPath Wave;
        Wave.moveTo(34, 70);
        Wave.quadTo(40, 62, 46, 70);
        Wave.quadTo(52, 78, 58, 70);
        Wave.quadTo(64, 62, 68, 70);
        P.setPen(InkPen(4.5));
        P.drawPath(Wave);
        break;
    }
    case TMouth::Smirk:
        P.setPen(InkPen(5));
        // A 110° slice from 220°, taken from a box shifted right, gives a lopsided curve on the
        // right side of the face.
        P.drawArc(QRectF(44, 52, 28, 20), 220 * 16, 110 * 16);
        break;
    case TMouth::Drool:
        P.setPen(InkPen(5));
        P.drawArc(QRectF(32, 50, 36, 24), 200 * 16, 140 * 16);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(120, 200, 255));
        // A drop below the right corner of the smile.
        P.drawEllipse(QPointF(62, 80), 4, 6);
        break;
    case TMouth::Yawn:
        P.setPen(InkPen(3));
        P.setBrush(QColor(150, 30, 30));
        P.drawEllipse(QPointF(50, 72), 11, 13);
        break;
    }
}

// A rounded square of side S centred on C, with corners 0.3·S, used as a simple hand.
void DrawHand(QPainter& P, QPointF C, double S) {
    P.setPen(QPen(SInk, 2.5));
    P.setBrush(SSkin);
    P.drawRoundedRect(QRectF(C.x() - S / 2, C.y() - S / 2, S, S), S * 0.3, S * 0.3);
}

// Every case sets its own pen and brush first, because callers leave them in any state.
void DrawExtra(QPainter& P, TExtra Extra) {
    switch (Extra) {
    case TExtra::None:
        break;
    case TExtra::Blush:
        P.setPen(Qt::NoPen);
        // Alpha 120 lets the face colour show through the cheeks.
        P.setBrush(QColor(255, 90, 100, 120));
        P.drawEllipse(QPointF(24, 60), 9, 6);
        P.drawEllipse(QPointF(76, 60), 9, 6);
        break;
    case TExtra::Tears:
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(80, 170, 255));
        // Two vertical streaks under the eyes, from y 50 to 72.
        P.drawRoundedRect(QRectF(27, 50, 8, 22), 4, 4);
        P.drawRoundedRect(QRectF(65, 50, 8, 22), 4, 4);
        break;
    case TExtra::Sweat: {
        QPainterPath Drop;
        // A closed drop shape at the upper right, outside the face circle's edge.
        Drop.moveTo(80, 16);
        Drop.quadTo(92, 34, 84, 40);
        Drop.quadTo(74, 40, 80, 16);
        P.setPen(QPen(QColor(40, 110, 200), 2));
        P.setBrush(QColor(150, 210, 255));
        P.drawPath(Drop);
        break;
    }
    case TExtra::Zzz:
        P.setPen(QPen(QColor(60, 90, 200), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Four points traced as one polyline form a Z.
        P.drawPolyline(QPolygonF({QPointF(68, 8), QPointF(84, 8), QPointF(68, 24), QPointF(84, 24)}));
        break;
    case TExtra::Anger:
        P.setPen(QPen(QColor(220, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
        // Four strokes run diagonally out from (80,18), from 3 to 10 units along each diagonal.
        for (const QPointF D : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
            P.drawLine(QPointF(80, 18) + D * 3, QPointF(80, 18) + D * 10);
        break;
    case TExtra::Question:
        // A question mark in the top right corner, drawn outlined by TSkinPaint.
        TSkinPaint::OutlinedText(P, QRectF(62, 0, 36, 40), QStringLiteral("?"), TSkinPaint::Font(40),
                                 QColor(40, 90, 220), Qt::white, 3);
        break;
    case TExtra::Helmet:
        P.setPen(QPen(QColor(30, 60, 20), 3));
        P.setBrush(QColor(90, 130, 60));
        // A 0° to 180° chord is the upper half of the ellipse; its flat edge runs along y 35
        // across the head.
        P.drawChord(QRectF(8, 2, 84, 66), 0, 180 * 16);
        break;
    case TExtra::Headband:
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(220, 30, 30));
        P.drawRect(QRectF(10, 18, 80, 10));
        // A triangle reaching x 99 forms the knot tail on the right of the band.
        P.drawPolygon(QPolygonF({QPointF(88, 20), QPointF(99, 12), QPointF(99, 30)}));
        break;
    case TExtra::Symbols:
        TSkinPaint::OutlinedText(P, QRectF(54, 0, 46, 30), QStringLiteral("#!"), TSkinPaint::Font(26),
                                 QColor(30, 30, 30), Qt::white, 2);
        break;
    case TExtra::Dizzy:
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 200, 0));
        // Two stars from TSkinPaint::Star above the head, to the left and to the right.
        P.drawPath(TSkinPaint::Star(QPointF(20, 12), 9, 4, 5));
        P.drawPath(TSkinPaint::Star(QPointF(80, 10), 9, 4, 5));
        break;
    case TExtra::Hammer:
        // save/restore keeps the move and the −30° turn to the hammer alone; the handle and the
        // head are placed in its local coordinates around (74,22).
        P.save();
        P.translate(74, 22);
        P.rotate(-30);
        P.setPen(QPen(SInk, 2));
        P.setBrush(QColor(150, 90, 40));
        P.drawRect(QRectF(-3, -4, 6, 30));
        P.setBrush(QColor(150, 150, 160));
        P.drawRoundedRect(QRectF(-16, -14, 32, 14), 3, 3);
        P.restore();
        break;
    case TExtra::Wave:
        // One hand low on the right.
        DrawHand(P, QPointF(84, 70), 24);
        break;
    case TExtra::Finger:
        P.setPen(QPen(SInk, 2.5));
        P.setBrush(SSkin);
        // A finger pointing up toward the nose from below.
        P.drawRoundedRect(QRectF(44, 50, 10, 30), 5, 5);
        break;
    case TExtra::Clap:
        // Two hands side by side under the chin.
        DrawHand(P, QPointF(38, 84), 22);
        DrawHand(P, QPointF(62, 84), 22);
        break;
    case TExtra::Shh:
        P.setPen(QPen(SInk, 2.5));
        P.setBrush(SSkin);
        // A tall finger standing across the mouth.
        P.drawRoundedRect(QRectF(46, 52, 9, 36), 4, 4);
        break;
    case TExtra::Cloud:
        P.setPen(Qt::NoPen);
        // A dark, semi-transparent cloud above the head, with two streaks falling from it.
        P.setBrush(QColor(70, 70, 90, 220));
        P.drawEllipse(QPointF(36, 8), 18, 10);
        P.drawEllipse(QPointF(58, 6), 20, 12);
        P.setPen(QPen(QColor(70, 120, 220), 3));
        P.drawLine(QPointF(40, 20), QPointF(38, 30));
        P.drawLine(QPointF(58, 20), QPointF(56, 30));
        break;
    case TExtra::Vomit:
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(120, 200, 60));
        // A blob below the open mouth.
        P.drawEllipse(QPointF(50, 88), 14, 10);
        break;
    case TExtra::PuffLeft:
    case TExtra::PuffRight: {
        // X is 12 for the left puff and 88 for the right; the smaller puff sits 10 units higher
        // and 4 further out on the same side.
        const double X = Extra == TExtra::PuffLeft ? 12 : 88;
        P.setPen(QPen(QColor(120, 120, 140), 2));
        P.setBrush(QColor(235, 240, 250));
        P.drawEllipse(QPointF(X, 74), 10, 8);
        P.drawEllipse(QPointF(X + (Extra == TExtra::PuffLeft ? -4 : 4), 64), 6, 5);
        break;
    }
    }
}

// The layer order matters: each later step paints over the earlier ones, so extras cover the
// features and Second covers Extra.
void DrawFace(QPainter& P, const TFace& Face) {
    const QColor Tint = TintColour(Face.Tint);
    // The light centre at (40,34), up and to the left of the ball's centre, gives a highlight.
    QRadialGradient Ball(QPointF(40, 34), 60);
    Ball.setColorAt(0, TSkinPaint::Lighter(Tint, 0.5));
    Ball.setColorAt(1, Tint);
    P.setPen(QPen(TSkinPaint::Darker(Tint, 0.45), 3));
    P.setBrush(Ball);
    // The ball spans x 6 to 94 and y 8 to 96 of the design square.
    P.drawEllipse(QPointF(50, 52), 44, 44);
    DrawEyes(P, Face.Eyes);
    DrawMouth(P, Face.Mouth);
    DrawExtra(P, Face.Extra);
    DrawExtra(P, Face.Second);
}

// Skull, jaw, sockets, nose and teeth are drawn here, without using any SFaces row.
void DrawSkull(QPainter& P) {
    P.setPen(QPen(QColor(90, 90, 90), 3));
    P.setBrush(QColor(245, 245, 240));
    P.drawEllipse(QPointF(50, 44), 38, 36);
    // The jaw overlaps the bottom of the round cranium.
    P.drawRoundedRect(QRectF(32, 62, 36, 30), 8, 8);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(40, 40, 40));
    P.drawEllipse(QPointF(36, 46), 10, 11);
    P.drawEllipse(QPointF(64, 46), 10, 11);
    P.drawPolygon(QPolygonF({QPointF(50, 56), QPointF(44, 68), QPointF(56, 68)}));
    // Teeth at x 38, 46, 54 and 62, four in all.
    for (int X = 38; X <= 62; X += 8)
        P.drawRect(QRectF(X, 78, 3, 12));
}

// A hand with the given fingers stretched out, all pointing up: bit 0 the thumb, 1 the index, 2 the
// middle, 3 the ring and 4 the little finger. Folded fingers show as knuckles on top of the palm.
void DrawGesture(QPainter& P, int Fingers) {
    // The same ink outline and skin fill serve the fingers, the palm, the knuckles and the thumb.
    P.setPen(QPen(SInk, 3));
    P.setBrush(SSkin);
    // The centres of the index, middle, ring and little fingers; I = 0 to 3 tests bits 1 to 4
    // through 2 << I.
    const std::array<double, 4> Xs = {36, 48, 60, 72};
    // Stretched fingers come before the palm, which then covers their lower ends. For example, 2 |
    // 4 raises only the index and middle fingers.
    for (int I = 0; I < 4; ++I)
        if (Fingers & (2 << I)) P.drawRoundedRect(QRectF(Xs[I] - 6, 6, 12, 48), 6, 6);
    // The palm, from y 40 to 90.
    P.drawRoundedRect(QRectF(26, 40, 56, 50), 16, 16);
    // Folded fingers are drawn after the palm, so their knuckles show on top of it.
    for (int I = 0; I < 4; ++I)
        if (!(Fingers & (2 << I))) P.drawEllipse(QPointF(Xs[I], 44), 6.5, 7);
    // A raised thumb is a tall bar at the left; a folded one is a bar lying across the palm.
    if (Fingers & 1)
        P.drawRoundedRect(QRectF(12, 10, 16, 56), 8, 8);
    else
        P.drawRoundedRect(QRectF(22, 60, 36, 14), 7, 7);
}

// Draws pictures 55 and up by index; any index that matches no case, 88 included, draws the NO
// disc, and only 89 draws OK.
void DrawObject(QPainter& P, int Index) {
    // Sets the fill and an outline pen derived from it through TSkinPaint::Darker; every shape
    // drawn before the next call uses this pair.
    const auto Outline = [&](const QColor& Fill, double Width = 3) {
        P.setPen(QPen(TSkinPaint::Darker(Fill, 0.5), Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(Fill);
    };
    switch (Index) {
    case 55: // 菜刀
        Outline(QColor(200, 210, 220));
        P.drawPolygon(QPolygonF({QPointF(14, 20), QPointF(70, 20), QPointF(70, 62), QPointF(22, 62)}));
        Outline(QColor(120, 70, 30));
        P.drawRoundedRect(QRectF(68, 30, 26, 14), 5, 5);
        break;
    case 56: // 西瓜
        Outline(QColor(40, 150, 50));
        // The 180° to 360° chord is the lower half: a rind, then the flesh inset by 8 units, then
        // three seeds.
        P.drawChord(QRectF(8, 10, 84, 84), 180 * 16, 180 * 16);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(240, 60, 70));
        P.drawChord(QRectF(16, 18, 68, 68), 180 * 16, 180 * 16);
        P.setBrush(QColor(30, 30, 30));
        for (const double X : {34.0, 50.0, 66.0})
            P.drawEllipse(QPointF(X, 64), 3, 4);
        break;
    case 57: // 啤酒
        Outline(QColor(250, 190, 40));
        P.drawRoundedRect(QRectF(22, 26, 44, 66), 6, 6);
        P.setBrush(Qt::NoBrush);
        // The handle shares the glass outline pen but has no fill.
        P.drawRoundedRect(QRectF(62, 40, 20, 30), 8, 8);
        Outline(QColor(255, 255, 250), 2);
        P.drawEllipse(QPointF(32, 24), 12, 10);
        P.drawEllipse(QPointF(52, 22), 14, 11);
        break;
    case 58: // 篮球
        Outline(QColor(240, 130, 40));
        P.drawEllipse(QPointF(50, 50), 40, 40);
        P.setBrush(Qt::NoBrush);
        P.drawLine(QPointF(10, 50), QPointF(90, 50));
        P.drawLine(QPointF(50, 10), QPointF(50, 90));
        // Each side seam is an arc of an ellipse whose centre lies at x 15 or 85, so the two
        // curves bulge toward each other.
        P.drawArc(QRectF(-10, 10, 50, 80), -60 * 16, 120 * 16);
        P.drawArc(QRectF(60, 10, 50, 80), 120 * 16, 120 * 16);
        break;
    case 59: // 乒乓
        Outline(QColor(210, 40, 40));
        P.drawEllipse(QPointF(42, 42), 30, 30);
        Outline(QColor(150, 90, 40));
        P.drawRoundedRect(QRectF(56, 60, 14, 32), 5, 5);
        Outline(QColor(255, 255, 255), 2);
        P.drawEllipse(QPointF(80, 22), 9, 9);
        break;
    case 60: // 咖啡
        Outline(QColor(255, 255, 255));
        P.drawRoundedRect(QRectF(18, 34, 50, 50), 10, 10);
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QRectF(62, 44, 22, 24));
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(110, 60, 20));
        P.drawRect(QRectF(22, 38, 42, 12));
        P.setPen(QPen(QColor(150, 150, 150), 3, Qt::SolidLine, Qt::RoundCap));
        // The left half of a narrow ellipse above the cup, drawn as steam.
        P.drawArc(QRectF(30, 6, 14, 24), 90 * 16, 180 * 16);
        break;
    case 61: // 吃饭
        Outline(QColor(80, 140, 220));
        P.drawChord(QRectF(10, 30, 80, 64), 180 * 16, 180 * 16);
        Outline(QColor(255, 255, 250), 2);
        P.drawEllipse(QPointF(50, 60), 36, 12);
        P.setPen(QPen(QColor(150, 90, 40), 4, Qt::SolidLine, Qt::RoundCap));
        // Two parallel strokes lean from the bowl to the upper right.
        P.drawLine(QPointF(60, 52), QPointF(88, 10));
        P.drawLine(QPointF(68, 54), QPointF(94, 16));
        break;
    case 62: // 猪头
        Outline(QColor(255, 170, 180));
        P.drawEllipse(QPointF(50, 54), 40, 36);
        P.drawPolygon(QPolygonF({QPointF(16, 30), QPointF(20, 6), QPointF(38, 22)}));
        P.drawPolygon(QPolygonF({QPointF(84, 30), QPointF(80, 6), QPointF(62, 22)}));
        Outline(QColor(255, 130, 150));
        P.drawEllipse(QPointF(50, 64), 16, 11);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(120, 40, 50));
        P.drawEllipse(QPointF(44, 64), 3, 4);
        P.drawEllipse(QPointF(56, 64), 3, 4);
        P.drawEllipse(QPointF(36, 44), 4, 5);
        P.drawEllipse(QPointF(64, 44), 4, 5);
        break;
    case 63:   // 玫瑰
    case 64: { // 凋谢
        // 64 differs from 63 only in a curved stem, a head moved right and down, and a duller
        // colour.
        const bool Wilted = Index == 64;
        P.setPen(QPen(QColor(40, 120, 40), 4, Qt::SolidLine, Qt::RoundCap));
        P.setBrush(Qt::NoBrush);
        QPainterPath Stem;
        Stem.moveTo(50, 46);
        if (Wilted)
            Stem.quadTo(60, 80, 44, 96);
        else
            Stem.lineTo(50, 96);
        P.drawPath(Stem);
        Outline(QColor(60, 160, 60), 2);
        P.drawEllipse(QPointF(62, 72), 10, 5);
        Outline(Wilted ? QColor(130, 80, 70) : QColor(220, 20, 50));
        const QPointF Head = Wilted ? QPointF(68, 44) : QPointF(50, 30);
        P.drawEllipse(Head, 20, 18);
        P.setBrush(Qt::NoBrush);
        // A 270° arc inside the flower head.
        P.drawArc(QRectF(Head.x() - 10, Head.y() - 10, 20, 20), 0, 270 * 16);
        break;
    }
    case 65: { // 示爱: lips
        QPainterPath Lips;
        // Three cubic curves close the outline from the left corner, over the upper lip and back
        // under the lower lip.
        Lips.moveTo(10, 50);
        Lips.cubicTo(30, 20, 44, 30, 50, 38);
        Lips.cubicTo(56, 30, 70, 20, 90, 50);
        Lips.cubicTo(70, 84, 30, 84, 10, 50);
        Outline(QColor(230, 30, 60));
        P.drawPath(Lips);
        P.setPen(QPen(QColor(130, 10, 30), 3));
        P.drawLine(QPointF(14, 50), QPointF(86, 50));
        break;
    }
    case 66: // 爱心
        DrawHeart(P, QPointF(50, 52), 86, QColor(230, 30, 60));
        break;
    case 67: // 心碎
        DrawHeart(P, QPointF(50, 52), 86, QColor(200, 30, 60));
        P.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A white zigzag from top to bottom splits the heart.
        P.drawPolyline(QPolygonF({QPointF(50, 22), QPointF(40, 44), QPointF(58, 58), QPointF(46, 90)}));
        break;
    case 68: // 蛋糕
        Outline(QColor(250, 220, 180));
        P.drawRect(QRectF(16, 50, 68, 40));
        Outline(QColor(250, 120, 160));
        P.drawRect(QRectF(16, 50, 68, 12));
        Outline(QColor(100, 180, 255), 2);
        for (const double X : {34.0, 50.0, 66.0})
            P.drawRect(QRectF(X - 3, 28, 6, 22));
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 170, 0));
        // Flames sit above the three candles at x 34, 50 and 66.
        for (const double X : {34.0, 50.0, 66.0})
            P.drawEllipse(QPointF(X, 22), 4, 6);
        break;
    case 69: // 闪电
        Outline(QColor(255, 220, 30));
        // A seven-point polygon zigzags from the top edge to y 96 and back.
        P.drawPolygon(QPolygonF({QPointF(58, 4), QPointF(22, 54), QPointF(46, 54), QPointF(36, 96),
                                 QPointF(80, 40), QPointF(54, 40), QPointF(70, 4)}));
        break;
    case 70: // 炸弹
        Outline(QColor(50, 50, 60));
        P.drawEllipse(QPointF(46, 58), 34, 34);
        P.setPen(QPen(QColor(150, 110, 60), 4));
        P.drawLine(QPointF(66, 30), QPointF(80, 14));
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 150, 0));
        // A star at the end of the fuse.
        P.drawPath(TSkinPaint::Star(QPointF(82, 12), 12, 5, 6));
        break;
    case 71: // 刀
        Outline(QColor(210, 215, 225));
        P.drawPolygon(QPolygonF({QPointF(20, 80), QPointF(76, 10), QPointF(86, 18), QPointF(34, 86)}));
        Outline(QColor(110, 60, 30));
        P.drawRoundedRect(QRectF(6, 78, 24, 14), 4, 4);
        break;
    case 72: // 足球
        Outline(QColor(255, 255, 255));
        P.drawEllipse(QPointF(50, 50), 40, 40);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(30, 30, 30));
        P.drawPath(TSkinPaint::Star(QPointF(50, 50), 14, 12, 5));
        for (int I = 0; I < 5; ++I) {
            // The patch angles start at −π/2, straight up, and step by 72°. For example, I = 0
            // gives (50,16).
            const double A = I * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
            P.drawEllipse(QPointF(50 + std::cos(A) * 34, 50 + std::sin(A) * 34), 7, 7);
        }
        break;
    case 73: // 瓢虫
        Outline(QColor(220, 30, 30));
        P.drawEllipse(QPointF(50, 56), 36, 32);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(30, 30, 30));
        P.drawEllipse(QPointF(50, 26), 16, 12);
        P.drawRect(QRectF(48, 28, 4, 58));
        for (const QPointF D : {QPointF(32, 48), QPointF(68, 48), QPointF(34, 70), QPointF(66, 70)})
            P.drawEllipse(D, 6, 6);
        break;
    case 74: // 便便
        Outline(QColor(150, 90, 40));
        P.drawEllipse(QPointF(50, 80), 36, 14);
        P.drawEllipse(QPointF(50, 60), 26, 12);
        P.drawEllipse(QPointF(50, 42), 16, 10);
        P.drawPolygon(QPolygonF({QPointF(44, 36), QPointF(56, 14), QPointF(58, 36)}));
        break;
    case 75: { // 月亮
        QPainterPath Moon;
        Moon.addEllipse(QPointF(46, 50), 38, 38);
        QPainterPath Bite;
        Bite.addEllipse(QPointF(66, 40), 32, 32);
        Outline(QColor(255, 220, 80));
        // Removing a circle offset up and to the right leaves a crescent.
        P.drawPath(Moon.subtracted(Bite));
        break;
    }
    case 76: // 太阳
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 160, 0));
        // The star shape behind the disc shows around it as rays.
        P.drawPath(TSkinPaint::Star(QPointF(50, 50), 46, 30, 12));
        Outline(QColor(255, 220, 40));
        P.drawEllipse(QPointF(50, 50), 26, 26);
        break;
    case 77: // 礼物
        Outline(QColor(220, 40, 60));
        P.drawRect(QRectF(14, 40, 72, 52));
        Outline(QColor(255, 210, 40));
        P.drawRect(QRectF(44, 40, 12, 52));
        P.drawRect(QRectF(10, 30, 80, 12));
        P.drawEllipse(QPointF(38, 22), 12, 9);
        P.drawEllipse(QPointF(62, 22), 12, 9);
        break;
    case 78: // 拥抱: a smiling face with two arms
        // A temporary TFace with the default tint and no Second extra, with two hands added at the
        // lower corners.
        DrawFace(P, {TEyes::Happy, TMouth::Smile, TExtra::Blush});
        DrawHand(P, QPointF(14, 78), 22);
        DrawHand(P, QPointF(86, 78), 22);
        break;
    case 79: // 强
        DrawGesture(P, 1);
        break;
    case 80: // 弱
        // Translating by (100,100) and then turning 180° maps (x,y) to (100−x,100−y), which turns
        // the hand upside down. The transform is not restored, because nothing is drawn after it.
        P.translate(100, 100);
        P.rotate(180);
        DrawGesture(P, 1);
        break;
    case 81: // 握手
        // The hand turns −20° around the centre (50,50); restore brings back the plain transform
        // for the bar drawn across it.
        P.save();
        P.translate(50, 50);
        P.rotate(-20);
        P.translate(-50, -50);
        DrawGesture(P, 1);
        P.restore();
        P.setPen(QPen(SInk, 3));
        P.setBrush(TSkinPaint::Darker(SSkin, 0.1));
        P.drawRoundedRect(QRectF(40, 40, 52, 30), 12, 12);
        break;
    case 82: // 胜利
        // Bits 1 and 2, the index and middle fingers.
        DrawGesture(P, 2 | 4);
        break;
    case 83: // 抱拳
        // A closed fist with a flat, lighter bar set over its right side.
        DrawGesture(P, 0);
        P.setPen(QPen(SInk, 3));
        P.setBrush(TSkinPaint::Lighter(SSkin, 0.3));
        P.drawRoundedRect(QRectF(56, 20, 30, 70), 12, 12);
        break;
    case 84: // 勾引
        DrawGesture(P, 0);
        P.setPen(QPen(SInk, 3));
        P.setBrush(SSkin);
        // A short finger with a cap bent over to the right.
        P.drawRoundedRect(QRectF(30, 14, 12, 36), 6, 6);
        P.drawRoundedRect(QRectF(30, 10, 26, 12), 6, 6);
        break;
    case 85: // 拳头
        DrawGesture(P, 0);
        break;
    case 86: // 差劲
        // Bit 4 alone is the little finger.
        DrawGesture(P, 16);
        break;
    case 87: // 爱你
        // Thumb, index and little finger.
        DrawGesture(P, 1 | 2 | 16);
        break;
    default: { // No, OK
        // Both 88 and any unmatched index fall here; only 89 switches to the green disc and the OK
        // text.
        const bool Yes = Index == 89;
        Outline(Yes ? QColor(60, 180, 70) : QColor(220, 50, 40));
        P.drawEllipse(QPointF(50, 50), 44, 44);
        TSkinPaint::OutlinedText(P, QRectF(6, 6, 88, 88), Yes ? QStringLiteral("OK") : QStringLiteral("NO"),
                                 TSkinPaint::Font(40), Qt::white, QColor(0, 0, 0, 80), 2);
        break;
    }
    }
}

} // namespace

// Index must not be negative, because any value below the table size is used directly as an SFaces
// subscript.
QImage TEmotionArt::Emotion(int Index, QSize Size) {
    QImage Image = TSkinPaint::NewImage(Size);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // Maps the 100 by 100 design square onto Size, stretching when the size is not square. For
    // example, at 48 by 48 the face radius of 44 becomes 21.12 pixels.
    P.scale(Size.width() / 100.0, Size.height() / 100.0);
    // 37 is tested first, so its table row is never read. Because the table size sets where
    // DrawObject begins, a new row at 55 would hide case 55.
    if (Index == 37)
        DrawSkull(P);
    else if (Index < static_cast<int>(SFaces.size()))
        DrawFace(P, SFaces[Index]);
    else
        DrawObject(P, Index);
    return Image;
}

// Lays out Count pictures row by row, Columns per row, with Gap pixels between cells but none at
// the outer edges; Columns must be at least 1.
QImage TEmotionArt::Grid(QSize Size, int Columns, int Gap) {
    // Rounds up so that a part-filled last row still gets space. For example, a Count of 20 with 8
    // columns gives 3 rows.
    const int Rows = (Count + Columns - 1) / Columns;
    QImage Grid = TSkinPaint::NewImage(
        QSize(Columns * Size.width() + (Columns - 1) * Gap, Rows * Size.height() + (Rows - 1) * Gap));
    QPainter P(&Grid);
    for (int I = 0; I < Count; ++I)
        P.drawImage((I % Columns) * (Size.width() + Gap), (I / Columns) * (Size.height() + Gap),
                    Emotion(I, Size));
    return Grid;
}
