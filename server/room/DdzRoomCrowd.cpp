/*
 * Each tick hands the batch under way to the next FShare members after FReached, in id order, and
 * drops it once the last is reached.
 */
#include "room/DdzRoomCrowd.h"

#include <limits>

void TDdzRoomCrowd::Tick() {
    if (!FBatch) StartBatch();
    if (!FBatch) return;
    auto Member = FMembers.upper_bound(FReached);
    for (std::size_t Count = 0; Count < FShare && Member != FMembers.end(); ++Member, ++Count) {
        Member->second->DeliverBatch(*FBatch);
        FReached = Member->first;
    }
    if (Member == FMembers.end()) FBatch.reset();
}

void TDdzRoomCrowd::StartBatch() {
    if (FWaiting.empty()) return;
    FBatch.emplace(FWaiting);
    FWaiting.clear();
    FReached = std::numeric_limits<std::int64_t>::min();
    // Rounded up: 120 members over 50 ticks means 3 a tick.
    FShare = (FMembers.size() + FSpreadTicks - 1) / FSpreadTicks;
    if (FShare == 0) FShare = 1;
}
