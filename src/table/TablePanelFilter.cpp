#include "table/TablePanelFilter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TTablePanelFilter::TTablePanelFilter(QWidget& Panel) : FPanel(&Panel) {
    Panel.installEventFilter(this);
}

void TTablePanelFilter::SetCloth(const QImage& Cloth) {
    FCloth = Cloth;
    if (FPanel) FPanel->update();
}

void TTablePanelFilter::AddForwarder(QWidget& Control) {
    FForwarders.emplace_back(&Control);
}

bool TTablePanelFilter::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != FPanel) return false;
    switch (Event->type()) {
    case QEvent::Paint:
        // The panel has painted itself (it has nothing of its own to paint) when its children paint.
        if (!FCloth.isNull()) QPainter(FPanel).drawImage(0, 0, FCloth);
        return false;
    case QEvent::MouseButtonDblClick: {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() != Qt::LeftButton || !IsTableGesture(Mouse->position().toPoint())) return false;
        if (OnDoubleClick) OnDoubleClick();
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() != Qt::RightButton || !IsTableGesture(Mouse->position().toPoint())) return false;
        if (OnRightPress) OnRightPress();
        return true;
    }
    default:
        return false;
    }
}

bool TTablePanelFilter::IsTableGesture(QPoint At) const {
    // A control that ignored the gesture passed it on to the panel: only the forwarders count.
    const QWidget* Under = FPanel->childAt(At);
    return !Under ||
           std::any_of(FForwarders.begin(), FForwarders.end(), [Under](const QPointer<QWidget>& Control) {
               return Control && (Control == Under || Control->isAncestorOf(Under));
           });
}
