/*
 * Wraps one OpenSSL digest context that is set up for MD5 in the constructor and freed in the
 * destructor; Update and Final pass straight through to it, and any OpenSSL failure becomes the
 * same runtime_error.
 */
#include "resources/Md5Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {

[[noreturn]] void RaiseUnavailable() {
    throw std::runtime_error("MD5 is not available");
}

} // namespace

TMd5Digest::TMd5Digest() : FContext(EVP_MD_CTX_new()) {
    if (!FContext || EVP_DigestInit_ex(FContext, EVP_md5(), nullptr) != 1) {
        // It is freed here because the destructor does not run when the constructor throws.
        EVP_MD_CTX_free(FContext);
        RaiseUnavailable();
    }
}

TMd5Digest::~TMd5Digest() {
    EVP_MD_CTX_free(FContext);
}

void TMd5Digest::Update(const std::uint8_t* Data, std::size_t Size) {
    if (EVP_DigestUpdate(FContext, Data, Size) != 1) RaiseUnavailable();
}

TMd5Digest::TValue TMd5Digest::Final() {
    TValue Digest{};
    unsigned Length = 0;
    if (EVP_DigestFinal_ex(FContext, Digest.data(), &Length) != 1 || Length != Digest.size())
        RaiseUnavailable();
    return Digest;
}

TMd5Digest::TValue TMd5Digest::Of(const std::uint8_t* Data, std::size_t Size) {
    TMd5Digest Md5;
    Md5.Update(Data, Size);
    return Md5.Final();
}
