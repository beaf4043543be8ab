/*
 * Draws a fixed-size grid of image-list pictures and tracks the cell under the mouse as the
 * selection. Each setter recomputes the widget's fixed size from the columns, rows and cell size
 * and resets the selection. Painting draws the grid, the pictures, the selected cell's frame and
 * finally the preview over them. The mouse handlers drive Select and OnPick. NameOf supplies the
 * preview's caption both for sizing in PreviewRect and for drawing in PaintPreview.
 */
#include "panels/PictureView.h"

#include "resources/BitmapImageList.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The preview box: a frame of 1 pixel and a margin of 2 around the picture, the name's band below it.
constexpr int PreviewPadding = 3;
constexpr int NameHeight = 16;

} // namespace

TPictureView::TPictureView(QWidget* Parent) : QWidget(Parent) {
    // Tracking makes move events arrive without a pressed button, so hovering alone selects.
    setMouseTracking(true);
    // The paint event fills the whole rectangle first, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Resize();
}

void TPictureView::SetImages(const TBitmapImageList* Images, int Count) {
    FImages = Images;
    FCount = Images ? std::clamp(Count, 0, Images->Count()) : 0;
    // An old selection might index past the new pictures, so it is dropped.
    FSelected = -1;
    Resize();
}

void TPictureView::SetGrid(int Cols, int Rows, int Space) {
    FCols = std::max(0, Cols);
    FRows = std::max(0, Rows);
    FSpace = std::max(0, Space);
    FSelected = -1;
    Resize();
}

void TPictureView::SetPreviewSize(int Value) {
    FPreviewSize = std::max(0, Value);
    update();
}

QSize TPictureView::CellSize() const {
    // With no list a cell is just Space wide, so the grid may still take up room.
    return FImages ? QSize(FImages->Width() + FSpace, FImages->Height() + FSpace) : QSize(FSpace, FSpace);
}

void TPictureView::Resize() {
    const QSize Cell = CellSize();
    // Example: 15 x 6 cells of 24-pixel pictures with Space 2 make a 390 x 156 widget.
    setFixedSize(FCols * Cell.width(), FRows * Cell.height());
    update();
}

int TPictureView::PictureCount() const {
    // Pictures beyond the cell count are never shown, and empty cells stay blank.
    return std::min(FCount, FCols * FRows);
}

int TPictureView::PictureAt(QPoint At) const {
    const QSize Cell = CellSize();
    // The zero check guards the divisions below; contains() rejects negative coordinates, which
    // would otherwise divide to column 0.
    if (Cell.width() <= 0 || Cell.height() <= 0 || !rect().contains(At)) return -1;
    const int Col = At.x() / Cell.width();
    const int Row = At.y() / Cell.height();
    if (Col >= FCols || Row >= FRows) return -1;
    const int Index = Row * FCols + Col;
    // A cell past the last picture gives -1, so only real pictures can be selected; FImages is
    // therefore set whenever FSelected >= 0.
    return Index < PictureCount() ? Index : -1;
}

QRect TPictureView::CellRect(int Index) const {
    if (Index < 0 || Index >= PictureCount()) return {};
    const QSize Cell = CellSize();
    return QRect(QPoint(Index % FCols * Cell.width(), Index / FCols * Cell.height()), Cell);
}

QRect TPictureView::PreviewRect() const {
    const QRect Cell = CellRect(FSelected);
    if (Cell.isEmpty()) return {};
    const QString Name = NameOf ? NameOf(FSelected) : QString();
    // Four extra pixels give the name a margin inside the box.
    const int NameWidth = Name.isEmpty() ? 0 : fontMetrics().horizontalAdvance(Name) + 4;
    const QSize Box(std::max(FPreviewSize + 2 * PreviewPadding, NameWidth),
                    FPreviewSize + 2 * PreviewPadding + (Name.isEmpty() ? 0 : NameHeight));
    const int Col = FSelected % FCols;
    const int Row = FSelected / FCols;
    const int Left =
        Col >= FCols - 3 ? Cell.left() - Cell.width() - Box.width() : Cell.left() + 2 * Cell.width();
    const int Top =
        Row >= FRows - 3 ? Cell.top() - Cell.height() - Box.height() : Cell.top() + 2 * Cell.height();
    // Kept inside the grid, its top-left corner first.
    return QRect(QPoint(std::max(0, std::min(Left, width() - Box.width())),
                        std::max(0, std::min(Top, height() - Box.height()))),
                 Box);
}

void TPictureView::Select(int Index) {
    if (Index == FSelected) return;
    FSelected = Index;
    update();
}

void TPictureView::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    Canvas.fillRect(rect(), palette().color(QPalette::Base));
    const QSize Cell = CellSize();
    Canvas.setPen(palette().color(QPalette::Midlight));
    // Only the inner lines are drawn here; the outer border comes from the frame below.
    for (int Col = 1; Col < FCols; ++Col)
        Canvas.drawLine(Col * Cell.width(), 0, Col * Cell.width(), height());
    for (int Row = 1; Row < FRows; ++Row)
        Canvas.drawLine(0, Row * Cell.height(), width(), Row * Cell.height());
    Canvas.setPen(palette().color(QPalette::Mid));
    // The -1 adjustment keeps the right and bottom edges inside the widget.
    Canvas.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int Index = 0; Index < PictureCount(); ++Index) {
        const QRect Rect = CellRect(Index);
        // Half the spacing on each side centres the picture in its cell.
        Canvas.drawImage(Rect.left() + FSpace / 2, Rect.top() + FSpace / 2, FImages->Image(Index));
    }
    if (FSelected < 0) return;
    Canvas.setPen(palette().color(QPalette::Highlight));
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(CellRect(FSelected).adjusted(0, 0, -1, -1));
    PaintPreview(Canvas);
}

void TPictureView::PaintPreview(QPainter& Canvas) const {
    const QRect Box = PreviewRect();
    Canvas.fillRect(Box, palette().color(QPalette::Base));
    Canvas.setPen(palette().color(QPalette::Highlight));
    Canvas.drawRect(Box.adjusted(0, 0, -1, -1));
    const QImage& Picture = FImages->Image(FSelected);
    // The square area is centred across the box, which may be wider when the name is long.
    const QRect Area(QPoint(Box.left() + (Box.width() - FPreviewSize) / 2, Box.top() + PreviewPadding),
                     QSize(FPreviewSize, FPreviewSize));
    // Scaling keeps the aspect ratio, so a non-square picture is centred with empty margins.
    QRect Fitted(QPoint(), Picture.size().scaled(Area.size(), Qt::KeepAspectRatio));
    Fitted.moveCenter(Area.center());
    Canvas.drawImage(Fitted, Picture);
    const QString Name = NameOf ? NameOf(FSelected) : QString();
    if (Name.isEmpty()) return;
    // The band starts below the picture area's padding and stays one pixel in from each side,
    // inside the highlight frame.
    const QRect Band(Box.left() + 1, Area.bottom() + PreviewPadding, Box.width() - 2, NameHeight - 1);
    Canvas.fillRect(Band, palette().color(QPalette::Highlight));
    Canvas.setPen(palette().color(QPalette::HighlightedText));
    Canvas.drawText(Band, Qt::AlignCenter | Qt::TextSingleLine, Name);
}

void TPictureView::mouseMoveEvent(QMouseEvent* Event) {
    Select(PictureAt(Event->position().toPoint()));
}

void TPictureView::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const int Index = PictureAt(Event->position().toPoint());
    // The release position decides the pick, so a press on one picture and a release on another
    // picks the second.
    Select(Index);
    if (Index >= 0 && OnPick) OnPick(Index);
}

void TPictureView::leaveEvent(QEvent*) {
    // Leaving the widget clears the selection, which also removes the preview.
    Select(-1);
}
