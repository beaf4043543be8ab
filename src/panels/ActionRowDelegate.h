// How the action panel draws and edits its rows: each row on the editor's base colour with its text in the
// editor's text colour at a 2-pixel inset, then a black and a white vertical line at the edge of the hidden
// key column; the cell editor takes at most MaxBytes GBK bytes.
#pragma once

#include <QStyledItemDelegate>

#include <cstddef>

class TActionRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TActionRowDelegate(std::size_t MaxBytes, QObject* Parent);

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override;

private:
    std::size_t FMaxBytes;
};
