// Resource packs in the fuzz targets: loading a pack from bytes (the reader takes only a file name, so the
// bytes go to one scratch file first), making one with the packer, and reading back everything a loaded
// pack offers.
#pragma once

#include "resources/PackToolDoUnpackSteamMgr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The creation time of the packs the fuzz targets and their seed writer make, so that packs come out the
// same every time.
constexpr double CFuzzPackCreateTime = 45000.5;

// Writes the bytes to the scratch file "pack.dat" and loads it. Raises what LoadPack raises.
void LoadPackBytes(TPackToolDoUnpackSteamMgr& Pack, const void* Data, std::size_t Size);

// A pack of root files made by the packer with fixed keys and creation time, so that the same files always
// give the same bytes.
std::vector<std::uint8_t>
PackRootFiles(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& Files);

// Extracts every root file and every folder's files by their names, and decodes each folder as a numbered
// PNG sequence, as the image loader does. Raises std::runtime_error for a picture that does not decode.
void ReadWholePack(const TPackToolDoUnpackSteamMgr& Pack);
