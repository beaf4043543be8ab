// Where a seed writer (write_seeds_<folder>) puts its seeds: OUTDIR/<target>/<name>. A target's folder is
// emptied on its first seed, so that a run leaves exactly the seeds of this program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using TSeedBytes = std::vector<std::uint8_t>;

class TSeedFolder {
public:
    explicit TSeedFolder(std::filesystem::path Root) : FRoot(std::move(Root)) {}

    // Raises std::runtime_error when the file cannot be written.
    void Put(const std::string& Target, const std::string& Name, const TSeedBytes& Bytes);

private:
    std::filesystem::path FRoot;
    std::set<std::string> FStarted;
};

TSeedBytes SeedBytesOf(std::string_view Text);
// Byte Prefix, then Bytes.
TSeedBytes Prefixed(std::initializer_list<std::uint8_t> Prefix, const TSeedBytes& Bytes);
