// The MD5 digest that protects a resource pack (OpenSSL's EVP interface).
#pragma once

#include "PackToolGlobalST.h"

#include <cstddef>
#include <cstdint>

TPackDigest Md5Of(const std::uint8_t* Data, std::size_t Size);

// The stored and the computed digest compared as two 16-character strings with ASCII letters folded: a byte
// in 'A'..'Z' equals its partner in 'a'..'z'; every other byte must match exactly.
bool SamePackDigest(const TPackDigest& Stored, const TPackDigest& Computed);

// Writes the digest of a complete pack into it: the length word becomes 16, the digest bytes are zeroed,
// the MD5 of the whole pack is taken and stored. The pack must hold at least the header.
void SealPackDigest(std::uint8_t* Pack, std::size_t Size);
