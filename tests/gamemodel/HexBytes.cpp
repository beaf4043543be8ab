/*
 * Converts between bytes and hexadecimal text for the wire tests. FromHex first removes spaces
 * with PlainHex, then parses each pair of digits as one byte, and refuses an odd digit count with
 * std::invalid_argument. ToHex writes lower-case digits with no spaces, so its output can be
 * compared directly with PlainHex of hand-written text.
 */
#include "gamemodel/HexBytes.h"

#include <stdexcept>

std::string PlainHex(std::string_view Hex) {
    std::string Plain;
    for (char Each : Hex)
        if (Each != ' ') Plain += Each;
    return Plain;
}

std::vector<std::uint8_t> FromHex(std::string_view Hex) {
    const std::string Plain = PlainHex(Hex);
    if (Plain.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
    std::vector<std::uint8_t> Bytes;
    for (std::size_t At = 0; At < Plain.size(); At += 2)
        Bytes.push_back(static_cast<std::uint8_t>(std::stoi(Plain.substr(At, 2), nullptr, 16)));
    return Bytes;
}

std::string ToHex(std::span<const std::uint8_t> Bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string Hex;
    for (std::uint8_t Byte : Bytes) {
        // The high nibble comes first: 0x1E becomes "1e".
        Hex += Digits[Byte >> 4];
        Hex += Digits[Byte & 0xF];
    }
    return Hex;
}
