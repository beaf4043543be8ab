// One user's line of a game result frame: 40 packed bytes. The frame carries a block of 8000 bytes with
// room for 200 of them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TPluginResultEntry {
    std::int64_t UserID;
    std::int64_t ScoreChange;
    std::int64_t Score;
    std::int64_t BeanChange;
    std::int64_t Beans;
};
#pragma pack(pop)

static_assert(sizeof(TPluginResultEntry) == 40);
static_assert(offsetof(TPluginResultEntry, BeanChange) == 24);

constexpr std::size_t MaxResultEntries = 200;
constexpr std::size_t ResultBlockSize = MaxResultEntries * sizeof(TPluginResultEntry);
