// The MD5 digest that protects a resource pack: taken over the whole file as stored, with the 16 digest
// bytes zeroed.
#pragma once

#include "resources/PackToolGlobalST.h"

#include <cstddef>
#include <cstdint>

// The stored and the computed digest compared as two 16-character strings with ASCII letters folded: a byte
// in 'A'..'Z' equals its partner in 'a'..'z'; every other byte must match exactly.
bool SamePackDigest(const TPackDigest& Stored, const TPackDigest& Computed);

// Prepares the digest field for hashing: the length word becomes 16 and the digest bytes zeros.
void ZeroPackDigest(std::uint8_t* Pack, std::size_t Size);

// Writes the digest of a complete pack into it (ZeroPackDigest, MD5 of the whole pack, stored at offset
// 15). The pack must hold at least the header.
void SealPackDigest(std::uint8_t* Pack, std::size_t Size);
