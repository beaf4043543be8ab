/*
 * Keeps text keys in a fixed number of buckets chosen by a rotating hash. Each bucket is a list
 * searched from its end, so later additions shadow earlier ones.
 */
#include "resources/StringHash.h"

#include <cstdint>

TStringHash::TStringHash(std::size_t BucketCount) : FBuckets(BucketCount) {}

std::size_t TStringHash::BucketOf(std::string_view Key) const {
    std::uint32_t Hash = 0;
    for (const char C : Key)
        Hash = ((Hash << 2) | (Hash >> 30)) ^ static_cast<std::uint8_t>(C);
    return Hash % FBuckets.size();
}

void TStringHash::Add(std::string Key, int Value) {
    std::vector<TItem>& Bucket = FBuckets[BucketOf(Key)];
    // Duplicates are kept, not replaced; Clear empties the buckets but keeps their count.
    Bucket.push_back(TItem{std::move(Key), Value});
}

void TStringHash::Clear() {
    for (std::vector<TItem>& Bucket : FBuckets)
        Bucket.clear();
}

int TStringHash::ValueOf(std::string_view Key) const {
    const std::vector<TItem>& Bucket = FBuckets[BucketOf(Key)];
    for (auto It = Bucket.rbegin(); It != Bucket.rend(); ++It)
        if (It->Key == Key) return It->Value;
    return -1;
}
