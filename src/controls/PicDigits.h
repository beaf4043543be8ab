// The decimal digits of a non-negative number with at least a minimum count of digits (leading zeros),
// as the digit pictures of the picture numbers select them.
#pragma once

#include <cstdint>
#include <vector>

std::vector<int> PicDigits(std::uint64_t Value, int MinDigits);
