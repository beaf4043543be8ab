/*
 * Keeps the texts in a vector used as a ring: head is at the oldest text, tail at the next free
 * slot, and Next wraps an index to the ring's size.
 */
#include "panels/ShowBltQueue.h"

#include <algorithm>
#include <utility>

void TShowBltQueue::SetCapacity(int Value) {
    Value = std::max(Value, 0);
    if (Value == FCapacity) return;
    // Five queued texts and a new capacity of 3 keep the three newest; the first Push makes the
    // ring again at the new size.
    std::vector<std::string> Kept = Texts();
    FCapacity = Value;
    FRing.clear();
    FHead = FTail = 0;
    const std::size_t Drop = Kept.size() - std::min(Kept.size(), static_cast<std::size_t>(Value));
    for (auto Text = Kept.begin() + static_cast<std::ptrdiff_t>(Drop); Text != Kept.end(); ++Text)
        Push(std::move(*Text));
}

bool TShowBltQueue::Push(std::string Text) {
    if (FCapacity == 0) return false;
    if (FRing.empty()) {
        FRing.resize(static_cast<std::size_t>(FCapacity) + 1);
        FHead = FTail = 0;
    }
    // Dropping the oldest text keeps one slot free, so tail never catches up with head.
    if (Count() >= FCapacity) {
        FRing[FHead].Text.clear();
        FHead = Next(FHead);
    }
    FRing[FTail].Text = std::move(Text);
    FTail = Next(FTail);
    return true;
}

std::string TShowBltQueue::Pop() {
    if (Empty()) return {};
    std::string Text = std::move(FRing[FHead].Text);
    FRing[FHead].Text.clear();
    FHead = Next(FHead);
    return Text;
}

int TShowBltQueue::Count() const {
    if (FRing.empty()) return 0;
    // Six slots, head 4, tail 1: (1 + 6 - 4) % 6 = 3 texts.
    return static_cast<int>((FTail + FRing.size() - FHead) % FRing.size());
}

std::vector<std::string> TShowBltQueue::Texts() const {
    std::vector<std::string> Result;
    for (std::size_t Index = FHead; Index != FTail; Index = Next(Index))
        Result.push_back(FRing[Index].Text);
    return Result;
}
