// The skinned scroll bars of one view: its two scroll bars paint through a scroll bar style of the skin,
// and its corner is a square in the corner colour. Destroying the replacer gives the bars back their
// ordinary look (when the view still exists).
#pragma once

#include "controls/CVScrollBarCorner.h"
#include "controls/CVScrollBarSkinCacher.h"
#include "controls/CVScrollBarSkinner.h"
#include "controls/CVScrollBarStyle.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <memory>

class TCVScrollBarReplacer {
public:
    TCVScrollBarReplacer(QAbstractScrollArea& Control, const TConfigScrollBar& Colours, int Style);
    ~TCVScrollBarReplacer();
    TCVScrollBarReplacer(const TCVScrollBarReplacer&) = delete;
    TCVScrollBarReplacer& operator=(const TCVScrollBarReplacer&) = delete;

    QAbstractScrollArea* Control() const { return FControl; }
    // The control is being destroyed: the replacer must not touch it (nor its corner, a child of it) again.
    void ForgetControl() { FControl = nullptr; }
    const TCVScrollBarSkinCacher& Cacher() const { return FCacher; }
    const TCVScrollBarStyle& Style() const { return *FStyle; }
    TCVScrollBarCorner* Corner() const { return FCorner; }

private:
    QPointer<QAbstractScrollArea> FControl;
    TCVScrollBarSkinCacher FCacher;
    std::unique_ptr<TCVScrollBarSkinner> FSkinner;
    std::unique_ptr<TCVScrollBarStyle> FStyle;
    QPointer<TCVScrollBarCorner> FCorner;
};
