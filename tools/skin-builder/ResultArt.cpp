/*
 * Paints the end-of-game score panel, its title, multiple labels, row flags and recent-results
 * strip, and the top list's background, each into a fresh image sized by TSkinGeometry. The panel
 * and the top list place their headings, row bands and rules from the offsets in the layout's
 * ImageGameScore and TopListDialog entries, so the art lines up with where the game draws text.
 * Frame and text colours come from the scheme, so the same calls give a red or a blue pack. Each
 * method builds its own painter and image, and the methods share no state.
 */
#include "skin-builder/ResultArt.h"

#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>

namespace {

using G = TSkinGeometry;

// Gradient top, gradient bottom and outline of the win title; the lose title uses the three below.
const QColor SWinTop(255, 246, 170), SWinBottom(255, 140, 20), SWinOutline(120, 30, 0);
const QColor SLoseTop(226, 236, 250), SLoseBottom(120, 140, 170), SLoseOutline(30, 40, 70);

// Text in a column, left-aligned from X, vertically centred on the row.
void Heading(QPainter& P, const QString& Text, double X, double Y, double Width, const QColor& Colour) {
    // Y is the top of a 20-pixel row, and the text is centred within it.
    P.setFont(TSkinPaint::Font(13));
    P.setPen(Colour);
    P.drawText(QRectF(X, Y, Width, 20), Qt::AlignLeft | Qt::AlignVCenter, Text);
}

} // namespace

QImage TResultArt::ScoreBack() const {
    const auto& L = FLayout.ImageGameScore;
    QImage Image = TSkinPaint::NewImage(G::ScorePanel);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // Inset by one pixel so the 2-pixel trim pen is not cut off at the image edge.
    const QRectF Box = QRectF(QPointF(0, 0), G::ScorePanel).adjusted(1, 1, -1, -1);
    P.setPen(QPen(FScheme.Trim, 2));
    P.setBrush(TSkinPaint::Vertical(Box, TSkinPaint::WithAlpha(FScheme.FrameDark, 235),
                                    TSkinPaint::WithAlpha(TSkinPaint::Darker(FScheme.FrameDark, 0.55), 240)));
    P.drawRoundedRect(Box, 14, 14);
    // Rays of light behind the title.
    const QPointF Sun(G::ScorePanel.width() / 2.0, L.Title.Top + G::ResultTitle.height() / 2.0);
    // Saved so the clip below applies only to the rays, not to the headings and bands drawn
    // afterwards.
    P.save();
    // Only the band 4 to 74 pixels from the top shows the rays; the 260-pixel wedges reach far
    // past it, so the clip cuts them into a sunburst.
    P.setClipRect(QRectF(4, 4, G::ScorePanel.width() - 8, 70));
    // 24 wedges 15 degrees apart cover the full circle. The odd ones use alpha 26 and the even
    // ones 12, so the rays alternate bright and faint.
    for (int I = 0; I < 24; ++I) {
        // The inner save and restore return the painter to the unrotated origin, so each rotation
        // starts from zero instead of adding up.
        P.save();
        P.translate(Sun);
        P.rotate(I * 15);
        QPainterPath Ray;
        Ray.moveTo(0, 0);
        Ray.lineTo(-10, -260);
        Ray.lineTo(10, -260);
        Ray.closeSubpath();
        P.setPen(Qt::NoPen);
        P.setBrush(TSkinPaint::WithAlpha(FScheme.Trim, I % 2 ? 26 : 12));
        P.drawPath(Ray);
        P.restore();
    }
    P.restore();
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 150), 1));
    // A rule at y 74, just below the ray band, closes off the title area.
    P.drawLine(QPointF(16, 74), QPointF(G::ScorePanel.width() - 16, 74));

    // Column headings and the rows under them.
    const int HeadY = L.LabelMultiNamePos.Top - 26;
    // Each heading sits 26 pixels above the first row and starts at the left of its layout column.
    // The last two are shifted left (1 and 30 pixels) so they sit over their values.
    Heading(P, QStringLiteral("倍数"), L.LabelMultiNamePos.Left, HeadY, 80, FScheme.Trim);
    Heading(P, QStringLiteral("玩家"), L.NickName.Left, HeadY, 80, FScheme.Trim);
    Heading(P, QStringLiteral("输赢"), L.IsWinOrLosePos.Left - 1, HeadY, 40, FScheme.Trim);
    Heading(P, QStringLiteral("得分"), L.ScorePos.Left - 30, HeadY, 40, FScheme.Trim);
    P.setPen(Qt::NoPen);
    // Four stripes for the multiple rows, spaced by MultiItemInterval. The alpha alternates
    // between 22 and 10 so that neighbouring rows can be told apart.
    for (int I = 0; I < 4; ++I) {
        P.setBrush(QColor(255, 255, 255, I % 2 ? 10 : 22));
        P.drawRoundedRect(QRectF(16, L.LabelMultiNamePos.Top - 2 + I * L.MultiItemInterval, 190, 26), 4, 4);
    }
    // Three stripes for the player rows, spaced by ItemInterval. They run from just left of the
    // nickname column to 10 pixels from the right edge.
    for (int I = 0; I < 3; ++I) {
        P.setBrush(QColor(255, 255, 255, I % 2 ? 10 : 22));
        P.drawRoundedRect(QRectF(L.NickName.Left - 6, L.IsWinOrLosePos.Top - 1 + I * L.ItemInterval,
                                 G::ScorePanel.width() - L.NickName.Left - 10, 30),
                          4, 4);
    }
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 110), 1));
    // The horizontal rule sits 12 pixels above the recent play count. The vertical rule stops 8
    // pixels short of it, so the two do not touch.
    const double Rule = L.RecentPlayCount.Rect.Top - 12;
    P.drawLine(QPointF(L.NickName.Left - 12, HeadY), QPointF(L.NickName.Left - 12, Rule - 8));
    P.drawLine(QPointF(16, Rule), QPointF(G::ScorePanel.width() - 16, Rule));
    return Image;
}

// The title stays transparent around the text, so the panel's ray glow shows through it.
QImage TResultArt::Title(bool Won) const {
    QImage Image = TSkinPaint::NewImage(G::ResultTitle);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::ResultTitle);
    if (Won) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 230, 120));
        // The four stars sit at fixed corners, so they fit only a title of the size these points
        // assume.
        for (const QPointF At : {QPointF(24, 18), QPointF(176, 18), QPointF(40, 44), QPointF(160, 44)})
            P.drawPath(TSkinPaint::Star(At, 8, 3.2, 5));
    }
    // The text gradient is inset 8 pixels top and bottom, so its full colour range falls across
    // the glyphs and not the empty margin.
    TSkinPaint::ShadowedText(P, Box, Won ? QStringLiteral("胜 利") : QStringLiteral("失 败"),
                             TSkinPaint::Font(40),
                             TSkinPaint::Vertical(Box.adjusted(0, 8, 0, -8), Won ? SWinTop : SLoseTop,
                                                  Won ? SWinBottom : SLoseBottom),
                             Won ? SWinOutline : SLoseOutline, 3);
    return Image;
}

QImage TResultArt::MultiLabel(const QString& Text) const {
    QImage Image = TSkinPaint::NewImage(G::MultiLabel);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    P.setFont(TSkinPaint::Font(15));
    P.setPen(FScheme.PanelText);
    // The label starts 4 pixels in from the left and is vertically centred.
    P.drawText(QRectF(QPointF(4, 0), G::MultiLabel), Qt::AlignLeft | Qt::AlignVCenter, Text);
    return Image;
}

QImage TResultArt::Flag(bool Won, bool Self) const {
    QImage Image = TSkinPaint::NewImage(G::WinFlag);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    // Inset by 1.5 pixels so that even the 2.2-pixel pen of the local player's flag stays inside
    // the image.
    const QRectF Box = QRectF(QPointF(0, 0), G::WinFlag).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor Top = Won ? QColor(255, 120, 80) : QColor(160, 176, 200);
    const QColor Bottom = Won ? QColor(190, 20, 20) : QColor(70, 84, 110);
    // The local player's flag gets a thicker gold ring and a lightened highlight; other players
    // get a thin half-transparent white ring.
    P.setPen(QPen(Self ? QColor(255, 220, 90) : QColor(255, 255, 255, 150), Self ? 2.2 : 1.2));
    // The highlight centre is raised 4 pixels, and the radius is 0.7 of the width, so the bottom
    // colour only reaches the lower rim.
    QRadialGradient Ball(Box.center() - QPointF(0, 4), Box.width() * 0.7);
    Ball.setColorAt(0, Self ? TSkinPaint::Lighter(Top, 0.25) : Top);
    Ball.setColorAt(1, Bottom);
    P.setBrush(Ball);
    P.drawEllipse(Box);
    TSkinPaint::OutlinedText(P, Box, Won ? QStringLiteral("胜") : QStringLiteral("负"), TSkinPaint::Font(15),
                             QColor(255, 255, 255), TSkinPaint::Darker(Bottom, 0.4), 1);
    return Image;
}

QImage TResultArt::RecentBack() const {
    const auto& Count = FLayout.ImageGameScore.RecentPlayCount;
    QImage Image = TSkinPaint::NewImage(G::RecentBack);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::RecentBack).adjusted(0.5, 0.5, -0.5, -0.5);
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.Trim, 160), 1));
    P.setBrush(QColor(0, 0, 0, 90));
    // A corner radius of half the height makes the ends fully round.
    P.drawRoundedRect(Box, Box.height() / 2, Box.height() / 2);
    P.setFont(TSkinPaint::Font(12));
    P.setPen(FScheme.PanelText);
    // The caption ends 10 pixels before Count.Num.Pos.Left and the unit word starts 12 pixels
    // after it. This leaves a gap at the layout's number position.
    P.drawText(QRectF(10, 0, Count.Num.Pos.Left - 20, G::RecentBack.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("近期战绩"));
    P.drawText(QRectF(Count.Num.Pos.Left + 12, 0, 24, G::RecentBack.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("局"));
    return Image;
}

QImage TResultArt::RecentFlag(bool Won) const {
    QImage Image = TSkinPaint::NewImage(G::RecentFlag);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::RecentFlag).adjusted(0.5, 0.5, -0.5, -0.5);
    P.setPen(QPen(QColor(255, 255, 255, 120), 1));
    P.setBrush(Won ? QColor(214, 40, 30) : QColor(96, 110, 136));
    P.drawEllipse(Box);
    TSkinPaint::OutlinedText(P, Box, Won ? QStringLiteral("胜") : QStringLiteral("负"),
                             TSkinPaint::Font(10.5), QColor(255, 255, 255), QColor(0, 0, 0, 0), 0);
    return Image;
}

QImage TResultArt::TopListBack() const {
    const auto& L = FLayout.TopListDialog;
    QImage Image = TSkinPaint::NewImage(G::TopListBack);
    QPainter P(&Image);
    TSkinPaint::Prepare(P);
    const QRectF Box = QRectF(QPointF(0, 0), G::TopListBack).adjusted(1, 1, -1, -1);
    P.setPen(QPen(FScheme.Trim, 2));
    P.setBrush(TSkinPaint::Vertical(Box, FScheme.FrameMid, FScheme.FrameDark));
    P.drawRoundedRect(Box, 12, 12);
    // The paper panel starts 42 pixels down, leaving the top strip of the frame free for the
    // title.
    const QRectF Paper = Box.adjusted(8, 42, -8, -8);
    P.setPen(QPen(TSkinPaint::Darker(FScheme.Trim, 0.3), 1));
    P.setBrush(TSkinPaint::Vertical(Paper, TSkinPaint::Lighter(FScheme.PaperBack, 0.5), FScheme.PaperBack));
    P.drawRoundedRect(Paper, 6, 6);
    // The title with a cup.
    const QRectF Head(0, 0, G::TopListBack.width(), 42);
    TSkinPaint::ShadowedText(
        P, Head.adjusted(30, 0, 0, 0), QStringLiteral("今日排行榜"), TSkinPaint::Font(21),
        TSkinPaint::Vertical(Head.adjusted(0, 8, 0, -8), QColor(255, 246, 180), QColor(255, 170, 40)),
        QColor(90, 30, 0), 1.6);
    const QRectF Cup(112, 9, 22, 22);
    P.setPen(QPen(QColor(110, 50, 0), 1.2));
    P.setBrush(TSkinPaint::Vertical(Cup, QColor(255, 240, 150), QColor(230, 150, 20)));
    QPainterPath CupShape;
    // The cup outline goes along the rim, curves down to a stem 4 pixels wide, flares to a base,
    // then mirrors back up the other side.
    CupShape.moveTo(Cup.left() + 3, Cup.top());
    CupShape.lineTo(Cup.right() - 3, Cup.top());
    CupShape.quadTo(Cup.right() - 3, Cup.top() + 13, Cup.center().x() + 2, Cup.top() + 15);
    CupShape.lineTo(Cup.center().x() + 2, Cup.bottom() - 4);
    CupShape.lineTo(Cup.right() - 4, Cup.bottom());
    CupShape.lineTo(Cup.left() + 4, Cup.bottom());
    CupShape.lineTo(Cup.center().x() - 2, Cup.bottom() - 4);
    CupShape.lineTo(Cup.center().x() - 2, Cup.top() + 15);
    CupShape.quadTo(Cup.left() + 3, Cup.top() + 13, Cup.left() + 3, Cup.top());
    P.drawPath(CupShape);

    // Column headings, then a band for each of the ten rows.
    const int HeadTop = L.ItemTop - 26;
    P.setPen(Qt::NoPen);
    P.setBrush(TSkinPaint::WithAlpha(FScheme.FrameMid, 200));
    P.drawRoundedRect(QRectF(14, HeadTop, G::TopListBack.width() - 28, 22), 4, 4);
    // Each heading is centred over the Left and Width of its layout column, so the headings follow
    // the layout if a column moves.
    const std::array<std::pair<const char*, TConfigColumn>, 4> Columns = {
        {{"名次", L.Place}, {"玩家", L.UserName}, {"积分", L.Score}, {"奖励", L.Prize}}};
    P.setFont(TSkinPaint::Font(13));
    P.setPen(FScheme.TitleText);
    for (const auto& [Text, Column] : Columns)
        P.drawText(QRectF(Column.Left, HeadTop, Column.Width, 22), Qt::AlignCenter, QString::fromUtf8(Text));
    P.setPen(Qt::NoPen);
    // Each of the ten bands is ItemInterval tall and starts 3 pixels above its row's top. Even
    // rows get a faint lit fill; odd rows stay transparent.
    for (int Row = 0; Row < 10; ++Row) {
        P.setBrush(Row % 2 ? QColor(0, 0, 0, 0) : TSkinPaint::WithAlpha(FScheme.FrameLight, 34));
        P.drawRect(
            QRectF(14, L.ItemTop + Row * L.ItemInterval - 3, G::TopListBack.width() - 28, L.ItemInterval));
    }
    P.setPen(QPen(TSkinPaint::WithAlpha(FScheme.PaperText, 80), 1));
    // The rule falls 4 pixels below the page label's bottom edge.
    const double Rule = L.LabelPage.Top + L.LabelHeight + 4;
    P.drawLine(QPointF(16, Rule), QPointF(G::TopListBack.width() - 16, Rule));
    return Image;
}
