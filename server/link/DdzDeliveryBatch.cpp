/*
 * Builds the shared wire bytes once by appending each frame's framed Delivery body, and walks them
 * back by reading each length prefix.
 */
#include "link/DdzDeliveryBatch.h"

#include "base/ByteStream.h"
#include "link/DdzLinkCodec.h"
#include "link/DdzLinkFrame.h"

TDdzDeliveryBatch::TDdzDeliveryBatch(std::span<const std::vector<std::uint8_t>> Frames) {
    auto Wire = std::make_shared<std::vector<std::uint8_t>>();
    for (const std::vector<std::uint8_t>& Frame : Frames)
        TDdzLinkCodec::AppendFramedDelivery(*Wire, Frame);
    FWire = std::move(Wire);
}

void TDdzDeliveryBatch::ForEach(const std::function<void(std::span<const std::uint8_t> Frame)>& Visit) const {
    constexpr std::size_t Header = TDdzLinkFrame::HeaderSize + 1; // length, kind
    for (std::size_t At = 0; At < FWire->size();) {
        const auto Length = TByteReader(FWire->data() + At, TDdzLinkFrame::HeaderSize).Read<std::uint32_t>();
        // Length counts the kind byte: a length of 11 yields a 10-byte frame, and At then advances
        // by 15 to the next length.
        Visit(std::span<const std::uint8_t>(*FWire).subspan(At + Header, Length - 1));
        At += TDdzLinkFrame::HeaderSize + Length;
    }
}
