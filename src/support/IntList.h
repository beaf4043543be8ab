// A growable array of native integers (handles and object references fit in one item).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

using TIntItem = std::intptr_t;

// An index, count or capacity outside the list's bounds; the message names the offending number.
class EListError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

enum class TListNotification { Added, Deleted };

class TIntList {
public:
    static constexpr std::int32_t MaxListSize = 134217727;

    TIntList() = default;
    virtual ~TIntList();
    TIntList(const TIntList&) = delete;
    TIntList& operator=(const TIntList&) = delete;

    TIntItem Items(std::int32_t Index) const;
    // Index 0 … Count; grows when full and shifts the tail up.
    void Insert(std::int32_t Index, TIntItem Value);
    void Delete(std::int32_t Index);

    std::int32_t Count() const { return FCount; }
    // Growing fills the new items with 0; shrinking deletes items from the end one by one.
    void SetCount(std::int32_t NewCount);
    std::int32_t Capacity() const { return static_cast<std::int32_t>(FItems.size()); }
    void SetCapacity(std::int32_t NewCapacity);

    // Count 0, then capacity 0.
    virtual void Clear();

protected:
    // Called for every non-zero value that enters or leaves the list.
    virtual void Notify(TIntItem Item, TListNotification Action) {}

private:
    void Grow();
    void CheckIndex(std::int32_t Index, std::int32_t Last) const;

    std::vector<TIntItem> FItems; // Capacity() slots, the first FCount in use
    std::int32_t FCount = 0;
};
