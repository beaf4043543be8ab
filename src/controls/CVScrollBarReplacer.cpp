/*
 * Installs one skin style on both scroll bars of a view and adds the corner square. The cacher,
 * skinner and style are built in declaration order, each from the one before.
 */
#include "controls/CVScrollBarReplacer.h"

#include <QScrollBar>

TCVScrollBarReplacer::TCVScrollBarReplacer(QAbstractScrollArea& Control, const TConfigScrollBar& Colours,
                                           int Style)
    : FControl(&Control), FCacher(Style, Colours), FSkinner(TCVScrollBarSkinner::Create(FCacher)),
      FStyle(std::make_unique<TCVScrollBarStyle>(*FSkinner, &Control)),
      FCorner(new TCVScrollBarCorner(Control, FCacher.CornerColor())) {
    Control.horizontalScrollBar()->setStyle(FStyle.get());
    Control.verticalScrollBar()->setStyle(FStyle.get());
    Control.update();
}

TCVScrollBarReplacer::~TCVScrollBarReplacer() {
    if (!FControl) return;
    FControl->horizontalScrollBar()->setStyle(nullptr);
    FControl->verticalScrollBar()->setStyle(nullptr);
    // The corner is deleted only if it still exists, since the view may have freed it.
    delete FCorner;
}
