// Properties the fuzz targets check beyond the absence of crashes: a broken one stops the target with its
// name, so that the fuzzer keeps the input as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void FuzzCheck(bool Holds, const char* Property) {
    if (Holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", Property);
    std::abort();
}
