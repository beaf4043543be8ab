/*
 * Counts every violation, but keeps and prints only the first PrintedAtMost of them.
 */
#include "ddz-load/LoadViolations.h"

#include <cstdio>

void TLoadViolations::Add(const std::string& Text) {
    ++FCount;
    if (FKept.size() >= PrintedAtMost) return;
    FKept.push_back(Text);
    std::printf("VIOLATION: %s\n", Text.c_str());
    std::fflush(stdout);
}
