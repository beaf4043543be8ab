#include "panels/UserView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

// The header of the list: 16 pixels high whatever its font, painted from the view's header properties.
class TCardQenListView::THeader : public QHeaderView {
public:
    explicit THeader(TCardQenListView& View) : QHeaderView(Qt::Horizontal, &View), FView(View) {}

    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), CHeaderHeight}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PaintBackground(QPainter& Canvas, const QRect& Area) const;
    void PaintCaption(QPainter& Canvas, int Logical, const QRect& Column) const;
    void PaintSplitter(QPainter& Canvas, const QRect& Column) const;

    const TCardQenListView& FView;
};

void TCardQenListView::THeader::paintEvent(QPaintEvent*) {
    QPainter Canvas(viewport());
    const int Height = viewport()->height();
    // Each background after the first starts behind the splitter of the column before it, which reaches
    // its width minus 1 pixels over that column's right edge.
    const int SplitOverlap = FView.FHeaderSplitPicture.isNull() ? 0 : FView.FHeaderSplitPicture.width() - 1;
    int End = 0;
    bool First = true;
    for (int Visual = 0; Visual < count(); ++Visual) {
        const int Logical = logicalIndex(Visual);
        if (isSectionHidden(Logical) || sectionSize(Logical) <= 0) continue;
        const QRect Column(sectionViewportPosition(Logical), 0, sectionSize(Logical), Height);
        PaintBackground(Canvas, Column.adjusted(First ? 0 : SplitOverlap, 0, 0, 0));
        PaintCaption(Canvas, Logical, Column);
        PaintSplitter(Canvas, Column);
        End = Column.left() + Column.width();
        First = false;
    }
    const int Rest = First ? 0 : End + SplitOverlap;
    if (Rest < viewport()->width())
        PaintBackground(Canvas, QRect(Rest, 0, viewport()->width() - Rest, Height));
}

void TCardQenListView::THeader::PaintBackground(QPainter& Canvas, const QRect& Area) const {
    if (Area.width() <= 0) return;
    if (FView.FHeaderBgPicture.isNull())
        Canvas.fillRect(Area, FView.FHeaderBgColor);
    else
        Canvas.drawImage(Area, FView.FHeaderBgPicture);
}

void TCardQenListView::THeader::PaintCaption(QPainter& Canvas, int Logical, const QRect& Column) const {
    const QRect Text = Column.adjusted(CCaptionInset, 0, -CCaptionInset, 0);
    if (Text.width() <= 0) return;
    const QString Caption = model()->headerData(Logical, orientation()).toString();
    Qt::Alignment Align(model()->headerData(Logical, orientation(), Qt::TextAlignmentRole).toInt() &
                        Qt::AlignHorizontal_Mask);
    if (Align == Qt::Alignment()) Align = Qt::AlignLeft;
    Canvas.save();
    Canvas.setClipRect(Column);
    Canvas.setFont(font());
    Canvas.setPen(FView.FHeaderFontColor);
    Canvas.drawText(Text, Align | Qt::AlignVCenter | Qt::TextSingleLine,
                    ShortCaption(fontMetrics(), Caption, Text.width()));
    Canvas.restore();
}

void TCardQenListView::THeader::PaintSplitter(QPainter& Canvas, const QRect& Column) const {
    const int X = Column.left() + Column.width() - 1;
    if (!FView.FHeaderSplitPicture.isNull()) {
        Canvas.drawImage(X, 0, FView.FHeaderSplitPicture);
        return;
    }
    Canvas.setPen(FView.FHeaderSplitColor);
    Canvas.drawLine(X, 0, X, Column.height() - 1);
}

TCardQenListView::TCardQenListView(QWidget* Parent) : QTreeWidget(Parent) {
    setHeader(new THeader(*this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setMinimumSectionSize(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
}

void TCardQenListView::SetHeaderBgColor(const QColor& Value) {
    FHeaderBgColor = Value;
    header()->viewport()->update();
}

void TCardQenListView::SetHeaderFontColor(const QColor& Value) {
    FHeaderFontColor = Value;
    header()->viewport()->update();
}

void TCardQenListView::SetHeaderSplitColor(const QColor& Value) {
    FHeaderSplitColor = Value;
    header()->viewport()->update();
}

void TCardQenListView::SetHeaderBgPicture(const QImage& Value) {
    FHeaderBgPicture = Value;
    header()->viewport()->update();
}

void TCardQenListView::SetHeaderSplitPicture(const QImage& Value) {
    FHeaderSplitPicture = Value;
    header()->viewport()->update();
}

QColor TCardQenListView::Color() const {
    return palette().color(QPalette::Base);
}

void TCardQenListView::SetColor(const QColor& Value) {
    QPalette Colours = palette();
    Colours.setColor(QPalette::Base, Value);
    Colours.setColor(QPalette::Window, Value);
    setPalette(Colours);
}

QString TCardQenListView::ShortCaption(const QFontMetrics& Metrics, const QString& Caption, int Width) {
    if (Metrics.horizontalAdvance(Caption) <= Width) return Caption;
    const QString Dots = QStringLiteral("...");
    QString Short;
    for (qsizetype At = 0; At < Caption.size();) {
        // A character outside the basic plane is two UTF-16 units and is never split.
        const qsizetype Length = Caption[At].isHighSurrogate() && At + 1 < Caption.size() ? 2 : 1;
        const QString Longer = Short + Caption.mid(At, Length);
        if (Metrics.horizontalAdvance(Longer + Dots) > Width) break;
        Short = Longer;
        At += Length;
    }
    return Short + Dots;
}

void TCardQenListView::mousePressEvent(QMouseEvent* Event) {
    QTreeWidget::mousePressEvent(Event);
    if (OnMouseDown) OnMouseDown(Event->button());
}

void TCardQenListView::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTreeWidget::mouseDoubleClickEvent(Event);
    if (OnDoubleClick) OnDoubleClick();
}
