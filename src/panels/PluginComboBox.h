// The chat's input: an editable combo box whose list is the history of sent lines (newest first, at most
// 50), without completion, six list entries visible, at most 200 GBK bytes of text (longer text, typed,
// pasted or set, is cut to whole characters). It is flat: its background is its colour while enabled and
// the button face while disabled, its edit part sits at (2, 2) with width = width - button width - 3 and
// height = height - 4, the button width being the platform's scroll-bar width and at least 16 pixels. The
// Enter key is swallowed and reported through OnEnter.
#pragma once

#include <QColor>
#include <QComboBox>

#include <functional>

class TPluginComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int MaxHistory = 50;
    static constexpr std::size_t MaxTextBytes = 200;
    static constexpr int VisibleItems = 6;

    explicit TPluginComboBox(QWidget* Parent = nullptr);

    const QColor& Color() const { return FColor; }
    void SetColor(const QColor& Value);
    void SetTextColor(const QColor& Value);

    // Replaces the text, or inserts Text at the caret.
    void SetText(const QString& Text);
    void InsertAtCaret(const QString& Text);

    // A sent line goes to the top of the history (moved there when it is in it already); the oldest
    // entries beyond MaxHistory drop out.
    void AddHistory(const QString& Line);
    QString NewestHistory() const;
    void ClearHistory();

    // The width of the drop-down button part.
    int ButtonWidth() const;

    std::function<void()> OnEnter;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void PlaceEditPart();
    void LimitText();
    void UpdatePalette();

    QColor FColor = Qt::white;
    QColor FTextColor;
};
