// The link-style label of the top list ("刷新", the page numbers, "更多排名"): a transparent text that
// fits its width to the text. While the mouse is over it, the text takes the hover colour and boldness;
// disabled, the disabled colour and boldness. When the hover style underlines, an enabled label is drawn
// with a line under its text: in the hover colour while hovered, else in the font colour. A click with the
// left button on an enabled label is its clicked signal.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A colour (invalid: the label's font colour) and a font style.
struct THoverStyle {
    QColor Color;
    bool Bold = false;
    bool Underline = false;
};

class TTopListLabel : public QWidget {
    Q_OBJECT
public:
    // 65 x 18 until it has a text, "宋体" 9 points, black, hover and disabled styles blue and underlined,
    // hand cursor.
    explicit TTopListLabel(const QString& Text = {}, QWidget* Parent = nullptr);

    const QString& Text() const { return FText; }
    void SetText(const QString& Text);
    // The font's own boldness is replaced by a style's while that style shows.
    void SetTextFont(const QFont& Font, const QColor& Color);
    const QColor& FontColor() const { return FFontColor; }
    void SetHoverStyle(const THoverStyle& Style);
    void SetDisabledStyle(const THoverStyle& Style);
    const THoverStyle& HoverStyle() const { return FHoverStyle; }
    const THoverStyle& DisabledStyle() const { return FDisabledStyle; }
    // The label's height (0: the font's height); the width always follows the text.
    void SetLabelHeight(int Height);

    bool Hovering() const { return FHovering; }
    // What the label draws its text in now.
    QFont ShownFont() const;
    QColor ShownColor() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FitToText();
    bool Underlined() const { return FHoverStyle.Underline && isEnabled(); }

    QString FText;
    QFont FFont;
    QColor FFontColor = Qt::black;
    THoverStyle FHoverStyle{Qt::blue, false, true};
    THoverStyle FDisabledStyle{Qt::blue, false, true};
    int FLabelHeight = 0;
    bool FHovering = false;
    bool FPressed = false;
};
