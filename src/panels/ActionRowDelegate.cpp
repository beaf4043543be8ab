/*
 * Paints each row's text itself with two edge lines and gives edits a frameless line editor
 * limited to a GBK byte count.
 */
#include "panels/ActionRowDelegate.h"

#include "panels/GbkByteValidator.h"

#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int TextInset = 2;

} // namespace

TActionRowDelegate::TActionRowDelegate(std::size_t MaxBytes, QObject* Parent)
    : QStyledItemDelegate(Parent), FMaxBytes(MaxBytes) {}

void TActionRowDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                               const QModelIndex& Index) const {
    const QRect Cell = Option.rect;
    Painter->save();
    // Clipping keeps long text and the edge lines inside the cell; save and restore undo the clip,
    // font and pen before the next cell.
    Painter->setClipRect(Cell);
    Painter->fillRect(Cell, Option.palette.color(QPalette::Base));
    Painter->setFont(Option.font);
    Painter->setPen(Option.palette.color(QPalette::Text));
    // The 2-pixel inset on each side turns a 100 by 20 cell into a 96 by 16 text box.
    Painter->drawText(Cell.adjusted(TextInset, TextInset, -TextInset, -TextInset),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Index.data().toString());
    Painter->setPen(Qt::black);
    Painter->drawLine(Cell.left(), Cell.top(), Cell.left(), Cell.bottom());
    Painter->setPen(Qt::white);
    Painter->drawLine(Cell.left() + 1, Cell.top(), Cell.left() + 1, Cell.bottom());
    Painter->restore();
}

QWidget* TActionRowDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const {
    auto* Editor = new QLineEdit(Parent);
    Editor->setFrame(false);
    // The validator is parented to the editor, so it is destroyed with it.
    Editor->setValidator(new TGbkByteValidator(FMaxBytes, Editor));
    return Editor;
}
