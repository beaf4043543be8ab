// MD5 through OpenSSL's EVP interface, fed in pieces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class TMd5Digest {
public:
    using TValue = std::array<std::uint8_t, 16>;

    TMd5Digest();
    ~TMd5Digest();
    TMd5Digest(const TMd5Digest&) = delete;
    TMd5Digest& operator=(const TMd5Digest&) = delete;

    void Update(const std::uint8_t* Data, std::size_t Size);
    // The digest of everything fed so far; the object is spent afterwards.
    TValue Final();

    static TValue Of(const std::uint8_t* Data, std::size_t Size);

private:
    struct evp_md_ctx_st* FContext;
};
