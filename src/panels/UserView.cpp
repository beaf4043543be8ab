/*
 * Gives a QTreeWidget a skinned look and a set of columns chosen by tag. A custom header paints
 * backgrounds, captions and splitters from the view's pictures or colours. A row delegate picks
 * one of four colour pairs by selection and by the IsOwnRow callback. Per-tag vectors hold each
 * tag's on flag, caption and width, and BuildColumns rebuilds the shown columns and FColumnTags
 * from them. FillRow asks a callback for each shown tag's text.
 */
#include "panels/UserView.h"

#include "base/GbkText.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Extra height of a row over its font's.
constexpr int CRowSpace = 4;

} // namespace

// The header of the list: 16 pixels high whatever its font, painted from the view's header properties.
class TCardQenListView::THeader : public QHeaderView {
public:
    explicit THeader(TCardQenListView& View) : QHeaderView(Qt::Horizontal, &View), FView(View) {}

    // The width stays Qt's own; only the height is fixed.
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
    // Columns are walked in visual order; hidden and zero-width columns get no background, caption
    // or splitter.
    for (int Visual = 0; Visual < count(); ++Visual) {
        const int Logical = logicalIndex(Visual);
        if (isSectionHidden(Logical) || sectionSize(Logical) <= 0) continue;
        const QRect Column(sectionViewportPosition(Logical), 0, sectionSize(Logical), Height);
        // With a splitter picture 3 wide, a column at 0..49 has its splitter at 49..51, so the
        // next column's background starts at 52 rather than 50.
        PaintBackground(Canvas, Column.adjusted(First ? 0 : SplitOverlap, 0, 0, 0));
        PaintCaption(Canvas, Logical, Column);
        PaintSplitter(Canvas, Column);
        End = Column.left() + Column.width();
        First = false;
    }
    // With no column painted, the background fills the whole strip; otherwise it starts after the
    // last splitter.
    const int Rest = First ? 0 : End + SplitOverlap;
    if (Rest < viewport()->width())
        PaintBackground(Canvas, QRect(Rest, 0, viewport()->width() - Rest, Height));
}

void TCardQenListView::THeader::PaintBackground(QPainter& Canvas, const QRect& Area) const {
    // A picture is stretched to the area; without one, the area is filled with the header
    // background colour.
    if (Area.width() <= 0) return;
    if (FView.FHeaderBgPicture.isNull())
        Canvas.fillRect(Area, FView.FHeaderBgColor);
    else
        Canvas.drawImage(Area, FView.FHeaderBgPicture);
}

void TCardQenListView::THeader::PaintCaption(QPainter& Canvas, int Logical, const QRect& Column) const {
    // A column too narrow for the insets on both sides shows no caption.
    const QRect Text = Column.adjusted(CCaptionInset, 0, -CCaptionInset, 0);
    if (Text.width() <= 0) return;
    const QString Caption = model()->headerData(Logical, orientation()).toString();
    // Only the horizontal part of the model's alignment is used, with left when none is given;
    // captions are always centred vertically.
    Qt::Alignment Align(model()->headerData(Logical, orientation(), Qt::TextAlignmentRole).toInt() &
                        Qt::AlignHorizontal_Mask);
    if (Align == Qt::Alignment()) Align = Qt::AlignLeft;
    Canvas.save();
    // Clipped to its column, so a caption never spills into the next one.
    Canvas.setClipRect(Column);
    Canvas.setFont(font());
    Canvas.setPen(FView.FHeaderFontColor);
    Canvas.drawText(Text, Align | Qt::AlignVCenter | Qt::TextSingleLine,
                    ShortCaption(fontMetrics(), Caption, Text.width()));
    Canvas.restore();
}

void TCardQenListView::THeader::PaintSplitter(QPainter& Canvas, const QRect& Column) const {
    // The splitter's left edge is the column's last pixel.
    const int X = Column.left() + Column.width() - 1;
    if (!FView.FHeaderSplitPicture.isNull()) {
        Canvas.drawImage(X, 0, FView.FHeaderSplitPicture);
        return;
    }
    // Without a picture, the splitter is a one-pixel line of the split colour over the whole
    // height.
    Canvas.setPen(FView.FHeaderSplitColor);
    Canvas.drawLine(X, 0, X, Column.height() - 1);
}

// Paints every cell of a row: the background and the text in the row's colours, the text single-line,
// vertically centred and ended with "..." when it does not fit.
class TCardQenListView::TRowPainter : public QStyledItemDelegate {
public:
    explicit TRowPainter(TCardQenListView& View) : QStyledItemDelegate(&View), FView(View) {}

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override {
        // A width of 0 leaves the width to the columns; a font 12 pixels high gives rows 16 high.
        return {0, Option.fontMetrics.height() + CRowSpace};
    }

    void paint(QPainter* Canvas, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        const TUserRowColors& Colors = FView.FRowColors;
        // Without an IsOwnRow callback, no row counts as the own user's.
        const bool Own = FView.IsOwnRow && FView.IsOwnRow(Index.row());
        const bool Selected = Option.state & QStyle::State_Selected;
        const QColor& Back = Selected ? (Own ? Colors.SelfSelectBack : Colors.SelectBack)
                                      : (Own ? Colors.SelfInfoBack : Colors.ListItemBack);
        const QColor& Font = Selected ? (Own ? Colors.SelfSelectFont : Colors.SelectFont)
                                      : (Own ? Colors.SelfInfoFont : Colors.ListItemFont);
        QRect Cell = Option.rect;
        if (Selected && LastFullyVisible(Cell)) {
            // The last whole row of the list stops 2 pixels short, closed by two lines of the list's colour.
            Canvas->fillRect(QRect(Cell.left(), Cell.bottom() - 1, Cell.width(), 2), FView.Color());
            Cell.setBottom(Cell.bottom() - 2);
        }
        Canvas->fillRect(Cell, Back);
        // The first column uses CFirstCellInset and the others CCellInset, on both sides of the
        // text.
        const int Inset = Index.column() == 0 ? CFirstCellInset : CCellInset;
        const QRect Text = Cell.adjusted(Inset, 0, -Inset, 0);
        if (Text.width() <= 0) return;
        // A cell takes the horizontal alignment of its column's header item, with left when none
        // is given.
        Qt::Alignment Align(FView.headerItem()->textAlignment(Index.column()) & Qt::AlignHorizontal_Mask);
        if (Align == Qt::Alignment()) Align = Qt::AlignLeft;
        Canvas->save();
        Canvas->setClipRect(Cell);
        Canvas->setFont(Option.font);
        Canvas->setPen(Font);
        Canvas->drawText(Text, Align | Qt::AlignVCenter | Qt::TextSingleLine,
                         ShortCaption(Option.fontMetrics, Index.data().toString(), Text.width()));
        Canvas->restore();
    }

private:
    bool LastFullyVisible(const QRect& Cell) const {
        // A viewport 100 high gives Bottom 99. A cell at 80..97, 18 high, is inside it, and a row
        // below would end at 115, so this cell is the last whole row.
        const int Bottom = FView.viewport()->height() - 1;
        return Cell.bottom() <= Bottom && Cell.bottom() + Cell.height() > Bottom;
    }

    TCardQenListView& FView;
};

TCardQenListView::TCardQenListView(QWidget* Parent) : QTreeWidget(Parent) {
    setHeader(new THeader(*this));
    setItemDelegate(new TRowPainter(*this));
    // Sections keep exactly the widths set by tag: the last one is not stretched and there is no
    // minimum width.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setMinimumSectionSize(0);
    // No root decoration and no indentation, so the first column's cells start at the list's left
    // edge.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setAllColumnsShowFocus(true);
    // Rows are picked one at a time, as whole rows, and are never edited in place.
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

// Base paints the rows' area and Window the rest of the widget, so both take the list's colour.
void TCardQenListView::SetColor(const QColor& Value) {
    QPalette Colours = palette();
    Colours.setColor(QPalette::Base, Value);
    Colours.setColor(QPalette::Window, Value);
    setPalette(Colours);
}

void TCardQenListView::SetRowColors(const TUserRowColors& Value) {
    if (FRowColors == Value) return;
    FRowColors = Value;
    viewport()->update();
}

// ---- Tagged columns

void TCardQenListView::SetTaggedColumns(int Count, int Width) {
    // A negative count gives no columns; every tag starts on, with no caption and Width wide.
    const std::size_t Tags = static_cast<std::size_t>(std::max(Count, 0));
    FColumnOn.assign(Tags, true);
    FColumnCaption.assign(Tags, "");
    FColumnWidth.assign(Tags, Width);
    BuildColumns();
}

bool TCardQenListView::ColumnOn(int Tag) const {
    return Tag >= 0 && Tag < static_cast<int>(FColumnOn.size()) && FColumnOn[Tag];
}

int TCardQenListView::TagOf(int Column) const {
    // FColumnTags maps a shown column to its tag; -1 for a column that is not there.
    return Column >= 0 && Column < static_cast<int>(FColumnTags.size()) ? FColumnTags[Column] : -1;
}

void TCardQenListView::SetColumnCaption(int Tag, const std::string& Text) {
    if (!ColumnOn(Tag)) return;
    FColumnCaption[Tag] = Text;
    // A tag that is on is always in FColumnTags, since BuildColumns lists every such tag.
    const auto Column = std::find(FColumnTags.begin(), FColumnTags.end(), Tag) - FColumnTags.begin();
    headerItem()->setText(static_cast<int>(Column), QString::fromStdString(Text));
}

void TCardQenListView::SetColumnWidth(int Tag, int Width) {
    // The width is kept per tag, so BuildColumns restores it after a removal renumbers the
    // columns.
    if (!ColumnOn(Tag) || Width <= 0) return;
    FColumnWidth[Tag] = Width;
    const auto Column = std::find(FColumnTags.begin(), FColumnTags.end(), Tag) - FColumnTags.begin();
    setColumnWidth(static_cast<int>(Column), Width);
}

void TCardQenListView::RemoveColumn(int Tag) {
    if (!ColumnOn(Tag)) return;
    // Each row's texts right of the column move one column to the left.
    const auto Gone = std::find(FColumnTags.begin(), FColumnTags.end(), Tag) - FColumnTags.begin();
    for (int Row = 0; Row < topLevelItemCount(); ++Row) {
        QTreeWidgetItem* Item = topLevelItem(Row);
        for (int Column = static_cast<int>(Gone); Column + 1 < columnCount(); ++Column)
            Item->setText(Column, Item->text(Column + 1));
    }
    // Only SetTaggedColumns turns a column on again.
    FColumnOn[Tag] = false;
    BuildColumns();
}

void TCardQenListView::BuildColumns() {
    FColumnTags.clear();
    for (int Tag = 0; Tag < static_cast<int>(FColumnOn.size()); ++Tag)
        if (FColumnOn[Tag]) FColumnTags.push_back(Tag);
    setColumnCount(static_cast<int>(FColumnTags.size()));
    for (std::size_t Column = 0; Column < FColumnTags.size(); ++Column) {
        const int Tag = FColumnTags[Column];
        // Captions and widths come back from the per-tag store, so they survive the renumbering.
        headerItem()->setText(static_cast<int>(Column), QString::fromStdString(FColumnCaption[Tag]));
        setColumnWidth(static_cast<int>(Column), FColumnWidth[Tag]);
    }
}

// ---- Texts

int TCardQenListView::CompareText(const std::string& A, const std::string& B) {
    const auto Key = [](const std::string& Text) {
        // Both texts are upper-cased, converted by Utf8ToGbk and compared by std::string::compare,
        // which gives a negative, zero or positive result.
        return Utf8ToGbk(QString::fromStdString(Text).toUpper().toStdString());
    };
    return Key(A).compare(Key(B));
}

QString TCardQenListView::ShortCaption(const QFontMetrics& Metrics, const QString& Caption, int Width) {
    // Text that fits is returned as it is. Otherwise the longest start that still fits together
    // with "..." gets the dots. When not even one character fits, "..." alone is returned, even if
    // it overflows.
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
    // The list handles the press first, so the callback sees the selection that the press made.
    QTreeWidget::mousePressEvent(Event);
    if (OnMouseDown) OnMouseDown(Event->button());
}

void TCardQenListView::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTreeWidget::mouseDoubleClickEvent(Event);
    if (OnDoubleClick) OnDoubleClick();
}

void TCardQenListView::FillRow(int Row, const std::function<std::string(int Tag)>& TextOf) {
    QTreeWidgetItem* Item = topLevelItem(Row);
    // A row out of range is left alone.
    if (!Item) return;
    // TextOf is asked once per shown column with that column's tag, so it is never asked for a
    // removed tag.
    for (std::size_t Column = 0; Column < FColumnTags.size(); ++Column)
        Item->setText(static_cast<int>(Column), QString::fromStdString(TextOf(FColumnTags[Column])));
}
