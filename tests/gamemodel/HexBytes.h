// Bytes written as hexadecimal text in tests: "01 0f00 ff" (spaces ignored) and back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::uint8_t> FromHex(std::string_view Hex);
// Lower-case, no spaces.
std::string ToHex(std::span<const std::uint8_t> Bytes);
// The hex text without its spaces, for comparing with ToHex.
std::string PlainHex(std::string_view Hex);
