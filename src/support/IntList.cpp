/*
 * Implements TIntList as one vector whose size is the capacity and whose first FCount slots hold
 * the items, so count never exceeds capacity and capacity never exceeds MaxListSize. Insert and
 * Delete check the index, shift the tail and call Notify for each non-zero value. SetCount and
 * SetCapacity resize, raising EListError when a number is out of bounds.
 */
#include "support/IntList.h"

#include <algorithm>
#include <cstdio>

namespace {

[[noreturn]] void RaiseListError(const char* Pattern, std::int32_t Value) {
    // The formatted message is cut to 63 characters; a pattern with one %d and a 32-bit number
    // fits.
    char Message[64];
    std::snprintf(Message, sizeof Message, Pattern, Value);
    throw EListError(Message);
}

} // namespace

TIntList::~TIntList() {
    // Clear and Notify are virtual, but during destruction they resolve to this class's versions,
    // so a derived Notify is not called here.
    Clear();
}

void TIntList::CheckIndex(std::int32_t Index, std::int32_t Last) const {
    if (Index < 0 || Index > Last) RaiseListError("List index out of bounds (%d)", Index);
}

TIntItem TIntList::Items(std::int32_t Index) const {
    CheckIndex(Index, FCount - 1);
    return FItems[Index];
}

void TIntList::Insert(std::int32_t Index, TIntItem Value) {
    // Last is FCount, not FCount − 1, so Index == Count appends.
    CheckIndex(Index, FCount);
    // Growing first leaves room for the slot at FCount that copy_backward writes into.
    if (FCount == Capacity()) Grow();
    std::copy_backward(FItems.begin() + Index, FItems.begin() + FCount, FItems.begin() + FCount + 1);
    FItems[Index] = Value;
    ++FCount;
    if (Value != 0) Notify(Value, TListNotification::Added);
}

void TIntList::Delete(std::int32_t Index) {
    CheckIndex(Index, FCount - 1);
    const TIntItem Value = FItems[Index];
    std::copy(FItems.begin() + Index + 1, FItems.begin() + FCount, FItems.begin() + Index);
    --FCount;
    if (Value != 0) Notify(Value, TListNotification::Deleted);
}

void TIntList::SetCount(std::int32_t NewCount) {
    if (NewCount < 0 || NewCount > MaxListSize) RaiseListError("List count out of bounds (%d)", NewCount);
    if (NewCount > Capacity()) SetCapacity(NewCount);
    if (NewCount > FCount) {
        // Slots past FCount may hold stale values after Delete, so they are zeroed explicitly.
        std::fill(FItems.begin() + FCount, FItems.begin() + NewCount, 0);
        FCount = NewCount;
    }
    // Shrinking goes through Delete so each removed non-zero value is notified.
    while (FCount > NewCount)
        Delete(FCount - 1);
}

void TIntList::SetCapacity(std::int32_t NewCapacity) {
    if (NewCapacity < FCount || NewCapacity > MaxListSize)
        RaiseListError("List capacity out of bounds (%d)", NewCapacity);
    // The new slots past FCount start as 0.
    std::vector<TIntItem> Items(static_cast<std::size_t>(NewCapacity));
    std::copy(FItems.begin(), FItems.begin() + FCount, Items.begin());
    FItems.swap(Items);
}

void TIntList::Grow() {
    const std::int32_t Old = Capacity();
    // Example: capacity 0 grows to 4, 8 to 12, 12 to 28, 64 to 80, 80 to 100.
    const std::int32_t Delta = Old > 64 ? Old / 4 : Old > 8 ? 16 : 4;
    SetCapacity(Old + Delta);
}

void TIntList::Clear() {
    SetCount(0);
    SetCapacity(0);
}
