/*
 * Keeps one scroll bar replacer per view and drops it when that view is destroyed.
 */
#include "controls/PluginScrollbarReplacer.h"

void TPluginScrollbarReplacer::Replace(const std::vector<QAbstractScrollArea*>& Controls, int Style,
                                       const TConfigScrollBar& Colours) {
    for (QAbstractScrollArea* Control : Controls) {
        // Null and already-skinned views are skipped, so repeated calls never stack replacers.
        if (!Control || FReplacers.Find(Control)) continue;
        connect(Control, &QObject::destroyed, this, [this, Control] { FReplacers.ForgetDestroyed(Control); });
        FReplacers.Add(std::make_unique<TCVScrollBarReplacer>(*Control, Colours, Style));
    }
}
