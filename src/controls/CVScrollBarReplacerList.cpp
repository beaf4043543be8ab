/*
 * Keeps one replacer per view, keyed by the view's address.
 */
#include "controls/CVScrollBarReplacerList.h"

TCVScrollBarReplacer* TCVScrollBarReplacerList::Find(const QAbstractScrollArea* Control) const {
    const auto Found = FReplacers.find(Control);
    return Found == FReplacers.end() ? nullptr : Found->second.get();
}

TCVScrollBarReplacer& TCVScrollBarReplacerList::Add(std::unique_ptr<TCVScrollBarReplacer> Replacer) {
    const QAbstractScrollArea* Control = Replacer->Control();
    auto& Slot = FReplacers[Control];
    // Any earlier replacer for the same view is destroyed before the new one is stored.
    Slot.reset();
    Slot = std::move(Replacer);
    return *Slot;
}

void TCVScrollBarReplacerList::ForgetDestroyed(const QAbstractScrollArea* Control) {
    const auto Found = FReplacers.find(Control);
    if (Found == FReplacers.end()) return;
    // The replacer is told to forget its control before it is destroyed, so its destructor does
    // not reach the dying view.
    Found->second->ForgetControl();
    FReplacers.erase(Found);
}
