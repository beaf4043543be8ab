#include "panels/ChatTable.h"

#include "base/GbkText.h"
#include "cardview/RedSkin.h"
#include "controls/LovelyButton.h"
#include "panels/ChatDressing.h"
#include "panels/ChatView.h"
#include "panels/PluginComboBox.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

namespace {

// Every table starts its clock well after the last one's, as the send times are kept for the whole module.
std::uint32_t NextClock() {
    // The clock is shared by every fixture in the module and only grows: the first table starts at
    // 110,000,000, the next at 120,000,000, and so on.
    static std::uint32_t Clock = 100'000'000;
    return Clock += 10'000'000;
}

// Each position of an image fragment is one picture, and neighbouring pictures with the same
// format can merge into one fragment. So every position is written as {index}, with the index
// taken from the image name after its ':'. For example, two merged pictures named with index 13
// read as {13}{13}.
QString FragmentShown(const QTextFragment& Fragment) {
    const QTextCharFormat Format = Fragment.charFormat();
    if (!Format.isImageFormat()) return Fragment.text();
    const QString Name = Format.toImageFormat().name();
    QString Shown;
    for (qsizetype I = 0; I < Fragment.length(); ++I)
        Shown += "{" + Name.section(':', 1) + "}";
    return Shown;
}

} // namespace

// Lets gtest print QString values in its failure messages as quoted UTF-8 instead of raw bytes.
void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

// Builds a red-skinned TPluginChat50 inside Form and shares the fixture's clock Now with the chat
// and with Share(). Shows and activates Form, then focuses the input. The helpers below drive the
// chat as a player would: input-method commits, the Return key and mouse clicks. They read results
// back from the view's document: the text of each line with pictures as {index}, the colour of a
// line, the addresses of links and points on the screen to click. TakeTexts collects what the chat
// sent to the recording host. The tests should call them only after construction, since they rely
// on the focus and activation set up here.
TChatTable::TChatTable() : Now(NextClock()), Chat(new TPluginChat50(&Form)) {
    DressPluginChat(*Chat, RedSkin().Layout, RedSkin().Images);
    // Both tick sources read Now when they are called rather than copying it, so a test moves time
    // forward just by changing Now.
    Chat->SetTickSource([this] { return Now; });
    Share().SetTickSource([this] { return Now; });
    Share().SetPluginChat(Chat);
    // Players are named by their nicknames.
    Share().SetUserInfoHidden(0);
    Form.show();
    // The chat and its picker on the (small) offscreen screen.
    Form.move(-560, -100);
    Form.activateWindow();
    // Focus and active-window expectations in the tests only hold once Form is really active, so
    // the constructor waits for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    Chat->Input()->setFocus();
}

// An input-method commit inserts Text at the caret as if typed, including Chinese text that
// synthetic key clicks could not produce.
void TChatTable::Type(const QString& Text) {
    QInputMethodEvent Event;
    Event.setCommitString(Text);
    QCoreApplication::sendEvent(Chat->Input(), &Event);
}

void TChatTable::PressEnter() {
    QTest::keyClick(Chat->Input(), Qt::Key_Return);
}

// Clicks the centre of the skin's button, where its picture is drawn.
void TChatTable::Click(TButton Which) {
    TLovelyButton& Button = *Chat->Button(Which);
    Click(Button, Button.rect().center());
}

void TChatTable::Click(QWidget& Widget, QPoint At, Qt::KeyboardModifiers Modifiers) {
    QTest::mouseClick(&Widget, Qt::LeftButton, Modifiers, At);
}

QString TChatTable::InputText() const {
    return Chat->Input()->currentText();
}

// Only frames that begin with the table-frame header for OwnID and Sub count; the rest of each
// such frame is decoded from GBK. Frames that are shorter or carry another header are skipped.
// Every frame is cleared afterwards, so a second call returns only what was sent since the first.
std::vector<std::string> TChatTable::TakeTexts(std::uint8_t Sub) {
    std::vector<std::string> Texts;
    for (const TRecordingHost::TSentFrame& Frame : Host->Frames) {
        const std::vector<std::uint8_t> Head = TPluginFrameWriter::TableFrame(OwnID, Sub);
        if (Frame.Data.size() < Head.size() || !std::equal(Head.begin(), Head.end(), Frame.Data.begin()))
            continue;
        Texts.push_back(GbkToUtf8(
            std::string(Frame.Data.begin() + static_cast<std::ptrdiff_t>(Head.size()), Frame.Data.end())));
    }
    Host->Frames.clear();
    return Texts;
}

QStringList TChatTable::Lines() const {
    QStringList Lines;
    // A text document always holds at least one block. Without this check an empty view would read
    // as a single empty line.
    if (Chat->View()->LineCount() == 0) return Lines;
    for (QTextBlock Block = Chat->View()->document()->begin(); Block.isValid(); Block = Block.next()) {
        QString Line;
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            Line += FragmentShown(It.fragment());
        Lines << Line;
    }
    return Lines;
}

QTextBlock TChatTable::LastBlock() const {
    return Chat->View()->document()->lastBlock();
}

// The colour comes from the first fragment only, so a line counts as coloured by its leading text.
// An empty block, or text with no foreground set, gives an invalid QColor.
QColor TChatTable::LineColor(const QTextBlock& Block) {
    if (Block.begin().atEnd()) return {};
    const QTextCharFormat Format = Block.begin().fragment().charFormat();
    return Format.hasProperty(QTextFormat::ForegroundBrush) ? Format.foreground().color() : QColor();
}

QStringList TChatTable::Links() const {
    QStringList Links;
    for (QTextBlock Block = Chat->View()->document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().isAnchor()) Links << It.fragment().charFormat().anchorHref();
    return Links;
}

// Placing the cursor one character into the link puts the centre of its rectangle over the link
// text rather than on its left edge. If no link matches, the failure is recorded and a null point
// is returned.
QPoint TChatTable::LinkPoint(const QString& Address) const {
    for (QTextBlock Block = Chat->View()->document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().anchorHref() == Address) {
                QTextCursor Cursor(Chat->View()->document());
                Cursor.setPosition(It.fragment().position() + 1);
                return Chat->View()->cursorRect(Cursor).center();
            }
    ADD_FAILURE() << "no link to " << Address.toStdString();
    return {};
}

// Searching backward from the end finds the newest occurrence of Text; the +1 moves the point
// inside its first character.
QPoint TChatTable::TextPoint(const QString& Text) const {
    QTextCursor Found = Chat->View()->document()->find(Text, Chat->View()->document()->characterCount() - 1,
                                                       QTextDocument::FindBackward);
    EXPECT_FALSE(Found.isNull()) << Text.toStdString();
    Found.setPosition(Found.selectionStart() + 1);
    return Chat->View()->cursorRect(Found).center();
}
