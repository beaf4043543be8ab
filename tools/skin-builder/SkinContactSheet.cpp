/*
 * Builds a single contact sheet of every picture in a skin set, for a visual check. Cells flattens
 * the set into labelled pictures, skipping text files and naming folder pictures by their index.
 * Draw then makes two passes: it first places the cells in wrapping rows to learn the sheet's
 * height, then paints a checkerboard, the picture and its label for each cell.
 */
#include "skin-builder/SkinContactSheet.h"

#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int SSheetWidth = 1800;
constexpr int SMargin = 10;
constexpr int SLabelHeight = 16;
constexpr int SMaxPictureWidth = 520;

struct TCell {
    QString Label;
    QImage Picture;
};

std::vector<TCell> Cells(const TSkinPictureSet& Set) {
    std::vector<TCell> Result;
    // Text entries have no picture, so they are left off the sheet.
    for (const auto& File : Set.Files())
        if (File.Kind != TSkinFileKind::Text)
            Result.push_back({QString::fromStdString(File.Name), File.Picture});
    for (const auto& Folder : Set.Folders())
        for (std::size_t I = 0; I < Folder.Pictures.size(); ++I)
            Result.push_back(
                {QString::fromStdString(TSkinPictureSet::FolderFileName(Folder.Name, static_cast<int>(I))),
                 Folder.Pictures[I]});
    return Result;
}

// 8-pixel squares alternating light and lighter grey, so transparent parts of a picture show up.
QImage Checkerboard(QSize Size) {
    QImage Board(Size, QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X)
            Board.setPixel(X, Y, ((X / 8 + Y / 8) % 2) ? qRgb(200, 200, 200) : qRgb(240, 240, 240));
    return Board;
}

} // namespace

QImage TSkinContactSheet::Draw(const TSkinPictureSet& Set) {
    const std::vector<TCell> All = Cells(Set);
    // Lay the cells out in rows first, to know the sheet's height.
    struct TPlaced {
        // Points into All, which stays unchanged while Placed is used.
        const TCell* Cell;
        QRect Box;
    };
    std::vector<TPlaced> Placed;
    int X = SMargin, Y = SMargin, RowHeight = 0;
    for (const TCell& Cell : All) {
        QSize Size = Cell.Picture.size();
        // Wide pictures are shrunk to 520 pixels, keeping their aspect ratio. For example, 1040 by
        // 200 becomes 520 by 100.
        if (Size.width() > SMaxPictureWidth) Size = Size.scaled(SMaxPictureWidth, 10000, Qt::KeepAspectRatio);
        // Each slot is at least 90 pixels wide, so a short label has room even beside a tiny
        // picture.
        const int Width = std::max(Size.width(), 90);
        // A cell that would pass the right margin starts a new row below the tallest cell of the
        // current one.
        if (X + Width > SSheetWidth - SMargin) {
            X = SMargin;
            Y += RowHeight + SMargin;
            RowHeight = 0;
        }
        Placed.push_back({&Cell, QRect(QPoint(X, Y), Size)});
        X += Width + SMargin;
        RowHeight = std::max(RowHeight, Size.height() + SLabelHeight);
    }
    // With no cells this gives 20, a margin above and below.
    const int Height = Y + RowHeight + SMargin;

    QImage Sheet(SSheetWidth, Height, QImage::Format_ARGB32_Premultiplied);
    Sheet.fill(QColor(64, 64, 70));
    QPainter P(&Sheet);
    TSkinPaint::Prepare(P);
    const QImage Board = Checkerboard(QSize(SMaxPictureWidth, 800));
    P.setFont(TSkinPaint::Font(10, false));
    for (const auto& [Cell, Box] : Placed) {
        // The board is copied from the top-left of the source at the cell's size, so the checker
        // pattern starts at each cell's corner.
        P.drawImage(Box.topLeft(), Board, QRect(QPoint(0, 0), Box.size()));
        P.drawImage(Box, Cell->Picture);
        P.setPen(QColor(230, 230, 230));
        // The label starts 2 pixels below the picture and may use the cell's gap to the right of
        // the slot.
        P.drawText(
            QRect(Box.left(), Box.bottom() + 2, std::max(Box.width(), 90) + SMargin - 2, SLabelHeight - 2),
            Qt::AlignLeft | Qt::AlignVCenter, Cell->Label);
    }
    return Sheet;
}
