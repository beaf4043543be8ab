/*
 * Shows chat lines in a QTextBrowser with one text block per line. Each block's user state records
 * the line's colour slot so that Recolor can find it later. AppendLine passes each line through
 * ShownChatText and ChatLineRuns. It then inserts the text, link and image runs, trims old blocks
 * and scrolls to the end. Emoticon pictures are document resources keyed by EmoticonName, so each
 * image run refers to its picture by name.
 */
#include "panels/ChatView.h"

#include "panels/EmotionTable.h"
#include "resources/BitmapImageList.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>

TChatView::TChatView(QWidget* Parent) : QTextBrowser(Parent) {
    // Link clicks never navigate; they are reported only through the mouse handlers below.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Without this, every appended or trimmed line would be kept in the undo history.
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Lets a long address with no blanks break anywhere instead of overflowing, since there is no
    // horizontal scroll bar.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The same name is the resource key in SetEmoticons and the image name in AppendLine; the two must
// match for a picture to show.
QString TChatView::EmoticonName(int Index) {
    return QStringLiteral("emoticon:%1").arg(Index);
}

void TChatView::SetEmoticons(const TBitmapImageList* Emoticons) {
    FEmoticons = Emoticons;
    // EmoticonCount reads the new list, so a null list adds no resources and is never
    // dereferenced.
    for (int Index = 0; Index < EmoticonCount(); ++Index)
        document()->addResource(QTextDocument::ImageResource, QUrl(EmoticonName(Index)),
                                Emoticons->Image(Index));
    // Pictures already shown are drawn again from the new list.
    document()->markContentsDirty(0, document()->characterCount());
}

int TChatView::EmoticonCount() const {
    return FEmoticons ? std::min(FEmoticons->Count(), TEmotionTable::Count) : 0;
}

void TChatView::AppendLine(const QString& Line, const QFont& Font, const QColor& Color, int Slot) {
    QTextCharFormat Format;
    Format.setFont(Font);
    if (Color.isValid()) Format.setForeground(Color);
    QTextCursor Cursor(document());
    Cursor.movePosition(QTextCursor::End);
    // A fresh document already has one empty block; the first line goes into it, so the block
    // count equals the line count.
    if (!FEmpty) Cursor.insertBlock(QTextBlockFormat(), Format);
    FEmpty = false;
    // This tag is what Recolor matches; a block without a line keeps state -1.
    Cursor.block().setUserState(Slot);
    for (const TChatRun& Run : ChatLineRuns(ShownChatText(Line), EmoticonCount())) {
        switch (Run.Kind) {
        case TChatRun::TKind::Text:
            Cursor.insertText(Run.Text, Format);
            break;
        case TChatRun::TKind::Link: {
            // Starting from Format keeps the line's font and colour on the link.
            QTextCharFormat Link = Format;
            Link.setAnchor(true);
            Link.setAnchorHref(Run.Text);
            Link.setFontUnderline(true);
            Cursor.insertText(Run.Text, Link);
            break;
        }
        case TChatRun::TKind::Emoticon: {
            QTextImageFormat Picture;
            Picture.setName(EmoticonName(Run.Emoticon));
            Picture.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            // Images carry no foreground colour, which is why Recolor skips them.
            Cursor.insertImage(Picture);
            break;
        }
        }
    }
    TrimLines();
    ScrollToEnd();
}

void TChatView::Recolor(int Slot, const QColor& Color) {
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next()) {
        if (Block.userState() != Slot) continue;
        for (auto Fragment = Block.begin(); !Fragment.atEnd(); ++Fragment) {
            const QTextFragment Part = Fragment.fragment();
            const QTextCharFormat Format = Part.charFormat();
            if (Format.isImageFormat()) continue;
            QTextCursor Cursor(document());
            // Selecting exactly one fragment and setting its full format keeps anchors, fonts and
            // underlines while only the foreground changes.
            Cursor.setPosition(Part.position());
            Cursor.setPosition(Part.position() + Part.length(), QTextCursor::KeepAnchor);
            QTextCharFormat Recoloured = Format;
            if (Color.isValid())
                Recoloured.setForeground(Color);
            else
                Recoloured.clearForeground();
            Cursor.setCharFormat(Recoloured);
        }
    }
}

int TChatView::LineCount() const {
    // An empty document still reports one block, so FEmpty is what gives 0.
    return FEmpty ? 0 : document()->blockCount();
}

void TChatView::Clear() {
    clear();
    // The next AppendLine reuses the single block that clear() leaves.
    FEmpty = true;
}

void TChatView::TrimLines() {
    const int Count = document()->blockCount();
    // Example: at 120 blocks the cursor moves 81 blocks forward, and removing the selection
    // deletes the first 81 lines and leaves 39.
    if (Count < MaxLines) return;
    QTextCursor Cursor(document());
    Cursor.movePosition(QTextCursor::Start);
    Cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, Count - KeptLines);
    Cursor.removeSelectedText();
}

void TChatView::ScrollToEnd() {
    QTextCursor Cursor = textCursor();
    Cursor.movePosition(QTextCursor::End);
    setTextCursor(Cursor);
    ensureCursorVisible();
    // Setting the scroll bar as well as the caret keeps the view at the bottom after trimming
    // changes the layout.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TChatView::mousePressEvent(QMouseEvent* Event) {
    // Only a left press records a link; any other button clears it, so a release can match only a
    // left press.
    FPressedLink = Event->button() == Qt::LeftButton ? anchorAt(Event->position().toPoint()) : QString();
    QTextBrowser::mousePressEvent(Event);
}

void TChatView::mouseReleaseEvent(QMouseEvent* Event) {
    // The pressed link is cleared before anything else, so each press is matched by at most one
    // release.
    const QString Pressed = std::exchange(FPressedLink, QString());
    QTextBrowser::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || Event->modifiers() != Qt::NoModifier || Pressed.isEmpty())
        return;
    if (anchorAt(Event->position().toPoint()) == Pressed && OnLinkClick) OnLinkClick(Pressed);
}
