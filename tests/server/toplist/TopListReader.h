// A reading of the top list's reply of its own, as strict as the format: the GBK bytes are split at the
// separators before anything is decoded; there must be exactly three parts, an own entry of "0" or four
// items starting with "1", rows of exactly three items and prizes of exactly two, numbers in decimal.
// Names and prizes come back as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TTopListOwn {
    std::int32_t Place = 0;
    std::int64_t Score = 0;
    bool operator==(const TTopListOwn&) const = default;
};

struct TTopListRow {
    std::int32_t Place = 0;
    std::string Name;
    std::int64_t Score = 0;
    bool operator==(const TTopListRow&) const = default;
};

struct TTopListPrize {
    std::int32_t Place = 0;
    std::string Prize;
    bool operator==(const TTopListPrize&) const = default;
};

struct TTopList {
    std::optional<TTopListOwn> Own; // none for "0"
    std::vector<TTopListRow> Rows;
    std::vector<TTopListPrize> Prizes;
};

// Raises std::runtime_error saying what does not fit the format.
TTopList ReadTopList(const std::string& Gbk);
