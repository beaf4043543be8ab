/*
 * Converts text to a 32-bit integer by accumulating digits in 64 bits and giving up as soon as the
 * value passes the limit for its base and sign.
 */
#include "resources/IntegerText.h"

namespace {

int DigitValue(char C, int Base) {
    // 99 marks a non-digit; it is not below either base used, so the function returns -1 for it.
    int Value = 99;
    if (C >= '0' && C <= '9')
        Value = C - '0';
    else if (C >= 'a' && C <= 'f')
        Value = C - 'a' + 10;
    else if (C >= 'A' && C <= 'F')
        Value = C - 'A' + 10;
    return Value < Base ? Value : -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    int Base = 10;
    if (Text.starts_with('$') || Text.starts_with('x') || Text.starts_with('X')) {
        Base = 16;
        Text.remove_prefix(1);
    } else if (Text.starts_with("0x") || Text.starts_with("0X")) {
        Base = 16;
        Text.remove_prefix(2);
    }
    if (Text.empty()) return std::nullopt;
    const std::uint64_t Limit = Base == 16 ? 0xFFFFFFFFull : (Negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t Value = 0;
    for (const char C : Text) {
        const int Digit = DigitValue(C, Base);
        if (Digit < 0) return std::nullopt;
        Value = Value * Base + static_cast<std::uint64_t>(Digit);
        if (Value > Limit) return std::nullopt;
    }
    // The sign is applied in 64-bit unsigned arithmetic and the low 32 bits are kept:
    // "-2147483648" gives bits 0x80000000, and "$FFFFFFFF" gives -1.
    const auto Bits = static_cast<std::uint32_t>(Negative ? 0 - Value : Value);
    return static_cast<std::int32_t>(Bits);
}

std::int32_t StrToIntDef(std::string_view Text, std::int32_t Default) {
    return TryStrToInt(Text).value_or(Default);
}
