// The framing of the link: every body travels as [32-bit little-endian length][body].
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TDdzLinkFrame {
public:
    static constexpr std::size_t HeaderSize = 4;
    // The largest body: the largest frame of the table (65537 bytes) with the link header, and room to spare.
    static constexpr std::size_t MaxBody = 70000;

    // The body with its length in front; an empty or oversize body raises EDdzLinkError.
    static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> Body);
    // Raises EDdzLinkError unless a body of Size bytes may travel.
    static void CheckBodySize(std::size_t Size);
};
