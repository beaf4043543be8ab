// The bulletin banner's queue: a ring of capacity + 1 text slots, so that head = tail means empty. When
// the queue is full a new text drops the oldest; with capacity 0 nothing is ever queued. The ring is made
// with the first text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TShowBltRec {
    std::string Text;
};
using TShowBltRecAry = std::vector<TShowBltRec>;

class TShowBltQueue {
public:
    static constexpr int CDefaultCapacity = 5;

    int Capacity() const { return FCapacity; }
    // Below 0 counts as 0. Texts already queued stay, the newest first, as far as the new capacity holds.
    void SetCapacity(int Value);

    // Queues Text at the tail, dropping the oldest text when the queue is full. False when nothing can be
    // queued (capacity 0).
    bool Push(std::string Text);
    // The oldest text, taken out of the queue; "" when the queue is empty.
    std::string Pop();

    bool Empty() const { return FHead == FTail; }
    int Count() const;
    // The queued texts, the oldest first.
    std::vector<std::string> Texts() const;

private:
    std::size_t Next(std::size_t Index) const { return (Index + 1) % FRing.size(); }

    int FCapacity = CDefaultCapacity;
    TShowBltRecAry FRing; // capacity + 1 slots once the first text came
    std::size_t FHead = 0, FTail = 0;
};
