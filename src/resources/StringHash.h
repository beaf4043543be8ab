// A fixed-bucket hash from text to an integer. Within a bucket the entry added last is found first, so of
// several entries with the same key the latest one wins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TStringHash {
public:
    explicit TStringHash(std::size_t BucketCount = 256);

    void Add(std::string Key, int Value);
    void Clear();
    // The value of the latest entry with exactly this key, or -1.
    int ValueOf(std::string_view Key) const;

private:
    struct TItem {
        std::string Key;
        int Value;
    };
    std::size_t BucketOf(std::string_view Key) const;

    std::vector<std::vector<TItem>> FBuckets;
};
