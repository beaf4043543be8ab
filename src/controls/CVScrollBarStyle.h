// The style that gives a view's own scroll bars the skin's look. Qt draws scroll bars through their style,
// so the skin paints them directly: the style lays the bar out (arrow buttons as long as the bar is thick
// but at most half its length, the track between them, the thumb in the track) and paints it into an
// off-screen picture through the skin's painter. Qt's scroll bar keeps doing the scrolling (wheel, drag,
// clicks, resize, enable) with the same layout, so the drawing always follows the view.
#pragma once

#include "controls/CVScrollBarSkinner.h"

#include <QPointer>
#include <QProxyStyle>

class QStyleOptionSlider;

class TCVScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Bar thickness, as the platform's scroll bars have it.
    static constexpr int CExtent = 17;
    static constexpr int CMinThumb = 8;

    // Control: the view whose background colour fills the bars (may be null).
    TCVScrollBarStyle(const TCVScrollBarSkinner& Skinner, QWidget* Control);

    int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override;
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override;
    QRect subControlRect(ComplexControl Control, const QStyleOptionComplex* Option, SubControl Sub,
                         const QWidget* Widget) const override;
    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                            const QWidget* Widget) const override;

    // The bar's picture as it is painted (the bar's size).
    QImage RenderBar(const QStyleOptionSlider& Bar) const;
    // The whole bar counts as disabled: the bar is disabled or there is nothing to scroll.
    static bool BarDisabled(const QStyleOptionSlider& Bar);
    // The thumb is drawn only when enabled and when the bar is at least 2.5 times as long as thick.
    static bool ThumbShown(const QStyleOptionSlider& Bar);

private:
    const TCVScrollBarSkinner& FSkinner;
    QPointer<QWidget> FControl;
};
