// A grid of image-list pictures, Cols x Rows cells of (picture size + Space) each, filled row by row. The
// cell under the mouse is selected: it gets a highlight frame, and a preview of its picture, enlarged to
// fit PreviewSize, with its name below in the highlight colours, shows two cells to the right of and below
// it (left of it within the last three columns, above it within the last three rows, always inside the
// grid). A click reports the selected picture.
#pragma once

#include <QWidget>

#include <functional>

class TBitmapImageList;

class TPictureView : public QWidget {
    Q_OBJECT
public:
    explicit TPictureView(QWidget* Parent = nullptr);

    // Pictures 0 ... Count - 1 of the list (at most what it holds); the list must outlive the view or be
    // replaced first. Null shows an empty grid.
    void SetImages(const TBitmapImageList* Images, int Count);
    void SetGrid(int Cols, int Rows, int Space);
    void SetPreviewSize(int Value);
    // The name a picture's preview shows ("" shows none).
    std::function<QString(int Index)> NameOf;
    // A picture was clicked.
    std::function<void(int Index)> OnPick;

    int Cols() const { return FCols; }
    int Rows() const { return FRows; }
    QSize CellSize() const;
    // The selected picture, -1 when none.
    int Selected() const { return FSelected; }
    // The picture at a point, -1 when there is none.
    int PictureAt(QPoint At) const;
    QRect CellRect(int Index) const;
    // Where the preview of the selected picture shows; empty when nothing is selected.
    QRect PreviewRect() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void Select(int Index);
    void Resize();
    int PictureCount() const;
    void PaintPreview(QPainter& Canvas) const;

    const TBitmapImageList* FImages = nullptr;
    int FCount = 0;
    int FCols = 15, FRows = 6, FSpace = 0;
    int FPreviewSize = 32;
    int FSelected = -1;
};
