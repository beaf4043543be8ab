/*
 * Works on a pack held in memory: sealing zeroes the digest field, hashes the whole buffer with
 * MD5 and writes the result into that field, and checking compares two digests with ASCII case
 * folded.
 */
#include "resources/PackDigest.h"

#include "resources/Md5Digest.h"

#include <cstring>
#include <stdexcept>

namespace {

std::uint8_t FoldAscii(std::uint8_t Byte) {
    return Byte >= 'A' && Byte <= 'Z' ? Byte + ('a' - 'A') : Byte;
}

} // namespace

bool SamePackDigest(const TPackDigest& Stored, const TPackDigest& Computed) {
    for (std::size_t I = 0; I < Stored.size(); ++I)
        if (FoldAscii(Stored[I]) != FoldAscii(Computed[I])) return false;
    return true;
}

void ZeroPackDigest(std::uint8_t* Pack, std::size_t Size) {
    if (Size < CPackDigestOffset + CPackDigestSize) throw std::length_error("pack shorter than its header");
    const std::uint16_t Length = CPackDigestSize;
    // The length word is copied in host byte order.
    std::memcpy(Pack + CPackDigestPos, &Length, sizeof Length);
    std::memset(Pack + CPackDigestOffset, 0, CPackDigestSize);
}

void SealPackDigest(std::uint8_t* Pack, std::size_t Size) {
    ZeroPackDigest(Pack, Size);
    const TPackDigest Digest = TMd5Digest::Of(Pack, Size);
    std::memcpy(Pack + CPackDigestOffset, Digest.data(), Digest.size());
}
