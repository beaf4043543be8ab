// When the chat input may send: each way of sending (the Enter key, the say button) keeps the time of its
// last send, once for the whole module (every table of the process shares them), 0 at load. Within 2000 ms
// of that way's last send a line is ignored; within 3000 ms a line equal to the newest history entry is a
// repeat. Times are 32-bit millisecond tick counts; the elapsed time counts across their wrap-around.
#pragma once

#include <cstdint>

class TChatSendGate {
public:
    enum class TPath { EnterKey, SayButton };
    enum class TVerdict { Send, Ignore, Repeated };

    static constexpr std::uint32_t IgnoreMs = 2000;
    static constexpr std::uint32_t RepeatMs = 3000;

    // SameAsNewest: the line equals the newest entry of the input's history.
    static TVerdict Check(TPath Path, bool SameAsNewest, std::uint32_t Now);
    static void Sent(TPath Path, std::uint32_t Now);
};
