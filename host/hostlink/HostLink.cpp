/*
 * Each Fire method runs its handler only when one is set; otherwise the event is dropped.
 */
#include "hostlink/HostLink.h"

void THostLink::FireLoginAnswer(const TDdzLoginAnswer& Answer) {
    if (OnLoginAnswer) OnLoginAnswer(Answer);
}

void THostLink::FireFrame(std::span<const std::uint8_t> Frame) {
    if (OnFrame) OnFrame(Frame);
}

void THostLink::FireClosed(const std::string& Reason) {
    if (OnClosed) OnClosed(Reason);
}
