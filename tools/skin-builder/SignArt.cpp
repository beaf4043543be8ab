/*
 * Paints the table's small pieces: toned words for a seat's turn, the current-seat gem, the
 * trustee robot, the clock face and its three arrows, badges, plates, the seat box and photo
 * frame, chat bubbles and the task box with its finished stamp. Each method makes a fresh image
 * sized by TSkinGeometry and draws with its own painter. Frame colours come from the scheme, while
 * most marks use fixed colours. Arrows and ChatBubbles return several images in a fixed order that
 * matches the view positions noted in the header. FinishTask is the same size as TaskBox, so it
 * can be laid over it.
 */
#include "skin-builder/SignArt.h"

#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>

namespace {

using G = TSkinGeometry;

// A translucent dark plate with a trim, the base of the pieces that lie on the felt.
void Plate(QPainter& P, const QRectF& Box, double Radius, const QColor& Trim, int Alpha) {
    // The fill's alpha runs from Alpha-30 at the top to Alpha+20 at the bottom, so Alpha must stay
    // within 30 to 235 to keep both ends in 0 to 255. The callers pass 120 and 90.
    P.setPen(QPen(TSkinPaint::WithAlpha(Trim, 220), 1.5));
    P.setBrush(TSkinPaint::Vertical(Box, QColor(0, 0, 0, Alpha - 30), QColor(0, 0, 0, Alpha + 20)));
    P.drawRoundedRect(Box, Radius, Radius);
}

} // namespace

QImage TSignArt::Word(const QString& Text, TSignTone Tone) const {
    QImage Image = TSkinPaint::NewImage(G::Sign);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    QColor Top, Bottom, Outline;
    // Each tone picks a gradient and an outline. Bid is gold on brown, Show is pink on purple, Yes
    // is green and No is pale blue-white.
    switch (Tone) {
    case TSignTone::Yes:
        Top = QColor(230, 255, 150), Bottom = QColor(90, 200, 40), Outline = QColor(20, 70, 10);
        break;
    case TSignTone::No:
        Top = QColor(255, 255, 255), Bottom = QColor(190, 205, 225), Outline = QColor(30, 40, 70);
        break;
    case TSignTone::Bid:
        Top = QColor(255, 248, 170), Bottom = QColor(255, 150, 20), Outline = QColor(110, 30, 0);
        break;
    case TSignTone::Show:
        Top = QColor(255, 210, 250), Bottom = QColor(200, 90, 230), Outline = QColor(70, 10, 90);
        break;
    }
    // A dark pill behind the word, inset 2 pixels at the sides and 4 at top and bottom.
    const QRectF Box = QRectF(QPointF(0, 0), G::Sign).adjusted(2, 4, -2, -4);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0, 0, 0, 90));
    P.drawRoundedRect(Box, Box.height() / 2, Box.height() / 2);
    // The font shrinks as the word gets longer, and is never above 26. For example, on a sign 120
    // wide, a 4-character word gets (120-12)/4 = 27, which is capped to 26, while a 5-character
    // word gets 21.6.
    const double Size = std::min(26.0, (G::Sign.width() - 12.0) / Text.size());
    const QRectF TextBox = QRectF(QPointF(0, 0), G::Sign);
    // The text is centred over the whole image, not the inset pill, and its gradient is inset 10
    // pixels top and bottom.
    TSkinPaint::ShadowedText(P, TextBox, Text, TSkinPaint::Font(Size),
                             TSkinPaint::Vertical(TextBox.adjusted(0, 10, 0, -10), Top, Bottom), Outline,
                             2.2);
    return Image;
}

QImage TSignArt::CurUserHint() const {
    QImage Image = TSkinPaint::NewImage(G::CurUserHint);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const double W = G::CurUserHint.width(), H = G::CurUserHint.height();
    QPainterPath Gem;
    // A five-sided gem pointing down: the tip is at the bottom centre, the shoulders are at 35% of
    // the height, and the flat top runs from 28% to 72% of the width.
    Gem.moveTo(W / 2, H - 2);
    Gem.lineTo(2, H * 0.35);
    Gem.lineTo(W * 0.28, 3);
    Gem.lineTo(W * 0.72, 3);
    Gem.lineTo(W - 2, H * 0.35);
    Gem.closeSubpath();
    P.setPen(QPen(QColor(120, 60, 0), 1.2));
    P.setBrush(TSkinPaint::Vertical(Gem.boundingRect(), QColor(255, 250, 180), QColor(255, 150, 20)));
    P.drawPath(Gem);
    P.setPen(QPen(QColor(255, 255, 255, 160), 1));
    // A highlight across the shoulders marks the gem's facet line.
    P.drawLine(QPointF(2, H * 0.35), QPointF(W - 2, H * 0.35));
    return Image;
}

QImage TSignArt::Trust() const {
    QImage Image = TSkinPaint::NewImage(G::TrustMark);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const double W = G::TrustMark.width();
    // A small robot: antenna, head with two eyes, a badge body.
    P.setPen(QPen(QColor(40, 50, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The antenna runs from y 3 to 8, with a red ball at its top. The head spans y 8 to 24 and the
    // body y 24 to 35, stacked without gaps.
    P.drawLine(QPointF(W / 2, 3), QPointF(W / 2, 8));
    P.setBrush(QColor(255, 80, 60));
    P.drawEllipse(QPointF(W / 2, 3.5), 2.5, 2.5);
    const QRectF Head(5, 8, W - 10, 16);
    P.setBrush(TSkinPaint::Vertical(Head, QColor(220, 236, 250), QColor(130, 160, 200)));
    P.drawRoundedRect(Head, 5, 5);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(40, 220, 255));
    // The eyes sit 6 pixels either side of the centre, at the head's middle height.
    P.drawEllipse(QPointF(W / 2 - 6, 16), 3, 3);
    P.drawEllipse(QPointF(W / 2 + 6, 16), 3, 3);
    const QRectF Body(8, 24, W - 16, 11);
    P.setPen(QPen(QColor(40, 50, 70), 1.4));
    P.setBrush(TSkinPaint::Vertical(Body, QColor(255, 210, 90), QColor(220, 130, 20)));
    P.drawRoundedRect(Body, 3, 3);
    TSkinPaint::OutlinedText(P, Body, QStringLiteral("托管"), TSkinPaint::Font(8.5), QColor(90, 30, 0),
                             QColor(0, 0, 0, 0), 0);
    return Image;
}

std::vector<QImage> TSignArt::Arrows() const {
    std::vector<QImage> Result;
    // At 0 degrees the path points down. Because Qt's positive rotation turns clockwise on screen,
    // -90 points right and 90 points left, giving the down, right, left order.
    for (const double Turn : {0.0, -90.0, 90.0}) {
        QImage Image = TSkinPaint::NewImage(G::Arrow);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        const double S = G::Arrow.width();
        // Drawing about the image centre lets one path serve all three rotations without leaving
        // the square.
        P.translate(S / 2, S / 2);
        P.rotate(Turn);
        QPainterPath Arrow;
        // The tip is at +0.44 of the size, the head spans ±0.42 at the middle, and the shaft ±0.16
        // runs up to -0.44.
        Arrow.moveTo(0, S * 0.44);
        Arrow.lineTo(-S * 0.42, S * 0.0);
        Arrow.lineTo(-S * 0.16, S * 0.0);
        Arrow.lineTo(-S * 0.16, -S * 0.44);
        Arrow.lineTo(S * 0.16, -S * 0.44);
        Arrow.lineTo(S * 0.16, S * 0.0);
        Arrow.lineTo(S * 0.42, S * 0.0);
        Arrow.closeSubpath();
        P.setPen(QPen(QColor(110, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(TSkinPaint::Vertical(Arrow.boundingRect(), QColor(255, 250, 170), QColor(255, 140, 20)));
        P.drawPath(Arrow);
        Result.push_back(Image);
    }
    return Result;
}

QImage TSignArt::ClockBack() const {
    QImage Image = TSkinPaint::NewImage(G::ClockBack);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const double W = G::ClockBack.width();
    const QPointF Centre(W / 2, 43);
    const double R = 27;
    // Bells and legs first, the body over them.
    P.setPen(QPen(QColor(90, 20, 10), 1.4));
    // Both sides share one loop. Side -1 puts a bell 19 pixels and a leg 18 pixels left of centre,
    // and side 1 mirrors them.
    for (const double Side : {-1.0, 1.0}) {
        P.setBrush(TSkinPaint::Vertical(QRectF(0, 6, W, 16), QColor(255, 230, 120), QColor(210, 140, 20)));
        // Qt angles are in sixteenths of a degree, so 0 to 180*16 keeps the upper half of a
        // 20-pixel circle as the bell dome.
        P.drawChord(QRectF(Centre.x() + Side * 19 - 10, 6, 20, 20), 0, 180 * 16);
        P.setBrush(QColor(120, 40, 20));
        // The legs start 6 pixels above the rim's bottom, so the body drawn next covers their
        // tops.
        P.drawRoundedRect(QRectF(Centre.x() + Side * 18 - 3, Centre.y() + R - 6, 6, 10), 2, 2);
    }
    P.setBrush(QColor(120, 40, 20));
    P.drawRect(QRectF(Centre.x() - 2, 10, 4, 8));
    QRadialGradient Rim(Centre - QPointF(6, 8), R * 1.3);
    Rim.setColorAt(0, QColor(255, 110, 90));
    Rim.setColorAt(1, QColor(170, 20, 20));
    P.setBrush(Rim);
    // A red rim of radius 27 centred at y 43, with a light face of radius 22 inside it. Both
    // gradient centres are shifted up and left for a lit look.
    P.drawEllipse(Centre, R, R);
    QRadialGradient Face(Centre - QPointF(4, 6), R);
    Face.setColorAt(0, QColor(255, 255, 255));
    Face.setColorAt(1, QColor(236, 232, 220));
    P.setPen(QPen(QColor(120, 40, 20, 120), 1));
    P.setBrush(Face);
    P.drawEllipse(Centre, R - 5, R - 5);
    // Hour marks around the face.
    P.setPen(QPen(QColor(120, 100, 90), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int I = 0; I < 12; ++I) {
        P.save();
        P.translate(Centre);
        P.rotate(I * 30);
        // Marks run inward from radius 20. Every third mark (12, 3, 6 and 9 o'clock) ends at 17,
        // and the rest at 18.5, so the quarter marks are twice as long.
        P.drawLine(QPointF(0, -(R - 7)), QPointF(0, -(R - (I % 3 == 0 ? 10 : 8.5))));
        P.restore();
    }
    return Image;
}

QImage TSignArt::CardCountBack() const {
    QImage Image = TSkinPaint::NewImage(G::CardCountBack);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::CardCountBack).adjusted(1, 1, -1, -1);
    P.setPen(QPen(FScheme.Trim, 1.5));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::Lighter(FScheme.FrameMid, 0.1), FScheme.FrameDark));
    P.drawRoundedRect(Box, 9, 9);
    P.setPen(QPen(QColor(255, 255, 255, 70), 1));
    P.setBrush(Qt::NoBrush);
    // A second, thin white outline 2 pixels inside the trim gives the badge a bevel.
    P.drawRoundedRect(Box.adjusted(2, 2, -2, -2), 7, 7);
    return Image;
}

QImage TSignArt::ScoreLabel(const QString& Caption) const {
    QImage Image = TSkinPaint::NewImage(G::ScoreLabel);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::ScoreLabel).adjusted(1, 1, -1, -1);
    // A corner radius of half the height makes the plate a pill.
    Plate(P, Box, Box.height() / 2, FScheme.Trim, 120);
    // The colon is appended here, so callers pass the bare caption. It is fitted into a 48-pixel
    // area starting 6 pixels in.
    TSkinPaint::OutlinedText(P, QRectF(6, 0, 48, G::ScoreLabel.height()), Caption + QStringLiteral(":"),
                             TSkinPaint::Font(14), QColor(255, 255, 255), QColor(0, 0, 0, 120), 1);
    return Image;
}

QImage TSignArt::RemainTray() const {
    QImage Image = TSkinPaint::NewImage(G::RemainTray);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::RemainTray).adjusted(1, 1, -1, -1);
    Plate(P, Box, 12, FScheme.Trim, 90);
    // Three sunken places, one under each bottom card.
    P.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine));
    P.setBrush(QColor(0, 0, 0, 40));
    // Three slots, each the size of an opponent's card, start at x 15 and are spaced 72 pixels
    // apart, 8 pixels from the top.
    for (int I = 0; I < 3; ++I)
        P.drawRoundedRect(QRectF(15 + I * 72, 8, G::OtherCard.width(), G::OtherCard.height()), 5, 5);
    return Image;
}

QImage TSignArt::SeatBox() const {
    QImage Image = TSkinPaint::NewImage(G::SeatBox);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::SeatBox).adjusted(1, 1, -1, -1);
    P.setPen(QPen(FScheme.Trim, 1.5));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::WithAlpha(FScheme.FrameDark, 200),
                                    TSkinPaint::WithAlpha(TSkinPaint::Darker(FScheme.FrameDark, 0.5), 220)));
    P.drawRoundedRect(Box, 10, 10);
    // A band behind the name and fine rules between the lines below it.
    const QRectF Band(4, 85, G::SeatBox.width() - 8, 20);
    P.setPen(Qt::NoPen);
    P.setBrush(TSkinPaint::WithAlpha(FScheme.FrameLight, 110));
    P.drawRoundedRect(Band, 4, 4);
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 80), 1));
    for (const double Y : {124.0, 143.0})
        P.drawLine(QPointF(14, Y), QPointF(G::SeatBox.width() - 14, Y));
    return Image;
}

QImage TSignArt::PhotoFrame() const {
    QImage Image = TSkinPaint::NewImage(G::PhotoFrame);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::PhotoFrame).adjusted(0.5, 0.5, -0.5, -0.5);
    P.setPen(QPen(TSkinPaint::Darker(FScheme.Trim, 0.4), 1));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::Lighter(FScheme.Trim, 0.4),
                                    TSkinPaint::Darker(FScheme.Trim, 0.2)));
    P.drawRoundedRect(Box, 10, 10);
    P.setBrush(QColor(30, 30, 40));
    // A dark inner panel inset 3 pixels leaves a trim-coloured ring of that width.
    P.drawRoundedRect(Box.adjusted(3, 3, -3, -3), 8, 8);
    return Image;
}

std::vector<QImage> TSignArt::ChatBubbles() const {
    std::vector<QImage> Result;
    // Tail positions for view positions 0, 1 and 2, in order. Positions 0 and 2 share x 90.
    const std::array<double, 3> Tails = {90, 110, 90};
    for (const double TailX : Tails) {
        QImage Image = TSkinPaint::NewImage(G::ChatBubble);
        QPainter P(&Image);
        TSkinPaint::Prepare(P);
        // The body stops 16 pixels above the image bottom, leaving that space for the tail.
        const QRectF Body(1, 1, G::ChatBubble.width() - 2, G::ChatBubble.height() - 16);
        QPainterPath Bubble;
        Bubble.addRoundedRect(Body, 14, 14);
        QPainterPath Tail;
        // The tail starts 4 pixels inside the body, dips to a tip 14 pixels left of TailX at the
        // image's last row, and returns. This makes it lean left.
        Tail.moveTo(TailX - 10, Body.bottom() - 4);
        Tail.quadTo(TailX - 6, Body.bottom() + 8, TailX - 14, G::ChatBubble.height() - 1);
        Tail.quadTo(TailX + 6, Body.bottom() + 8, TailX + 10, Body.bottom() - 4);
        Tail.closeSubpath();
        P.setPen(QPen(QColor(150, 110, 60), 1.5));
        P.setBrush(TSkinPaint::Vertical(Body, QColor(255, 255, 250), QColor(255, 242, 210)));
        // Uniting the two paths gives one outline, so no stroke crosses where the tail joins the
        // body.
        P.drawPath(Bubble.united(Tail));
        Result.push_back(Image);
    }
    // The hint bubble goes last, after the three seat bubbles.
    QImage Hint = TSkinPaint::NewImage(G::HintBubble);
    QPainter P(&Hint);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::HintBubble).adjusted(1, 1, -1, -1);
    P.setPen(QPen(QColor(200, 120, 20), 1.5));
    P.setBrush(TSkinPaint::Vertical(Box, QColor(255, 250, 220), QColor(255, 214, 140)));
    P.drawRoundedRect(Box, Box.height() / 2, Box.height() / 2);
    // The painter is ended before the image is stored in the result.
    P.end();
    Result.push_back(Hint);
    return Result;
}

QImage TSignArt::TaskBox() const {
    QImage Image = TSkinPaint::NewImage(G::TaskBox);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::TaskBox).adjusted(1, 1, -1, -1);
    P.setPen(QPen(FScheme.Trim, 1.5));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::WithAlpha(FScheme.FrameMid, 220),
                                    TSkinPaint::WithAlpha(FScheme.FrameDark, 235)));
    P.drawRoundedRect(Box, 8, 8);
    // The title strip is inset 60 pixels on each side. At 19 pixels tall, a radius of 9 gives it
    // almost round ends.
    const QRectF Title(Box.left() + 60, Box.top() + 2, Box.width() - 120, 19);
    P.setPen(Qt::NoPen);
    P.setBrush(TSkinPaint::Vertical(Title, QColor(255, 226, 120), QColor(220, 150, 30)));
    P.drawRoundedRect(Title, 9, 9);
    TSkinPaint::OutlinedText(P, Title, QStringLiteral("本局任务"), TSkinPaint::Font(13), QColor(110, 40, 0),
                             QColor(0, 0, 0, 0), 0);
    return Image;
}

QImage TSignArt::FinishTask() const {
    QImage Image = TSkinPaint::NewImage(G::TaskBox);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // The stamp is centred 48 pixels from the right edge and 2 pixels below the middle, then
    // tilted 16 degrees anticlockwise.
    P.translate(G::TaskBox.width() - 48, G::TaskBox.height() / 2.0 + 2);
    P.rotate(-16);
    const QRectF Stamp(-40, -20, 80, 40);
    const QColor Red(220, 30, 30, 220);
    P.setPen(QPen(Red, 2.5));
    P.setBrush(QColor(255, 255, 255, 60));
    P.drawRoundedRect(Stamp, 8, 8);
    P.setPen(QPen(Red, 1));
    P.setBrush(Qt::NoBrush);
    // An inner border 3 pixels inside the outer one gives the stamp a double ring.
    P.drawRoundedRect(Stamp.adjusted(3, 3, -3, -3), 6, 6);
    TSkinPaint::OutlinedText(P, Stamp, QStringLiteral("已完成"), TSkinPaint::Font(18), Red,
                             QColor(0, 0, 0, 0), 0);
    return Image;
}
