/*
 * Lays a scroll bar out from its slider option and paints it through the skin's painter. Layout
 * turns the option into pixel positions along the bar. subControlRect hands those positions to Qt
 * for hit testing, and RenderBar uses the same layout for drawing, so clicks and pictures agree.
 * drawComplexControl paints the whole bar at once from RenderBar's picture, and every other
 * control goes to the base style.
 */
#include "controls/CVScrollBarStyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// Positions along the bar: Length is its long side, Extent its thickness and Button each arrow
// button's length; the thumb runs from ThumbStart up to ThumbEnd, exclusive.
struct TBarLayout {
    bool Horizontal;
    int Length, Extent, Button, ThumbStart, ThumbEnd;
};

TBarLayout Layout(const QStyleOptionSlider& Bar) {
    TBarLayout Out{};
    Out.Horizontal = Bar.orientation == Qt::Horizontal;
    Out.Length = Out.Horizontal ? Bar.rect.width() : Bar.rect.height();
    Out.Extent = Out.Horizontal ? Bar.rect.height() : Bar.rect.width();
    // Short bars shrink the buttons: a bar 20 long and 17 thick gets two 10-pixel buttons and a
    // track of 0.
    Out.Button = std::min(Out.Extent, Out.Length / 2);
    const int Track = std::max(Out.Length - 2 * Out.Button, 0);
    const qint64 Range = static_cast<qint64>(Bar.maximum) - Bar.minimum;
    // Thumb length is the track's share of page over range plus page, computed in 64 bits. For a
    // 166-pixel track, range 100 and page 10, that is 1660 / 110 = 15. With nothing to scroll, the
    // thumb fills the track.
    int Thumb = Range > 0
                    ? static_cast<int>(static_cast<qint64>(Track) * Bar.pageStep / (Range + Bar.pageStep))
                    : Track;
    // The minimum of 8 gives way when the track itself is shorter, so the thumb never outgrows the
    // track.
    Thumb = std::clamp(Thumb, std::min(TCVScrollBarStyle::CMinThumb, Track), Track);
    const int Offset = QStyle::sliderPositionFromValue(Bar.minimum, Bar.maximum, Bar.sliderPosition,
                                                       Track - Thumb, Bar.upsideDown);
    Out.ThumbStart = Out.Button + Offset;
    Out.ThumbEnd = Out.ThumbStart + Thumb;
    return Out;
}

// A span along the bar as a rectangle across its whole thickness, in the bar's coordinates.
QRect Span(const TBarLayout& Bar, int From, int To) {
    const int Size = std::max(To - From, 0);
    return Bar.Horizontal ? QRect(From, 0, Size, Bar.Extent) : QRect(0, From, Bar.Extent, Size);
}

} // namespace

TCVScrollBarStyle::TCVScrollBarStyle(const TCVScrollBarSkinner& Skinner, QWidget* Control)
    : FSkinner(Skinner), FControl(Control) {}

int TCVScrollBarStyle::pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                                   const QWidget* Widget) const {
    switch (Metric) {
    case PM_ScrollBarExtent:
        return CExtent;
    case PM_ScrollBarSliderMin:
        return CMinThumb;
    // No gap and no overlap, so the bars sit flush against the viewport.
    case PM_ScrollView_ScrollBarSpacing:
    case PM_ScrollView_ScrollBarOverlap:
        return 0;
    default:
        return QProxyStyle::pixelMetric(Metric, Option, Widget);
    }
}

int TCVScrollBarStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                                 QStyleHintReturn* Return) const {
    // Non-transient bars stay laid out and visible instead of overlaying the content.
    if (Hint == SH_ScrollBar_Transient) return 0;
    if (Hint == SH_ScrollView_FrameOnlyAroundContents) return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, Return);
}

bool TCVScrollBarStyle::BarDisabled(const QStyleOptionSlider& Bar) {
    return !(Bar.state & State_Enabled) || Bar.maximum <= Bar.minimum;
}

bool TCVScrollBarStyle::ThumbShown(const QStyleOptionSlider& Bar) {
    const TBarLayout Shape = Layout(Bar);
    // 5 Extent <= 2 Length is the 2.5 ratio in integers: a 17-thick bar shows its thumb from a
    // length of 43.
    return !BarDisabled(Bar) && 5 * Shape.Extent <= 2 * Shape.Length;
}

QRect TCVScrollBarStyle::subControlRect(ComplexControl Control, const QStyleOptionComplex* Option,
                                        SubControl Sub, const QWidget* Widget) const {
    const auto* Bar = qstyleoption_cast<const QStyleOptionSlider*>(Option);
    if (Control != CC_ScrollBar || !Bar) return QProxyStyle::subControlRect(Control, Option, Sub, Widget);
    const TBarLayout Shape = Layout(*Bar);
    const bool Thumb = ThumbShown(*Bar);
    QRect Rect;
    switch (Sub) {
    case SC_ScrollBarSubLine:
        Rect = Span(Shape, 0, Shape.Button);
        break;
    case SC_ScrollBarAddLine:
        Rect = Span(Shape, Shape.Length - Shape.Button, Shape.Length);
        break;
    case SC_ScrollBarGroove:
        Rect = Span(Shape, Shape.Button, Shape.Length - Shape.Button);
        break;
    case SC_ScrollBarSlider:
        Rect = Thumb ? Span(Shape, Shape.ThumbStart, Shape.ThumbEnd) : QRect();
        break;
    case SC_ScrollBarSubPage:
        // Without a thumb, both page areas collapse to empty rectangles, so clicks in the track
        // page nowhere.
        Rect = Span(Shape, Shape.Button, Thumb ? Shape.ThumbStart : Shape.Button);
        break;
    case SC_ScrollBarAddPage:
        Rect = Span(Shape, Thumb ? Shape.ThumbEnd : Shape.Length - Shape.Button, Shape.Length - Shape.Button);
        break;
    default:
        return QProxyStyle::subControlRect(Control, Option, Sub, Widget);
    }
    // Rectangles are built from 0 along the bar and are moved here to the bar's place in the
    // widget.
    return Rect.translated(Bar->rect.topLeft());
}

QImage TCVScrollBarStyle::RenderBar(const QStyleOptionSlider& Bar) const {
    QImage Picture(Bar.rect.size(), QImage::Format_RGB32);
    if (Picture.isNull()) return Picture;
    const QWidget* Viewport = nullptr;
    if (const auto* Area = qobject_cast<const QAbstractScrollArea*>(FControl.data()))
        Viewport = Area->viewport();
    const QWidget* Background = Viewport ? Viewport : FControl.data();
    // The fill is the viewport's (or control's) background colour, so any pixel the skin painter
    // leaves unset shows the view's background.
    Picture.fill(Background ? Background->palette().color(Background->backgroundRole())
                            : Bar.palette.color(QPalette::Base));
    const TBarLayout Shape = Layout(Bar);
    const bool Disabled = BarDisabled(Bar) || (FControl && !FControl->isEnabled());
    const int BarKind = Shape.Horizontal ? TCVScrollBarSkinner::CHorizontal : TCVScrollBarSkinner::CVertical;
    const int ArrowState = Disabled ? TCVScrollBarSkinner::CDisabled : TCVScrollBarSkinner::CNormal;
    // The track is painted first, so the arrow buttons and thumb painted after it lie on top.
    FSkinner.DrawTrack(Picture, Span(Shape, Shape.Extent, Shape.Length - Shape.Extent), Disabled ? 1 : 0,
                       BarKind);
    FSkinner.DrawArrowButton(
        Picture, Span(Shape, 0, Shape.Button), ArrowState,
        Shape.Horizontal ? TCVScrollBarSkinner::CArrowLeft : TCVScrollBarSkinner::CArrowUp, BarKind);
    FSkinner.DrawArrowButton(
        Picture, Span(Shape, Shape.Length - Shape.Button, Shape.Length), ArrowState,
        Shape.Horizontal ? TCVScrollBarSkinner::CArrowRight : TCVScrollBarSkinner::CArrowDown, BarKind);
    // The thumb is also skipped when only the control, not the bar, is disabled.
    if (!Disabled && ThumbShown(Bar))
        FSkinner.DrawThumb(Picture, Span(Shape, Shape.ThumbStart, Shape.ThumbEnd), BarKind);
    return Picture;
}

void TCVScrollBarStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                                           QPainter* Painter, const QWidget* Widget) const {
    const auto* Bar = qstyleoption_cast<const QStyleOptionSlider*>(Option);
    if (Control != CC_ScrollBar || !Bar) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    // Hover and pressed states in the option are not read; each paint renders the same picture for
    // the same layout and enablement.
    Painter->drawImage(Bar->rect.topLeft(), RenderBar(*Bar));
}
