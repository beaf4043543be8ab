// Table frames encoded once for any number of links: each frame as the Delivery body that carries it, with
// its length in front, all in one shared buffer. A TCP link sends the bytes as they are; other peers take
// the frames one by one. The batch never changes once made, so every link may hold on to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TDdzDeliveryBatch {
public:
    using TWire = std::shared_ptr<const std::vector<std::uint8_t>>;

    // Raises EDdzLinkError for a frame the link cannot carry.
    explicit TDdzDeliveryBatch(std::span<const std::vector<std::uint8_t>> Frames);

    // The bytes as they travel: [length][0x82][frame] for each frame, in order.
    const TWire& Wire() const { return FWire; }
    // Each frame, in order.
    void ForEach(const std::function<void(std::span<const std::uint8_t> Frame)>& Visit) const;

private:
    TWire FWire;
};
