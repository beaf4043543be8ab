/*
 * Tests TIntMap, which maps native integers to native integers and is read by index in ascending
 * signed key order. Add refuses a key already present, Remove returns the removed value or 0, and
 * IndexOfKey gives -1 for an absent key. With locking switched on, the map can be shared across
 * threads under a re-entrant lock. ContentsOf checks key order as it reads, so every comparison
 * with a std::map also proves the sort.
 */
#include "support/IntMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>
#include <vector>

namespace {

// Copies the pairs into a std::map and fails the test if any key is not strictly above the one
// before it.
std::map<TIntItem, TIntItem> ContentsOf(const TIntMap& Map) {
    std::map<TIntItem, TIntItem> Contents;
    TIntItem Previous = 0;
    for (std::int32_t Index = 0; Index < Map.Count(); ++Index) {
        const auto [Key, Value] = Map.Item(Index);
        if (Index > 0) {
            EXPECT_LT(Previous, Key) << "keys not strictly ascending at " << Index;
        }
        Previous = Key;
        Contents.emplace(Key, Value);
    }
    return Contents;
}

} // namespace

TEST(IntMap, KeepsPairsSortedBySignedKey) {
    TIntMap Map;
    EXPECT_EQ(Map.IndexOfKey(4), -1);
    EXPECT_TRUE(Map.Add(5, 50));
    EXPECT_TRUE(Map.Add(1, 10));
    EXPECT_TRUE(Map.Add(3, 30));
    EXPECT_FALSE(Map.Add(3, 99)) << "an existing key keeps its value";
    EXPECT_TRUE(Map.Add(-1, -10));
    EXPECT_EQ(ContentsOf(Map), (std::map<TIntItem, TIntItem>{{-1, -10}, {1, 10}, {3, 30}, {5, 50}}));
    EXPECT_EQ(Map.Item(0), std::make_pair(TIntItem{-1}, TIntItem{-10}));
    EXPECT_EQ(Map.IndexOfKey(5), 3);
    EXPECT_TRUE(Map.ContainsKey(-1));
    EXPECT_FALSE(Map.ContainsKey(2));

    EXPECT_EQ(Map.Remove(2), 0) << "an absent key";
    EXPECT_EQ(Map.Remove(3), 30);
    EXPECT_EQ(ContentsOf(Map), (std::map<TIntItem, TIntItem>{{-1, -10}, {1, 10}, {5, 50}}));
    Map.Clear();
    EXPECT_EQ(Map.Count(), 0);
}

TEST(IntMap, AgreesWithAReferenceMapOverRandomKeys) {
    // Handles and object references fit: the extremes of the native integer are keys like any other.
    std::vector<TIntItem> Keys = {INTPTR_MIN, INTPTR_MAX, 0, -1, 1, reinterpret_cast<TIntItem>(&Keys)};
    // A fixed seed makes the keys and the shuffle repeat on every run; 400 draws from 601 values
    // give many duplicates for Add to refuse.
    std::mt19937 Random(7);
    std::uniform_int_distribution<TIntItem> Small(-300, 300);
    for (int Step = 0; Step < 400; ++Step)
        Keys.push_back(Small(Random));

    TIntMap Map;
    std::map<TIntItem, TIntItem> Reference;
    for (TIntItem Key : Keys)
        EXPECT_EQ(Map.Add(Key, Key ^ 0x5A), Reference.emplace(Key, Key ^ 0x5A).second);
    EXPECT_EQ(ContentsOf(Map), Reference);

    std::shuffle(Keys.begin(), Keys.end(), Random);
    for (std::size_t Index = 0; Index < Keys.size(); Index += 2) {
        const auto Found = Reference.find(Keys[Index]);
        // Keys still holds duplicates after the shuffle, so a key can come up again after its pair
        // is gone, and then Remove must give 0.
        const TIntItem Expected = Found == Reference.end() ? 0 : Found->second;
        if (Found != Reference.end()) Reference.erase(Found);
        EXPECT_EQ(Map.Remove(Keys[Index]), Expected);
    }
    EXPECT_EQ(ContentsOf(Map), Reference);
    for (const auto& [Key, Value] : Reference)
        EXPECT_EQ(Map.Item(Map.IndexOfKey(Key)).second, Value);
}

TEST(IntMap, WithLockingOnThreadsShareTheMap) {
    TIntMap Map;
    Map.SetLocking(true);
    EXPECT_TRUE(Map.Locking());

    // The lock is re-entrant: an operation inside a held lock does not wait for itself.
    Map.Lock();
    Map.Lock();
    EXPECT_TRUE(Map.Add(0, 0));
    Map.Unlock();
    Map.Unlock();

    constexpr int Threads = 4;
    constexpr int PerThread = 300;
    std::vector<std::thread> Workers;
    for (int Thread = 0; Thread < Threads; ++Thread)
        Workers.emplace_back([&Map, Thread] {
            for (int Step = 1; Step <= PerThread; ++Step) {
                // Step * 4 + Thread gives each thread its own keys, all 4 or more, so no two
                // threads add the same key and none collides with key 0 added above.
                const TIntItem Key = Step * Threads + Thread;
                Map.Add(Key, -Key);
                if (Step % 3 == 0) Map.Remove(Key);
            }
        });
    for (std::thread& Worker : Workers)
        Worker.join();

    const auto Contents = ContentsOf(Map);
    // Each thread removes every third of its 300 keys and keeps 200; with key 0 from the locked
    // block, that is 1 + 4 × 200 = 801 pairs.
    EXPECT_EQ(Contents.size(), 1u + Threads * (PerThread - PerThread / 3));
    for (const auto& [Key, Value] : Contents)
        EXPECT_EQ(Value, -Key);

    Map.SetLocking(false);
    EXPECT_FALSE(Map.Locking());
    Map.Lock(); // does nothing without a lock
    Map.Unlock();
}
