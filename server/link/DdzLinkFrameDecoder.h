// Cuts the byte stream of a link into bodies as the bytes arrive, in pieces of any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TDdzLinkFrameDecoder {
public:
    void Feed(std::span<const std::uint8_t> Bytes);
    // The next whole body, or nothing until more bytes arrive. A zero or oversize length raises
    // EDdzLinkError as soon as its four bytes are in, and so does every later call: the stream is lost.
    std::optional<std::vector<std::uint8_t>> Next();
    // Bytes held that are not yet part of a returned body.
    std::size_t Buffered() const { return FBuffer.size() - FStart; }

private:
    std::vector<std::uint8_t> FBuffer;
    std::size_t FStart = 0; // first byte not yet returned
    bool FBroken = false;
};
