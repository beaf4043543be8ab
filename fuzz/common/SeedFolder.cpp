/*
 * Writes seed files into one subfolder per target under a root; the two helpers build seed bytes
 * from text or by putting bytes in front.
 */
#include "common/SeedFolder.h"

#include <fstream>
#include <stdexcept>

void TSeedFolder::Put(const std::string& Target, const std::string& Name, const TSeedBytes& Bytes) {
    const std::filesystem::path Folder = FRoot / Target;
    // True only the first time this object sees Target, so a later Put to it keeps the files
    // already written.
    if (FStarted.insert(Target).second) {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    std::ofstream File(Folder / Name, std::ios::binary);
    File.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    if (!File.flush()) throw std::runtime_error("cannot write " + (Folder / Name).string());
}

TSeedBytes SeedBytesOf(std::string_view Text) {
    return {Text.begin(), Text.end()};
}

TSeedBytes Prefixed(std::initializer_list<std::uint8_t> Prefix, const TSeedBytes& Bytes) {
    TSeedBytes Result(Prefix);
    Result.insert(Result.end(), Bytes.begin(), Bytes.end());
    return Result;
}
