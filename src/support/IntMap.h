// A map from native integer keys to native integer values (handles, object references), kept sorted by
// key as signed numbers. The map owns its two lists, not what the values refer to. Every operation holds
// the map's lock, so with locking switched on the map may be shared between threads.
#pragma once

#include "support/IntList.h"
#include "support/SyncObject.h"

#include <utility>

class TIntMap : public TSyncObject {
public:
    std::int32_t Count() const;
    // The pair at Index (0 … Count − 1) as (key, value).
    std::pair<TIntItem, TIntItem> Item(std::int32_t Index) const;
    std::int32_t IndexOfKey(TIntItem Key) const; // −1 when absent
    bool ContainsKey(TIntItem Key) const;
    // False and no change when the key is present; otherwise inserts the pair in key order.
    bool Add(TIntItem Key, TIntItem Value);
    // The value that was stored, or 0 when the key is absent.
    TIntItem Remove(TIntItem Key);
    void Clear();

private:
    // Binary search: true with the key's index, or false with the index where it would be inserted.
    bool Find(TIntItem Key, std::int32_t& Index) const;

    TIntList FKeys;   // strictly ascending
    TIntList FValues; // FValues[i] belongs to FKeys[i]
};
