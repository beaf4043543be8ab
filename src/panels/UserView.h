// A report list of the room's users (or of any rows with columns) whose column header the program paints
// itself, 16 pixels high: each column's background (the header picture stretched over it, or a colour), its
// caption in the header font colour, shortened with "..." until it fits, the splitter (a picture or a line)
// at the column's right edge, and the background again right of the last column. Rows are single-selected
// and painted by the view in the row colours, the own user's row in its own colours: background and text,
// single-line, vertically centred, ended with "..." when it does not fit. Columns may be known by tags, which
// they keep when columns before them are removed.
#pragma once

#include <QColor>
#include <QImage>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

class QFontMetrics;

// The colours of the rows: the own user's row and the other rows, each plain and selected.
struct TUserRowColors {
    QColor SelfInfoBack = Qt::blue, SelfInfoFont = Qt::red;
    // The platform's grey-text colour.
    QColor ListItemBack = QColor(128, 128, 128), ListItemFont = Qt::black;
    QColor SelfSelectBack = Qt::blue, SelfSelectFont = Qt::white;
    QColor SelectBack = Qt::blue, SelectFont = Qt::white;
    bool operator==(const TUserRowColors&) const = default;
};

class TCardQenListView : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int CHeaderHeight = 16;
    // Space between a header caption and the edges of its column.
    static constexpr int CCaptionInset = 4;
    // Space between a cell's text and the edges of its column: the first column and the others.
    static constexpr int CFirstCellInset = 2;
    static constexpr int CCellInset = 6;

    explicit TCardQenListView(QWidget* Parent = nullptr);

    const QColor& HeaderBgColor() const { return FHeaderBgColor; }
    void SetHeaderBgColor(const QColor& Value);
    const QColor& HeaderFontColor() const { return FHeaderFontColor; }
    void SetHeaderFontColor(const QColor& Value);
    const QColor& HeaderSplitColor() const { return FHeaderSplitColor; }
    void SetHeaderSplitColor(const QColor& Value);
    // Pictures are kept as copies; a null picture falls back to the colour (background) or line (splitter).
    const QImage& HeaderBgPicture() const { return FHeaderBgPicture; }
    void SetHeaderBgPicture(const QImage& Value);
    const QImage& HeaderSplitPicture() const { return FHeaderSplitPicture; }
    void SetHeaderSplitPicture(const QImage& Value);
    // The list's own colour, behind the rows and below the last one.
    QColor Color() const;
    void SetColor(const QColor& Value);

    // The rows are repainted when a colour changes.
    const TUserRowColors& RowColors() const { return FRowColors; }
    void SetRowColors(const TUserRowColors& Value);
    // Whether the row (top-level index) is the own user's, painted in the own colours; unset: none is.
    std::function<bool(int Row)> IsOwnRow;

    // Tagged columns: tags 0 to Count - 1, all on, Width pixels wide, without captions.
    void SetTaggedColumns(int Count, int Width);
    bool ColumnOn(int Tag) const;
    // Each acts only on a column that is on. A width of 0 or less is ignored; a removed column stays off, and
    // the rows keep the texts of the other columns.
    void SetColumnCaption(int Tag, const std::string& Text);
    void SetColumnWidth(int Tag, int Width);
    void RemoveColumn(int Tag);
    // The tags of the view's columns, left to right.
    const std::vector<int>& ColumnTags() const { return FColumnTags; }
    // The tag of a column of the view; -1 for none.
    int TagOf(int Column) const;
    // Each cell of the row shows the text of its column's tag; nothing for a row the list does not have.
    void FillRow(int Row, const std::function<std::string(int Tag)>& TextOf);

    // Run after the view has handled a mouse press (a press on a row selects it) or a double click.
    std::function<void(Qt::MouseButton Button)> OnMouseDown;
    std::function<void()> OnDoubleClick;

    // The caption as a header column of Width pixels shows it: whole when it fits, else the longest start
    // of it that fits with "..." after it ("..." alone when no character fits).
    static QString ShortCaption(const QFontMetrics& Metrics, const QString& Caption, int Width);
    // The order of the lists' text columns: without case, in the table's code page (which orders the
    // common Chinese characters by their reading). Negative, 0 or positive as A comes first, ties or after.
    static int CompareText(const std::string& A, const std::string& B);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    class THeader;
    class TRowPainter;

    // The view's columns from the tags that are on, with their captions and widths.
    void BuildColumns();

    QColor FHeaderBgColor = QColor(50, 50, 50);
    QColor FHeaderFontColor = Qt::white;
    QColor FHeaderSplitColor = QColor(128, 128, 128);
    QImage FHeaderBgPicture;
    QImage FHeaderSplitPicture;
    TUserRowColors FRowColors;
    // Per tag: on, caption, width.
    std::vector<bool> FColumnOn;
    std::vector<std::string> FColumnCaption;
    std::vector<int> FColumnWidth;
    std::vector<int> FColumnTags;
};
