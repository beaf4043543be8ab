#include "PackDigest.h"

#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

struct TDigestContextFree {
    void operator()(EVP_MD_CTX* Context) const { EVP_MD_CTX_free(Context); }
};

std::uint8_t FoldAscii(std::uint8_t Byte) { return Byte >= 'A' && Byte <= 'Z' ? Byte + ('a' - 'A') : Byte; }

} // namespace

TPackDigest Md5Of(const std::uint8_t* Data, std::size_t Size) {
    std::unique_ptr<EVP_MD_CTX, TDigestContextFree> Context(EVP_MD_CTX_new());
    TPackDigest Digest{};
    unsigned Length = 0;
    if (!Context || EVP_DigestInit_ex(Context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(Context.get(), Data, Size) != 1 ||
        EVP_DigestFinal_ex(Context.get(), Digest.data(), &Length) != 1 || Length != Digest.size())
        throw std::runtime_error("MD5 is not available");
    return Digest;
}

bool SamePackDigest(const TPackDigest& Stored, const TPackDigest& Computed) {
    for (std::size_t I = 0; I < Stored.size(); ++I)
        if (FoldAscii(Stored[I]) != FoldAscii(Computed[I])) return false;
    return true;
}

void SealPackDigest(std::uint8_t* Pack, std::size_t Size) {
    if (Size < CPackDigestOffset + CPackDigestSize) throw std::length_error("pack shorter than its header");
    const std::uint16_t Length = CPackDigestSize;
    std::memcpy(Pack + CPackDigestPos, &Length, sizeof Length);
    std::memset(Pack + CPackDigestOffset, 0, CPackDigestSize);
    const TPackDigest Digest = Md5Of(Pack, Size);
    std::memcpy(Pack + CPackDigestOffset, Digest.data(), Digest.size());
}
