// Gives the table's list and text views scroll bars in the skin's colours (the table uses the XP-like
// style 1). A view that is destroyed is forgotten; destroying the component gives the views that remain
// their ordinary scroll bars back.
#pragma once

#include "controls/CVScrollBarReplacerList.h"

#include <QObject>

#include <vector>

class TPluginScrollbarReplacer : public QObject {
    Q_OBJECT
public:
    explicit TPluginScrollbarReplacer(QObject* Parent = nullptr) : QObject(Parent) {}

    // Skins each view that is not skinned yet.
    void Replace(const std::vector<QAbstractScrollArea*>& Controls, int Style,
                 const TConfigScrollBar& Colours);
    const TCVScrollBarReplacerList& Replacers() const { return FReplacers; }

private:
    TCVScrollBarReplacerList FReplacers;
};
