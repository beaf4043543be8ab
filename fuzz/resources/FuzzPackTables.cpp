// Fuzz target: the tables of a resource pack behind a valid digest. The first input byte is the pack key,
// the rest is everything after the header (the root table, the folders and the data area). The target puts
// the header in front (version 3, a fixed creation time) and seals the digest as the packer does, so that
// the reader goes on to check the ranges, de-scramble and hand out the files.
#include "resources/FuzzGuiApp.h"
#include "resources/FuzzPackFiles.h"
#include "resources/PackDigest.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::size_t CPackKeyPos = sizeof CPackVersion + sizeof CFuzzPackCreateTime;

std::vector<std::uint8_t> SealedPack(std::uint8_t PackKey, const std::uint8_t* Tables, std::size_t Size) {
    std::vector<std::uint8_t> Pack(CPackDigestOffset + CPackDigestSize + Size);
    std::memcpy(Pack.data(), &CPackVersion, sizeof CPackVersion);
    std::memcpy(Pack.data() + sizeof CPackVersion, &CFuzzPackCreateTime, sizeof CFuzzPackCreateTime);
    Pack[CPackKeyPos] = PackKey;
    if (Size > 0) std::memcpy(Pack.data() + CPackDigestOffset + CPackDigestSize, Tables, Size);
    SealPackDigest(Pack.data(), Pack.size());
    return Pack;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzGuiApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    const std::vector<std::uint8_t> Bytes = SealedPack(Data[0], Data + 1, Size - 1);
    TPackToolDoUnpackSteamMgr Pack;
    try {
        LoadPackBytes(Pack, Bytes.data(), Bytes.size());
        ReadWholePack(Pack);
    } catch (const std::runtime_error&) {
        // EReadError and the reader's messages for a damaged pack or picture
    }
    return 0;
}
