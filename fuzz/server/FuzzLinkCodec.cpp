// link_codec: one body of the link, decoded as it arrives at the server or at a host; the low bit of the
// first input byte picks which (TServerFuzzInput::TDirection), the rest is the body.
#include "server/LinkBodyChecks.h"
#include "server/ServerFuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    const std::span<const std::uint8_t> Body(Data + 1, Size - 1);
    if ((Data[0] & 1) == TServerFuzzInput::HostToServer)
        CheckHostBody(Body);
    else
        CheckServerBody(Body);
    return 0;
}
