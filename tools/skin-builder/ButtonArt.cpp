/*
 * Builds the four-state button pictures. Each public method hands PaintStates a lambda that draws
 * one state, and PaintStates calls it for states 0 to 3, each on a fresh image. InState shifts the
 * colours for the state being drawn. Most buttons move their face and ink down one pixel when
 * pressed (state 2), and the close buttons turn red while hovered or pressed. Only the caption
 * buttons go through Body for their glow, gloss and rim. Strip then lays any series of pictures
 * out in one row.
 */
#include "skin-builder/ButtonArt.h"

#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using G = TSkinGeometry;

// This is the number of pictures in each set. Its index order (0 normal, 1 hover, 2 pressed, 3
// disabled) is what InState and every painter lambda test against.
constexpr int SStates = 4;

// A state's look: hover lightens, pressed darkens and sinks, disabled turns grey.
QColor InState(const QColor& Colour, int State) {
    // Any state other than 1, 2 or 3, including 0, returns the colour unchanged.
    switch (State) {
    case 1:
        return TSkinPaint::Lighter(Colour, 0.2);
    case 2:
        return TSkinPaint::Darker(Colour, 0.16);
    case 3: {
        // For the disabled state the colour's grey level is blended half-way toward a fixed mid
        // grey, so every tone ends up in a similar dull range.
        const int Grey = qGray(Colour.rgb());
        return TSkinPaint::Mix(QColor(Grey, Grey, Grey), QColor(150, 150, 150), 0.5);
    }
    default:
        return Colour;
    }
}

// Paints the four states of a button (normal, hover, pressed, disabled) on pictures of one size.
std::vector<QImage> PaintStates(QSize Size, const std::function<void(QPainter&, int State)>& Paint) {
    std::vector<QImage> States;
    for (int State = 0; State < SStates; ++State) {
        QImage Image = TSkinPaint::NewImage(Size);
        {
            QPainter P(&Image);
            TSkinPaint::Prepare(P);
            Paint(P, State);
        }
        States.push_back(Image);
    }
    return States;
}

// Draws a filled gear with 8 teeth whose central hole is cut out of the path, so the button face
// shows through it.
void DrawGear(QPainter& P, QPointF C, double R) {
    QPainterPath Gear;
    constexpr int Teeth = 8;
    // The path has sixteen segments, each spanning pi/8. Even segments sit at full radius R and
    // odd ones at 0.74 R, giving alternating teeth and gaps; with R 7.5 the gaps sit at radius
    // 5.55.
    for (int I = 0; I < Teeth * 2; ++I) {
        const double A0 = I * std::numbers::pi / Teeth, A1 = (I + 1) * std::numbers::pi / Teeth;
        const double Radius = I % 2 == 0 ? R : R * 0.74;
        const QPointF P0 = C + QPointF(std::cos(A0), std::sin(A0)) * Radius;
        const QPointF P1 = C + QPointF(std::cos(A1), std::sin(A1)) * Radius;
        // The first point opens the path. After that, each segment's lineTo to its own start joins
        // the previous end, which draws the radial flanks of the teeth.
        if (I == 0) Gear.moveTo(P0);
        Gear.lineTo(P0);
        Gear.lineTo(P1);
    }
    Gear.closeSubpath();
    QPainterPath Hole;
    Hole.addEllipse(C, R * 0.34, R * 0.34);
    // subtracted removes a central disc of radius 0.34 R.
    P.drawPath(Gear.subtracted(Hole));
}

} // namespace

void TButtonArt::Body(QPainter& P, const QRectF& Box, double Radius, QColor Top, QColor Bottom,
                      int State) const {
    Top = InState(Top, State);
    Bottom = InState(Bottom, State);
    const QColor Border = TSkinPaint::Darker(Bottom, 0.45);
    // Three rings are drawn, widest and faintest first. I = 3 gives width 4.5 at alpha 40, and I =
    // 1 gives width 1.5 at alpha 120.
    if (State == 1) { // a soft glow around the hovered button
        for (int I = 3; I >= 1; --I) {
            P.setPen(QPen(TSkinPaint::WithAlpha(QColor(255, 250, 200), 40 * (4 - I)), I * 1.5));
            P.setBrush(Qt::NoBrush);
            P.drawRoundedRect(Box, Radius, Radius);
        }
    }
    // Pressing sinks the face by one pixel and lowers the gloss from 0.42 to 0.18.
    const QRectF Face = State == 2 ? Box.translated(0, 1) : Box;
    TSkinPaint::GlossyBox(P, Face, Radius, Top, Bottom, Border, 1.5, State == 2 ? 0.18 : 0.42);
    // A lighter inner rim under the border.
    P.setPen(QPen(TSkinPaint::WithAlpha(TSkinPaint::Lighter(Top, 0.5), 150), 1));
    P.setBrush(Qt::NoBrush);
    // The rim is inset 2 px, so its radius shrinks by 2 to stay concentric with the border.
    P.drawRoundedRect(Face.adjusted(2, 2, -2, -2), Radius - 2, Radius - 2);
}

std::vector<QImage> TButtonArt::Caption(QSize Size, const QString& Text, TButtonTone Tone) const {
    QColor Top, Bottom;
    // Go and Decline take the scheme's button colours and Table takes the frame colours. Only Help
    // uses fixed greens.
    switch (Tone) {
    case TButtonTone::Go:
        Top = FScheme.ButtonTop, Bottom = FScheme.ButtonBottom;
        break;
    case TButtonTone::Decline:
        Top = FScheme.QuietTop, Bottom = FScheme.QuietBottom;
        break;
    case TButtonTone::Help:
        Top = QColor(150, 230, 110), Bottom = QColor(40, 150, 50);
        break;
    case TButtonTone::Table:
        Top = FScheme.FrameLight, Bottom = FScheme.FrameDark;
        break;
    }
    // The font must fit both ways: at most 0.46 of the height, and small enough that the text,
    // counted as at least two characters, fills no more than 0.86 of the width. For an 80x30
    // button with two characters this gives min(13.8, 34.4) = 13.8.
    const double FontSize =
        std::min(Size.height() * 0.46, Size.width() * 0.86 / std::max<qsizetype>(2, Text.size()));
    return PaintStates(Size, [&](QPainter& P, int State) {
        // The box is inset 4 px at the bottom instead of 3, which leaves room for the one-pixel
        // sink of the pressed state.
        const QRectF Box = QRectF(QPointF(0, 0), Size).adjusted(3, 3, -3, -4);
        Body(P, Box, Box.height() * 0.32, Top, Bottom, State);
        const QRectF TextBox = State == 2 ? Box.translated(0, 1) : Box;
        const QColor Outline = State == 3 ? QColor(110, 110, 110) : TSkinPaint::Darker(Bottom, 0.55);
        const QColor Fill = State == 3 ? QColor(230, 230, 230) : QColor(255, 255, 255);
        // The outline width is 1/12 of the font size.
        TSkinPaint::ShadowedText(P, TextBox, Text, TSkinPaint::Font(FontSize), Fill, Outline, FontSize / 12);
    });
}

std::vector<QImage> TButtonArt::Tab(QSize Size, const QString& Text) const {
    // Tab draws its face and text directly without Body, so tabs get no hover glow and no inner
    // rim.
    return PaintStates(Size, [&](QPainter& P, int State) {
        const QRectF Box = QRectF(QPointF(0, 0), Size).adjusted(1, 1, -1, -1);
        const QColor Top = InState(TSkinPaint::Lighter(FScheme.FrameMid, 0.1), State);
        const QColor Bottom = InState(FScheme.FrameDark, State);
        TSkinPaint::GlossyBox(P, State == 2 ? Box.translated(0, 1) : Box, 6, Top, Bottom, FScheme.Trim, 1,
                              0.3);
        TSkinPaint::OutlinedText(P, State == 2 ? Box.translated(0, 1) : Box, Text, TSkinPaint::Font(13),
                                 State == 3 ? QColor(200, 200, 200) : FScheme.TitleText, QColor(0, 0, 0, 120),
                                 1);
    });
}

std::vector<QImage> TButtonArt::Title(TTitleIcon Icon) const {
    return PaintStates(G::TitleButton, [&](QPainter& P, int State) {
        const QRectF Box = QRectF(QPointF(0, 0), G::TitleButton).adjusted(0.5, 0.5, -0.5, -0.5);
        // Only the close button turns red, and only while it is hovered or pressed.
        const bool Alarm = Icon == TTitleIcon::Close && (State == 1 || State == 2);
        const QColor Top = Alarm ? QColor(240, 90, 70) : TSkinPaint::Lighter(FScheme.FrameMid, 0.12);
        const QColor Bottom = Alarm ? QColor(180, 20, 20) : FScheme.FrameDark;
        TSkinPaint::GlossyBox(P, State == 2 ? Box.translated(0, 1) : Box, 4, InState(Top, State),
                              InState(Bottom, State), TSkinPaint::Darker(FScheme.FrameDark, 0.4), 1, 0.35);
        const QColor Ink = State == 3 ? QColor(170, 170, 170) : FScheme.TitleText;
        // The icon's centre moves down with the face when the button is pressed.
        const QPointF C = Box.center() + QPointF(0, State == 2 ? 1 : 0);
        P.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(Qt::NoBrush);
        switch (Icon) {
        case TTitleIcon::ChangeSkin: // a palette with three colours
            P.setBrush(Ink);
            P.setPen(Qt::NoPen);
            P.drawEllipse(C, 8, 6.5);
            P.setBrush(QColor(220, 40, 40));
            P.drawEllipse(C + QPointF(-3.5, -2), 1.9, 1.9);
            P.setBrush(QColor(40, 110, 220));
            P.drawEllipse(C + QPointF(0.5, -3.2), 1.9, 1.9);
            P.setBrush(QColor(40, 170, 70));
            P.drawEllipse(C + QPointF(4, -1), 1.9, 1.9);
            // This last dot is drawn in the face's bottom colour, on top of the palette.
            P.setBrush(Bottom);
            P.drawEllipse(C + QPointF(2, 3), 1.8, 1.6);
            break;
        case TTitleIcon::Setting:
            P.setPen(Qt::NoPen);
            P.setBrush(Ink);
            DrawGear(P, C, 7.5);
            break;
        case TTitleIcon::SnapShot: // a camera
            // The camera body is drawn with its lens, and three lines on top form a trapezoid
            // hump.
            P.drawRoundedRect(QRectF(C.x() - 8, C.y() - 4.5, 16, 10.5), 2, 2);
            P.drawEllipse(C + QPointF(0, 0.8), 3, 3);
            P.drawLine(C + QPointF(-3, -4.5), C + QPointF(-1.5, -7));
            P.drawLine(C + QPointF(-1.5, -7), C + QPointF(2.5, -7));
            P.drawLine(C + QPointF(2.5, -7), C + QPointF(4, -4.5));
            break;
        case TTitleIcon::FeedBack: // a letter
            P.drawRect(QRectF(C.x() - 8, C.y() - 5.5, 16, 11));
            P.drawLine(C + QPointF(-8, -5.5), C + QPointF(0, 1));
            P.drawLine(C + QPointF(0, 1), C + QPointF(8, -5.5));
            break;
        case TTitleIcon::Min:
            // Minimise is a single thick line placed low in the box.
            P.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
            P.drawLine(C + QPointF(-6, 4), C + QPointF(6, 4));
            break;
        case TTitleIcon::Close:
            P.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
            P.drawLine(C + QPointF(-5, -5), C + QPointF(5, 5));
            P.drawLine(C + QPointF(5, -5), C + QPointF(-5, 5));
            break;
        }
    });
}

std::vector<QImage> TButtonArt::Close(QSize Size) const {
    return PaintStates(Size, [&](QPainter& P, int State) {
        const QRectF Box = QRectF(QPointF(0, 0), Size).adjusted(1, 1, -1, -1);
        const QRectF Face = State == 2 ? Box.translated(0, 1) : Box;
        P.setPen(QPen(QColor(255, 236, 200), 1.5));
        // The gradient's centre sits 0.2 of the height above the middle, so the ball looks lit
        // from the top.
        QRadialGradient Ball(Face.center() - QPointF(0, Face.height() * 0.2), Face.width() * 0.7);
        Ball.setColorAt(0, InState(QColor(255, 120, 100), State));
        Ball.setColorAt(1, InState(QColor(170, 20, 20), State));
        P.setBrush(Ball);
        P.drawEllipse(Face.adjusted(0.5, 0.5, -0.5, -0.5));
        // The pen width and the arm length of the cross both follow the width, at 0.11 and 0.18 of
        // it. A 20 px button gets a 2.2 px pen and arms reaching 3.6 px each way.
        P.setPen(QPen(Qt::white, Size.width() * 0.11, Qt::SolidLine, Qt::RoundCap));
        const double D = Size.width() * 0.18;
        P.drawLine(Face.center() + QPointF(-D, -D), Face.center() + QPointF(D, D));
        P.drawLine(Face.center() + QPointF(D, -D), Face.center() + QPointF(-D, D));
    });
}

std::vector<QImage> TButtonArt::ChatIcon(TChatIcon Icon) const {
    return PaintStates(G::ChatIcon, [&](QPainter& P, int State) {
        const QRectF Box = QRectF(QPointF(0, 0), G::ChatIcon).adjusted(0.5, 0.5, -0.5, -0.5);
        TSkinPaint::GlossyBox(P, State == 2 ? Box.translated(0, 1) : Box, 4,
                              InState(TSkinPaint::Lighter(FScheme.FrameMid, 0.15), State),
                              InState(FScheme.FrameDark, State), FScheme.Trim, 1, 0.3);
        const QPointF C = Box.center() + QPointF(0, State == 2 ? 1 : 0);
        const QColor Ink = State == 3 ? QColor(190, 190, 190) : FScheme.TitleText;
        switch (Icon) {
        case TChatIcon::Emotion:
            P.setPen(QPen(QColor(150, 90, 0), 1));
            P.setBrush(State == 3 ? QColor(200, 200, 200) : QColor(255, 214, 60));
            P.drawEllipse(C, 7, 7);
            P.setPen(QPen(QColor(90, 50, 0), 1.4, Qt::SolidLine, Qt::RoundCap));
            P.drawPoint(C + QPointF(-2.5, -2));
            P.drawPoint(C + QPointF(2.5, -2));
            P.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree. The arc starts at 200 degrees and runs
            // 140 degrees through the bottom, which makes a smile.
            P.drawArc(QRectF(C.x() - 4, C.y() - 3, 8, 7), 200 * 16, 140 * 16);
            break;
        case TChatIcon::Shout: { // a horn
            QPainterPath Horn;
            Horn.moveTo(C + QPointF(-7, -2));
            Horn.lineTo(C + QPointF(-3, -2));
            Horn.lineTo(C + QPointF(6, -7));
            Horn.lineTo(C + QPointF(6, 7));
            Horn.lineTo(C + QPointF(-3, 2));
            Horn.lineTo(C + QPointF(-7, 2));
            Horn.closeSubpath();
            P.setPen(Qt::NoPen);
            P.setBrush(Ink);
            P.drawPath(Horn);
            // This is the horn's handle, below its narrow end.
            P.drawRect(QRectF(C.x() - 5, C.y() + 2, 2.5, 5));
            break;
        }
        case TChatIcon::Action:
            TSkinPaint::OutlinedText(P, Box.translated(0, State == 2 ? 1 : 0), QStringLiteral("动"),
                                     TSkinPaint::Font(14), Ink, QColor(0, 0, 0, 90), 0.8);
            break;
        }
    });
}

std::vector<QImage> TButtonArt::ChatSend() const {
    return PaintStates(G::ChatSend, [&](QPainter& P, int State) {
        const QRectF Box = QRectF(QPointF(0, 0), G::ChatSend).adjusted(0.5, 0.5, -0.5, -0.5);
        TSkinPaint::GlossyBox(P, State == 2 ? Box.translated(0, 1) : Box, 5,
                              InState(FScheme.ButtonTop, State), InState(FScheme.ButtonBottom, State),
                              TSkinPaint::Darker(FScheme.ButtonBottom, 0.4), 1, 0.35);
        TSkinPaint::OutlinedText(P, Box.translated(0, State == 2 ? 1 : 0), QStringLiteral("发送"),
                                 TSkinPaint::Font(13),
                                 State == 3 ? QColor(235, 235, 235) : QColor(255, 255, 255),
                                 TSkinPaint::Darker(FScheme.ButtonBottom, 0.5), 1);
    });
}

std::vector<QImage> TButtonArt::DialogButton() const {
    return PaintStates(G::DialogButton, [&](QPainter& P, int State) {
        // Only the face is drawn here, with no caption and no icon.
        const QRectF Box = QRectF(QPointF(0, 0), G::DialogButton).adjusted(0.5, 0.5, -0.5, -0.5);
        TSkinPaint::GlossyBox(P, Box, 6, InState(TSkinPaint::Lighter(FScheme.FrameLight, 0.2), State),
                              InState(FScheme.FrameMid, State), FScheme.Trim, 1, 0.35);
    });
}

std::vector<QImage> TButtonArt::DialogClose() const {
    return PaintStates(G::DialogClose, [&](QPainter& P, int State) {
        const QRectF Box = QRectF(QPointF(0, 0), G::DialogClose).adjusted(0.5, 0.5, -0.5, -0.5);
        // As on the title bar's close button, the dialog close turns red while hovered or pressed.
        const bool Alarm = State == 1 || State == 2;
        TSkinPaint::GlossyBox(P, Box, 4, InState(Alarm ? QColor(240, 90, 70) : FScheme.FrameLight, State),
                              InState(Alarm ? QColor(170, 20, 20) : FScheme.FrameDark, State), FScheme.Trim,
                              1, 0.3);
        // Here neither the face nor the cross moves down when pressed.
        P.setPen(QPen(State == 3 ? QColor(180, 180, 180) : Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        const QPointF C = Box.center();
        P.drawLine(C + QPointF(-4, -4), C + QPointF(4, 4));
        P.drawLine(C + QPointF(4, -4), C + QPointF(-4, 4));
    });
}

QImage TButtonArt::Strip(const std::vector<QImage>& Tiles, int Gap) {
    // The width is the sum of all tile widths and the height is the tallest tile; shorter tiles
    // stay at the top.
    int Width = 0, Height = 0;
    for (const QImage& Tile : Tiles) {
        Width += Tile.width();
        Height = std::max(Height, Tile.height());
    }
    // Gaps go only between tiles, so n tiles add n-1 gaps and an empty list gives width 0. For
    // example, four 60x30 tiles with Gap 2 make a 246x30 strip.
    Width += Gap * std::max(0, static_cast<int>(Tiles.size()) - 1);
    QImage Strip = TSkinPaint::NewImage(QSize(Width, Height));
    QPainter P(&Strip);
    int X = 0;
    for (const QImage& Tile : Tiles) {
        P.drawImage(X, 0, Tile);
        X += Tile.width() + Gap;
    }
    return Strip;
}
