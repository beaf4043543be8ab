// The chat's read-only view: lines appended in a colour and font, emoticons embedded as the document's own
// pictures, web addresses as links. It never loads anything: clicks on links are only reported (a left
// click without a modifier key, pressed and released on the same link), and pictures come from the
// emoticon list alone. It keeps at most 119 lines: when a line makes 120 or more, the oldest are deleted
// down to 39.
#pragma once

#include "panels/ChatLineRuns.h"

#include <QTextBrowser>

#include <functional>

class TBitmapImageList;

class TChatView : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr int MaxLines = 120;
    static constexpr int KeptLines = 39;

    explicit TChatView(QWidget* Parent = nullptr);

    // The emoticon pictures (the list must outlive the view, or be replaced first); null: none.
    void SetEmoticons(const TBitmapImageList* Emoticons);
    // How many emoticons lines may show: those the list has, up to the table's 90.
    int EmoticonCount() const;

    // Appends a line (made safe and taken apart here) in the font and colour (invalid: the default one),
    // remembering the colour slot it was given.
    void AppendLine(const QString& Line, const QFont& Font, const QColor& Color, int Slot);
    // The lines of the slot, shown already, take the colour (invalid: the default one), links included.
    void Recolor(int Slot, const QColor& Color);
    int LineCount() const;
    void Clear();
    // Moves the caret to the end and shows it.
    void ScrollToEnd();

    // The address of a clicked link.
    std::function<void(const QString& Address)> OnLinkClick;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void TrimLines();
    static QString EmoticonName(int Index);

    const TBitmapImageList* FEmoticons = nullptr;
    bool FEmpty = true;
    QString FPressedLink;
};
