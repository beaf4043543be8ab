// The chat panel at a started table: the real table form and share hub with a recording host and three
// players (the own one "自己"), the chat linked to the hub as its chat panel and dressed from the generated
// red skin, with a send clock the test moves. The form is shown, so that the input can take the focus and
// the picker opens where a player sees it.
#pragma once

#include "game/GameTable.h"
#include "panels/PluginChat50.h"

#include <QString>
#include <QStringList>
#include <QTextBlock>

class QTextFragment;

// Texts in test messages as the text they are.
void PrintTo(const QString& Text, std::ostream* Out);

class TChatTable : public TGameTable {
public:
    using TButton = TPluginChat50::TButton;

    TChatTable();

    // Text the player types (as an input method commits it), Enter, a click on a chat button.
    void Type(const QString& Text);
    void PressEnter();
    void Click(TButton Which);
    // A left click on the widget at the point (its centre by default), with modifier keys held.
    static void Click(QWidget& Widget, QPoint At, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    QString InputText() const;

    // The texts of the table text frames of sub type Sub the table sent since they were last taken.
    std::vector<std::string> TakeTexts(std::uint8_t Sub);

    // The view's lines as shown: each emoticon picture as "{index}".
    QStringList Lines() const;
    QTextBlock LastBlock() const;
    // The colour the block's first text shows in (invalid: the view's default).
    static QColor LineColor(const QTextBlock& Block);
    // The addresses of the view's links, in order.
    QStringList Links() const;
    // The point of the view's viewport over the first link to Address.
    QPoint LinkPoint(const QString& Address) const;
    // The point of the view's viewport over the first character of the newest occurrence of Text.
    QPoint TextPoint(const QString& Text) const;

    std::uint32_t Now;
    TPluginChat50* Chat;
};
