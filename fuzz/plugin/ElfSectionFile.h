// A minimal 64-bit little-endian ELF file holding one named section: as much of a module file as the
// version block reader looks at (the file header, the section headers and the section name table).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

std::vector<std::uint8_t> ElfFileWithSection(std::string_view Name, std::span<const std::uint8_t> Contents);
