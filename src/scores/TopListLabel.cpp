/*
 * A text link that sizes itself to its text, paints it in a plain, hovered or disabled style, and
 * emits clicked on a left press and release inside it. Every setter and state change refits the
 * size through FitToText, because a style's weight changes the text's width.
 */
#include "scores/TopListLabel.h"

#include "controls/SkinFont.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TTopListLabel::TTopListLabel(const QString& Text, QWidget* Parent)
    : QWidget(Parent), FText(Text), FFont(SkinFont(9, false)) {
    setCursor(Qt::PointingHandCursor);
    resize(65, 18);
    // An empty text keeps the default 65 x 18.
    if (!FText.isEmpty()) FitToText();
}

void TTopListLabel::SetText(const QString& Text) {
    FText = Text;
    FitToText();
    update();
}

void TTopListLabel::SetTextFont(const QFont& Font, const QColor& Color) {
    FFont = Font;
    FFontColor = Color.isValid() ? Color : QColor(Qt::black);
    FitToText();
    update();
}

void TTopListLabel::SetHoverStyle(const THoverStyle& Style) {
    FHoverStyle = Style;
    FitToText();
    update();
}

void TTopListLabel::SetDisabledStyle(const THoverStyle& Style) {
    FDisabledStyle = Style;
    FitToText();
    update();
}

void TTopListLabel::SetLabelHeight(int Height) {
    // Negative heights count as 0, which lets the font's height decide.
    FLabelHeight = std::max(0, Height);
    FitToText();
}

QFont TTopListLabel::ShownFont() const {
    QFont Font = FFont;
    // The disabled style wins over hovering; hovering changes only the weight.
    if (!isEnabled()) {
        Font.setBold(FDisabledStyle.Bold);
        Font.setUnderline(FDisabledStyle.Underline);
    } else if (FHovering) {
        Font.setBold(FHoverStyle.Bold); // the line under a hovered link is drawn, not the font's
    }
    return Font;
}

QColor TTopListLabel::ShownColor() const {
    const QColor& Style = !isEnabled() ? FDisabledStyle.Color : FHoverStyle.Color;
    // An invalid style colour falls back to the plain colour.
    if ((!isEnabled() || FHovering) && Style.isValid()) return Style;
    return FFontColor;
}

void TTopListLabel::FitToText() {
    const QFontMetrics Metrics(ShownFont());
    // The width follows the shown font, one pixel more when Underlined() holds; the height is
    // FLabelHeight, or the font's when that is 0.
    resize(Metrics.horizontalAdvance(FText) + (Underlined() ? 1 : 0),
           FLabelHeight > 0 ? FLabelHeight : Metrics.height());
}

void TTopListLabel::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    const QFont Font = ShownFont();
    Canvas.setFont(Font);
    Canvas.setPen(ShownColor());
    Canvas.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FText);
    if (!Underlined()) return;
    const QColor Line = FHovering && FHoverStyle.Color.isValid() ? FHoverStyle.Color : FFontColor;
    // Just below the text's line, inside the label.
    const int Y = std::min(QFontMetrics(Font).height(), height() - 1);
    Canvas.setPen(Line);
    Canvas.drawLine(0, Y, width() - 1, Y);
}

void TTopListLabel::enterEvent(QEnterEvent* Event) {
    FHovering = true;
    FitToText();
    update();
    QWidget::enterEvent(Event);
}

void TTopListLabel::leaveEvent(QEvent* Event) {
    FHovering = false;
    // Leaving drops a press, so a release after moving out and back in is no click.
    FPressed = false;
    FitToText();
    update();
    QWidget::leaveEvent(Event);
}

void TTopListLabel::mousePressEvent(QMouseEvent* Event) {
    FPressed = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TTopListLabel::mouseReleaseEvent(QMouseEvent* Event) {
    // A click needs a left press and a left release inside the label.
    const bool Click =
        FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    Event->accept();
    if (Click) emit clicked();
}

void TTopListLabel::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::EnabledChange) {
        // Enabling or disabling drops a press and refits for the other style.
        FPressed = false;
        FitToText();
        update();
    }
    QWidget::changeEvent(Event);
}
