// The skinned views and their replacers, which it owns.
#pragma once

#include "controls/CVScrollBarReplacer.h"

#include <map>
#include <memory>

class TCVScrollBarReplacerList {
public:
    TCVScrollBarReplacer* Find(const QAbstractScrollArea* Control) const;
    // Keeps the replacer for its control (replacing one that exists).
    TCVScrollBarReplacer& Add(std::unique_ptr<TCVScrollBarReplacer> Replacer);
    // Drops the replacer of a control that is being destroyed, without touching the control: by the time
    // its destroyed signal arrives it is no longer a scroll area.
    void ForgetDestroyed(const QAbstractScrollArea* Control);
    int Count() const { return static_cast<int>(FReplacers.size()); }

private:
    std::map<const QAbstractScrollArea*, std::unique_ptr<TCVScrollBarReplacer>> FReplacers;
};
