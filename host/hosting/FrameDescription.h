// A readable line for a frame the table sends to the host: what it asks for, from whom, and its text
// where it carries one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string DescribeFrame(std::int64_t Target, const std::vector<std::uint8_t>& Frame);
