// A report list of the room's users (or of any rows with columns) whose column header the program paints
// itself, 16 pixels high: each column's background (the header picture stretched over it, or a colour), its
// caption in the header font colour, shortened with "..." until it fits, the splitter (a picture or a line)
// at the column's right edge, and the background again right of the last column. Rows are single-selected
// and drawn by whoever gives the view its item delegate.
#pragma once

#include <QColor>
#include <QImage>
#include <QTreeWidget>

#include <functional>

class QFontMetrics;

class TCardQenListView : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int CHeaderHeight = 16;
    // Space between a header caption and the edges of its column.
    static constexpr int CCaptionInset = 4;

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

    // Run after the view has handled a mouse press (a press on a row selects it) or a double click.
    std::function<void(Qt::MouseButton Button)> OnMouseDown;
    std::function<void()> OnDoubleClick;

    // The caption as a header column of Width pixels shows it: whole when it fits, else the longest start
    // of it that fits with "..." after it ("..." alone when no character fits).
    static QString ShortCaption(const QFontMetrics& Metrics, const QString& Caption, int Width);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    class THeader;

    QColor FHeaderBgColor = QColor(50, 50, 50);
    QColor FHeaderFontColor = Qt::white;
    QColor FHeaderSplitColor = QColor(128, 128, 128);
    QImage FHeaderBgPicture;
    QImage FHeaderSplitPicture;
};
