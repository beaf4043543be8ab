/*
 * Buffers arriving bytes and hands out whole bodies. FStart marks how far bodies were returned,
 * and the buffer is compacted only when no whole body is left.
 */
#include "link/DdzLinkFrameDecoder.h"

#include "base/ByteStream.h"
#include "link/DdzLinkError.h"
#include "link/DdzLinkFrame.h"

void TDdzLinkFrameDecoder::Feed(std::span<const std::uint8_t> Bytes) {
    if (FBroken) return;
    FBuffer.insert(FBuffer.end(), Bytes.begin(), Bytes.end());
}

std::optional<std::vector<std::uint8_t>> TDdzLinkFrameDecoder::Next() {
    if (FBroken) throw EDdzLinkError("链路帧长度错误");
    if (Buffered() >= TDdzLinkFrame::HeaderSize) {
        const auto Length = TByteReader(FBuffer.data() + FStart, Buffered()).Read<std::uint32_t>();
        try {
            TDdzLinkFrame::CheckBodySize(Length);
        } catch (const EDdzLinkError&) {
            // Dropping the buffer and latching FBroken makes every later Next raise and every
            // later Feed ignore its bytes.
            FBroken = true;
            FBuffer.clear();
            FStart = 0;
            throw;
        }
        if (Buffered() - TDdzLinkFrame::HeaderSize >= Length) {
            const auto Body =
                FBuffer.begin() + static_cast<std::ptrdiff_t>(FStart + TDdzLinkFrame::HeaderSize);
            std::vector<std::uint8_t> Result(Body, Body + Length);
            // Advancing FStart instead of erasing avoids moving the rest of the buffer for each
            // body. For example, after a 3-byte body is returned, FStart is 7.
            FStart += TDdzLinkFrame::HeaderSize + Length;
            return Result;
        }
    }
    // Only a partial body is left: drop what was returned so the buffer holds at most one body.
    FBuffer.erase(FBuffer.begin(), FBuffer.begin() + static_cast<std::ptrdiff_t>(FStart));
    FStart = 0;
    return std::nullopt;
}
