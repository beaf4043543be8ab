/*
 * Tests TIntList: how its capacity grows on appends, and that out-of-range indexes, capacities and
 * counts throw EListError with the rejected value in the message and leave the list untouched. It
 * also checks which inserts and deletes call Notify, and what SetCount and SetCapacity leave in
 * the items. ItemsOf reads the list through Count and Items, and TRecordingList overrides Notify
 * to log each call in order.
 */
#include "support/IntList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<TIntItem> ItemsOf(const TIntList& List) {
    std::vector<TIntItem> Items;
    for (std::int32_t Index = 0; Index < List.Count(); ++Index)
        Items.push_back(List.Items(Index));
    return Items;
}

// Records every notification the list makes.
class TRecordingList : public TIntList {
public:
    // One entry per Notify call, in call order, holding the item value and the action.
    std::vector<std::pair<TIntItem, TListNotification>> Notes;

protected:
    void Notify(TIntItem Item, TListNotification Action) override { Notes.emplace_back(Item, Action); }
};

} // namespace

TEST(IntList, GrowsByFourThenSixteenThenAQuarter) {
    TIntList List;
    std::vector<std::int32_t> Capacities;
    for (TIntItem Value = 1; Value <= 96; ++Value) {
        List.Insert(List.Count(), Value);
        if (Capacities.empty() || Capacities.back() != List.Capacity()) Capacities.push_back(List.Capacity());
    }
    // Each step adds 4 to the previous capacity while it is at most 8, then 16 while it is at most
    // 64, then a quarter: 76 + 19 = 95 and 95 + 23 = 118, by integer division.
    EXPECT_EQ(Capacities, (std::vector<std::int32_t>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
    EXPECT_EQ(List.Items(0), 1);
    EXPECT_EQ(List.Items(95), 96);
}

TEST(IntList, OutOfBoundsArgumentsRaiseAndChangeNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TIntList&)> Call;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {"Items(-1)", [](TIntList& L) { L.Items(-1); }, "List index out of bounds (-1)"},
        {"Items(Count)", [](TIntList& L) { L.Items(3); }, "List index out of bounds (3)"},
        {"Insert(-1)", [](TIntList& L) { L.Insert(-1, 9); }, "List index out of bounds (-1)"},
        {"Insert(Count + 1)", [](TIntList& L) { L.Insert(4, 9); }, "List index out of bounds (4)"},
        {"Delete(Count)", [](TIntList& L) { L.Delete(3); }, "List index out of bounds (3)"},
        {"SetCapacity below Count", [](TIntList& L) { L.SetCapacity(2); }, "List capacity out of bounds (2)"},
        {"SetCapacity above maximum", [](TIntList& L) { L.SetCapacity(134217728); },
         "List capacity out of bounds (134217728)"},
        {"SetCount(-1)", [](TIntList& L) { L.SetCount(-1); }, "List count out of bounds (-1)"},
        {"SetCount above maximum", [](TIntList& L) { L.SetCount(134217728); },
         "List count out of bounds (134217728)"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each case gets a fresh list, so one failed call cannot leave changes for the next.
        TIntList List;
        for (TIntItem Value : {10, 20, 30})
            List.Insert(List.Count(), Value);
        try {
            Case.Call(List);
            ADD_FAILURE() << "no error";
        } catch (const EListError& Error) {
            EXPECT_STREQ(Error.what(), Case.Message);
        }
        EXPECT_EQ(ItemsOf(List), (std::vector<TIntItem>{10, 20, 30}));
        // Three appends to an empty list take the capacity to 4, so an unchanged capacity shows
        // that the rejected call did not reallocate.
        EXPECT_EQ(List.Capacity(), 4);
    }
}

TEST(IntList, InsertAndDeleteShiftTheTailAndNotifyNonZeroValues) {
    using enum TListNotification;
    TRecordingList List;
    List.Insert(0, 5);
    List.Insert(0, 0);
    List.Insert(1, 7);
    EXPECT_EQ(ItemsOf(List), (std::vector<TIntItem>{0, 7, 5}));
    List.Delete(0);
    EXPECT_EQ(ItemsOf(List), (std::vector<TIntItem>{7, 5}));
    // Inserting 0 made no note, and neither did deleting it: only non-zero values are notified.
    EXPECT_EQ(List.Notes, (decltype(List.Notes){{5, Added}, {7, Added}}));

    List.Notes.clear();
    List.Insert(2, 9);
    List.SetCount(5); // new items are 0 and not notified
    List.SetCount(1); // deletes from the end, one by one
    EXPECT_EQ(ItemsOf(List), (std::vector<TIntItem>{7}));
    // SetCount(5) made {7, 5, 9, 0, 0}; shrinking to 1 drops the zeros silently, then notes 9 and
    // 5 as they go from the end.
    EXPECT_EQ(List.Notes, (decltype(List.Notes){{9, Added}, {9, Deleted}, {5, Deleted}}));

    List.Notes.clear();
    List.Clear();
    EXPECT_EQ(List.Notes, (decltype(List.Notes){{7, Deleted}}));
    EXPECT_EQ(List.Count(), 0);
    // Clear notifies the remaining value and also releases the storage, leaving capacity 0.
    EXPECT_EQ(List.Capacity(), 0);
}

TEST(IntList, GrowingTheCountFillsZerosOverEarlierValues) {
    TIntList List;
    for (TIntItem Value : {1, 2, 3})
        List.Insert(List.Count(), Value);
    List.SetCount(1);
    List.SetCount(6); // beyond the capacity of 4: the capacity follows the count
    // Slots 1 and 2 still held 2 and 3 after SetCount(1); growing again zeroes them rather than
    // bringing the old values back.
    EXPECT_EQ(ItemsOf(List), (std::vector<TIntItem>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(List.Capacity(), 6);

    List.SetCapacity(10);
    // Raising the capacity alone leaves the count and the items as they were.
    EXPECT_EQ(ItemsOf(List), (std::vector<TIntItem>{1, 0, 0, 0, 0, 0}));
}
