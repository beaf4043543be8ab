// Readable lines of the frames that pass the host, for a trace: a frame the table sends (what it asks for,
// from whom, and its text where it carries one), and the server's settlement of a game as its raw figures.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

std::string DescribeFrame(std::int64_t Target, const std::vector<std::uint8_t>& Frame);
// "server result: ID CHANGE BEANCHANGE, ..." for a game result frame; none for any other frame or a short
// one.
std::optional<std::string> DescribeResultFrame(std::span<const std::uint8_t> Frame);
