/*
 * Implements TIntMap with two parallel lists: FKeys ascending and FValues at the same indices.
 * Each public method takes the map's guard and then calls Find, which takes no lock itself. Add
 * and Remove change both lists together, so their counts always match.
 */
#include "support/IntMap.h"

#include <cassert>

std::int32_t TIntMap::Count() const {
    const TGuard Guard(*this);
    return FKeys.Count();
}

std::pair<TIntItem, TIntItem> TIntMap::Item(std::int32_t Index) const {
    const TGuard Guard(*this);
    assert(Index >= 0 && Index < FKeys.Count());
    return {FKeys.Items(Index), FValues.Items(Index)};
}

bool TIntMap::Find(TIntItem Key, std::int32_t& Index) const {
    std::int32_t Low = 0;
    std::int32_t High = FKeys.Count() - 1;
    Index = 0;
    while (Low <= High) {
        // Example: keys [2, 5, 9], key 7. Mid 1 holds 5 < 7, so Low and Index become 2. Mid 2
        // holds 9 > 7, so High becomes 1 and Index stays 2. The result is false with insertion
        // index 2.
        const std::int32_t Mid = (Low + High) / 2;
        const TIntItem MidKey = FKeys.Items(Mid);
        if (MidKey == Key) {
            Index = Mid;
            return true;
        }
        if (MidKey < Key) {
            Low = Mid + 1;
            Index = Mid + 1;
        } else {
            High = Mid - 1;
            // Index tracks the insertion point on every step, so on false it is where Insert keeps
            // the keys ascending.
            Index = Mid;
        }
    }
    return false;
}

std::int32_t TIntMap::IndexOfKey(TIntItem Key) const {
    const TGuard Guard(*this);
    std::int32_t Index;
    return Find(Key, Index) ? Index : -1;
}

bool TIntMap::ContainsKey(TIntItem Key) const {
    const TGuard Guard(*this);
    std::int32_t Index;
    return Find(Key, Index);
}

bool TIntMap::Add(TIntItem Key, TIntItem Value) {
    const TGuard Guard(*this);
    std::int32_t Index;
    if (Find(Key, Index)) return false;
    FKeys.Insert(Index, Key);
    // If the value insert fails, the key already inserted is deleted before rethrowing.
    try {
        FValues.Insert(Index, Value);
    } catch (...) {
        FKeys.Delete(Index); // keep both lists in step
        throw;
    }
    return true;
}

TIntItem TIntMap::Remove(TIntItem Key) {
    const TGuard Guard(*this);
    std::int32_t Index;
    if (!Find(Key, Index)) return 0;
    // The value is read before the deletes shift the lists.
    const TIntItem Value = FValues.Items(Index);
    FKeys.Delete(Index);
    FValues.Delete(Index);
    return Value;
}

void TIntMap::Clear() {
    const TGuard Guard(*this);
    FKeys.Clear();
    FValues.Clear();
}
