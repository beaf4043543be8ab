/*
 * Writes a body behind its 32-bit length and enforces the size bounds that TDdzLinkFrameDecoder
 * also checks on arrival.
 */
#include "link/DdzLinkFrame.h"

#include "base/ByteStream.h"
#include "link/DdzLinkError.h"

std::vector<std::uint8_t> TDdzLinkFrame::Encode(std::span<const std::uint8_t> Body) {
    CheckBodySize(Body.size());
    TByteWriter Writer;
    Writer.Write(static_cast<std::uint32_t>(Body.size())).WriteBytes(Body.data(), Body.size());
    return Writer.Release();
}

void TDdzLinkFrame::CheckBodySize(std::size_t Size) {
    if (Size == 0 || Size > MaxBody) throw EDdzLinkError("链路帧长度错误");
}
