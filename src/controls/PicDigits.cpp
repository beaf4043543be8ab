/*
 * Collects digits least significant first, pads zeros to the minimum, then reverses; e.g. 7 with
 * three digits gives 0, 0, 7.
 */
#include "controls/PicDigits.h"

#include <algorithm>

std::vector<int> PicDigits(std::uint64_t Value, int MinDigits) {
    std::vector<int> Digits;
    // The do-while yields one digit, 0, for zero.
    do {
        Digits.push_back(static_cast<int>(Value % 10));
        Value /= 10;
    } while (Value != 0);
    while (static_cast<int>(Digits.size()) < MinDigits)
        Digits.push_back(0);
    std::reverse(Digits.begin(), Digits.end());
    return Digits;
}
