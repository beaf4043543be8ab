// What every body the link delivers must come through: decoding gives a message or raises one of the
// codec's documented errors (EReadError, EDdzLinkError), and a decoded message encodes to a body that
// decodes to the same message again.
#pragma once

#include <cstdint>
#include <span>

// A body arriving at the server (TDdzLinkCodec::DecodeHostMessage).
void CheckHostBody(std::span<const std::uint8_t> Body);
// A body arriving at a host (TDdzLinkCodec::DecodeServerMessage).
void CheckServerBody(std::span<const std::uint8_t> Body);
