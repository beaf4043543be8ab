/*
 * Throttles chat sends, keeping one last-send time for each way of sending. Check only gives a
 * verdict. The caller must call Sent after a line actually goes out, or the next Check still
 * measures from the previous send.
 */
#include "panels/ChatSendGate.h"

#include "base/TickDiff.h"

#include <array>

namespace {

std::array<std::uint32_t, 2> LastSend{};

std::uint32_t& LastSendOf(TChatSendGate::TPath Path) {
    return LastSend[Path == TChatSendGate::TPath::EnterKey ? 0 : 1];
}

} // namespace

TChatSendGate::TVerdict TChatSendGate::Check(TPath Path, bool SameAsNewest, std::uint32_t Now) {
    const std::uint32_t Elapsed = TickDiff(LastSendOf(Path), Now);
    if (Elapsed <= IgnoreMs) return TVerdict::Ignore;
    // Example: last send at 1000, now 3500, so 2500 ms have passed; the line is reported as
    // repeated only when it equals the newest entry, and otherwise it is sent.
    if (Elapsed <= RepeatMs && SameAsNewest) return TVerdict::Repeated;
    return TVerdict::Send;
}

void TChatSendGate::Sent(TPath Path, std::uint32_t Now) {
    LastSendOf(Path) = Now;
}
